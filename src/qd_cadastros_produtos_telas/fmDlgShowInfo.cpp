/*
 * Shows a caption and a block of plain text in a modal window; the static Mostrar creates the
 * form, fills it and waits until it closes.
 */
#include "fmDlgShowInfo.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TfrmDlgShowInfo::TfrmDlgShowInfo(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgShowInfo"));
    SetClientSize(640, 460);
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(8, 8, 8, 4);
    auto* rotulo = new QLabel(QString::fromUtf8("Informações:"), Corpo());
    memInformacoes = new QPlainTextEdit(Corpo());
    memInformacoes->setObjectName(QStringLiteral("memInformacoes"));
    memInformacoes->setReadOnly(true);
    // Unwrapped lines keep text laid out in columns aligned; longer lines are reached with the
    // horizontal bar.
    memInformacoes->setLineWrapMode(QPlainTextEdit::NoWrap);
    memInformacoes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memInformacoes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Courier New maps to the installed fixed-width face.
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::TypeWriter);
    memInformacoes->setFont(fonte);
    rotulo->setBuddy(memInformacoes);
    layout->addWidget(rotulo);
    layout->addWidget(memInformacoes, 1);
}

void TfrmDlgShowInfo::Mostrar(const QString& Titulo, const QString& Texto) {
    TFormPtr<TfrmDlgShowInfo> f(TForm::Create<TfrmDlgShowInfo>());
    f->SetCaption(Titulo);
    f->memInformacoes->setPlainText(Texto);
    // Blocks until the window is closed, so caption and text must be set before it, and f must
    // stay in scope until it returns.
    f->ShowModal();
}
