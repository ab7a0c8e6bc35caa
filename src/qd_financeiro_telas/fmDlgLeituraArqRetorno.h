// Unit fmDlgLeituraArqRetorno: "Leitura do Arquivo de Retorno": a bank's
// return file read into the receivables and credited to an account of the
// company (uLeituraArqRetorno), with the reading's log. The dialog stays open
// for further files; "Fechar" closes it.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QComboBox;
class QPlainTextEdit;
class TztButton;
class TztEdit;

class TfrmDlgLeituraArqRetorno : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgLeituraArqRetorno(QWidget* Owner = nullptr);
    ~TfrmDlgLeituraArqRetorno() override;

    static void Executar();
    // "Ler": it does not close the dialog.
    using TfrmDlgOkCancelHelp::btnOk;

    void LerArquivoRetorno(const QString& Arquivo);
    void btnAbrirArquivoClick();
    // "Ler" only with a file name and an account.
    void AtualizarLer();

    TztEdit* edtArqRetorno{};
    TztButton* btnAbrirArquivo{};
    QComboBox* dlcbContas{};
    QPlainTextEdit* memLog{};

private:
    // The accounts with their balances now.
    void CarregarContas();
};
