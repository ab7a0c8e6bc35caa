/*
 * Reads the PIS/COFINS situations from the database while the dialog is being built, one list line
 * per record, and returns the code of the selected line. The code is cut back out of the text, so
 * the two-character prefix made in the constructor and the length used in CSTEscolhido must stay
 * equal.
 */
#include "fmDlgPesquisaCST_PIS_COFINS.h"

#include "fmDlgPesquisaCST.h"

#include <Forms.h>
#include <dmConsulta.h>
#include <ztButton.h>

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TfrmDlgPesquisaCST_PIS_COFINS::TfrmDlgPesquisaCST_PIS_COFINS(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCST_PIS_COFINS"));
    SetCaption(QString::fromUtf8("Lista de Códigos de Situação Tributária do ICMS PIS-COFINS"));
    SetClientSize(640, 420);
    btnAjuda->hide();
    QStringList linhas;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    // The order also decides the initial choice, as NovaLista selects the first line: the lowest
    // code.
    q->GetSQL().SetText(QStringLiteral("select * from cst_pis_cofins order by codigo"));
    q->Open();
    // "%-2.2s-%s": the code cut or padded to two characters.
    for (; !q->Eof(); q->Next())
        linhas << q->FieldByName(QStringLiteral("codigo")).AsString().left(2).leftJustified(2) + u'-' +
                      q->FieldByName(QStringLiteral("descricao")).AsString();
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(10, 8, 10, 4);
    lblCST = new QLabel(QStringLiteral("CST:"), Corpo());
    lstCST = ListasCST::NovaLista(Corpo(), "lstCST", linhas);
    lblCST->setBuddy(lstCST);
    layout->addWidget(lblCST);
    layout->addWidget(lstCST, 1);
    ListasCST::OkPadraoComFoco(*lstCST, *btnOk);
    SetActiveControl(lstCST);
}

// A record with code "01" is listed as "01-" plus its description, and the first two characters
// give "01" back.
QString TfrmDlgPesquisaCST_PIS_COFINS::CSTEscolhido() const { return ListasCST::Inicio(*lstCST, 2); }

bool TfrmDlgPesquisaCST_PIS_COFINS::Selecionar(QString& CST) {
    return ListasCST::Selecionar<TfrmDlgPesquisaCST_PIS_COFINS>(CST, [](TfrmDlgPesquisaCST_PIS_COFINS&) {});
}
