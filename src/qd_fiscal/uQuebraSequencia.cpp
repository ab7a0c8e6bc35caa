/*
 * Finds the missing numbers in the company's document sequences and labels each run as voided or
 * as a plain gap. BuscarQuebrasSequencia first reads the distinct groups of the period, then for
 * each group its documents and the voided ranges of its model and series. Lacunas walks the
 * documents and passes each hole to Separar, which cuts it along the voided ranges; TextoLacuna
 * and SiglaModelo then format the rows. The search itself works on plain lists without touching
 * the database, so it can be exercised on its own.
 */
#include "uQuebraSequencia.h"

#include <DateUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>

#include <algorithm>

namespace uQuebraSequencia_impl {

// The numbers First..Last as voided and gap runs, by the voided ranges
// (ordered by their start).
void Separar(qint64 Primeiro, qint64 Ultimo, const QList<TLacuna>& Inutilizadas, QList<TLacuna>& Saida) {
    // pos is the first number not yet assigned to a run. For 5 to 12 with voided ranges 7-8 and
    // 11-20, the result is gap 5-6, voided 7-8, gap 9-10, voided 11-12: the last range is cut at
    // Ultimo, and pos ends at 13, so no tail is added.
    qint64 pos = Primeiro;
    for (const TLacuna& v : Inutilizadas) {
        if (pos > Ultimo) break;
        // This also skips a range lying wholly inside one already handled, which would otherwise
        // move pos backwards.
        if (v.Fim < pos || v.Inicio > Ultimo) continue;
        if (v.Inicio > pos) Saida.append({pos, v.Inicio - 1, false});
        const qint64 fim = std::min(v.Fim, Ultimo);
        // Starting at pos keeps overlapping ranges from listing a number twice: after 10-15, a
        // range 12-18 adds just 16-18.
        Saida.append({std::max(v.Inicio, pos), fim, true});
        pos = fim + 1;
    }
    if (pos <= Ultimo) Saida.append({pos, Ultimo, false});
}

// The NF-e and NFC-e go by environment; the other models by the device
// that issued them. A group's column may be empty (a note typed in by hand
// has no environment), and an empty one must still find its documents.
bool PorAmbiente(const QString& Modelo) { return Modelo == u"55" || Modelo == u"65"; }

QString TextoCampo(IConsulta& Q, const char* Campo) { return VarToStr(Q.FieldByName(QLatin1String(Campo)).Value()).trimmed(); }

}  // namespace uQuebraSequencia_impl

using namespace uQuebraSequencia_impl;

QList<TLacuna> Lacunas(const QList<TDocumentoSequencia>& Documentos, const QList<TLacuna>& Inutilizadas, bool CFe) {
    QList<TLacuna> saida;
    if (Documentos.isEmpty()) return saida;
    QList<TLacuna> voids = Inutilizadas;
    // Separar stops and advances on the assumption of ascending starts, and the query that
    // supplies the ranges sets no order, so a copy is sorted here.
    std::sort(voids.begin(), voids.end(), [](const TLacuna& A, const TLacuna& B) { return A.Inicio < B.Inicio; });
    // The first document only sets the starting point, so numbers before it are not reported and a
    // single document yields no runs.
    qint64 esperado = Documentos.first().Numero + 1;
    for (qsizetype i = 1; i < Documentos.size(); ++i) {
        const TDocumentoSequencia& d = Documentos[i];
        if (CFe && d.Cancelado) ++esperado;
        if (d.Numero > esperado) {
            // With documents 10 and 13, esperado is 11 here and the hole handed over is 11 to 12,
            // both ends included.
            Separar(esperado, d.Numero - 1, voids, saida);
            esperado = d.Numero;
        }
        ++esperado;
    }
    return saida;
}

QString SiglaModelo(const QString& Codigo) {
    static const QList<std::pair<const char*, const char*>> siglas = {
        {"01", "NF1"}, {"02", "NFC"}, {"55", "NFe"}, {"65", "NFCe"}, {"59", "CFe"}};
    for (const auto& [codigo, sigla] : siglas)
        if (Codigo == QLatin1String(codigo)) return QLatin1String(sigla);
    return QStringLiteral("(?)");
}

