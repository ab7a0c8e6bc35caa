// Unit fmDlgObterCodigoProduto: a small prompt for one of the company's
// products by code, reference or barcode, as the company and the station
// identify products; F3 or the button opens the product search. The viewer
// of entered notes uses it to exchange the product of an item.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

#include <memory>

class QLabel;
class TProdutos;
class TztEdit;

class TfrmDlgObterCodigoProduto : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgObterCodigoProduto(QWidget* Owner = nullptr);
    ~TfrmDlgObterCodigoProduto() override;

    // True and the code of the product shown when the user confirmed one.
    static bool Obter(QString& Codigo);

    // The product the prompt last found (empty: none, or the last look-up failed).
    QString CodigoEncontrado() const { return FCodigo; }

    QLabel* lblCodigo{};
    TztEdit* edtCodigo{};
    TztButton* btnPesquisar{};
    TztEdit* edtDescricao{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void edtCodigoExit();
    void btnPesquisarClick();
    void btnOkClick();

private:
    // Looks the box's text up; true when a product was found.
    bool Localizar();

    std::unique_ptr<TProdutos> FProdutos;
    QString FCodigo;
    QString FTextoLocalizado;  // the box's text at the last look-up
};
