#include "ztDialogs.h"

#include "CustomEdit.h"
#include "SenhaForm.h"
#include "ztButton.h"

#include <Currency.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace ztDialogs_impl {

// The input box, built at run time with the old program's coordinates; the
// form grows by the label's width, so the buttons keep their distance.
class TfrmPedirValor : public TForm {
public:
    TfrmPedirValor(const QString& Titulo, const QString& Rotulo) {
        setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint |
                       Qt::WindowCloseButtonHint);
        SetPosition(poScreenCenter);
        setFont(QFont(QStringLiteral("Tahoma")));
        SetCaption(Titulo);
        auto* lblRotulo = new QLabel(Rotulo, this);
        lblRotulo->setObjectName(QStringLiteral("lblRotulo"));
        lblRotulo->adjustSize();
        lblRotulo->move(8, 12);
        const int largura = lblRotulo->width();
        edtValor = new TztEdit(this, QStringLiteral("edtValor"));   // tab order 0
        edtValor->setGeometry(lblRotulo->x() + largura + 8, 8, 75, 21);
        lblRotulo->setBuddy(edtValor);
        auto NovoBotao = [&](const char* Nome, const char* Legenda, int Topo, TModalResult Resultado) {
            auto* botao = new TztButton(this, QString::fromLatin1(Nome));
            botao->SetCaption(QString::fromLatin1(Legenda));
            botao->SetModalResult(Resultado);
            botao->setGeometry(108 + largura, Topo, 75, 25);
            return botao;
        };
        NovoBotao("btnOk", "Ok", 8, mrOk)->SetDefault(true);
        NovoBotao("btnCancel", "Cancelar", 40, mrCancel)->SetCancel(true);
        SetBorderStyle(bsDialog);
        SetClientSize(189 + largura, 74);
    }
    TztEdit* edtValor;
};

}  // namespace ztDialogs_impl

void MostrarErro(const QString& Mensagem) { MessageBox(Mensagem, QStringLiteral("Erro"), MB_OK | MB_ICONERROR); }

void MostrarAviso(const QString& Mensagem) {
    MessageBox(Mensagem, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
}

bool Confirmar(const QString& Mensagem, const QString& Titulo) {
    return MessageBox(Mensagem, Titulo, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void MostrarInformacao(const QString& Mensagem) {
    MessageBox(Mensagem, QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
}

bool PedirInteiro(const QString& Titulo, const QString& Rotulo, int& Valor) {
    TFormPtr<ztDialogs_impl::TfrmPedirValor> form(TForm::Create<ztDialogs_impl::TfrmPedirValor>(Titulo, Rotulo));
    form->edtValor->SetEditStyle(esInteger);
    form->edtValor->SetAsInteger(Valor);
    if (form->ShowModal() != mrOk) return false;
    Valor = int(form->edtValor->AsInteger());
    return true;
}

bool PedirValor(const QString& Titulo, const QString& Rotulo, double& Valor, int Decimais) {
    TFormPtr<ztDialogs_impl::TfrmPedirValor> form(TForm::Create<ztDialogs_impl::TfrmPedirValor>(Titulo, Rotulo));
    form->edtValor->SetEditStyle(esFloat);
    form->edtValor->SetDecimalPlaces(Decimais);
    form->edtValor->SetAsFloat(Valor);
    if (form->ShowModal() != mrOk) return false;
    Valor = form->edtValor->AsFloat();
    return true;
}

bool PedirValor(const QString& Titulo, const QString& Rotulo, Currency& Valor, int Decimais) {
    TFormPtr<ztDialogs_impl::TfrmPedirValor> form(TForm::Create<ztDialogs_impl::TfrmPedirValor>(Titulo, Rotulo));
    form->edtValor->SetEditStyle(esFloat);
    form->edtValor->SetDecimalPlaces(Decimais);
    form->edtValor->SetAsFloat(Valor.ToDouble());
    if (form->ShowModal() != mrOk) return false;
    Valor = form->edtValor->AsCurrency();
    return true;
}

bool PedirTexto(const QString& Titulo, const QString& Rotulo, QString& Valor) {
    TFormPtr<ztDialogs_impl::TfrmPedirValor> form(TForm::Create<ztDialogs_impl::TfrmPedirValor>(Titulo, Rotulo));
    form->edtValor->SetText(Valor);
    if (form->ShowModal() != mrOk) return false;
    Valor = form->edtValor->Text();
    return true;
}

// ---- TztPasswordDialog ---------------------------------------------------------------------

TztPasswordDialog::TztPasswordDialog(QObject* Owner) : QObject(Owner) {}

bool TztPasswordDialog::Executar(QString& NomeUsuario) {
    TFormPtr<TfrmSenha> form(TForm::Create<TfrmSenha>());
    form->cboUsuarios->addItems(FUsuarios);
    if (!FUsuarios.isEmpty()) form->cboUsuarios->setCurrentIndex(0);
    TfrmSenha* senha = form.get();
    Ligar(form->btnOk, &QPushButton::clicked, senha, [this, senha] {
        if (!OnValidate) return;
        bool valido = false;
        QString retorno;
        OnValidate(this, senha->cboUsuarios->currentText(), senha->edtSenha->text(), valido, retorno);
        if (valido) senha->SetModalResult(mrOk);
    });
    const int resultado = form->ShowModal();
    NomeUsuario = form->cboUsuarios->currentText();
    return resultado == mrOk;
}

// ---- TztAboutDialog ------------------------------------------------------------------------

TztAboutDialog::TztAboutDialog(QObject* Owner) : QObject(Owner) {
    if (TApplication* aplicacao = TApplication::Instancia()) FVersion = aplicacao->Version();
}