QString TextoLacuna(const TLacuna& L, int Largura) {
    // Largura is a minimum width: with 6, the run 9 to 12 prints "000009-000012", while a longer
    // number prints in full.
    const auto numero = [Largura](qint64 N) { return QStringLiteral("%1").arg(N, Largura, 10, QLatin1Char('0')); };
    return L.Inicio == L.Fim ? numero(L.Inicio) : numero(L.Inicio) + QLatin1Char('-') + numero(L.Fim);
}

QList<TLinhaQuebraSequencia> BuscarQuebrasSequencia(const TFiltroQuebraSequencia& Filtro) {
    const QString empresa = CodigoEmpresaAtual();
    const TDateTime ini = StartOfTheDay(VarToDateTime(Filtro.DataIni));
    // The end of the day is used because dvenda is compared as a date with time; midnight would
    // lose the documents issued during the last day.
    const TDateTime fin = EndOfTheDay(VarToDateTime(Filtro.DataFin));
    // Both the group query and the document query use these conditions, so a group is searched
    // under the same period and issue rules that found it. A document with a cancellation protocol
    // counts as present even when emitida is not 'T'.
    const QString comuns = QStringLiteral(
        "acodempresa = :empresa and dvenda between :dt_ini and :dt_fin and (emitida = 'T' or num_protocolo_canc is "
        "not null)");
    // The model is compared as text. A Null model fails these comparisons, so no group without a
    // model reaches the loop.
    QString condicoes = comuns + QStringLiteral(" and modelo <> '37' and modelo < '70'");
    if (!Filtro.Modelo.isEmpty()) condicoes += QStringLiteral(" and modelo = :modelo");
    if (Filtro.Ambiente > 0) condicoes += QStringLiteral(" and ambiente = :ambiente");
    if (!Filtro.NumeroSerieMFe.isEmpty()) condicoes += QStringLiteral(" and numero_serie_ecf = :serie_mfe");
    IConsultaPtr grupos = ConsultaFactory->NovaConsulta();
    grupos->GetSQL().SetText(QStringLiteral("select distinct ambiente, modelo, serie, numero_serie_ecf from notas "
                                            "where %1 order by 1, 2, 3, 4")
                                 .arg(condicoes));
    grupos->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
    grupos->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(ini);
    grupos->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(fin);
    // Each optional parameter is bound under the same test that added its condition above; the
    // pairs must stay in step.
    if (!Filtro.Modelo.isEmpty()) grupos->ParamByName(QStringLiteral("modelo")).SetAsString(Filtro.Modelo);
    if (Filtro.Ambiente > 0) grupos->ParamByName(QStringLiteral("ambiente")).SetAsInteger(Filtro.Ambiente);
    if (!Filtro.NumeroSerieMFe.isEmpty())
        grupos->ParamByName(QStringLiteral("serie_mfe")).SetAsString(Filtro.NumeroSerieMFe);
    grupos->Open();

    QList<TLinhaQuebraSequencia> linhas;
    for (; !grupos->Eof(); grupos->Next()) {
        const QString modelo = TextoCampo(*grupos, "MODELO");
        const QString serie = TextoCampo(*grupos, "SERIE");
        const QVariant ambiente = grupos->FieldByName(QStringLiteral("AMBIENTE")).Value();
        const QString numeroSerie = TextoCampo(*grupos, "NUMERO_SERIE_ECF");
        const bool porAmbiente = PorAmbiente(modelo);

        IConsultaPtr docs = ConsultaFactory->NovaConsulta();
        docs->GetSQL().SetText(QStringLiteral("select documento, astatus from notas where %1 and serie is not "
                                              "distinct from :serie and modelo = :modelo and %2 is not distinct "
                                              "from :grupo order by documento")
                                   .arg(comuns, porAmbiente ? QStringLiteral("ambiente")
                                                            : QStringLiteral("numero_serie_ecf")));
        docs->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
        docs->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(ini);
        docs->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(fin);
        // The field's raw value is bound, not the trimmed text in serie: a Null series must stay
        // Null for "is not distinct from" to match its documents.
        docs->ParamByName(QStringLiteral("serie")).SetValue(grupos->FieldByName(QStringLiteral("SERIE")).Value());
        docs->ParamByName(QStringLiteral("modelo")).SetAsString(modelo);
        docs->ParamByName(QStringLiteral("grupo"))
            .SetValue(porAmbiente ? ambiente : grupos->FieldByName(QStringLiteral("NUMERO_SERIE_ECF")).Value());
        docs->Open();
        QList<TDocumentoSequencia> documentos;
        int largura = 0;
        for (; !docs->Eof(); docs->Next()) {
            const QString numero = TextoCampo(*docs, "DOCUMENTO");
            // The first document's stored length sets the padding for the group, so the runs print
            // with the same leading zeros as the documents.
            if (documentos.isEmpty()) largura = int(numero.size());
            documentos.append({numero.toLongLong(), TextoCampo(*docs, "ASTATUS") == u"C"});
        }
        if (documentos.isEmpty()) continue;

        // The voided ranges of the model and series: SEFAZ keeps the series
        // with three digits and the numbers with nine.
        QList<TLacuna> inutilizadas;
        // An empty series or one with letters has no three-digit form, so the lookup is skipped
        // and its missing numbers come out as gaps. Series "1" is looked up as "001".
        bool serieNumerica = false;
        const int serieNum = serie.toInt(&serieNumerica);
        if (serieNumerica) {
            IConsultaPtr inut = ConsultaFactory->NovaConsulta();
            // A range stored without a company applies to whichever company is current. The ranges
            // are not limited by date; those outside a hole are dropped by Separar.
            inut->GetSQL().SetText(QStringLiteral(
                "select doc_ini, doc_fin from nfe_inutilizadas where modelo = :modelo and serie = :serie and "
                "(acodempresa = :empresa or acodempresa is null)"));
            inut->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
            inut->ParamByName(QStringLiteral("modelo")).SetAsString(modelo);
            inut->ParamByName(QStringLiteral("serie"))
                .SetAsString(QStringLiteral("%1").arg(serieNum, 3, 10, QLatin1Char('0')));
            inut->Open();
            for (; !inut->Eof(); inut->Next())
                inutilizadas.append(
                    {TextoCampo(*inut, "DOC_INI").toLongLong(), TextoCampo(*inut, "DOC_FIN").toLongLong(), true});
        }

        // The dash stands for a model grouped by device as well as for a note without an
        // environment; a filled value other than 1 reads as homologation.
        const QString textoAmbiente = !porAmbiente || VarIsNull(ambiente) ? QStringLiteral("-")
                                      : VarToStr(ambiente).trimmed() == u"1" ? QString::fromUtf8("Produção")
                                                                             : QString::fromUtf8("Homologação");
        for (const TLacuna& l : Lacunas(documentos, inutilizadas, modelo == u"59"))
            linhas.append({SiglaModelo(modelo), serie, textoAmbiente, numeroSerie, TextoLacuna(l, largura),
                           l.Inutilizada ? QStringLiteral("INUTILIZADA") : QString()});
    }
    return linhas;
}

QStringList NumerosSerieMFe() {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    // The latest sale date is selected just to sort by, through its position 2; the loop reads the
    // serial number alone.
    q->GetSQL().SetText(QStringLiteral(
        "select numero_serie_ecf, max(dvenda) from notas where acodempresa = :empresa and modelo = '59' and "
        "numero_serie_ecf is not null group by numero_serie_ecf order by 2 desc"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    QStringList r;
    for (; !q->Eof(); q->Next()) r << TextoCampo(*q, "NUMERO_SERIE_ECF");
    return r;
}
