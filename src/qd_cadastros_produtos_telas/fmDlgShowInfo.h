// Unit fmDlgShowInfo: a read-only text in a fixed-width font, for the
// explanations other screens write (the price demonstration, among others).
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QPlainTextEdit;

class TfrmDlgShowInfo : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgShowInfo(QWidget* Owner = nullptr);
    // Modal, with Titulo as the caption and Texto in the memo.
    static void Mostrar(const QString& Titulo, const QString& Texto);

    QPlainTextEdit* memInformacoes{};
};
