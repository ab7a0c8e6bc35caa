/*
 * Lets the user pick an ICMS situation from two fixed lists and joins the leading characters of
 * the two selected lines. The codes exist only as the start of each line's text, so that text is
 * data as well as display. The ListasCST helpers fill the lists, tie the OK button to the focus
 * and cut the code out; the IPI and PIS/COFINS choosers use them too. Their Selecionar template
 * runs the dialog and calls its CSTEscolhido.
 */
#include "fmDlgPesquisaCST.h"

#include <Forms.h>
#include <ztButton.h>

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace ListasCST {

// Pai owns the list and deletes it; the caller only keeps the pointer.
QListWidget* NovaLista(QWidget* Pai, const char* Nome, const QStringList& Linhas) {
    auto* lista = new QListWidget(Pai);
    lista->setObjectName(QLatin1String(Nome));
    Preencher(*lista, Linhas);
    return lista;
}

void Preencher(QListWidget& Lista, const QStringList& Linhas) {
    Lista.clear();
    Lista.addItems(Linhas);
    // clear() leaves no current row, so the first line is selected again. An empty list keeps
    // none, and Inicio then returns an empty string, which Selecionar treats as nothing chosen.
    if (Lista.count() > 0) Lista.setCurrentRow(0);
}

namespace {
// Switches the default state of one button as the watched list gains and loses the focus. It keeps
// a reference, so the button must exist for as long as focus events can reach the list.
class TFiltroFoco : public QObject {
public:
    TFiltroFoco(QObject* Pai, TztButton& Ok) : QObject(Pai), FOk(Ok) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::FocusIn) FOk.SetDefault(true);
        if (Event->type() == QEvent::FocusOut) FOk.SetDefault(false);
        // The base returns false, so the list still handles the event itself; returning true would
        // swallow its focus handling.
        return QObject::eventFilter(Watched, Event);
    }

private:
    TztButton& FOk;
};
}  // namespace

// The filter is a child of the list and is deleted with it. One call per list is enough, as each
// call installs another filter.
void OkPadraoComFoco(QListWidget& Lista, TztButton& Ok) { Lista.installEventFilter(new TFiltroFoco(&Lista, Ok)); }

QString Inicio(const QListWidget& Lista, int Tamanho) {
    const QListWidgetItem* item = Lista.currentItem();
    return item ? item->text().left(Tamanho) : QString();
}

}  // namespace ListasCST

namespace fmDlgPesquisaCST_impl {

// Each line has to begin with its one-digit code, since CSTEscolhido takes only the first
// character. The rest, including the kind of dash, is for display.
QStringList Origens() {
    return {
        QString::fromUtf8("0 – Nacional, exceto as indicadas nos códigos 3, 4, 5 e 8;"),
        QString::fromUtf8("1 – Estrangeira - Importação direta, exceto a indicada no código 6 "),
        QString::fromUtf8("2 – Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7 "),
        QString::fromUtf8("3 – Nacional, mercadoria ou bem com Conteúdo de Importação superior a 40% (quarenta por "
                          "cento) e inferior ou igual a 70%;"),
        QString::fromUtf8("4 – Nacional, cuja produção tenha sido feita em conformidade com os processos produtivos "
                          "básicos de que tratam o Decreto-Lei nº 288/67, e as Leis nºs 8.248/91, 8.387/91, "
                          "10.176/01 e 11.484/07 "),
        QString::fromUtf8("5 – Nacional, mercadoria ou bem com Conteúdo de Importação inferior ou igual a 40% "
                          "(quarenta por cento) "),
        QString::fromUtf8("6 – Estrangeira - Importação direta, sem similar nacional, constante em lista de "
                          "Resolução CAMEX "),
        QString::fromUtf8("7 – Estrangeira - Adquirida no mercado interno, sem similar nacional, constante em lista "
                          "de Resolução CAMEX"),
        QString::fromUtf8("8 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70% (setenta por "
                          "cento)"),
    };
}

// Here the code is the first two characters: "41-Não tributada" gives "41". A new line must keep
// that form, with no leading space.
QStringList Situacoes() {
    return {
        QStringLiteral("00-Tributado integralmente"),
        QString::fromUtf8("10-Tributado e com cobrança do ICMS por substituição tributária"),
        QString::fromUtf8("20-Com redução de base de cálculo"),
        QString::fromUtf8("30-Isenta ou não tributada e com cobrança do ICMS por substituição tributária"),
        QStringLiteral("40-Isenta"),
        QString::fromUtf8("41-Não tributada"),
        QString::fromUtf8("50-Suspenção"),
        QStringLiteral("51-Diferimento"),
        QString::fromUtf8("60-ICMS cobrado anteriormente por substituição tributária"),
        QString::fromUtf8("70-Com redução de base de cálculo e cobrança do ICMS por substituição tributária"),
        QStringLiteral("90-Outras"),
    };
}

}  // namespace fmDlgPesquisaCST_impl

TfrmDlgPesquisaCST::TfrmDlgPesquisaCST(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    using namespace fmDlgPesquisaCST_impl;
    setObjectName(QStringLiteral("frmDlgPesquisaCST"));
    SetCaption(QString::fromUtf8("Lista de Códigos de Situação Tributária do ICMS"));
    SetClientSize(620, 470);
    btnAjuda->hide();
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(10, 8, 10, 4);
    lblCSTA = new QLabel(QStringLiteral("CST A:"), Corpo());
    lstCSTA = ListasCST::NovaLista(Corpo(), "lstCSTA", Origens());
    lblCSTB = new QLabel(QStringLiteral("CST B:"), Corpo());
    lstCSTB = ListasCST::NovaLista(Corpo(), "lstCSTB", Situacoes());
    lblCSTA->setBuddy(lstCSTA);
    lblCSTB->setBuddy(lstCSTB);
    layout->addWidget(lblCSTA);
    layout->addWidget(lstCSTA, 1);
    layout->addWidget(lblCSTB);
    layout->addWidget(lstCSTB, 1);
    setTabOrder(lstCSTA, lstCSTB);
    // OK starts as the default button while the first list is active; after that, the focus of
    // lstCSTB alone switches it.
    btnOk->SetDefault(true);
    ListasCST::OkPadraoComFoco(*lstCSTB, *btnOk);
    SetActiveControl(lstCSTA);
}

QString TfrmDlgPesquisaCST::CSTEscolhido() const {
    // Origin "0 – Nacional..." and situation "41-Não tributada" give "041". Both lists start on
    // their first line, so OK without touching them gives "000".
    return ListasCST::Inicio(*lstCSTA, 1) + ListasCST::Inicio(*lstCSTB, 2);
}

bool TfrmDlgPesquisaCST::Selecionar(QString& CST) {
    return ListasCST::Selecionar<TfrmDlgPesquisaCST>(CST, [](TfrmDlgPesquisaCST&) {});
}
