#include "uRelComprasVendas.h"

#include "uRelVendas.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

namespace uRelComprasVendas {

namespace {

QVariantMap Periodo(TDateTime DataIni, TDateTime DataFin) {
    return {{QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni))},
            {QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin))},
            {QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}};
}

// The regular and late-regular notes of the company.
QString NotasRegulares(const char* Alias = "n") {
    return QStringLiteral("%1.astatus in ('%2','%3') and %1.acodempresa = :empresa")
        .arg(QLatin1String(Alias), TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo());
}

// The kinds chosen as an IN list; the letters come from the dialog's fixed
// choices, never from typing. A note whose kind was never written (older
// screens, imports) is a note ("N"), or ticking every kind would leave it out.
QString CondicaoEspecie(const QStringList& Especies) {
    QStringList v;
    for (const QString& e : Especies)
        if (e == QLatin1String("R") || e == QLatin1String("N") || e == QLatin1String("C"))
            v << QLatin1Char('\'') + e + QLatin1Char('\'');
    return v.isEmpty() ? QString() : QStringLiteral(" and (coalesce(n.especie, 'N') in (%1))").arg(v.join(QLatin1Char(',')));
}

}  // namespace

TConsulta VendasPorFornecedor(TDateTime DataIni, TDateTime DataFin, const TFiltrosParticipante& Filtros,
                              bool Fabricante) {
    // Products and suppliers are read with the note's company, so a code
    // both companies use counts once; a line whose product the company's
    // registry lacks was sold all the same and lists without its supplier.
    const QString coluna = Fabricante ? QStringLiteral("p.fabricante_id") : QStringLiteral("p.icodforn");
    QString sql = QStringLiteral("%1\r\n"
                                 "select ni.acodproduto, %2 cod_participante, p.adescricao, p.areferencia, p.marca, "
                                 "p.aunidade,\r\n"
                                 "  coalesce(f.arazaosocial, '%3') participante,\r\n"
                                 "  sum(ni.nqtde) as total_items,\r\n"
                                 "  sum(coalesce(ni.vr_liq, 0) + coalesce(ni.vr_frete, 0) + coalesce(ni.vr_seguro, 0) + "
                                 "coalesce(ni.vr_despesas, 0) + coalesce(ni.nvaloripi, 0) + coalesce(ni.vr_icms_st, 0)) "
                                 "as total_vendas\r\n"
                                 "from notas_items ni\r\n"
                                 "  inner join notas n on (ni.nota_id = n.id)\r\n"
                                 "  left join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n"
                                 "  left join produtos p on (p.acodproduto = ni.acodproduto and p.acodempresa = "
                                 "n.acodempresa)\r\n"
                                 "  left join fornecedor f on (%2 = f.acodfornecedor)\r\n"
                                 "where n.dvenda between :dt_ini and :dt_fin and %4\r\n"
                                 "  and ni.astatus = 'E' and %5\r\n")
                      .arg(Fabricante ? QStringLiteral("/* TqrVendas_Fabricante */")
                                      : QStringLiteral("/* TqrVendasFornecedor */"),
                           coluna,
                           Fabricante ? QStringLiteral("(SEM FABRICANTE CADASTRADO)")
                                      : QStringLiteral("(SEM FORNECEDOR CADASTRADO)"),
                           NotasRegulares(), uRelVendas::CondicaoVenda(QStringLiteral("tn")));
    QVariantMap p = Periodo(DataIni, DataFin);
    if (!Filtros.Produto.isNull()) {
        sql += QStringLiteral("  and ni.acodproduto = :acodproduto\r\n");
        p.insert(QStringLiteral("acodproduto"), Filtros.Produto.toString());
    }
    if (!Filtros.Participante.isNull()) {
        sql += QStringLiteral("  and %1 = :participante\r\n").arg(coluna);
        p.insert(QStringLiteral("participante"), Filtros.Participante.toInt());
    }
    sql += QStringLiteral("group by 1, 2, 3, 4, 5, 6, 7\r\n");
    // The product code breaks ties so equal totals list the same way each time.
    if (Filtros.Ordem == 0)
        sql += QStringLiteral("order by 7, 2, 8 desc, 1\r\n");
    else if (Filtros.Ordem == 1)
        sql += QStringLiteral("order by 7, 2, 9 desc, 1\r\n");
    return {sql, p};
}

