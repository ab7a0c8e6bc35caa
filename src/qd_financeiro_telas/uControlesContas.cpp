#include "uControlesContas.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QLabel>

TNumEdit* NovoValorMonetario(QWidget* Pai, const char* Nome) {
    auto* e = new TNumEdit(Pai, QString::fromLatin1(Nome));
    e->SetEditStyle(esCurrency);
    e->SetDecimals(2);
    e->SetDisplaySymbol(false);
    e->setFixedWidth(120);
    e->SetAsFloat(0);
    return e;
}

void ManterMaiusculas(TztEdit* Edit) {
    Ligar(Edit, &QLineEdit::textEdited, Edit, [Edit](const QString& Texto) {
        const int cursor = Edit->cursorPosition();
        Edit->setText(Texto.toUpper());
        Edit->setCursorPosition(cursor);
    });
}

TDBEdit* NovoCampoDB(QWidget* Pai, const char* Nome, TDataSource* Fonte, const char* Campo, int Largura) {
    auto* e = new TDBEdit(Pai, QLatin1String(Nome));
    e->SetDataSource(Fonte);
    e->SetDataField(QLatin1String(Campo));
    if (Largura) e->setFixedWidth(Largura);
    return e;
}

TztDbValueCombobox* NovaListaDB(QWidget* Pai, const char* Nome, TDataSource* Fonte, const char* Campo,
                                const QStringList& Itens, const QStringList& Valores) {
    auto* c = new TztDbValueCombobox(Pai, QLatin1String(Nome));
    c->SetStyle(csDropDownList);
    c->SetItems(Itens);
    c->SetValues(Valores);
    c->SetDataSource(Fonte);
    c->SetDataField(QLatin1String(Campo));
    return c;
}

QLabel* NovoRotulo(QGridLayout* Grade, const QString& Texto, int Linha, int Coluna, int Colunas) {
    auto* l = new QLabel(Texto, Grade->parentWidget());
    Grade->addWidget(l, Linha, Coluna, 1, Colunas);
    return l;
}
