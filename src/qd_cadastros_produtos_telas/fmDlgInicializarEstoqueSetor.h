// Unit fmDlgInicializarEstoqueSetor: the initial stock of one product in each
// of its stock sectors not yet initialised, posted through the product object
// in one transaction.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>
#include <dmProdutos.h>

class QLabel;
class QRadioButton;
class QToolButton;
class TDBGrid;
class TztEdit;

class TfrmDlgInicializarEstoqueSetor : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgInicializarEstoqueSetor(QWidget* Owner = nullptr);
    ~TfrmDlgInicializarEstoqueSetor() override;

    // Shows the dialog modally, on Produto (code, reference or barcode) when
    // it is not blank.
    static void Abrir(const QString& Produto = {});

    // Sectors below 1000 are goods, above 1000 other goods; 1000 is neither.
    static constexpr int SetorLimite = 1000;

    // Looks the identification field's text up and loads its sector rows.
    void IdentificarProduto();
    // Posts pending edits and initialises every sector of the chosen group
    // without a date and with a quantity, all or none.
    void InicializarEstoque();
    void Limpar();

    TztEdit* edtIdentProduto{};
    QToolButton* spdFindProduto{};
    TztEdit* edtCodigo{};
    TztEdit* edtDescricao{};
    TztEdit* edtCodBarras{};
    TztEdit* edtReferencia{};
    TztEdit* edtEstoqAtual{};
    TztEdit* edtEstoqReserv{};
    TztEdit* edtEstoqBloq{};
    TztEdit* edtEstoqTotal{};
    QRadioButton* rbSetoresMercadorias{};
    QRadioButton* rbSetorOutrasMercadorias{};
    TDBGrid* dbgEstoque{};
    TDBGrid* dbgEstoqueOutras{};
    QLabel* lblSetoresInicializados{};

    TIBQuery qryEstoque;
    TDataSetProvider dspEstoque;
    TClientDataSet cdsEstoque;        // the sector rows: the "Mercadorias" view
    TClientDataSet cdsEstoqueOutras;  // a clone on the same rows: the "Outras mercadorias" view
    TDataSource dsEstoque;
    TDataSource dsEstoqueOutras;

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void btnOkClick();
    void btnAjudaClick();
    void spdFindProdutoClick();
    void rbSetoresClick();

private:
    void CriarComponentes();
    void CriarGrade(TDBGrid*& Grade, const char* Nome, TDataSource& Fonte);
    void PrepararVisao(TClientDataSet& Visao, bool Mercadorias);
    void AbrirSetores(const QString& CodProduto);
    void FecharSetores();
    void LimparProduto(const QString& Descricao);
    bool LocalizarIdentificacao(const QString& Texto);
    bool Mercadorias() const;

    TProdutos FProdutos;
    bool FProdutoCarregado = false;
};
