// Unit fmDlgAlterarSaldoInicialProd: "Alteracao do saldo inicial do
// produto", the quantity and unit cost of a product's initial stock in a
// sector, typed for one product or read from a "*.qd" file. The dialog stays
// open for the next product or file.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <dmProdutos.h>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class TSpeedButton;
class TztEdit;

class TfrmDlgAlterarSaldoInicialProd : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgAlterarSaldoInicialProd(QWidget* Owner = nullptr);
    ~TfrmDlgAlterarSaldoInicialProd() override;
    static void Exibir();

    // Looks the identification up; shows the product and the selected
    // sector's initial stock. OK only with at most one initial row.
    void CarregarProduto();
    void LimparProduto();
    void MostrarEstoqueSetor();
    void MostrarEstoqueTotal();
    void rgTipoClick();
    void btnOkClick();
    void btnAuditoriaClick();
    void spdFindProdutoClick();
    void spdFindArquivoQDClick();
    // OK follows the existence of the named file (file page).
    void HabilitarImportacao();
    void SetOcupado(bool Ocupado);
    int Tipo() const;
    int Setor() const;  // -1: none selected

    QTabWidget* pgcTipoAlteracao{};
    QWidget* tbsProduto{};
    QWidget* tbsImportacaoArquivo{};
    TztEdit* edtIdentProduto{};
    QToolButton* spdFindProduto{};
    TztEdit* edtCodProduto{};
    TztEdit* edtDescricaoProd{};
    QComboBox* dlcbSetores{};  // item data: the sector's id
    TztEdit* edtSaldoInicialAtual{};
    TztEdit* edtDataInicial{};
    TztEdit* edtEstoqueAtualSetor{};
    TztEdit* edtEstoqueReservadoSetor{};
    TztEdit* edtEstoqueBloqueadoSetor{};
    TztEdit* edtEstoqueTotalSetor{};
    TztEdit* edtEstoqueAtual{};
    TztEdit* edtEstoqueReservado{};
    TztEdit* edtEstoqueBloqueado{};
    TztEdit* edtEstoqueTotal{};
    QButtonGroup* rgTipo{};
    QLabel* lblNovoSaldoInicial{};
    TztEdit* edtNovoSaldoInicial{};
    TztEdit* edtNovoPrCusto{};
    QLineEdit* edtNomeArquivo{};
    TSpeedButton* spdFindArquivoQD{};
    QStatusBar* StatusBar1{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void PaginaMudou();
    void ZerarEstoqueTotal();
    void LimparEstoqueSetor();
    void AplicarAlteracao();
    void ImportarArquivo();
    bool ProdutoPagina() const;

    TProdutos FProdutos;
    bool FProdutoCarregado = false;
    bool FOcupado = false;
    bool FCancelar = false;
};
