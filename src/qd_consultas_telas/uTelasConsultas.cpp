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

namespace {
// Titles, grid and footer touch, so the strips read as the grid's own.
QVBoxLayout* Pilha(TDBGrid& Grade, QWidget* Faixas, QWidget* Rodape, QWidget* Dona = nullptr) {
    auto* pilha = new QVBoxLayout(Dona);
    pilha->setContentsMargins(0, 0, 0, 0);
    pilha->setSpacing(0);
    if (Faixas) pilha->addWidget(Faixas);
    pilha->addWidget(&Grade, 1);
    if (Rodape) pilha->addWidget(Rodape);
    return pilha;
}
}  // namespace

void EmpilharGrade(QWidget& Pagina, TDBGrid& Grade, QWidget* Faixas, QWidget* Rodape) {
    auto* resultados = qobject_cast<QBoxLayout*>(Pagina.layout());
    const int posicao = resultados->indexOf(&Grade);
    resultados->removeWidget(&Grade);
    resultados->insertLayout(posicao, Pilha(Grade, Faixas, Rodape), 1);
}

QWidget* PilhaDaGrade(TDBGrid& Grade, QWidget* Faixas, QWidget* Rodape) {
    auto* caixa = new QWidget;
    caixa->setObjectName(Grade.objectName() + QStringLiteral("Pilha"));
    Pilha(Grade, Faixas, Rodape, caixa);
    return caixa;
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
