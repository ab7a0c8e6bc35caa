#include "fmDlgParamEmitirBoleto.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <Servicos.h>
#include <uAppCore.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDlgParamEmitirBoleto::TfrmDlgParamEmitirBoleto(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamEmitirBoleto"));
    SetCaption(QStringLiteral("Emitir Boleto..."));
    SetClientSize(470, 200);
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
    auto* linhaPasta = new QHBoxLayout;
    auto* lblPasta = new QLabel(QStringLiteral("&Pasta dos arquivos:"), Corpo());
    edtPasta = new TztEdit(Corpo(), QStringLiteral("edtPasta"));
    edtPasta->SetText(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    lblPasta->setBuddy(edtPasta);
    btnPasta = new QToolButton(Corpo());
    btnPasta->setObjectName(QStringLiteral("btnPasta"));
    btnPasta->setText(QStringLiteral("..."));
    btnPasta->setToolTip(QStringLiteral("Escolher a pasta onde os arquivos dos boletos serão gravados"));
    linhaPasta->addWidget(lblPasta);
    linhaPasta->addWidget(edtPasta, 1);
    linhaPasta->addWidget(btnPasta);
    v->addLayout(linhaPasta);
    v->addStretch();
    Ligar(btnPasta, &QToolButton::clicked, this, [this] { btnPastaClick(); });
    SetPermitirEmail(false);
}

void TfrmDlgParamEmitirBoleto::btnPastaClick() {
    const QString pasta = TServicos::Arquivos().EscolherPasta(QStringLiteral("Selecione a pasta dos boletos"), edtPasta->Text());
    if (!pasta.isEmpty()) edtPasta->SetText(pasta);
}

QString TfrmDlgParamEmitirBoleto::Pasta() const {
    const QString pasta = edtPasta->Text().trimmed();
    if (pasta.isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("Informe a pasta onde os arquivos dos boletos serão gravados."));
    return pasta;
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

bool TfrmDlgParamEmitirBoleto::Executar(Byte& Modo, bool PermitirEmail, QString* Pasta) {
    TFormPtr<TfrmDlgParamEmitirBoleto> dialogo(TForm::Create<TfrmDlgParamEmitirBoleto>());
    dialogo->SetPermitirEmail(PermitirEmail);
    if (Pasta && !Pasta->trimmed().isEmpty()) dialogo->edtPasta->SetText(*Pasta);
    if (dialogo->ShowModal() != mrOk) return false;
    Modo = dialogo->Modo();
    if (Pasta && Modo != 0) *Pasta = dialogo->Pasta();
    return true;
}
