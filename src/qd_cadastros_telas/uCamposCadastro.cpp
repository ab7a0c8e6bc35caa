#include "uCamposCadastro.h"

#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TDBEdit* TCamposCadastro::Edit(const char* Nome, const char* Campo, int Largura,
                               TfrmToolBarForm::TFiltroTecla Filtro) const {
    auto* e = new TDBEdit(nullptr, QLatin1String(Nome));
    e->SetDataSource(&Fonte);
    e->SetDataField(QLatin1String(Campo));
    if (Largura > 0) e->setFixedWidth(Largura);
    if (Filtro) Tela.InstalarFiltro(e, Filtro);
    return e;
}

TztDbValueCombobox* TCamposCadastro::Valores(const char* Nome, const char* Campo, const QStringList& Itens,
                                             const QStringList& Codigos) const {
    auto* c = new TztDbValueCombobox(nullptr, QLatin1String(Nome));
    c->SetStyle(csDropDownList);
    c->SetItems(Itens);
    c->SetValues(Codigos);
    c->SetDataSource(&Fonte);
    c->SetDataField(QLatin1String(Campo));
    return c;
}

QWidget* TCamposCadastro::Por(QGridLayout* Grade, const QString& Rotulo, QWidget* Controle, int Linha, int Coluna,
                              int Colunas) {
    auto* celula = new QWidget(Grade->parentWidget());
    auto* caixa = new QVBoxLayout(celula);
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->setSpacing(1);
    auto* rotulo = new QLabel(Rotulo, celula);
    rotulo->setBuddy(Controle);
    caixa->addWidget(rotulo);
    Controle->setParent(celula);
    caixa->addWidget(Controle);
    Grade->addWidget(celula, Linha, Coluna, 1, Colunas, Qt::AlignTop);
    return celula;
}

void TCamposCadastro::Ocultar(QWidget* Controle) {
    Controle->hide();
    if (QWidget* pai = Controle->parentWidget())
        for (QLabel* rotulo : pai->findChildren<QLabel*>())
            if (rotulo->buddy() == Controle) rotulo->hide();
}
