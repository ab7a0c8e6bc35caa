#include "uRelVendas.h"

#include <DB.h>
#include <DateUtils.h>
#include <IBQuery.h>
#include <dmConnection.h>
#include <uAppCoreCFOP.h>
#include <Math.h>
#include <SysUtils.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <cmath>

namespace uRelVendas {

QString CondicaoVenda(const QString& Tipo) {
    // An untyped note going out may as well be a shipment for repair or a
    // gift (5915, 5949): only its CFOP, however it was typed ("5.102"),
    // tells a sale.
    static const QString vendas = TCFOP::CFOPsVendaTexto();
    return QStringLiteral("(%1.atipo = '%2' or n.tipo_nota_id is null and n.tipo = 'S' "
                          "and replace(n.cfop, '.', '') in (%3))")
        .arg(Tipo, TTiposDocFiscal::Venda(), vendas);
}

QString CondicaoStatusVenda() {
    return QStringLiteral("n.astatus in ('%1','%2')")
        .arg(TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo());
}

namespace {

// The period, the company and every filter set, under the names the
// statements use.
QVariantMap Parametros(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendas& F) {
    QVariantMap p{{QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni))},
                  {QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin))},
                  {QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}};
    if (!F.Classe.isNull()) p.insert(QStringLiteral("acodclasse"), F.Classe.toInt());
    if (!F.Produto.isNull()) p.insert(QStringLiteral("acodproduto"), F.Produto.toString());
    if (!F.Vendedor.isNull()) p.insert(QStringLiteral("acodvendedor"), F.Vendedor.toInt());
    if (!F.Estacao.isNull()) p.insert(QStringLiteral("estacao_id"), F.Estacao.toInt());
    return p;
}

// The regular sale lines of the company in the period, with the filters set.
// Products are keyed by company as well as by code: a code both companies
// use would otherwise count each line twice.
QString OrigemVendas(const QString& Item) {
    return QStringLiteral(
                    "from notas n\r\n"
                    "  inner join notas_items %1 on (%1.nota_id = n.id)\r\n"
                    "  left join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n"
                    "  left join produtos p on (p.acodproduto = %1.acodproduto and p.acodempresa = n.acodempresa)\r\n")
        .arg(Item);
}

QString CondicoesVendas(const TFiltrosVendas& F, const QString& Item) {
    QString t = QStringLiteral("where %1\r\n"
                               "  and %2 and %3.astatus = 'E'\r\n"
                               "  and n.dvenda between :dt_ini and :dt_fin\r\n"
                               "  and n.acodempresa = :empresa\r\n")
                    .arg(CondicaoVenda(QStringLiteral("tn")), CondicaoStatusVenda(), Item);
    if (!F.Classe.isNull()) t += QStringLiteral("  and p.aclasse = :acodclasse\r\n");
    if (!F.Produto.isNull()) t += QStringLiteral("  and %1.acodproduto = :acodproduto\r\n").arg(Item);
    if (!F.Vendedor.isNull()) t += QStringLiteral("  and n.acodvendedor = :acodvendedor\r\n");
    if (!F.Estacao.isNull()) t += QStringLiteral("  and n.sestacao = :estacao_id\r\n");
    return t;
}

}  // namespace

TConsulta VendasClasseProduto(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendas& Filtros) {
    // One statement instead of a work table: the purchases join the products
    // sold, so purchases of products not sold stay out. What was bought is
    // a line not cancelled of a regular note, issued late or not.
    const QString sql =
        QStringLiteral("/* TqrVendasClasseProd */\r\n"
                       "select v.*, c.vr_compra, c.qt_compra, c.pr_compra, cl.adescricao classe\r\n"
                       "from (select p.aclasse acodclasse, i.acodproduto, p.areferencia, p.adescricao, "
                       "p.nestoqatual, p.nprecocusto,\r\n"
                       "  sum(p.nprecocusto * i.nqtde) vr_custo,\r\n"
                       "  sum((i.npreco * i.nqtde) * (1 - coalesce(i.npercdesc, 0) * 0.01)) vr_venda,\r\n"
                       "  sum(i.nqtde) qt_venda,\r\n"
                       "  avg(i.npreco) pr_venda\r\n") +
        OrigemVendas(QStringLiteral("i")) + CondicoesVendas(Filtros, QStringLiteral("i")) +
        QStringLiteral("  group by 1, 2, 3, 4, 5, 6) v\r\n"
                       "left join (select i.acodproduto,\r\n"
                       "    sum(cast(i.nvalorliquido as decimal(12,2))) vr_compra,\r\n"
                       "    sum(i.nqtde) qt_compra,\r\n"
                       "    sum(cast(i.nvalorliquido as decimal(12,2))) / nullif(sum(i.nqtde), 0) pr_compra\r\n"
                       "  from notas n\r\n"
                       "    inner join notas_items i on (i.nota_id = n.id)\r\n"
                       "    inner join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n"
                       "  where tn.atipo = '%1'\r\n"
                       "    and n.astatus in ('%2', '%3')\r\n"
                       "    and i.astatus = '%2'\r\n"
                       "    and n.dentsaid between :dt_ini and :dt_fin\r\n"
                       "    and n.acodempresa = :empresa\r\n"
                       "  group by 1) c on (c.acodproduto = v.acodproduto)\r\n"
                       "left join classes cl on (v.acodclasse = cl.acodclasse)\r\n"
                       "order by 1, 4\r\n")
            .arg(TTiposDocFiscal::Compra(), TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo());
    return {sql, Parametros(DataIni, DataFin, Filtros)};
}

