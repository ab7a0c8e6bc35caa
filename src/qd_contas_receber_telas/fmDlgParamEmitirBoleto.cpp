#include "fmDlgParamEmitirBoleto.h"

#include <Forms.h>
#include <uAppCore.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmDlgParamEmitirBoleto::TfrmDlgParamEmitirBoleto(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamEmitirBoleto"));
    SetCaption(QStringLiteral("Emitir Boleto..."));
    SetClientSize(470, 170);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(10, 8, 10, 4);
    v->addWidget(new QLabel(QStringLiteral("Selecione a opção desejada para continuar..."), Corpo()));
    rgpTipoEmissao = new QGroupBox(QStringLiteral("Tipo de emissão"), Corpo());
    rgpTipoEmissao->setObjectName(QStringLiteral("rgpTipoEmissao"));
    auto* linha = new QHBoxLayout(rgpTipoEmissao);
    for (const char* texto : {"&1. Imprimir", "&2. Gerar PDF", "&3. Gerar HTML", "&4. Enviar Email"}) {
        auto* r = new QRadioButton(QString::fromUtf8(texto), rgpTipoEmissao);
        r->setObjectName(QStringLiteral("rbOpcao%1").arg(Opcoes.size() + 1));
        linha->addWidget(r);
        Opcoes << r;
    }
    Opcoes.front()->setChecked(true);
    v->addWidget(rgpTipoEmissao);
    v->addStretch();
    SetPermitirEmail(false);
}

void TfrmDlgParamEmitirBoleto::SetPermitirEmail(bool Valor) {
    Opcoes.back()->setVisible(Valor);
    if (!Valor && Opcoes.back()->isChecked()) Opcoes.front()->setChecked(true);
}

Byte TfrmDlgParamEmitirBoleto::Modo() const {
    for (int i = 0; i < Opcoes.size(); ++i)
        if (Opcoes[i]->isChecked() && !Opcoes[i]->isHidden()) return Byte(i);
    throw uAppCore::EValidationError(QString::fromUtf8("Erro: O tipo de emissão não foi selecionado corretamente"));
}

bool TfrmDlgParamEmitirBoleto::Executar(Byte& Modo, bool PermitirEmail) {
    TFormPtr<TfrmDlgParamEmitirBoleto> dialogo(TForm::Create<TfrmDlgParamEmitirBoleto>());
    dialogo->SetPermitirEmail(PermitirEmail);
    if (dialogo->ShowModal() != mrOk) return false;
    Modo = dialogo->Modo();
    return true;
}
