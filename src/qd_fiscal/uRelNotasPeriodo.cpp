#include "uRelNotasPeriodo.h"

#include <DateUtils.h>
#include <Variants.h>
#include <dmEmpresas.h>
#include <ztIBQuery.h>

#include <QRegularExpression>

#include <vector>

namespace uRelNotasPeriodo_impl {

// The ICMS of the three rates a note may carry, added up; a rate the note
// does not use is often left empty and must not blank the sum.
constexpr const char* CamposIcms =
    "coalesce(n.base_icms_normal, 0) + coalesce(n.base_calc_2, 0) + coalesce(n.base_calc_3, 0) as base_icms, "
    "coalesce(n.vr_icms_normal, 0) + coalesce(n.vr_icms_2, 0) + coalesce(n.vr_icms_3, 0) as valor_icms";

// The operations table keeps its code with the dot ("5.102"), the note
// without it: its computed CFOP column is the one the note's matches. A code
// may be registered both ways, so the description is read once, never joined
// (a join would list the note twice); an unregistered CFOP lists without one.
constexpr const char* DescricaoOperacao =
    "(select first 1 o.adescnatope from operacoes o where o.cfop = n.cfop order by o.acodnatope) as adescnatope";

struct TParametro {
    QString Nome;
    QVariant Valor;
};

// "<Coluna> in (:<Prefixo>0, :<Prefixo>1, ...)" with one bound value per
// item. Each value is typed as long text: taking the column's short type, a
// longer item would fail the whole statement instead of matching nothing.
QString CondicaoIn(const QString& Coluna, const QString& Prefixo, const QStringList& Valores,
                   std::vector<TParametro>& Parametros) {
    QStringList nomes;
    for (const QString& v : Valores) {
        const QString nome = Prefixo + QString::number(nomes.size());
        nomes << QStringLiteral("cast(:%1 as varchar(255))").arg(nome);
        Parametros.push_back({nome, v});
    }
    return QStringLiteral("%1 in (%2)").arg(Coluna, nomes.join(QStringLiteral(", ")));
}

}  // namespace uRelNotasPeriodo_impl

using namespace uRelNotasPeriodo_impl;

QStringList CodigosCFOP(const QString& Texto) {
    if (Texto.trimmed().isEmpty()) return {};
    return Texto.split(u',');
}

bool ListaCFOPsValida(const QString& Texto) {
    static const QRegularExpression lista(QStringLiteral(R"(^[0-9,]*$)"));
    return lista.match(Texto).hasMatch();
}

// Every layout lists every model the company issues or receives: notes
// (model 1 and the single note 1B, the consumer note, NF-e, NFC-e) and coupons (ECF, CF-e). Leaving
// the electronic models out of the exit and synthetic listings printed a
// fraction of the period as its total.
QStringList ModelosNotasPeriodo(TLayoutNotasPeriodo, int TiposDoc) {
    QStringList m;
    if (TiposDoc & TipoDocNotas)
        m << QStringLiteral("01") << QStringLiteral("1B") << QStringLiteral("02") << QStringLiteral("55")
          << QStringLiteral("65");
    if (TiposDoc & TipoDocCupons) m << QStringLiteral("37") << QStringLiteral("59");
    return m;
}

