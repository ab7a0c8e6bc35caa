// TBaseProdutos: the family of products similar to a product, followed
// transitively, with prices, stock, suppliers and the quantities still to
// arrive on open purchase orders.
#include "dmBaseProdutos.h"

#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>

#include <DBClient.h>
#include <Math.h>

#include <QStringList>

namespace dmBaseProdutosSemelhantes_impl {

// A family is read at most this many levels deep.
constexpr int LimiteRecursao = 100;

// Stores one total per company and product, which SqlSemelhantes later reads as qtde_ag_chegada.
// The grouping leaves at most one source row per key, so no target row is matched twice by the
// merge. A line counts as qtde times nunid_trans: 3 with factor 12 and 5 with factor 1 add up to
// 41.
const QString SqlPedidosCompra = QStringList{
    QStringLiteral("merge into tbl_tmp_proj_itens_ped_compra d"),
    QStringLiteral("using ("),
    QStringLiteral("  select p.acodempresa, ip.produto_id acodproduto, sum(ip.qtde * ip.nunid_trans) quant"),
    QStringLiteral("  from (select id, acodempresa from pedidos p where (p.tipo = 'C') and (p.status = 'P')) p"),
    QStringLiteral("    inner join itemspedido ip on (p.id = ip.pedido_id and ip.status = 'E')"),
    QStringLiteral("  where p.acodempresa is not null"),
    QStringLiteral("  group by 1, 2) s on (d.acodempresa = s.acodempresa and d.acodproduto = s.acodproduto)"),
    QStringLiteral("when matched then update set quant = s.quant"),
    QStringLiteral("when not matched then insert (acodempresa, acodproduto, quant) values (s.acodempresa, "
                   "s.acodproduto, s.quant)"),
}.join(u'\n');

// The root is bound, never spliced into the text.
const QString SqlSemelhantes = QStringList{
    QStringLiteral("select distinct pf.pai, pf.filho, pf.tipo, p.areferencia, p.acodbarras, p.adescricao, "
                   "p.alocalizacao, cast(substring(p.aobservacao from 1 for 2000) as varchar(2000)) aobservacao, "
                   "p.product_id, "),
    QStringLiteral(" pr.nprecovenda, pr.nprecovenda * (1 + nipi_venda/100) nprecovenda_ipi, e.nestoqatual, p.marca, "
                   "f.acodfornecedor cod_fornecedor,"),
    QStringLiteral(" f.arazaosocial nome_fornecedor, fb.acodfornecedor cod_fabricante, "),
    QStringLiteral(" fb.arazaosocial nome_fabricante, p.aunidade, p.nipi_venda, (pr.nprecovenda * nipi_venda/100) vr_ipi,"),
    QStringLiteral(" 0 qtde_solicitada, p.lsainalistadeprecos, pr.e_tabela, coalesce(pp.quant, 0) qtde_ag_chegada, "
                   "mv.media,"),
    QStringLiteral(" coalesce(iif(f.dias_atualizacao_precos <= 0, null, f.dias_atualizacao_precos), "
                   "tp.dias_limite_venda_prod_desat) dias_limite_venda_prod_desat"),
    QStringLiteral("from ("),
    QStringLiteral("  select acodproduto pai, acodproduto_semelhante filho, tipo"),
    QStringLiteral("  from produtos_semelhantes"),
    QStringLiteral("  where acodproduto_semelhante <> :raiz"),
    QStringLiteral("  union"),
    QStringLiteral("  select acodproduto_semelhante, acodproduto, tipo"),
    QStringLiteral("  from produtos_semelhantes "),
    QStringLiteral("  where tipo = 'B' and acodproduto <> :raiz"),
    QStringLiteral(" ) pf "),
    QStringLiteral(" inner join produtos p on (pf.filho = p.acodproduto)"),
    QStringLiteral(" inner join tabparam tp on (p.acodempresa = tp.acodempresa)"),
    QStringLiteral(" inner join sp_get_precos_produto(p.acodproduto, p.acodempresa) pr on (1=1)"),
    QStringLiteral(" left join produtos_estoque e on(p.acodproduto = e.acodproduto and p.acodempresa = e.acodempresa and "
                   "e.setor_id = :setor_id)"),
    QStringLiteral(" left join fornecedor f on(p.icodforn = f.acodfornecedor)"),
    QStringLiteral(" left join fornecedor fb on(p.fabricante_id = fb.acodfornecedor)"),
    QStringLiteral(" left join tbl_tmp_proj_itens_ped_compra pp on (p.acodproduto = pp.acodproduto and "
                   "p.acodempresa = pp.acodempresa) "),
    QStringLiteral(" left join tbl_media_vendas_prod mv on (mv.acodempresa = :acodempresa and p.acodproduto = mv.acodproduto)"),
    QStringLiteral("where pf.pai = :codigo and p.acodempresa = :acodempresa"),
    QStringLiteral("order by e.nestoqatual desc"),
}.join(u'\n');

}  // namespace dmBaseProdutosSemelhantes_impl

using namespace dmBaseProdutosSemelhantes_impl;

QString TBaseProdutos::SqlQuantidadesACaminho() { return SqlPedidosCompra; }

