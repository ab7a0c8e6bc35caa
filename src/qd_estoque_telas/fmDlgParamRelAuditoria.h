// Unit fmDlgParamRelAuditoria: "Escolha do Produto": the product, period and
// output of a product's stock audit. The code is typed in the company's
// style (reference or code; a barcode when the station reads them) and
// located on leaving it, which also moves the period's start to the
// product's last stock closing.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <dmProdutos.h>

class QCheckBox;
class QLabel;
class QRadioButton;
class QToolButton;
class TfmePeriodo;
class TztEdit;

class TfrmDlgParamRelAuditoria : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelAuditoria(QWidget* Owner = nullptr);
    ~TfrmDlgParamRelAuditoria() override;

    // CodProduto in the code edit, modal; true when closed with Ok.
    static bool Exibir(const QString& CodProduto);

    // Leaving the code: the description and the period's start, or
    // "Produto não cadastrado" with the focus back in the code.
    void edtCodigoExit();
    void spdFindProdutoClick();
    // Ok: locates the code when needed and prints the audit; the dialog
    // closes only when the audit ran.
    void btnOkClick();
    bool Localizado() const { return FLocalizado; }

    QLabel* lblPrompt{};
    TztEdit* edtCodigo{};
    QToolButton* spdFindProduto{};
    QLabel* lblDescricao{};
    TfmePeriodo* fmePeriodo1{};
    QCheckBox* chkDesdeUltInic{};
    QRadioButton* rbImpressora{};
    QRadioButton* rbVideo{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void FormKeyPress(QChar& Key) override;

private:
    void CriarComponentes();
    // Reference (when the company uses them), barcode (when the station
    // reads them), then code.
    bool Localizar(const QString& Codigo);
    // Localizar, then the description and the period's start from the
    // product's last stock closing; false when not found.
    bool MostrarProduto(const QString& Codigo);

    TProdutos FProdutos;
    bool FLocalizado = false;
};
