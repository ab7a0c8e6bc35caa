#include "uTelasConsultas.h"

#include <QComboBox>

const TItemMarcavel ItensStatusPedido[5] = {
    {"Aberto", "A"}, {"Pendente", "P"}, {"Baixado", "B"}, {"Cancelado", "C"}, {"Baixando no CX", "X"}};

QComboBox* NovaListaEscolhas(QWidget* Pai, const char* Nome, const QStringList& Itens) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QLatin1String(Nome));
    c->addItems(Itens);
    c->setCurrentIndex(0);
    return c;
}
