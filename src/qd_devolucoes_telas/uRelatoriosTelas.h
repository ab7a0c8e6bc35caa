// Unit uRelatoriosTelas: what the returns reports share: binding a rules
// statement to a report's query and a text column of a band.
#pragma once

#include <Classes.h>
#include <DB.h>
#include <QuickRpt.h>
#include <uRelatoriosDevolucoes.h>

#include <functional>

namespace uRelatoriosTelas {

// The statement and its parameters into Query (closed).
void Vincular(TDataSet& Query, TStrings& Sql, TParams& Params, const uRelatoriosDevolucoes::TConsulta& C);

// A column: its title in Cabecalho, its text from Valor in Banda.
void Coluna(TQRBand* Cabecalho, TQRBand& Banda, const QString& Titulo, qreal Left, qreal Width,
            std::function<QString()> Valor, Qt::Alignment Alinhamento = Qt::AlignLeft, bool Negrito = false);

// A total's line: its label right-aligned before the value, both in bold.
void Total(TQRBand& Banda, qreal LeftRotulo, qreal LeftValor, qreal LarguraValor, const QString& Rotulo,
           std::function<QString()> Valor);

// The customer and reason filters as the first row of Query names them.
QStringList FiltrosClienteMotivo(TDataSet& Query, int Cliente, const QString& Motivo);

// "Filtros: a, b - Ordenação: ..." (without filters, the ordering alone).
QString TextoFiltros(const QStringList& Filtros, const QString& Ordenacao);

}  // namespace uRelatoriosTelas
