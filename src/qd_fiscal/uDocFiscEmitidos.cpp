/*
 * Prepares the two listings of issued documents, all documents and model 37 coupons, and gives the
 * texts that go with them: filter line, model headings and the cancelled test. Each Preparar
 * function closes the query, replaces its SQL and then binds the period and the company through
 * VincularPeriodo; opening the query is left to the caller. Both build their value columns with
 * SoRegular and take the cancelled value from sp_get_vr_canc. Filters use the empty string for
 * "not set", and the filter line and the statement test them in the same way.
 */
#include "uDocFiscEmitidos.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmEmpresas.h>
#include <uVarConst.h>

const TOpcaoDocFiscal ModelosDocFiscEmit[6] = {
    {"01", "NF1", "NF Modelo 1/1A"},
    {"02", "Nota Fiscal ao Consumidor", "NF Consumidor"},
    {"37", "Cupom Fiscal", "Cupom Fiscal"},
    {"55", "NF-e", "NF Eletrônica"},
    {"59", "CF-e", "Cupom Fiscal Eletrônico CFe-MFe"},
    {"65", "NFC-e", "Nota Fiscal ao Consumidor Eletrônica"},
};

const TOpcaoDocFiscal StatusDocFiscEmit[5] = {
    {"E", "Regular", "Regular"},
    {"T", "Regular Ext.", "Regular Extempor."},
    {"C", "Cancelado", "Cancelado"},
    {"M", "Cancelado Ext.", "Cancelado Extempor."},
    {"D", "Denegada", "Denegado"},
};

namespace uDocFiscEmitidos_impl {

// A regular document's value, zero for any other status.
QString SoRegular(const char* Coluna) {
    // The column name serves twice, as source and as alias: "base_outras" ends in "then
    // n.base_outras else 0.0 end base_outras", so readers find the field under its own name. The
    // name becomes SQL text and must be a fixed one from the code. A null status also falls to the
    // zero branch.
    return QStringLiteral("case when n.astatus in ('%1','%2') then n.%3 else 0.0 end %3")
        .arg(TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo(), QLatin1String(Coluna));
}

// The parameter is a reference to an array of exactly five, which fits the status table; the six
// models are searched in LinhaFiltrosDocFiscEmit itself. A code not in the table comes back
// unchanged.
QString Descricao(const TOpcaoDocFiscal (&Opcoes)[5], const QString& Codigo) {
    for (const TOpcaoDocFiscal& o : Opcoes)
        if (Codigo == QLatin1String(o.Codigo)) return QString::fromUtf8(o.Descricao);
    return Codigo;
}

// Call it after SetText, because the parameters exist only once the statement names them. The
// times of the given dates don't matter: the range runs from the first instant of the first day to
// the last of the final one.
void VincularPeriodo(TIBQuery& Query, const QVariant& DataIni, const QVariant& DataFin) {
    Query.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(VarToDateTime(DataIni)));
    Query.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(VarToDateTime(DataFin)));
    Query.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
}

}  // namespace uDocFiscEmitidos_impl

using namespace uDocFiscEmitidos_impl;

QString LinhaFiltrosDocFiscEmit(const TFiltroDocFiscEmit& F) {
    QString t = QString::fromUtf8("Período de %1 a %2")
                    .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(F.DataIni)),
                         FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(F.DataFin)));
    if (!F.TipoNota.isEmpty()) {
        // Type codes count from 1 and the list from 0: "01" gives index 0. Text that is no number
        // converts to 0, gives -1, and is shown as it was received.
        const int indice = F.TipoNota.toInt() - 1;
        t += QStringLiteral("; Tipo de Nota: ") +
             (indice >= 0 && indice < TTiposDocFiscal::Count() ? TTiposDocFiscal::Descricao(indice) : F.TipoNota);
    }
    if (!F.Modelo.isEmpty()) {
        // Starts as the code itself, which remains when no model matches.
        QString d = F.Modelo;
        for (const TOpcaoDocFiscal& m : ModelosDocFiscEmit)
            if (F.Modelo == QLatin1String(m.Codigo)) d = QString::fromUtf8(m.Descricao);
        t += QStringLiteral("; Modelo: ") + d;
    }
    if (!F.CFOP.isEmpty()) t += QStringLiteral("; CFOP: ") + F.CFOP;
    if (!F.Status.isEmpty()) t += QStringLiteral("; Status: ") + Descricao(StatusDocFiscEmit, F.Status);
    return t;
}

QString TituloModeloDocFiscEmit(const QString& Modelo) {
    static const std::pair<const char*, const char*> titulos[] = {
        {"01", "01 - Nota Fiscal Modelo 1/1A"},
        {"02", "02 - Nota Fiscal ao Consumidor"},
        {"37", "37 - Cupom Fiscal"},
        {"55", "55 - Nota Fiscal Eletrônica"}};
    for (const auto& [codigo, titulo] : titulos)
        if (Modelo == QLatin1String(codigo)) return QString::fromUtf8(titulo);
    return Modelo;
}

bool DocumentoCancelado(const QString& Status) {
    return Status == TStatusDocFiscal::Cancelado() || Status == TStatusDocFiscal::CanceladoExtemporaneo();
}

