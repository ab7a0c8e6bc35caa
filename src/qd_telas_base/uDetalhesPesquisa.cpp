#include "uDetalhesPesquisa.h"

#include <ztDBEdits.h>

#include <QGridLayout>
#include <QLabel>

#include <set>

QGridLayout* MontarDetalhesPesquisa(QWidget* Area, TDataSource& Fonte, std::initializer_list<TDetalhePesquisa> Campos) {
    auto* grade = new QGridLayout(Area);
    grade->setContentsMargins(0, 0, 0, 0);
    std::set<int> colunasDasCaixas;
    for (const TDetalhePesquisa& c : Campos) {
        auto* e = new TDBEdit(Area, QLatin1String(c.Nome));
        e->SetDataSource(&Fonte);
        e->SetDataField(QLatin1String(c.Campo));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        auto* l = new QLabel(QString::fromUtf8(c.Rotulo), Area);
        l->setBuddy(e);
        grade->addWidget(l, c.Linha, c.Coluna);
        grade->addWidget(e, c.Linha, c.Coluna + 1, 1, c.Largura);
        colunasDasCaixas.insert(c.Coluna + 1);
    }
    for (int c : colunasDasCaixas) grade->setColumnStretch(c, 1);
    return grade;
}
