#include "fmDlgValidaAutenticacao.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <uValidaAutenticacao.h>
#include <ztButton.h>

#include <QColor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace fmDlgValidaAutenticacao_impl {

// The VCL colours of the status: 33023 (orange), clGreen and clRed.
const QColor Laranja(255, 128, 0);
const QColor Verde(0, 128, 0);
const QColor Vermelho(255, 0, 0);

}  // namespace fmDlgValidaAutenticacao_impl

TfrmDlgValidaAutenticacao::TfrmDlgValidaAutenticacao(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgValidaAutenticacao"));
    SetCaption(QString::fromUtf8("Validação de Código Autenticador"));
    SetClientSize(460, 250);
    auto* rotulo = new QLabel(QStringLiteral("Informe a Chave aqui:"), Corpo());
    rotulo->setObjectName(QStringLiteral("lblChave"));
    edtChave = new TztEdit(Corpo(), QStringLiteral("edtChave"));
    rotulo->setBuddy(edtChave);
    btnVerificar = new TztButton(Corpo(), QStringLiteral("btnVerificar"));
    btnVerificar->SetCaption(QStringLiteral("&Verificar"));
    auto* grupo = new QGroupBox(QString::fromUtf8("Informações"), Corpo());
    grupo->setObjectName(QStringLiteral("grpInformacoes"));
    lblStatus = new QLabel(grupo);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblDocumento = new QLabel(QStringLiteral("Documento:"), grupo);
    lblDocumento->setObjectName(QStringLiteral("lblDocumento"));
    auto* status = new QFormLayout;
    status->addRow(QStringLiteral("Status:"), lblStatus);
    auto* g = new QVBoxLayout(grupo);
    g->addLayout(status);
    g->addWidget(lblDocumento);
    auto* linha = new QHBoxLayout;
    linha->addWidget(edtChave, 1);
    linha->addWidget(btnVerificar);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(10, 8, 10, 4);
    v->addWidget(rotulo);
    v->addLayout(linha);
    v->addWidget(grupo);
    v->addStretch(1);
    for (TztButton* b : {btnCancela, btnAjuda}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    MostrarStatus(QStringLiteral("Aguardando Chave..."), fmDlgValidaAutenticacao_impl::Laranja);
    Ligar(btnVerificar, &QPushButton::clicked, this, &TfrmDlgValidaAutenticacao::btnVerificarClick);
}

void TfrmDlgValidaAutenticacao::Executar() {
    TFormPtr<TfrmDlgValidaAutenticacao> dialogo(TForm::Create<TfrmDlgValidaAutenticacao>());
    dialogo->ShowModal();
}

void TfrmDlgValidaAutenticacao::MostrarStatus(const QString& Texto, const QColor& Cor) {
    lblStatus->setText(Texto);
    lblStatus->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(Cor.name()));
}

void TfrmDlgValidaAutenticacao::btnVerificarClick() {
    using namespace fmDlgValidaAutenticacao_impl;
    if (edtChave->Text().isEmpty()) {
        MostrarStatus(QStringLiteral("Aguardando Chave..."), Laranja);
        return;
    }
    QString documento;
    if (TValidadorAutenticacao::Validar(edtChave->Text(), documento)) {
        MostrarStatus(QString::fromUtf8("Chave Válida!"), Verde);
        lblDocumento->setText(QStringLiteral("Documento: ") + documento);
    } else {
        MostrarStatus(QString::fromUtf8("Chave Inválida!"), Vermelho);
        lblDocumento->setText(QStringLiteral("Documento:"));
    }
}
