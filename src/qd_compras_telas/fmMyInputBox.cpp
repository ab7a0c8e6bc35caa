#include "fmMyInputBox.h"

#include "uCompras.h"

#include <uTituloPrograma.h>
#include <CustomEdit.h>
#include <Guard.h>
#include <ztButton.h>

#include <QLabel>
#include <QVBoxLayout>

using uCompras::Tx;

TfrmMyInputBox::TfrmMyInputBox(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) { CriarComponentes(); }

void TfrmMyInputBox::CriarComponentes() {
    setObjectName(QStringLiteral("frmMyInputBox"));
    // The product's name and version, as the old dialog was designed.
    SetCaption(TituloPrograma());
    SetClientSize(440, 150);
    lblMensagem = new QLabel(Tx("Tem certeza de que deseja realizar esta operação?"), Corpo());
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    QFont negrito = lblMensagem->font();
    negrito.setBold(true);
    lblMensagem->setFont(negrito);
    lblRotulo = new QLabel(Tx("Informe a descrição da operação"), Corpo());
    lblRotulo->setObjectName(QStringLiteral("lblRotulo"));
    edtTexto = new TztEdit(Corpo(), QStringLiteral("edtTexto"));
    lblRotulo->setBuddy(edtTexto);
    auto* caixa = new QVBoxLayout(Corpo());
    caixa->setContentsMargins(12, 10, 12, 4);
    caixa->addWidget(lblMensagem);
    caixa->addSpacing(6);
    caixa->addWidget(lblRotulo);
    caixa->addWidget(edtTexto);
    caixa->addStretch();
    btnOk->SetCaption(QStringLiteral("&Sim"));
    btnCancela->SetCaption(QStringLiteral("&Não"));
    // Enter confirms only while the text has the focus.
    Ligar(edtTexto, &TztCustomEdit::Enter, this, [this] { btnOk->SetDefault(true); });
    Ligar(edtTexto, &TztCustomEdit::Exit, this, [this] { btnOk->SetDefault(false); });
}

void TfrmMyInputBox::FormShow() {
    TfrmDlgOkCancelHelp::FormShow();
    edtTexto->setFocus();
}

bool TfrmMyInputBox::Executar(const QString& Titulo, const QString& Mensagem, const QString& Rotulo, QString& Texto) {
    Texto.clear();
    TFormPtr<TfrmMyInputBox> f(TForm::Create<TfrmMyInputBox>());
    if (!Titulo.trimmed().isEmpty()) f->SetCaption(Titulo);
    if (!Mensagem.trimmed().isEmpty()) f->lblMensagem->setText(Mensagem);
    if (!Rotulo.trimmed().isEmpty()) f->lblRotulo->setText(Rotulo);
    if (f->ShowModal() != mrOk) return false;
    Texto = f->edtTexto->Text();
    return true;
}