void PrepararNotasPeriodo(TztIBQuery& Query, TLayoutNotasPeriodo Layout, const TFiltroNotasPeriodo& Filtro) {
    const bool saida = Layout == TLayoutNotasPeriodo::Saidas;
    Query.Close();
    if (saida) {
        Query.Campos = QStringLiteral("n.cfop, %1, n.documento, n.dvenda, n.dentsaid, n.acodcliente, "
                                      "n.valor_contabil, ")
                           .arg(QLatin1String(DescricaoOperacao)) +
                       QLatin1String(CamposIcms) +
                       QStringLiteral(", n.tipo, c.anome, n.aobservacao, n.serie, n.valor_frete, n.valor_ipi");
        Query.Tabelas = QStringLiteral("notas n left join cliente c on (n.acodcliente = c.acodcliente)");
    } else {
        Query.Campos = QStringLiteral("n.cfop, %1, n.documento, n.dvenda, n.dentsaid, n.acodfornecedor, "
                                      "n.valor_contabil, ")
                           .arg(QLatin1String(DescricaoOperacao)) +
                       QLatin1String(CamposIcms) +
                       QStringLiteral(", n.valor_ipi, n.base_reducao, n.selo, n.tipo, f.arazaosocial, "
                                      "n.aobservacao, n.serie, f.afantasia, n.valor_frete");
        Query.Tabelas = QStringLiteral("notas n left join fornecedor f on (n.acodfornecedor = f.acodfornecedor)");
    }
    std::vector<TParametro> p{{QStringLiteral("empresa"), CodigoEmpresaAtual()}};
    Query.Condicoes.Clear();
    Query.Condicoes.Add(QStringLiteral("n.acodempresa = :empresa"));
    const QString data = Filtro.PorDataEntSai ? QStringLiteral("n.dentsaid") : QStringLiteral("n.dvenda");
    if (!VarIsNull(Filtro.DataIni)) {
        Query.Condicoes.Add(data + QStringLiteral(" >= :dt_ini"));
        p.push_back({QStringLiteral("dt_ini"),
                     QVariant::fromValue(StartOfTheDay(VarToDateTime(Filtro.DataIni)))});
    }
    if (!VarIsNull(Filtro.DataFin)) {
        Query.Condicoes.Add(data + QStringLiteral(" <= :dt_fin"));
        p.push_back({QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(VarToDateTime(Filtro.DataFin)))});
    }
    // A note without its CFOP goes by the direction it was entered with.
    Query.Condicoes.Add(saida ? QStringLiteral("(n.cfop > '400' or n.cfop is null and n.tipo = 'S')")
                              : QStringLiteral("(n.cfop < '400' or n.cfop is null and n.tipo = 'E')"));
    // Regular and late-regular notes only: cancelled, voided and pending ones are no listing's.
    Query.Condicoes.Add(QStringLiteral("n.astatus in ('E','T')"));
    if (const QStringList modelos = ModelosNotasPeriodo(Layout, Filtro.TiposDoc); !modelos.isEmpty())
        Query.Condicoes.Add(CondicaoIn(QStringLiteral("n.modelo"), QStringLiteral("modelo"), modelos, p));
    if (Filtro.Participante > 0) {
        Query.Condicoes.Add(saida ? QStringLiteral("n.acodcliente = :participante")
                                  : QStringLiteral("n.acodfornecedor = :participante"));
        p.push_back({QStringLiteral("participante"), Filtro.Participante});
    }
    // Most notes carry no kind at all; only the ones marked R are left out.
    if (saida) Query.Condicoes.Add(QStringLiteral("coalesce(n.especie, '') <> 'R'"));
    if (const QStringList cfops = CodigosCFOP(Filtro.CFOPs); !cfops.isEmpty())
        Query.Condicoes.Add(CondicaoIn(QStringLiteral("n.cfop"), QStringLiteral("cfop"), cfops, p));
    Query.Agrupamento.clear();
    switch (Layout) {
        case TLayoutNotasPeriodo::Entradas:
            Query.Ordem = QStringLiteral("n.cfop, n.acodfornecedor, n.dentsaid, n.documento");
            break;
        case TLayoutNotasPeriodo::EntradasSintetico:
            Query.Ordem = QStringLiteral("n.cfop, f.arazaosocial, n.acodfornecedor");
            break;
        case TLayoutNotasPeriodo::Saidas:
            Query.Ordem = QStringLiteral("n.cfop, n.acodcliente, n.dentsaid, n.documento");
            break;
    }
    Query.MontarSQL();
    for (const TParametro& par : p) Query.ParamByName(par.Nome).SetValue(par.Valor);
}
