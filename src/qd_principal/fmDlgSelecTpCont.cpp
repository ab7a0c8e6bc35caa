#include "fmDlgSelecTpCont.h"

#include <NfeCoreWebService.h>

#include <DateUtils.h>
#include <SysUtils.h>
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

// A company must enter the contingency server that covers its state, so each
// server lists the states as they were divided when the dialog opens: before
// CE moved from SVC-RS to SVC-AN (10/01/2022, 09:00) the old division; from
// then on the one the address table follows, which is the national portal's
// (PA and PI are covered by SVC-AN there).
bool CearaNoSvcAn() { return Now() >= EncodeDateTime(2022, 1, 10, 9, 0, 0, 0); }

QString ListaDeEstados(const QString& Servidor) {
    static const char* const Estados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                          "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                          "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    const QString tabela = TabelaEnderecos(TConfiguracaoWebService{});
    QStringList lista;
    for (const char* uf : Estados)
        if (ServidorContingencia(tabela, QLatin1String(uf), 1) == Servidor)
            lista << QLatin1String(uf);
    const QString ultimo = lista.isEmpty() ? QString() : lista.takeLast();
    return lista.isEmpty() ? ultimo : lista.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo;
}

QString TextoSvcAn() {
    return CearaNoSvcAn()
               ? QStringLiteral("SVC-AN (p/ os estados %1)").arg(ListaDeEstados(QStringLiteral("VN")))
               : QStringLiteral("SVC-AN (p/ os estados AC, AL, AP, DF, ES, MG, PB, RJ, RN, RO, RR, RS, SC, SE, SP e TO)");
}

QString TextoSvcRs() {
    return CearaNoSvcAn() ? QStringLiteral("SVC-RS (p/ os estados %1)").arg(ListaDeEstados(QStringLiteral("VR")))
                          : QStringLiteral("SVC-RS (p/ os estados AM, BA, CE, GO, MA, MS, MT, PA, PE, PI e PR)");
}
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
    rbSVCAN = new QRadioButton(TextoSvcAn(), grupo);
    rbSVCAN->setObjectName(QStringLiteral("rbSVCAN"));
    rbSVCRS = new QRadioButton(TextoSvcRs(), grupo);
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
