// Unit uRelNotasPeriodo: the statements of the fiscal-note listings of a
// period (entries analytic and synthetic, exits): the current company's
// regular notes of the period by CFOP and participant. The CFOP list typed
// by the user and the participant reach the statement as bound values only.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class TztIBQuery;

enum class TLayoutNotasPeriodo { Entradas, EntradasSintetico, Saidas };

// Kinds of documents: bit 1 notes, bit 2 receipts; 0 lists every model.
constexpr int TipoDocNotas = 1;
constexpr int TipoDocCupons = 2;

struct TFiltroNotasPeriodo {
    QString CFOPs;              // as typed: codes separated by commas, empty for all
    QVariant DataIni, DataFin;  // TDateTime or Null (that side left open)
    int TiposDoc = 0;
    int Participante = 0;       // supplier or customer; 0 or less: all
    bool PorDataEntSai = false; // the entry or exit date instead of the issue date
};

// The codes of a typed CFOP list, each as typed between the commas (a blank
// kept, so " 6102" matches nothing); blank text gives none (all CFOPs).
QStringList CodigosCFOP(const QString& Texto);
// What the CFOP edit lets through: digits and the commas between them.
bool ListaCFOPsValida(const QString& Texto);
// The note models the kinds of documents select in Layout; empty for 0.
QStringList ModelosNotasPeriodo(TLayoutNotasPeriodo Layout, int TiposDoc);
// Sets Query's clauses and binds its parameters for Layout over Filtro.
void PrepararNotasPeriodo(TztIBQuery& Query, TLayoutNotasPeriodo Layout, const TFiltroNotasPeriodo& Filtro);