TConsulta VendasPorClienteSintetico(TDateTime DataIni, TDateTime DataFin, const QVariant& Cliente) {
    QString sql = QStringLiteral("/* TqrVendasPorClienteSintetico */\r\n"
                                 "select n.acodcliente, c.anome anomecliente, min(n.valor_contabil) menor, "
                                 "max(n.valor_contabil) maior,\r\n"
                                 "  avg(n.valor_contabil) media, count(n.id) qtde, sum(n.valor_contabil) vr_total\r\n"
                                 "from notas n\r\n"
                                 "  left join cliente c on (n.acodcliente = c.acodcliente)\r\n"
                                 "  left join tipos_nota t on (n.tipo_nota_id = t.id)\r\n"
                                 "where %1 and %2\r\n"
                                 "  and n.dvenda between :dt_ini and :dt_fin\r\n")
                      .arg(uRelVendas::CondicaoVenda(QStringLiteral("t")), NotasRegulares());
    QVariantMap p = Periodo(DataIni, DataFin);
    if (!Cliente.isNull()) {
        sql += QStringLiteral("  and n.acodcliente = :acodcliente\r\n");
        p.insert(QStringLiteral("acodcliente"), Cliente.toInt());
    }
    sql += QStringLiteral("group by 1, 2\r\norder by 2, 1\r\n");
    return {sql, p};
}

TConsulta VendasPorClienteAnalitico(TDateTime DataIni, TDateTime DataFin, const QVariant& Cliente) {
    // The terms are the days from the order's issue to each instalment; the
    // note's id keeps two alike sales of one day apart.
    QString sql =
        QStringLiteral("/* TqrVendasPorClienteAnalitico */\r\n"
                       "select n.acodvendedor cod_vend, v.anome nome_vend, cast(n.dvenda as date) dvenda, n.documento, "
                       "n.acodcliente, c.anome anomecliente,\r\n"
                       "  n.serie, n.modelo, p.tipo tipo_ped, p.numero, (n.valor_contabil) vr_venda, fp.descricao "
                       "forma_pgto, n.id,\r\n"
                       "  cast(coalesce(nullif(list(datediff(day from p.dataemissao to ch.data), '/'), '0'), 'A VISTA') as varchar(200)) "
                       "prazo\r\n"
                       "from notas n\r\n"
                       "  left join tipos_nota t on (n.tipo_nota_id = t.id)\r\n"
                       "  left join cliente c on (n.acodcliente = c.acodcliente)\r\n"
                       "  left join vendedores v on (n.acodvendedor = v.acodvendedor)\r\n"
                       "  left join pedidos p on (p.id = n.pedido_id)\r\n"
                       "  left join formas_pgto fp on (p.formapgto = fp.codigo)\r\n"
                       "  left join pedidos_cheques ch on (p.id = ch.pedido_id)\r\n"
                       "where n.dvenda between :dt_ini and :dt_fin and %1 and %2\r\n")
            .arg(uRelVendas::CondicaoVenda(QStringLiteral("t")), NotasRegulares());
    QVariantMap p = Periodo(DataIni, DataFin);
    if (!Cliente.isNull()) {
        sql += QStringLiteral("  and n.acodcliente = :acodcliente\r\n");
        p.insert(QStringLiteral("acodcliente"), Cliente.toInt());
    }
    sql += QStringLiteral("group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13\r\n"
                          "order by 6, 5, 3, 9, 10, 13\r\n");
    return {sql, p};
}

TConsulta ComparativoVendasCompras(TDateTime DataIni, TDateTime DataFin, const QStringList& EspeciesVenda,
                                   const QStringList& EspeciesCompra) {
    const QString cv = CondicaoEspecie(EspeciesVenda);
    const QString cc = CondicaoEspecie(EspeciesCompra);
    auto soma = [](const QString& Tipo, const QString& Condicao) {
        return QStringLiteral("sum(case when %1%2 then n.valor_contabil else 0 end)").arg(Tipo, Condicao);
    };
    const auto tipo = [](const QString& Tipo) { return QStringLiteral("tn.atipo = '%1'").arg(Tipo); };
    const QString vendas = soma(uRelVendas::CondicaoVenda(QStringLiteral("tn")), cv),
                  devVendas = soma(tipo(TTiposDocFiscal::DevolucaoVenda()), cv);
    const QString compras = soma(tipo(TTiposDocFiscal::Compra()), cc),
                  devCompras = soma(tipo(TTiposDocFiscal::DevolucaoCompra()), cc);
    const QString sql =
        QStringLiteral("/* TqrResumoComparativoVendasCompras */\r\n"
                       "select\r\n"
                       "  extract(year from case when n.tipo = 'S' then n.dvenda else n.dentsaid end) ano_venda,\r\n"
                       "  extract(month from case when n.tipo = 'S' then n.dvenda else n.dentsaid end) mes_venda,\r\n"
                       "  %1 vr_vendas,\r\n  %2 vr_dev_vendas,\r\n  %1 - %2 vr_total_vendas,\r\n"
                       "  %3 vr_compras,\r\n  %4 vr_dev_compras,\r\n  %3 - %4 vr_total_compras\r\n"
                       "from notas n left join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n"
                       "where ((n.tipo = 'S' and n.dvenda between :dt_ini and :dt_fin) or "
                       "(n.tipo = 'E' and n.dentsaid between :dt_ini and :dt_fin))\r\n"
                       "  and %5\r\n"
                       "group by 1, 2\r\n"
                       "order by 1, 2\r\n")
            .arg(vendas, devVendas, compras, devCompras, NotasRegulares());
    return {sql, Periodo(DataIni, DataFin)};
}

