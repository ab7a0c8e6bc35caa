#include "uControlesConfiguracoes.h"

#include <CustomEdit.h>
#include <uAppCore.h>
#include <ztCheckBox.h>

#include <QComboBox>
#include <QLabel>

namespace ControlesConfiguracoes {

TztCheckBox* NovaCaixa(QWidget* Pai, const QString& Nome, const QString& Texto, const QString& Dica) {
    auto* caixa = new TztCheckBox(Pai, Nome);
    caixa->SetCaption(Texto);
    if (!Dica.isEmpty()) caixa->setToolTip(Dica);
    return caixa;
}

QLabel* NovoRotulo(QWidget* Pai, const QString& Nome, const QString& Texto, QWidget* Amigo) {
    auto* rotulo = new QLabel(Texto, Pai);
    rotulo->setObjectName(Nome);
    if (Amigo) rotulo->setBuddy(Amigo);
    return rotulo;
}

QComboBox* NovaLista(QWidget* Pai, const QString& Nome, const QStringList& Itens) {
    auto* lista = new QComboBox(Pai);
    lista->setObjectName(Nome);
    lista->setEditable(false);
    lista->addItems(Itens);
    return lista;
}

TNumEdit* NovoEditPercentual(QWidget* Pai, const QString& Nome, QLabel** Simbolo) {
    auto* edit = new TNumEdit(Pai, Nome);
    // The currency style without its symbol shows "0,00" for an empty or zero value.
    edit->SetEditStyle(esCurrency);
    edit->SetDisplaySymbol(false);
    edit->SetAlignment(taRightJustify);
    edit->setFixedWidth(70);
    edit->SetAsFloat(0);
    Ligar(edit, &TztCustomEdit::Exit, edit, [edit] { ValidarPercentual(*edit); });
    auto* rotulo = NovoRotulo(Pai, QStringLiteral("lblPerc") + Nome.mid(3), QStringLiteral("%"));
    if (Simbolo) *Simbolo = rotulo;
    return edit;
}

void ValidarPercentual(const TztCustomEdit& Edit) {
    const double valor = Edit.AsFloat();
    if (valor < 0 || valor > 100)
        throw uAppCore::EValidationError(QStringLiteral("Valor inválido. Deve ser informado um valor entre 0 e 100."));
}

}  // namespace ControlesConfiguracoes
