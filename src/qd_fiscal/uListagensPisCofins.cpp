#include "uListagensPisCofins.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uVarConst.h>

namespace uListagensPisCofins_impl {

QString ComparacaoPC(int Comp) { return Comp == 1 ? QStringLiteral("Diferente de") : QString::fromUtf8("Igual à"); }
QString OperadorPC(int Comp) { return Comp == 1 ? QStringLiteral("<>") : QStringLiteral("="); }

// The value of a tax column of the line, zero for the CSTs "04" and "06".
QString PorCSTPC(const char* Cst, const char* Coluna) {
    return QStringLiteral("case when coalesce(ni.%1, '') not in ('04','06') then ni.%2 else 0.0 end")
        .arg(QLatin1String(Cst), QLatin1String(Coluna));
}

QString SomaPC(const char* Cst, const char* Coluna) {
    return QStringLiteral("sum(%1) %2").arg(PorCSTPC(Cst, Coluna), QLatin1String(Coluna));
}

QString TotalPC() {
    return QStringLiteral("coalesce(%1, 0) + coalesce(%2, 0)").arg(PorCSTPC("cst_pis", "vr_pis"), PorCSTPC("cst_cofins", "vr_cofins"));
}

QString SomasSinteticasPC() {
    return QStringList{SomaPC("cst_pis", "vr_base_pis"), SomaPC("cst_pis", "vr_pis"), SomaPC("cst_cofins", "vr_base_cofins"),
                       SomaPC("cst_cofins", "vr_cofins"), QStringLiteral("sum(%1) total").arg(TotalPC())}
        .join(QStringLiteral(",\n  "));
}

}  // namespace uListagensPisCofins_impl

using namespace uListagensPisCofins_impl;

TFiltrosPisCofins TFiltrosPisCofins::DosParametros(const QVariant& Parametros) {
    const QVariantList p = Parametros.toList();
    const auto e = [&p](int I) { return I < p.size() ? p[I] : QVariant(); };
    TFiltrosPisCofins f;
    f.TipoNota = e(0);
    f.Modelo = e(1);
    f.CFOP = e(2);
    for (const QVariant& c : e(3).toList()) f.CSTs << c.toString();
    if (f.CSTs.isEmpty() && e(3).typeId() == QMetaType::QStringList) f.CSTs = e(3).toStringList();
    f.NCM = e(4);
    int* comps[] = {&f.CompTipoNota, &f.CompModelo, &f.CompCFOP, &f.CompCST, &f.CompNCM};
    for (int i = 0; i < 5; ++i) *comps[i] = e(5 + i).isNull() ? 0 : e(5 + i).toInt();
    return f;
}

QVariantList TFiltrosPisCofins::Parametros() const {
    QVariantList csts;
    for (const QString& c : CSTs) csts << c;
    return {TipoNota, Modelo, CFOP, CSTs.isEmpty() ? QVariant() : QVariant(csts), NCM,
            CompTipoNota, CompModelo, CompCFOP, CompCST, CompNCM};
}

QString SiglaModeloPisCofins(const QString& Modelo) {
    static const std::pair<const char*, const char*> siglas[] = {{"00", "NFS"}, {"01", "NF1"}, {"37", "CF"},
                                                                 {"55", "NFE"}, {"59", "CFE"}, {"65", "NFCE"}};
    for (const auto& [codigo, sigla] : siglas)
        if (Modelo == QLatin1String(codigo)) return QLatin1String(sigla);
    return Modelo;
}

