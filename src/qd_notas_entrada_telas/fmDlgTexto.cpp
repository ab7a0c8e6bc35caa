#include "fmDlgTexto.h"

#include <Guard.h>
#include <ztButton.h>

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TfrmDlgTexto::TfrmDlgTexto(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgTexto"));
    SetCaption(QString::fromUtf8("Digite aqui as informações"));
    SetClientSize(460, 260);
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(8, 8, 8, 4);
    memTexto = new QPlainTextEdit(Corpo());
    memTexto->setObjectName(QStringLiteral("memTexto"));
    lblInfo = new QLabel(QString::fromUtf8("São exigidos pelo menos 15 caracteres"), Corpo());
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    QPalette vermelho = lblInfo->palette();
    vermelho.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblInfo->setPalette(vermelho);
    layout->addWidget(memTexto);
    layout->addWidget(lblInfo);
    Ligar(memTexto, &QPlainTextEdit::textChanged, this, [this] { AtualizarEstado(); });
    AtualizarEstado();
}

QString TfrmDlgTexto::Texto() const { return memTexto->toPlainText(); }

void TfrmDlgTexto::FormShow() {
    TfrmDlgOkCancelHelp::FormShow();
    AtualizarEstado();
}

void TfrmDlgTexto::AtualizarEstado() {
    const bool curto = Texto().size() < MinimoCaracteres;
    lblInfo->setVisible(curto);
    btnOk->setEnabled(!curto);
}
