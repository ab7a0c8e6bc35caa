// Unit fmDlgLigarClassFiscalProduto: the NCM chooser with which the product
// maintenance changes the NCM of many products at once; the caller validates
// the code it returns.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

class QLabel;
class TSpeedButton;
class TztEdit;

class TfrmDlgLigarClassFiscalProduto : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgLigarClassFiscalProduto(QWidget* Owner = nullptr);

    QString GetCodigo() const;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TztEdit* edtCodigo{};
    TSpeedButton* spdPesquisa{};
    TztEdit* edtDescricao{};

    // Shows the code's description, or "NÃO CADASTRADO".
    void edtCodigoExit();
    // The NCM search, with the query right on TABELA_NCM.
    void Pesquisar();
};
