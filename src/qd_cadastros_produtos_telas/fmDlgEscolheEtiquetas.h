// Unit fmDlgEscolheEtiquetas: "Impressão de Etiquetas", the common label
// dialog: a list of products with a quantity each, printed by the company's
// label layout (TABPARAM.layout_etiqueta): 1 a thermal printer through the
// label drivers, 2 a PPLA printer written directly, 0 and 3 a sheet of
// labels five across on an ordinary printer.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <Currency.h>
#include <DB.h>
#include <DBClient.h>
#include <uPrintingDevice.h>

#include <functional>
#include <memory>

class QCheckBox;
class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QMenu;
class TNumEdit;
class TProdutos;
class TQuickRep;
class TztDBGrid;

class TfrmDlgEscolheEtiquetas : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgEscolheEtiquetas(QWidget* Owner = nullptr);
    ~TfrmDlgEscolheEtiquetas() override;

    // The main window's action: an empty list.
    static void Exibir();
    // A row per product by its barcode (by its code when it has none).
    struct TProdutoEtiqueta {
        QString CodBarras, CodProduto;
        int Quantidade = 1;
    };
    static void ExibirProdutos(const QList<TProdutoEtiqueta>& Produtos);

    // The label printer named in the station's settings; a test puts its own device in.
    static std::function<IPrintingDevicePtr(const QString& Impressora)> CriarDispositivo;
    // The sheet previewed or printed (the station says which); a test keeps it.
    static std::function<void(TQuickRep& Folha, bool Visualizar)> ExibirFolha;

    // Rows as a caller adds them: a key completes the row; a price given
    // after the key stays (a Null price keeps the product's).
    void AdicionarPorCodigo(const QString& CodProduto, int Quantidade, const QVariant& Preco = {});
    void AdicionarPorCodBarras(const QString& CodBarras, int Quantidade, const QVariant& Preco = {});

    // OK: prints the list; the dialog stays open.
    void btnOkClick();
    // The focused column's value of the current row, as a number, into every row.
    void CopiarValorParaTodos();
    // One product code per line, each a new row; a file that cannot be read
    // whole loads nothing, an unknown code stops the loading after the rows before it.
    void CarregarDoArquivo(const QString& Arquivo);
    // F3 in the grid: the chosen product's code into the current row.
    void PesquisarProduto();
    // The navigator's delete: the current row, once the user confirms.
    void ExcluirLinha();

    TClientDataSet cdsEtiquetas;
    TDataSource dsEtiquetas;
    TztDBGrid* DBGrid1{};
    // The list's navigator: first, prior, next, last, insert, delete, post, cancel.
    QWidget* DBNavigator1{};
    QSpinBox* edtPosicaoInicial{};
    TNumEdit* edtTop{};
    TNumEdit* edtBotton{};
    TNumEdit* edtLeft{};
    TNumEdit* edtRight{};
    QCheckBox* chkCodigoBarras{};
    QComboBox* cboTipoCodigo{};
    QCheckBox* chkImprimirPreco{};
    QButtonGroup* rgpTipoNomeEmpresa{};
    QButtonGroup* rgpComplementoDescricao{};
    QMenu* pmnGrid{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // The callers fill the list before showing it: the grid starts on its first row, not on the last one added.
    void FormShow() override;

private:
    enum TChave { Codigo, Barras, Referencia };
    void CriarLista();
    void CriarControles();
    void CriarNavegador(QBoxLayout* Layout);
    void Adicionar(TChave Chave, const QString& Valor, int Quantidade, const QVariant& Preco);
    void CompletarLinha(TChave Chave, TField& Campo);
    void CodigoDigitado(TField& Campo, const QString& Texto);
    QString CodigoDaLinha() const;
    void ImprimirTermica();
    void ImprimirPPLA();
    void ImprimirFolha(int Layout);

    std::unique_ptr<TProdutos> FProdutos;
    bool FSuprimir[3] = {false, false, false};
};
