/*
 * Offers a list of IPI situations and returns the two digits that begin the selected line. The
 * constructor loads the full list, which Selecionar shows as it is; SelecionarPorTipo first swaps
 * it for the entry or the exit lines. Filling, focus handling and the modal run come from the
 * ListasCST helpers.
 */
#include "fmDlgPesquisaCSTIPI.h"

#include "fmDlgPesquisaCST.h"

#include <Forms.h>
#include <ztButton.h>

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace fmDlgPesquisaCSTIPI_impl {

// Holds the same codes as Entradas and Saidas together (7 + 7 = 14 lines) but is written out
// separately, so a code added here has to be added to one of those as well. The wording differs
// slightly between them; only the first two characters leave the dialog.
QStringList Todas() {
    return {
        QString::fromUtf8("00 - Entrada com recuperação de crédito"),
        QString::fromUtf8("01 - Entrada tributável com alíquota zero"),
        QStringLiteral("02 - Entrada isenta"),
        QString::fromUtf8("03 - Entrada não-tributada"),
        QStringLiteral("04 - Entrada imune"),
        QString::fromUtf8("05 - Entrada com suspensão"),
        QStringLiteral("49 - Outras entradas"),
        QString::fromUtf8("50 - Saída tributada"),
        QString::fromUtf8("51 - Saída tributada com alíquota zero"),
        QString::fromUtf8("52 - Saída isenta"),
        QString::fromUtf8("53 - Saída não-tributada"),
        QString::fromUtf8("54 - Saída imune"),
        QString::fromUtf8("55 - Saída com suspensão"),
        QString::fromUtf8("99 - Outras saídas"),
    };
}

// The codes from 00 to 49, listed when Tipo is 0.
QStringList Entradas() {
    return {
        QString::fromUtf8("00 - Entrada com Recuperação de Crédito"),
        QString::fromUtf8("01 - Entrada Tributável com Alíquota Zero"),
        QStringLiteral("02 - Entrada Isenta"),
        QString::fromUtf8("03 - Entrada Não-Tributada"),
        QStringLiteral("04 - Entrada Imune"),
        QString::fromUtf8("05 - Entrada com Suspensão"),
        QStringLiteral("49 - Outras Entradas"),
    };
}

// The codes from 50 to 99, which do not overlap those of Entradas.
QStringList Saidas() {
    return {
        QString::fromUtf8("50 - Saída tributada"),
        QString::fromUtf8("51 - Saída tributada com alíquota zero"),
        QString::fromUtf8("52 - Saída isenta"),
        QString::fromUtf8("53 - Saída não-tributada"),
        QString::fromUtf8("54 - Saída imune"),
        QString::fromUtf8("55 - Saída com suspensão"),
        QString::fromUtf8("99 - Outras Saídas"),
    };
}

}  // namespace fmDlgPesquisaCSTIPI_impl

TfrmDlgPesquisaCSTIPI::TfrmDlgPesquisaCSTIPI(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCSTIPI"));
    SetCaption(QString::fromUtf8("Lista de Códigos de Situação Tributária do IPI"));
    SetClientSize(460, 400);
    btnAjuda->hide();
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(10, 8, 10, 4);
    lblCST = new QLabel(QStringLiteral("CST:"), Corpo());
    lstCST = ListasCST::NovaLista(Corpo(), "lstCST", fmDlgPesquisaCSTIPI_impl::Todas());
    lblCST->setBuddy(lstCST);
    layout->addWidget(lblCST);
    layout->addWidget(lstCST, 1);
    // The filter is installed before the list becomes the active control, so the first focus it
    // receives already makes OK the default button.
    ListasCST::OkPadraoComFoco(*lstCST, *btnOk);
    SetActiveControl(lstCST);
}

// Callers pass only 0 and 1; anything else is taken as the exits.
void TfrmDlgPesquisaCSTIPI::ListarPorTipo(quint8 Tipo) {
    using namespace fmDlgPesquisaCSTIPI_impl;
    // Preencher replaces the previous lines and selects the first, so OK without a further choice
    // gives "00" for entries and "50" for exits, a code of the requested kind.
    ListasCST::Preencher(*lstCST, Tipo == 0 ? Entradas() : Saidas());
}

// "49 - Outras entradas" gives "49"; with no line selected the result is empty and Selecionar
// returns false.
QString TfrmDlgPesquisaCSTIPI::CSTEscolhido() const { return ListasCST::Inicio(*lstCST, 2); }

bool TfrmDlgPesquisaCSTIPI::Selecionar(QString& CST) {
    return ListasCST::Selecionar<TfrmDlgPesquisaCSTIPI>(CST, [](TfrmDlgPesquisaCSTIPI&) {});
}

bool TfrmDlgPesquisaCSTIPI::SelecionarPorTipo(QString& CST, quint8 Tipo) {
    // The template calls this function after creating the dialog and before showing it, so the
    // user sees only the narrowed list.
    return ListasCST::Selecionar<TfrmDlgPesquisaCSTIPI>(CST,
                                                        [Tipo](TfrmDlgPesquisaCSTIPI& D) { D.ListarPorTipo(Tipo); });
}
