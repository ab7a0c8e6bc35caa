// Unit uListagemTitulos: the statements of the receivable and payable title
// listings of the current company: the open titles due in a period (with the
// analytic dialogs' filters), the open titles due in a period by category,
// and the titles launched in a period. Every filter is a bound parameter.
// The title columns are dates, so the period binds its two days as dates and
// a title due or launched on the last day is listed.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class TDataSet;

enum class TLadoTitulos { Receber, Pagar };

// What the analytic dialogs choose; Null where a filter is not chosen.
struct TFiltrosTitulos {
    QVariant TipoDoc;     // document-type code
    QVariant Pessoa;      // customer (receivables) or supplier (payables) code
    QVariant Status;      // "A" from the dialogs: open titles only
    QVariant Situacao;    // situation code
    QVariant Prioridade;  // "1", "2" or "3" (payables)
    QVariant Categoria;   // category id
    bool AgruparPorCategoria = false;

    // The dialogs' seven cells (document type, person as text, status,
    // situation, priority, category, group by category); Null or missing
    // cells choose nothing.
    static TFiltrosTitulos DeParametros(const QVariant& Parametros);
    QVariant Parametros() const;
};

struct TConsultaTitulos {
    QString SQL;
    QVariantMap Parametros;
};

struct TListagemTitulos {
    // Open titles due in the period, ordered by due date, category and document.
    static TConsultaTitulos Analitico(TLadoTitulos Lado, TDateTime DataIni, TDateTime DataFin,
                                      const TFiltrosTitulos& Filtros);
    // Open titles due in the period by category, then due date; Categoria Null: all.
    static TConsultaTitulos PorCategoria(TLadoTitulos Lado, TDateTime DataIni, TDateTime DataFin,
                                         const QVariant& Categoria);
    // Every title launched (issued) in the period, whatever its status.
    static TConsultaTitulos Lancamentos(TLadoTitulos Lado, TDateTime DataIni, TDateTime DataFin);

    // "Filtros Aplicados: " and one item per filter given, " / " between
    // them; empty when no filter but the status was given.
    static QString DescricaoFiltros(TLadoTitulos Lado, const TFiltrosTitulos& Filtros);

    // The customer's (receivables) or supplier's name; false when no such
    // person.
    static bool NomePessoa(TLadoTitulos Lado, int Codigo, QString& Nome);

    // The document-type codes in the order the dialogs list them.
    static QStringList CodigosTipoDocumento();

    // The calculated columns of a receivable row (DiasAtraso, VR_JUROS,
    // VR_MULTA, VR_EMABERTO): an open title's from the company's interest and
    // fine; a settled one's stored interest and fine with nothing open; any
    // other all zero.
    static void PreencherValoresReceber(TDataSet& DataSet);
    // Adds those four calculated columns to a query before it opens.
    static void CriarCamposReceber(TDataSet& DataSet);
};