QString TextoRazao(Currency Vendas, Currency Compras) {
    if (!(Compras > Currency())) return QStringLiteral("x/0");
    return FormatFloat(QStringLiteral(",0.0"), double(Vendas.Units()) / double(Compras.Units()));
}

TConsulta ComprasPorFornecedor(TDateTime DataIni, TDateTime DataFin, const TFiltrosCompras& Filtros) {
    // Per stock unit: quantities times and prices over the unit's factor. A
    // line of zero quantity or factor gives empty unit values instead of
    // stopping the report with a division error.
    QString sql = QStringLiteral(
        "/* TqrComprasPorFornecedor */\r\n"
        "select x.*,\r\n"
        "  cast(x.vr_liq - x.vr_icms_compra + x.nvaloripi + x.vr_icms_st + x.vr_frete + x.vr_despesas + "
        "x.vr_custo_adic as numeric(18,4)) custo_unit\r\n"
        "from (select n.id, n.documento, n.serie, n.dentsaid, f.acodfornecedor, f.arazaosocial, f.auf,\r\n"
        "  p.acodproduto, p.adescricao, p.marca, p.areferencia, p.aunidade, ni.cst, ni.nunid_trans, ni.id item_id,\r\n"
        "  cast(ni.npreco / nullif(ni.nunid_trans, 0) as double precision) npreco,\r\n"
        "  cast(ni.nqtde * ni.nunid_trans as double precision) nqtde,\r\n"
        "  cast(coalesce(ni.nvalordesc, 0) / @UNIDADES as double precision) nvalordesc,\r\n"
        "  cast(case when substring(ni.cst from 2 for 2) in ('00','20') then coalesce(ni.vr_icms, 0) / @UNIDADES else 0.0 end "
        "as double precision) vr_icms_compra,\r\n"
        "  cast(coalesce(ni.nvaloripi, 0) / @UNIDADES as double precision) nvaloripi,\r\n"
        "  cast((coalesce(ni.vr_frete, 0) + coalesce(ni.vr_frete_ct, 0)) / @UNIDADES as double precision) vr_frete,\r\n"
        "  cast(coalesce(ni.vr_liq, 0) / @UNIDADES as double precision) vr_liq,\r\n"
        "  cast(coalesce(ni.vr_icms_st, 0) / @UNIDADES as double precision) vr_icms_st,\r\n"
        "  cast(coalesce(ni.vr_despesas, 0) / @UNIDADES as double precision) vr_despesas,\r\n"
        "  cast(coalesce(ni.vr_custo_adic, 0) / @UNIDADES as double precision) vr_custo_adic,\r\n"
        "  cast(coalesce(ni.vr_liq, 0) - case when substring(ni.cst from 2 for 2) in ('00','20') then "
        "coalesce(ni.vr_icms, 0) else 0 end + coalesce(ni.nvaloripi, 0) + coalesce(ni.vr_icms_st, 0) + "
        "coalesce(ni.vr_frete, 0) + coalesce(ni.vr_frete_ct, 0) + coalesce(ni.vr_despesas, 0) + "
        "coalesce(ni.vr_custo_adic, 0) as numeric(18,2)) custo_total\r\n"
        "from notas n inner join notas_items ni on (n.id = ni.nota_id)\r\n");
    // @UNIDADES: the line's quantity in stock units, zero read as null.
    sql.replace(QStringLiteral("@UNIDADES"), QStringLiteral("nullif(ni.nqtde * ni.nunid_trans, 0)"));
    sql += QStringLiteral("  inner join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\r\n"
                          "  inner join fornecedor f on (n.acodfornecedor = f.acodfornecedor)\r\n"
                          "  inner join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n"
                          "where tn.atipo = '%1' and %2 and n.dentsaid between :dt_ini and :dt_fin\r\n"
                          // A line cancelled on a regular note was never bought.
                          "  and ni.astatus = 'E'\r\n")
               .arg(TTiposDocFiscal::Compra(), NotasRegulares());
    QVariantMap p = Periodo(DataIni, DataFin);
    if (!Filtros.Produto.isNull()) {
        sql += QStringLiteral("  and ni.acodproduto = :acodproduto\r\n");
        p.insert(QStringLiteral("acodproduto"), Filtros.Produto.toString());
    }
    if (!Filtros.Fornecedor.isNull()) {
        sql += QStringLiteral("  and n.acodfornecedor = :acodfornecedor\r\n");
        p.insert(QStringLiteral("acodfornecedor"), Filtros.Fornecedor.toInt());
    }
    sql += QStringLiteral(") x\r\n");
    const QString forn = Filtros.OrdemForn == 0 ? QStringLiteral("x.acodfornecedor")
                                                : QStringLiteral("x.arazaosocial, x.acodfornecedor");
    const QString item = Filtros.OrdemItens == 0 ? QStringLiteral("x.acodproduto")
                                                 : QStringLiteral("x.adescricao, x.acodproduto");
    const QString nota = Filtros.OrdemNF == 0 ? QStringLiteral("x.documento") : QStringLiteral("x.dentsaid");
    if ((Filtros.OrdemNF == 0 || Filtros.OrdemNF == 1) && (Filtros.OrdemItens == 0 || Filtros.OrdemItens == 1))
        sql += QStringLiteral("order by %1, %2, %3, x.id, x.item_id\r\n").arg(forn, item, nota);
    return {sql, p};
}

