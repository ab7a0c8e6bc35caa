// Unit fmDlgEscolheDiretorio: where another Firebird database lives: the
// server and the database file on it.
#pragma once

#include <fmDlgOkCancelHelp.h>

class QLineEdit;
class TztButton;

class TfrmDlgEscolheDiretorio : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgEscolheDiretorio(QWidget* Owner = nullptr);

    // What the database connection is given: "server:file", or the file
    // alone (this machine's engine) when no server is typed. Empty when
    // cancelled.
    static QString Escolher();
    QString NomeBanco() const;

    QLineEdit* edtServerName{};
    QLineEdit* edtDiretorio{};
    TztButton* btnProcurar{};

private:
    void btnProcurarClick();
};