QString LinhaFiltrosPisCofins(const TFiltrosPisCofins& F) {
    QStringList partes;
    if (!F.TipoNota.isNull())
        partes << QStringLiteral("Tipo de Nota (%1): %2")
                      .arg(ComparacaoPC(F.CompTipoNota), TTiposDocFiscal::DescricaoDoCodigo(F.TipoNota.toString()));
    if (!F.Modelo.isNull())
        partes << QStringLiteral("Modelo (%1): %2")
                      .arg(ComparacaoPC(F.CompModelo), TModelosDocFiscal::DescricaoDoCodigo(F.Modelo.toString()));
    if (!F.CFOP.isNull()) partes << QStringLiteral("CFOP (%1): %2").arg(ComparacaoPC(F.CompCFOP), F.CFOP.toString());
    if (!F.NCM.isNull()) partes << QStringLiteral("NCM (%1): %2").arg(ComparacaoPC(F.CompNCM), F.NCM.toString());
    if (!F.CSTs.isEmpty())
        partes << QStringLiteral("CST (%1): %2").arg(ComparacaoPC(F.CompCST), F.CSTs.join(u','));
    return QStringLiteral("Filtros: ") + partes.join(QStringLiteral("; "));
}

void PrepararListagemPisCofins(TIBQuery& Query, TLayoutPisCofins Layout, const QVariant& DataIni,
                               const QVariant& DataFin, const TFiltrosPisCofins& F) {
    QString sql;
    const QString de = QStringLiteral(
        "from notas_items ni\n"
        "  inner join notas n on (ni.nota_id = n.id)\n"
        "  inner join tipos_nota tn on (n.tipo_nota_id = tn.id)\n");
    switch (Layout) {
    case TLayoutPisCofins::Analitico:
        sql = QStringLiteral(
                  "select p.acodproduto, p.areferencia, p.acodbarras, p.adescricao, ni.cod_ncm class_fiscal, ni.vr_liq,\n"
                  "  ni.cst_pis codigo_cst_pis, ni.cst_cofins codigo_cst_cofins,\n"
                  "  n.documento, n.serie, n.modelo, n.anomecliente, n.valor_contabil, cast(n.dvenda as date) dvenda,\n"
                  "  ni.cfop, ni.item_id,\n"
                  "  ni.cst_pis, %1 vr_base_pis, %2 perc_pis, %3 vr_pis,\n"
                  "  ni.cst_cofins, %4 vr_base_cofins, %5 perc_cofins, %6 vr_cofins,\n"
                  "  %7 total\n"
                  "from produtos p\n"
                  "  inner join notas_items ni on (p.acodproduto = ni.acodproduto and p.acodempresa = ni.acodempresa)\n"
                  "  inner join notas n on (ni.nota_id = n.id)\n"
                  "  inner join tipos_nota tn on (n.tipo_nota_id = tn.id)\n"
                  "  left join tabela_ncm tncm on (tncm.codigo = ni.cod_ncm)\n")
                  .arg(PorCSTPC("cst_pis", "vr_base_pis"), PorCSTPC("cst_pis", "perc_pis"), PorCSTPC("cst_pis", "vr_pis"),
                       PorCSTPC("cst_cofins", "vr_base_cofins"), PorCSTPC("cst_cofins", "perc_cofins"),
                       PorCSTPC("cst_cofins", "vr_cofins"), TotalPC());
        break;
    case TLayoutPisCofins::Sintetico:
        sql = QStringLiteral("select cast(n.dvenda as date) dvenda, n.documento, n.serie, n.modelo, n.anomecliente,\n"
                             "  n.valor_contabil,\n  ") +
              SomasSinteticasPC() + u'\n' + de;
        break;
    case TLayoutPisCofins::SinteticoResumido:
        sql = QStringLiteral("select cast(n.dvenda as date) dvenda, n.serie, n.modelo,\n"
                             "  sum(coalesce(ni.vr_liq, 0) + coalesce(ni.vr_icms_st, 0) + coalesce(ni.vr_ipi, 0) + "
                             "coalesce(ni.nvaloripi, 0)) valor_contabil,\n  ") +
              SomasSinteticasPC() + u'\n' + de;
        break;
    }
    QStringList onde{QStringLiteral("n.acodempresa = :empresa"), QStringLiteral("n.dvenda between :dt_ini and :dt_fin"),
                     QStringLiteral("n.tipo = 'S'")};
    if (!F.TipoNota.isNull()) onde << QStringLiteral("tn.atipo %1 :tipo_nota").arg(OperadorPC(F.CompTipoNota));
    if (!F.Modelo.isNull()) onde << QStringLiteral("n.modelo %1 :modelo").arg(OperadorPC(F.CompModelo));
    if (!F.CFOP.isNull()) onde << QStringLiteral("ni.cfop %1 :cfop").arg(OperadorPC(F.CompCFOP));
    if (!F.NCM.isNull()) onde << QStringLiteral("ni.cod_ncm %1 :ncm").arg(OperadorPC(F.CompNCM));
    if (!F.CSTs.isEmpty()) {
        QStringList nomes;
        for (int i = 0; i < F.CSTs.size(); ++i) nomes << QStringLiteral(":cst%1").arg(i);
        const QString lista = nomes.join(QStringLiteral(", "));
        // A line without a CST is in no list: it passes "Diferente De".
        const QString em = QStringLiteral("(coalesce(ni.cst_pis, '') in (%1) or coalesce(ni.cst_cofins, '') in (%1))").arg(lista);
        onde << (F.CompCST == 1 ? QStringLiteral("not ") + em : em);
    }
    onde << QStringLiteral("n.astatus in (:st_regular, :st_extemporaneo)") << QStringLiteral("ni.astatus = :st_item");
    sql += QStringLiteral("where ") + onde.join(QStringLiteral("\n  and ")) + u'\n';
    switch (Layout) {
    case TLayoutPisCofins::Analitico:
        sql += QStringLiteral("order by n.dvenda, n.documento, n.serie, n.modelo, ni.item_id");
        break;
    case TLayoutPisCofins::Sintetico:
        sql += QStringLiteral("group by 1, 2, 3, 4, 5, 6\norder by 1, 2, 3, 4");
        break;
    case TLayoutPisCofins::SinteticoResumido:
        sql += QStringLiteral("group by 1, 2, 3\norder by 1, 3");
        break;
    }
    Query.Close();
    Query.SQL().SetText(sql);
    Query.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    Query.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(VarToDateTime(DataIni)));
    Query.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(VarToDateTime(DataFin)));
    Query.ParamByName(QStringLiteral("st_regular")).SetAsString(TStatusDocFiscal::Regular());
    Query.ParamByName(QStringLiteral("st_extemporaneo")).SetAsString(TStatusDocFiscal::RegularExtemporaneo());
    Query.ParamByName(QStringLiteral("st_item")).SetAsString(TStatusDocFiscal::Regular());
    if (!F.TipoNota.isNull()) Query.ParamByName(QStringLiteral("tipo_nota")).SetAsString(F.TipoNota.toString());
    if (!F.Modelo.isNull()) Query.ParamByName(QStringLiteral("modelo")).SetAsString(F.Modelo.toString());
    if (!F.CFOP.isNull()) Query.ParamByName(QStringLiteral("cfop")).SetAsString(F.CFOP.toString().trimmed());
    if (!F.NCM.isNull()) Query.ParamByName(QStringLiteral("ncm")).SetAsString(F.NCM.toString().trimmed());
    for (int i = 0; i < F.CSTs.size(); ++i) Query.ParamByName(QStringLiteral("cst%1").arg(i)).SetAsString(F.CSTs[i]);
}

QList<std::pair<QString, QString>> CstsSaidaPisCofins() {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select codigo, descricao from cst_pis_cofins where (codigo < '50') or codigo = '99' order by codigo"));
    q->Open();
    QList<std::pair<QString, QString>> l;
    for (; !q->Eof(); q->Next())
        l.append({q->GetFieldValue(QStringLiteral("CODIGO")).toString().trimmed(),
                  q->GetFieldValue(QStringLiteral("DESCRICAO")).toString().trimmed()});
    return l;
}