TConsulta ClientesSemCompra(TDateTime Hoje, const TFiltrosClientesSemCompra& Filtros) {
    // Only the company's regular sales (of the sale type, or of none going
    // out) count as a purchase: a customer whose only notes are cancelled or
    // returns has never bought. The conditions sit in the join so that such a
    // customer stays in the list.
    const QString direcao = Filtros.Sentido == 1 ? QStringLiteral("desc") : QString();
    QString ordem;
    switch (Filtros.Ordem) {
        case 0: ordem = QStringLiteral("c.acodcliente ") + direcao; break;
        case 1: ordem = QStringLiteral("c.anome ") + direcao + QStringLiteral(", c.acodcliente"); break;
        default: ordem = QStringLiteral("9 ") + direcao + QStringLiteral(", c.anome, c.acodcliente"); break;
    }
    const QString sql =
        QStringLiteral("/* TqrClienteNaoCompraNDias */\r\n"
                       "select distinct c.acodcliente, c.anome, c.afone, c.acelular, c.aemail, c.auf, "
                       "c.nvalorultcompra, c.linativo, max(n.dvenda) dvenda\r\n"
                       "from cliente c\r\n"
                       "  left join notas n on (c.acodcliente = n.acodcliente and n.tipo = 'S' and %1\r\n"
                       "    and (n.tipo_nota_id is null or exists (select 1 from tipos_nota tn where tn.id = "
                       "n.tipo_nota_id and tn.atipo = '%2')))\r\n"
                       "where c.acodempresa = :empresa and c.linativo = 'F'\r\n"
                       "group by c.acodcliente, c.anome, c.afone, c.acelular, c.aemail, c.auf, c.nvalorultcompra, "
                       "c.linativo\r\n"
                       "having %3\r\n"
                       "order by %4\r\n")
            .arg(NotasRegulares(), TTiposDocFiscal::Venda(),
                 Filtros.IncluirNuncaComprou ? QStringLiteral("(max(n.dvenda) is null) or (max(n.dvenda) <= :dt_fin)")
                                             : QStringLiteral("(max(n.dvenda) <= :dt_fin)"),
                 ordem);
    const TDateTime limite = IncDay(DateOf(Hoje), -Filtros.Dias);
    return {sql,
            {{QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(limite))},
             {QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}}};
}

QString TextoDiasSemCompra(TDateTime Hoje, TDateTime UltimaVenda) {
    return QString::number(qRound(double(DateOf(Hoje)) - double(DateOf(UltimaVenda))));
}

namespace {

// The first column of the first row of Sql trimmed into Nome; false with no row.
bool LerNome(const QString& Sql, const QVariantMap& Parametros, QString& Nome) {
    Nome.clear();
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(Sql);
    for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) q.ParamByName(it.key()).SetValue(*it);
    q.Open();
    const bool achou = !q.Eof();
    if (achou) Nome = q.Fields()[0].AsString().trimmed();
    q.Close();
    return achou;
}

}  // namespace

bool LocalizarParticipante(int Codigo, const QString& Tipo, QString& Nome) {
    return LerNome(QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :codigo "
                                  "and atipocadastro = :tipo"),
                   {{QStringLiteral("codigo"), Codigo}, {QStringLiteral("tipo"), Tipo}}, Nome);
}

bool LocalizarCliente(int Codigo, QString& Nome) {
    return LerNome(QStringLiteral("select anome from cliente where acodcliente = :codigo and acodempresa = :empresa"),
                   {{QStringLiteral("codigo"), Codigo}, {QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}}, Nome);
}

}  // namespace uRelComprasVendas
