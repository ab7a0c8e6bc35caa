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

}  // namespace uRelatoriosTelas
