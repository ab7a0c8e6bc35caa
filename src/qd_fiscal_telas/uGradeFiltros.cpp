#include "uGradeFiltros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TGradeFiltros::TGradeFiltros(QWidget* Pai, int Espaco) : FPai(Pai), FGrade(new QGridLayout(Pai)) {
    FGrade->setContentsMargins(0, 8, 0, 0);
    FGrade->setVerticalSpacing(Espaco);
}

QCheckBox* TGradeFiltros::Caixa(const char* Nome, const char* Texto) const {
    auto* c = new QCheckBox(QString::fromUtf8(Texto), FPai);
    c->setObjectName(QLatin1String(Nome));
    return c;
}

QComboBox* TGradeFiltros::Combo(const char* Nome, std::initializer_list<const char*> Itens) const {
    auto* c = new QComboBox(FPai);
    c->setObjectName(QLatin1String(Nome));
    for (const char* t : Itens) c->addItem(QString::fromUtf8(t));
    return c;
}

QLabel* TGradeFiltros::Rotulo(const char* Texto) const { return new QLabel(QString::fromUtf8(Texto), FPai); }

void TGradeFiltros::Linha(QWidget* Rotulo, std::initializer_list<QWidget*> Widgets) {
    auto* l = new QHBoxLayout;
    for (QWidget* w : Widgets) l->addWidget(w);
    l->addStretch();
    FGrade->addWidget(Rotulo, FLinha, 0, Qt::AlignLeft | Qt::AlignTop);
    FGrade->addLayout(l, FLinha, 1);
    ++FLinha;
}

void TGradeFiltros::Encerrar() {
    FGrade->setColumnStretch(1, 1);
    FGrade->setRowStretch(FLinha, 1);
}
