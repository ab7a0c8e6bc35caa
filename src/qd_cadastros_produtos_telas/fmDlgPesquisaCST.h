// Unit fmDlgPesquisaCST: the chooser of the ICMS tax situation of a product or
// note item, made of the goods' origin and the situation proper; and what the
// tax-situation choosers share: lists whose OK is the default button only
// while the list has the focus, so Enter elsewhere keeps its own meaning.
#pragma once

#include <Forms.h>
#include <fmDlgOkCancelHelpApp.h>

#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class TztButton;

namespace ListasCST {
// A list of Linhas with its first line selected.
QListWidget* NovaLista(QWidget* Pai, const char* Nome, const QStringList& Linhas);
void Preencher(QListWidget& Lista, const QStringList& Linhas);
// OK becomes the default button when Lista takes the focus and stops being
// it when Lista loses it.
void OkPadraoComFoco(QListWidget& Lista, TztButton& Ok);
// The first Tamanho characters of the selected line; empty with no selection.
QString Inicio(const QListWidget& Lista, int Tamanho);

// Shows a chooser TDialogo (after Preparar) modally; on OK with a code chosen
// CST becomes it and the result is true, otherwise CST is left alone.
template <class TDialogo, class TPreparar>
bool Selecionar(QString& CST, TPreparar Preparar) {
    TFormPtr<TDialogo> dialogo(TForm::Create<TDialogo>());
    Preparar(*dialogo);
    if (dialogo->ShowModal() != mrOk) return false;
    const QString escolhido = dialogo->CSTEscolhido();
    if (escolhido.isEmpty()) return false;
    CST = escolhido;
    return true;
}
}  // namespace ListasCST

class TfrmDlgPesquisaCST : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCST(QWidget* Owner = nullptr);

    // On OK, CST is the origin's digit followed by the situation's two
    // digits ("160"); on Cancel it is left as it was.
    static bool Selecionar(QString& CST);

    QString CSTEscolhido() const;

    QLabel* lblCSTA{};
    QListWidget* lstCSTA{};
    QLabel* lblCSTB{};
    QListWidget* lstCSTB{};
};
