#include "fmDlgSelecTpCont.h"

#include <ztButton.h>
#include <ztDialogs.h>

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fmDlgSelecTpCont_impl {
constexpr int MinJustificativa = 15;
constexpr int MaxJustificativa = 256;
}  // namespace fmDlgSelecTpCont_impl

using namespace fmDlgSelecTpCont_impl;

TfrmDlgSelecTpCont::TfrmDlgSelecTpCont(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgSelecTpCont"));
    SetCaption(QString::fromUtf8("Modo de contingência"));
    SetClientSize(420, 300);
    btnAjuda->hide();
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(8, 8, 8, 4);
    auto* grupo = new QGroupBox(QString::fromUtf8("Tipo de contingência"), Corpo());
    grupo->setObjectName(QStringLiteral("grpTipo"));
    auto* tipos = new QVBoxLayout(grupo);
    rbFSDA = new QRadioButton(QString::fromUtf8("FS-DA (Formulário de Segurança)"), grupo);
    rbFSDA->setObjectName(QStringLiteral("rbFSDA"));
    rbSVCAN = new QRadioButton(QString::fromUtf8("SVC-AN (SEFAZ Virtual do Ambiente Nacional)"), grupo);
    rbSVCAN->setObjectName(QStringLiteral("rbSVCAN"));
    rbSVCRS = new QRadioButton(QString::fromUtf8("SVC-RS (SEFAZ Virtual do Rio Grande do Sul)"), grupo);
    rbSVCRS->setObjectName(QStringLiteral("rbSVCRS"));
    rbFSDA->setChecked(true);
    tipos->addWidget(rbFSDA);
    tipos->addWidget(rbSVCAN);
    tipos->addWidget(rbSVCRS);
    auto* rotulo = new QLabel(QString::fromUtf8("&Justificativa (de 15 a 256 caracteres):"), Corpo());
    mmoJustificativa = new QPlainTextEdit(Corpo());
    mmoJustificativa->setObjectName(QStringLiteral("mmoJustificativa"));
    mmoJustificativa->setTabChangesFocus(true);
    rotulo->setBuddy(mmoJustificativa);
    layout->addWidget(grupo);
    layout->addWidget(rotulo);
    layout->addWidget(mmoJustificativa, 1);
}

bool TfrmDlgSelecTpCont::Escolher(int& Tipo, QString& Justificativa) {
    TFormPtr<TfrmDlgSelecTpCont> dialogo(TForm::Create<TfrmDlgSelecTpCont>());
    if (dialogo->ShowModal() != mrOk) return false;
    Tipo = dialogo->Tipo();
    Justificativa = dialogo->Justificativa();
    return true;
}

int TfrmDlgSelecTpCont::Tipo() const { return rbSVCAN->isChecked() ? 1 : rbSVCRS->isChecked() ? 2 : 0; }

QString TfrmDlgSelecTpCont::Justificativa() const { return mmoJustificativa->toPlainText().trimmed(); }

void TfrmDlgSelecTpCont::FormCloseQuery(bool& CanClose) {
    if (ModalResult() != mrOk) return;
    const int tamanho = int(Justificativa().size());
    if (tamanho >= MinJustificativa && tamanho <= MaxJustificativa) return;
    MostrarAviso(QString::fromUtf8("A justificativa deve ter de 15 a 256 caracteres. Digite o motivo da "
                                   "contingência."));
    mmoJustificativa->setFocus();
    CanClose = false;
}