void PrepararDocFiscEmitidos(TIBQuery& Query, const TFiltroDocFiscEmit& F) {
    // The order of these columns is part of the sorting: "order by 2, 5" below means data and
    // documento. A column inserted before either one changes the order of the listing.
    QStringList campos{QStringLiteral("n.id"),          QStringLiteral("cast(n.dvenda as date) data"),
                       QStringLiteral("n.modelo"),      QStringLiteral("n.serie"),
                       QStringLiteral("n.documento"),   QStringLiteral("n.cfop"),
                       QStringLiteral("n.astatus"),     QStringLiteral("n.anomecliente"),
                       SoRegular("valor_contabil"),     QStringLiteral("coalesce(nc.vr_canc, 0) valor_cancelado")};
    for (const char* c :
         {"base_icms_normal", "vr_icms_normal", "base_isentas", "base_nao_trib_icms", "base_outras", "base_icms_subst"})
        campos << SoRegular(c);
    campos << QStringLiteral("tn.atipo");
    // The descriptions are written into the statement as quoted literals, so none may contain an
    // apostrophe. The case has no else: a note without a type, or with one not listed, gets a null
    // desc_tipo_nota.
    QString tipos = QStringLiteral("case tn.atipo");
    for (int i = 0; i < TTiposDocFiscal::Count(); ++i)
        tipos += QStringLiteral(" when '%1' then '%2'").arg(TTiposDocFiscal::Codigo(i), TTiposDocFiscal::Descricao(i));
    campos << tipos + QStringLiteral(" end desc_tipo_nota");
    QStringList condicoes{QStringLiteral("n.acodempresa = :empresa"), QStringLiteral("n.dvenda between :dt_ini and :dt_fin"),
                          // A note entered without its kind (older screens, imports)
                          // is a fiscal note all the same: only a packing slip is left out.
                          QStringLiteral("n.emitida = 'T'"), QStringLiteral("coalesce(n.especie, '') <> 'R'")};
    // Each optional condition has a matching binding after SetText under the same test; change
    // them in pairs. Filtering by type also drops the notes for which the left join finds no type.
    if (!F.TipoNota.isEmpty()) condicoes << QStringLiteral("tn.atipo = :tipo");
    if (!F.Modelo.isEmpty()) condicoes << QStringLiteral("n.modelo = :modelo");
    if (!F.CFOP.isEmpty()) condicoes << QStringLiteral("n.cfop = :cfop");
    if (!F.Status.isEmpty()) condicoes << QStringLiteral("n.astatus = :status");
    Query.Close();
    // The join on (1=1) keeps a note even when the procedure returns no row, and coalesce then
    // turns the null into 0. Both lists go in with a single arg call, so a percent sign inside
    // them isn't taken for a placeholder.
    Query.SQL().SetText(QStringLiteral("select %1\nfrom notas n\n  left join tipos_nota tn on (n.tipo_nota_id = tn.id)\n"
                                       "  left join sp_get_vr_canc(n.id) nc on (1=1)\nwhere %2\norder by 2, 5")
                            .arg(campos.join(QStringLiteral(",\n  ")), condicoes.join(QStringLiteral("\n  and "))));
    VincularPeriodo(Query, F.DataIni, F.DataFin);
    if (!F.TipoNota.isEmpty()) Query.ParamByName(QStringLiteral("tipo")).SetAsString(F.TipoNota);
    if (!F.Modelo.isEmpty()) Query.ParamByName(QStringLiteral("modelo")).SetAsString(F.Modelo);
    if (!F.CFOP.isEmpty()) Query.ParamByName(QStringLiteral("cfop")).SetAsString(F.CFOP);
    if (!F.Status.isEmpty()) Query.ParamByName(QStringLiteral("status")).SetAsString(F.Status);
}

void PrepararCuponsEmitidos(TIBQuery& Query, const QVariant& DataIni, const QVariant& DataFin) {
    // Here too the first four positions are the sort key: day, series, number and participant.
    QStringList campos{QStringLiteral("cast(n.dvenda as date) data"), QStringLiteral("n.serie"),
                       QStringLiteral("n.documento"),                 QStringLiteral("n.anomecliente"),
                       QStringLiteral("n.num_ecf"),                   QStringLiteral("n.numero_serie_ecf"),
                       SoRegular("valor_contabil"),                   QStringLiteral("coalesce(cn.vr_canc, 0) valor_cancelado")};
    for (const char* c : {"base_icms_normal", "vr_icms_normal", "base_isentas", "base_outras"}) campos << SoRegular(c);
    campos << QStringLiteral("n.astatus") << QStringLiteral("iif(n.astatus in ('C','M'), 'Canc.', 'Emit.') status");
    Query.Close();
    Query.SQL().SetText(QStringLiteral("select %1\nfrom notas n left join sp_get_vr_canc(n.id) cn on (1=1)\n"
                                       "where n.acodempresa = :empresa and (n.dvenda between :dt_ini and :dt_fin) "
                                       "and n.modelo = '37' and n.emitida = 'T'\norder by 1, 2, 3, 4")
                            .arg(campos.join(QStringLiteral(",\n  "))));
    VincularPeriodo(Query, DataIni, DataFin);
}