TConsulta VendasVendedorClasse(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendas& Filtros) {
    const QString sql =
        QStringLiteral("/* TqrVendasClasse */\r\n"
                       "select v.acodvendedor, v.anome, cl.acodclasse, cl.adescricao classe, i.acodproduto, "
                       "p.adescricao, p.areferencia, i.npreco, i.aunidade,\r\n"
                       "  sum(i.nqtde) quant,\r\n"
                       "  sum(i.vr_liq) valor,\r\n"
                       "  sum(i.vr_liq * coalesce(cl.ncomissao_vend, 0) * 0.01) valor_comis,\r\n"
                       "  cl.ncomissao_vend perc_comissao\r\n") +
        OrigemVendas(QStringLiteral("i")) +
        QStringLiteral("  left join vendedores v on (n.acodvendedor = v.acodvendedor)\r\n"
                       "  left join classes cl on (p.aclasse = cl.acodclasse)\r\n") +
        CondicoesVendas(Filtros, QStringLiteral("i")) +
        QStringLiteral("group by v.acodvendedor, v.anome, cl.acodclasse, cl.adescricao, i.acodproduto, p.adescricao, "
                       "p.areferencia, i.npreco, i.aunidade, cl.ncomissao_vend\r\n"
                       "order by v.acodvendedor, v.anome, cl.adescricao, cl.acodclasse, p.adescricao, i.acodproduto, "
                       "i.npreco\r\n");
    return {sql, Parametros(DataIni, DataFin, Filtros)};
}

TConsulta VendasPorProdutoAnalitico(TDateTime DataIni, TDateTime DataFin, const TFiltrosVendas& Filtros,
                                    bool PorVendedor) {
    const QString sql =
        QStringLiteral("/* TqrVendasPorProdutoAnalitico */\r\n"
                       "select ni.acodproduto, p.adescricao, p.areferencia, p.marca, n.sestacao, n.documento, "
                       "n.modelo, n.acodcliente, n.anomecliente, n.dvenda, n.astatus, ni.npreco, ni.nqtde, "
                       "ni.nsubtotal, v.aapelido, ped.numero, c.adescricao as classe_desc, tn.atipo, "
                       "(coalesce(ni.nvalordesc, 0) + coalesce(ni.vr_rateio_desc, 0)) as nvalordesc, "
                       "(ni.vr_liq + coalesce(ni.vr_frete, 0) + coalesce(ni.vr_seguro, 0) + coalesce(ni.vr_despesas, 0)) "
                       "vr_liq, ni.aunidade, "
                       "ped.tipo tipo_ped\r\n") +
        OrigemVendas(QStringLiteral("ni")) +
        QStringLiteral("  left join classes c on (c.acodclasse = p.aclasse)\r\n"
                       "  left join pedidos ped on (ped.id = n.pedido_id)\r\n"
                       "  left join vendedores v on (n.acodvendedor = v.acodvendedor)\r\n") +
        CondicoesVendas(Filtros, QStringLiteral("ni")) +
        (PorVendedor ? QStringLiteral("order by ni.acodproduto, v.aapelido, n.dvenda, n.pedido_id, ni.id\r\n")
                     : QStringLiteral("order by ni.acodproduto, n.dvenda, n.id, ni.id\r\n"));
    return {sql, Parametros(DataIni, DataFin, Filtros)};
}

namespace {

// The payments of the regular sale notes of the company in the period.
QString OrigemPagamentos(const QVariant& Estacao, bool SoModelosFiscais) {
    QString t = QStringLiteral(
                    "from notas n\r\n"
                    "  left join tipos_nota t on (n.tipo_nota_id = t.id)\r\n"
                    "  left join estacoes e on (n.sestacao = e.id)\r\n"
                    "  inner join notas_pgtos np on (np.nota_id = n.id)\r\n"
                    "  left join formas_pgto fp on (np.pgto_id = fp.codigo)\r\n"
                    "where np.pgto_id <> '80' and %1\r\n"
                    "  and n.dvenda between :dt_ini and :dt_fin\r\n"
                    "  and %2\r\n"
                    "  and n.acodempresa = :empresa\r\n")
                    .arg(CondicaoVenda(QStringLiteral("t")), CondicaoStatusVenda());
    if (SoModelosFiscais) t += QStringLiteral("  and n.modelo in ('00','01','02','37','55','59','65')\r\n");
    if (!Estacao.isNull()) t += QStringLiteral("  and e.id = :estacao_id\r\n");
    return t;
}

QVariantMap ParametrosEstacao(TDateTime DataIni, TDateTime DataFin, const QVariant& Estacao) {
    TFiltrosVendas f;
    f.Estacao = Estacao;
    return Parametros(DataIni, DataFin, f);
}

}  // namespace

