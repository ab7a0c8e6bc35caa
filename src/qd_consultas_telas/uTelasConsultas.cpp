#include "uTelasConsultas.h"

#include <DBGrids.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

const TItemMarcavel ItensStatusPedido[5] = {
    {"Aberto", "A"}, {"Pendente", "P"}, {"Baixado", "B"}, {"Cancelado", "C"}, {"Baixando no CX", "X"}};

QComboBox* NovaListaEscolhas(QWidget* Pai, const char* Nome, const QStringList& Itens) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QLatin1String(Nome));
    c->addItems(Itens);
    c->setCurrentIndex(0);
    return c;
}

QCheckBox* TLinhasFiltro::Caixa(const char* Nome, const char* Texto) const {
    auto* c = new QCheckBox(QString::fromUtf8(Texto), FPai);
    c->setObjectName(QLatin1String(Nome));
    return c;
}

void TLinhasFiltro::Linha(QWidget* Rotulo, std::initializer_list<QWidget*> Widgets, int Estica) {
    auto* l = new QHBoxLayout;
    int i = 0;
    for (QWidget* w : Widgets) l->addWidget(w, i++ == Estica ? 1 : 0);
    if (Estica < 0) l->addStretch();
    FGrade->addWidget(Rotulo, FLinhas, 0);
    FGrade->addLayout(l, FLinhas++, 1);
}

void TLinhasFiltro::Inteira(QWidget* Widget) { FGrade->addWidget(Widget, FLinhas++, 0, 1, 2); }
