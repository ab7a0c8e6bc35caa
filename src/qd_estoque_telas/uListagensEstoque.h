// Unit uListagensEstoque: what the stock listings share: a column whose title
// sits on the column header and whose text each row computes, and the dash
// a quantity or value of zero prints as.
#pragma once

#include <QString>
#include <QVariant>
#include <Qt>

#include <functional>

class IPeriodo;
class TDataSet;
class TIBQuery;
class TQRBand;
class TQRLabel;

namespace uListagensEstoque {

struct TColuna {
    const char* Titulo;
    qreal Left, Width;
    Qt::Alignment Alinhamento = Qt::AlignLeft;
};

// The title on Cabecalho at Topo (bold) and, on Detalhe, a label printing
// what Valor gives for the current row, both of Fonte pixels.
TQRLabel* Coluna(TQRBand& Cabecalho, qreal Topo, TQRBand& Detalhe, const TColuna& C, std::function<QString()> Valor,
                 qreal Fonte);

// What prints the trimmed text of Campo of Dados' current row.
std::function<QString()> TextoDe(TDataSet& Dados, const char* Campo);

// "-" for a text that prints a zero ("0", "0,00", "-0,00"), else the text.
QString TracoSeZero(const QString& Texto);

// A quantity as "0.###" ("-" for zero).
QString Quantidade(double Valor);

// Binds Ini to the start of the period's first day and Fin to the end of its
// last; an open end binds Null.
void VincularDias(TIBQuery& Consulta, const IPeriodo& Periodo, const QString& Ini, const QString& Fin);

}  // namespace uListagensEstoque
