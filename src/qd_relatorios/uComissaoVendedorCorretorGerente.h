// Unit uComissaoVendedorCorretorGerente: the commission that the seller, the
// broker and the manager earn on each regular sale document of a period,
// product group by product group, at the group's three percentages, and the
// totals per seller, per broker and for the manager. Computed from the
// documents alone; no commission launch is read.
#pragma once

#include "uRelVendas.h"

#include <Currency.h>

#include <QList>
#include <QStringList>

namespace uComissaoVendedorCorretorGerente {

// The dialog's array: [0] seller codes, [1] broker codes (three-character
// texts), [2] customer, [3] product group. Empty lists restrict nothing.
struct TFiltros {
    QStringList Vendedores, Corretores;
    QVariant Cliente, Classe;
};
TFiltros LerFiltros(const QVariant& Parametros);

// One row per document and product group whose three percentages add up to
// more than zero; a missing seller or broker has a Null name. A document is listed when its broker is among the brokers
// or its seller among the sellers (either list alone restricts by itself).
uRelVendas::TConsulta Documentos(TDateTime DataIni, TDateTime DataFin, const TFiltros& Filtros);
// ordem (1 sellers, 2 brokers, 3 manager), tipo, codigo, nome, valor_comissao:
// every seller and broker of the period's sales, 0,00 where nothing is due;
// the manager when something is. Codes three digits at least, longer ones whole.
uRelVendas::TConsulta Sumario(TDateTime DataIni, TDateTime DataFin, const TFiltros& Filtros);

struct TLinhaSumario {
    QString Tipo;  // "V", "C", "G"
    int Codigo = 0;
    QString Nome;
    ::Currency Valor;
};
// "Sumário: " and, under a heading per kind, one line per person.
QStringList TextoSumario(const QList<TLinhaSumario>& Linhas);

// "CF", "NFC", "NFe", "NF1"; another model as stored.
QString TipoDocumento(const QString& Modelo);

// The company's active sellers ('V') or brokers ('C'), "001 - NICK", by code.
QStringList Pessoas(const QString& Tipo);

}  // namespace uComissaoVendedorCorretorGerente
