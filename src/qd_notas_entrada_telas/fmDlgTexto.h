// Unit fmDlgTexto: a free text of at least 15 characters ("Digite aqui as
// informações"); the correction letter of the fiscal document tools asks its
// text here. The caller creates it, shows it modally and reads memTexto on OK.
#pragma once

#include <fmDlgOkCancelHelp.h>

class QLabel;
class QPlainTextEdit;

class TfrmDlgTexto : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    static constexpr int MinimoCaracteres = 15;

    explicit TfrmDlgTexto(QWidget* Owner = nullptr);

    QString Texto() const;

    using TfrmDlgOkCancelHelp::btnOk;
    QPlainTextEdit* memTexto{};
    QLabel* lblInfo{};

protected:
    void FormShow() override;

private:
    // Below the minimum the notice shows and OK stays disabled.
    void AtualizarEstado();
};