// Refills Destino with the family of Codigo. With a null Sessao the method opens a session of its
// own and commits it at the end; with one passed in, the commit is left to the caller. ProdutoRaiz
// and ApenasSaiListaPrecos are set here for LerSemelhantes to read at each level, so one object
// cannot run two loads at once.
void TBaseProdutos::CarregarSemelhantes(TClientDataSet& Destino, const QString& Codigo, IConnectionSession* Sessao,
                                        IBundle* Opcoes, const QString& Empresa) {
    IConnectionSessionPtr propria;
    if (!Sessao) {
        propria = Connection->NovaSessao();
        Sessao = propria.get();
    }
    IConsultaPtr q = Sessao->NovaConsulta();
    // Must come before the reading and share its session: the family query joins the table this
    // merge fills, and takes 0 for a product that has no row there.
    q->GetSQL().SetText(SqlQuantidadesACaminho());
    q->Execute();

    // Emptying is folded into the change log so the new load does not start with pending changes.
    // The controls come back on failure too, since each DisableControls needs its EnableControls.
    Destino.DisableControls();
    try {
        Destino.EmptyDataSet();
        Destino.MergeChangeLog();
    } catch (...) {
        Destino.EnableControls();
        throw;
    }
    Destino.EnableControls();

    ApenasSaiListaPrecos = Opcoes && Opcoes->GetBooleanDef(QStringLiteral("apenas_sai_lista_precos"), false);
    // Stays the same while Pai changes from level to level, and is cleared on both ways out so
    // that a later load cannot inherit it.
    ProdutoRaiz = Codigo;
    try {
        LerSemelhantes(Destino, Codigo, *Sessao, Empresa);
    } catch (...) {
        ProdutoRaiz.clear();
        throw;
    }
    Destino.First();
    ProdutoRaiz.clear();
    if (propria) propria->Commit();
}

// Adds the children of Pai and goes down into each one before taking the next. With A linked to B
// and C, and B to D, the rows can come out B, D, C. Children of one level come by falling stock,
// but the list as a whole does not.
void TBaseProdutos::LerSemelhantes(TClientDataSet& Destino, const QString& Pai, IConnectionSession& Sessao,
                                   const QString& Empresa) {
    if (ProdutoRaiz.trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Erro: O código do produto semelhante (pai) não foi informado."));
    // The depth comes back however this level ends.
    struct TNivel {
        int& Profundidade;
        explicit TNivel(int& P) : Profundidade(++P) {}
        ~TNivel() { --Profundidade; }
    } nivel(ProfundidadeSemelhantes);
    // The first call counts as 1, so levels 1 to 100 are read and call 101 returns with nothing
    // added. That cuts just this branch; the callers above carry on with their remaining children.
    if (ProfundidadeSemelhantes > LimiteRecursao) {
        GetLogger()->Warn(QStringLiteral("LerSemelhantes: Limite de recursividade atingido"));
        return;
    }

    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(SqlSemelhantes);
    // Keeps the root out of its own list, whichever side of a link it is on. Links are followed
    // from acodproduto to acodproduto_semelhante; those of tipo 'B' are also read backwards.
    q->ParamByName(QStringLiteral("raiz")).SetAsString(ProdutoRaiz);
    // Picks the sector whose stock is shown. The join is a left one, so a product with no stock
    // row there is still listed, with nestoqatual null.
    q->ParamByName(QStringLiteral("setor_id")).SetAsInteger(Config->GetPermiteEmissaoRomaneio() ? 1001 : 1);
    q->ParamByName(QStringLiteral("codigo")).SetAsString(Pai);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    q->Open();
    const auto origem = [&q](const char* Campo) -> TField& { return q->FieldByName(QLatin1String(Campo)); };
    // For fields Destino may lack: a missing one is skipped, whereas the FieldByName calls below
    // raise an error.
    const auto copiar = [&Destino](const char* Campo, const QVariant& Valor) {
        if (TField* f = Destino.FindField(QLatin1String(Campo))) f->SetValue(Valor);
    };
    for (; !q->Eof(); q->Next()) {
        const QString filho = origem("filho").AsString();
        // A child already listed is not followed again: this ends cycles.
        if (Destino.Locate(QStringLiteral("filho"), filho)) continue;
        // The filter hides the row but not what lies behind it: if B is off the price list and its
        // similar C is on it, C is still reached through B and listed.
        if (!ApenasSaiListaPrecos || origem("lsainalistadeprecos").AsString() == u"T") {
            Destino.Append();
            Destino.FieldByName(QStringLiteral("pai")).SetValue(origem("pai").Value());
            Destino.FieldByName(QStringLiteral("filho")).SetAsString(filho);
            for (const char* c : {"areferencia", "acodbarras", "adescricao", "nipi_venda", "nestoqatual", "marca",
                                  "qtde_solicitada", "e_tabela"})
                Destino.FieldByName(QLatin1String(c)).SetValue(origem(c).Value());
            // Rounded to cents before storing, so 10.006 is kept as 10.01; AsFloat also turns a
            // null price into 0.
            for (const char* c : {"nprecovenda", "vr_ipi", "nprecovenda_ipi"})
                Destino.FieldByName(QLatin1String(c)).SetAsFloat(RoundTo(origem(c).AsFloat(), -2));
            Destino.FieldByName(QStringLiteral("fabricante")).SetValue(origem("nome_fabricante").Value());
            Destino.FieldByName(QStringLiteral("unidade")).SetValue(origem("aunidade").Value());
            for (const char* c : {"media", "qtde_ag_chegada", "aobservacao", "alocalizacao", "product_id",
                                  "dias_limite_venda_prod_desat"})
                copiar(c, origem(c).Value());
            Destino.Post();
        }
        // Called after Post, because the next level appends to the same dataset and has to find
        // this child with Locate.
        LerSemelhantes(Destino, filho, Sessao, Empresa);
    }
    for (const char* c : {"nprecovenda", "vr_ipi", "nprecovenda_ipi"})
        Destino.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral(",0.00"));
}
