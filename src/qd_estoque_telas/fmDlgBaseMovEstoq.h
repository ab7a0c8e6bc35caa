// Unit fmDlgBaseMovEstoq: the base of the stock dialogs that change one
// product's stock at a time (count, movement, transfer between sectors): the
// product fields, the sector list and the product's validation. Every posting
// runs in a session of its own, committed or rolled back at once.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <dmProdutos.h>

#include <QString>
#include <QVariantMap>

#include <functional>

class IConnectionSession;
class QComboBox;
class QGridLayout;
class QTabWidget;
class QToolButton;
class TztButton;
class TztEdit;
class TNumEdit;

class TfrmDlgBaseMovEstoq : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgBaseMovEstoq(QWidget* Owner = nullptr);
    ~TfrmDlgBaseMovEstoq() override;

    // The code typed in the dialog, trimmed.
    virtual QString GetCodigoProduto();
    // Locates Codigo on the dialog's product object (barcode, reference or
    // code as the settings say): "Produto não cadastrado", or "Serviço não
    // tem estoque" for a service.
    void ValidarProduto(const QString& Codigo);
    // Leaving the movement page's code: fills description, unit and location,
    // or says "Produto não cadastrado" and gives the code the focus back.
    void edtCodigoExit();
    // Checks the product, then posts the descendant's movement.
    void btnLancarClick();
    void btnAuditoriaClick();
    void spdFindProdutoClick();
    // The sector chosen in a list, -1 when none.
    static int SetorEscolhido(const QComboBox& Lista);
    TProdutos& Produtos() { return FProdutos; }

    QTabWidget* pgcMovimento{};
    QWidget* tsTransferencia{};
    QWidget* tsMovimentacao{};
    TztButton* btnAuditoria{};
    TztEdit* edtCodigo{};
    QToolButton* spdFindProduto{};
    TztEdit* edtDescricao{};
    TztEdit* edtUnidade{};
    TztEdit* edtLocalizacao{};
    TNumEdit* edtQuantidade{};
    QComboBox* cbxSetor{};
    TztButton* btnLancar{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // The descendant's posting, after the product was checked.
    virtual void Lancar() = 0;
    // Fills Lista with the rows of Sql ("id - nome", keeping the id).
    static void CarregarSetores(QComboBox& Lista, const QString& Sql, const QVariantMap& Parametros = {});
    static bool ComRomaneio();
    // Runs Acao in a new session on a product object located on the
    // dialog's product, committing at the end, rolling back on error.
    void NaSessao(const std::function<void(IConnectionSession& Sessao, TProdutos& Produto)>& Acao);
    // The grid layout of the movement page, for the descendants' fields.
    QGridLayout* LayoutMovimentacao{};

    TProdutos FProdutos;
};
