// Unit uDocFiscEmitidos: the fiscal documents and the fiscal-printer coupons
// the current company issued in a period, with their accounting, cancelled
// and ICMS values; a document that is not regular counts zero but its
// cancelled value. The dialog's filters reach the statement as bound values.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class TIBQuery;

struct TFiltroDocFiscEmit {
    QVariant DataIni, DataFin;  // whole days
    QString TipoNota;           // "01" to "10"; empty: every type
    QString Modelo;             // model code; empty: every model
    QString CFOP;               // as typed; empty: every CFOP
    QString Status;             // status code; empty: every status
};

// The dialog's choices: model and status codes with their texts in the
// dialog's order, and the descriptions the filter line gives them.
struct TOpcaoDocFiscal {
    const char* Codigo;
    const char* Texto;      // as the dialog lists it
    const char* Descricao;  // as the filter line names it
};
extern const TOpcaoDocFiscal ModelosDocFiscEmit[6];
extern const TOpcaoDocFiscal StatusDocFiscEmit[5];

// "Período de <start> a <end>" and one "; <filter>: <value>" per filter set.
QString LinhaFiltrosDocFiscEmit(const TFiltroDocFiscEmit& Filtro);
// The model's heading in the listing: "01 - Nota Fiscal Modelo 1/1A" and so on.
QString TituloModeloDocFiscEmit(const QString& Modelo);
// A cancelled document (regular or late) lists with dashes for its bases.
bool DocumentoCancelado(const QString& Status);

// The documents issued: one row per document, by day and number.
void PrepararDocFiscEmitidos(TIBQuery& Query, const TFiltroDocFiscEmit& Filtro);
// The coupons of the fiscal printers (model 37) issued, by day, series,
// number and participant.
void PrepararCuponsEmitidos(TIBQuery& Query, const QVariant& DataIni, const QVariant& DataFin);
