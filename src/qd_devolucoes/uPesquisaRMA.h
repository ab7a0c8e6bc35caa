// Unit uPesquisaRMA: the statement of the RMA search: the current company's
// RMAs with their reason, product and the keys of their five notes, under
// one condition chosen by field. The search dialog and the bench run it.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace uPesquisaRMA {

enum TCampo {
    Numero,
    Descricao,
    Motivo,
    DataAbertura,
    DataConclusao,
    CodigoProduto,
    ReferenciaProduto,
    CodigoBarras,
    DescricaoProduto,
    NumeroSerie,
    NumeroRMAFabricante,
    ChaveVenda,
    ChaveEntrada,
    ChaveRemessa,
    ChaveRetorno,
    ChaveSaida,
};

// A search lists its first page only: with a hundred thousand RMAs an empty
// text would otherwise bring them all to the grid. The user narrows it.
constexpr int TamanhoPagina = 200;

// The field names the search offers, in TCampo's order.
QStringList NomesCampos();

struct TConsulta {
    QString Campos;
    QString Tabelas;
    QStringList Condicoes;
    QVariantMap Parametros;
    QString Ordem;
};

// The statement's parts for Campo and the typed Texto (empty: no condition
// of the field), within Empresa and, when ClienteId > 0, that customer. A
// text that does not fit the field (a date or number that is none) gives a
// condition that finds nothing rather than an error.
TConsulta Montar(int Campo, const QString& Texto, const QString& Empresa, int ClienteId = 0);

// The whole select, for a statement of its own.
QString Sql(const TConsulta& C);

}  // namespace uPesquisaRMA
