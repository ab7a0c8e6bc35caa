// Unit uTelasConsultas: what the order query screens build alike: the
// status list of an order and a drop-down list of fixed choices.
#pragma once

#include <uFiltrosCompras.h>

#include <QStringList>

class QComboBox;
class QWidget;

// "Aberto", "Pendente", "Baixado", "Cancelado", "Baixando no CX" (A, P, B, C, X).
extern const TItemMarcavel ItensStatusPedido[5];

// A drop-down list of Itens, the first one chosen.
QComboBox* NovaListaEscolhas(QWidget* Pai, const char* Nome, const QStringList& Itens);