TConsulta VendasPorFormaPgtoAnalitico(TDateTime DataIni, TDateTime DataFin, const QVariant& Estacao, int Ordem) {
    const char* const ordens[] = {"1, 2, 4", "1, 2, 10", "1, 2, 3", "1, 2, 8"};
    const QString sql =
        QStringLiteral("/* TqrVendasPorFormPgtoAnalitico */\r\n"
                       "select e.nome_desc, cast(n.dvenda as date) data, fp.descricao, n.documento, n.serie,\r\n"
                       "  n.modelo, n.num_ecf, np.valor, v.aapelido,\r\n"
                       "  case p.tipo when 'V' then 'DAV' when 'P' then 'PV' end || lpad(p.numero, 10, '0') numero\r\n") +
        OrigemPagamentos(Estacao, false)
            .replace(QStringLiteral("where "), QStringLiteral("  left join vendedores v on (n.acodvendedor = v.acodvendedor)\r\n"
                                                              "  left join pedidos p on (n.pedido_id = p.id)\r\nwhere ")) +
        QStringLiteral("order by %1, np.id\r\n").arg(QLatin1String(Ordem >= 0 && Ordem < 4 ? ordens[Ordem] : ordens[2]));
    return {sql, ParametrosEstacao(DataIni, DataFin, Estacao)};
}

TConsulta VendasPorFormaPgtoSintetico(TDateTime DataIni, TDateTime DataFin, const QVariant& Estacao) {
    const QString origem = OrigemPagamentos(Estacao, true);
    const QString sql =
        QStringLiteral("/* TqrVendasPorFormPgtoSintetico */\r\n"
                       "select e.id, e.nome_desc, cast(n.dvenda as date) data, fp.codigo pagamento, "
                       "coalesce(fp.descricao, 'DINHEIRO') descricao, sum(np.valor) as valor\r\n") +
        origem +
        QStringLiteral("group by 1, 2, 3, 4, 5\r\n"
                       "union\r\n"
                       "select 1000000 id, 'TOTAL GERAL' nome_desc, cast(null as date) data, fp.codigo pagamento, "
                       "coalesce(fp.descricao, 'DINHEIRO') descricao, sum(np.valor) as valor\r\n") +
        origem +
        QStringLiteral("group by 1, 2, 3, 4, 5\r\n"
                       "having sum(np.valor) > 0\r\n"
                       "order by 1, 3, 4\r\n");
    return {sql, ParametrosEstacao(DataIni, DataFin, Estacao)};
}

QString TextoOrdemFormaPgto(int Ordem) {
    switch (Ordem) {
        case 0: return QString::fromUtf8("; Ordenado pelo número do documento");
        case 1: return QString::fromUtf8("; Ordenado pelo número do pedido");
        case 3: return QStringLiteral("; Ordenado pelo valor");
        default: return QStringLiteral("; Ordenado pela forma de pgto");
    }
}

bool LocalizarClasse(int Codigo, QString& Descricao) {
    Descricao.clear();
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(QStringLiteral("select adescricao from classes where acodclasse = :codigo"));
    q.ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo);
    q.Open();
    const bool achou = !q.Eof();
    if (achou) Descricao = q.Fields()[0].AsString().trimmed();
    q.Close();
    return achou;
}

QString TextoMargemBruta(::Currency Venda, ::Currency Custo) {
    if (std::fabs(Custo.ToDouble()) < 0.0001) return QStringLiteral("100,00%");
    return FormatFloat(QStringLiteral(",0.00"), Venda.ToDouble() / Custo.ToDouble() * 100 - 100) + u'%';
}

QString TextoModelo(const QString& Modelo) {
    const struct {
        const char* Codigo;
        const char* Texto;
    } modelos[] = {{"37", "CF"}, {"02", "NFC"}, {"55", "NFe"}, {"01", "NF1"}};
    for (const auto& m : modelos)
        if (Modelo == QLatin1String(m.Codigo)) return QLatin1String(m.Texto);
    return Modelo;
}

QString TextoPedido(const QString& Tipo, const QVariant& Numero) {
    if (Numero.isNull() || Numero.toString().trimmed().isEmpty()) return {};
    const QString prefixo = Tipo == QLatin1String("V")   ? QStringLiteral("DAV")
                            : Tipo == QLatin1String("P") ? QStringLiteral("PV")
                            : Tipo == QLatin1String("S") ? QStringLiteral("DAV-OS")
                            : Tipo == QLatin1String("O") ? QStringLiteral("DAV-ORC")
                                                         : QString();
    return prefixo + QStringLiteral("%1").arg(Numero.toLongLong(), 10, 10, QLatin1Char('0'));
}

}  // namespace uRelVendas
