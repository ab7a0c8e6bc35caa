#include "uFinalizacaoOrdemProducao.h"

#include "dmOrdemProducao.h"
#include "dmProdutosLotes.h"
#include "dmRequisicoesProducao.h"
#include "uComandoProducao.h"
#include "uMovimentosOrdemProducao.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmBaseProdutos.h>
#include <dmProdutos.h>
#include <uAppCoreExcecoes.h>
#include <uLoteEstoque.h>

#include <cmath>

QList<TMaterialFinalizacao> TFinalizacaoOrdemProducao::CarregarMateriais(TDBContext Ctx, const QString& CodOrdem) {
    QList<TMaterialFinalizacao> lista;
    TOrdemProducao ordem(Ctx);
    if (!ordem.FindByCodOrdem(CodOrdem)) return lista;
    const TDadosOrdemProducao& d = ordem.Dados();
    const double naoProduzida = std::trunc(d.QtdeProduzir - d.QtdeProduzida);
    TComandoProducao q(Ctx, QStringLiteral(
                                "select p.acodproduto, p.adescricao, p.areferencia, r.un, r.qtde qtde_solicitada, "
                                "r.qtde_atendida from pcp_requisicoes_items r inner join produtos p on "
                                "(p.acodproduto = r.acodproduto and p.acodempresa = :e) where r.requisicao_id = :r "
                                "order by p.adescricao, p.areferencia"));
    q.Param("e", EmpresaProducao()).Param("r", d.RequisicaoId).Executar();
    for (; !q.Eof(); q.Next()) {
        TMaterialFinalizacao m;
        m.CodProd = q.Texto("acodproduto");
        m.DescProd = q.Texto("adescricao");
        m.RefProd = q.Texto("areferencia");
        m.UndMedida = q.Texto("un");
        m.QtdeSolicitada = q.Numero("qtde_solicitada");
        m.QtdeAtendida = q.Numero("qtde_atendida");
        m.QtdeRestante = d.QtdeProduzir > 0 ? RoundTo(m.QtdeAtendida - m.QtdeSolicitada +
                                                          m.QtdeSolicitada / d.QtdeProduzir * naoProduzida,
                                                      -4)
                                            : 0;
        lista.append(m);
    }
    return lista;
}

void TFinalizacaoOrdemProducao::Validar(TDBContext Ctx, const QString& CodOrdem, int SituacaoId,
                                        const QVariant& Vencimento, const QList<TMaterialFinalizacao>& Materiais) {
    const TDadosOrdemProducao d =
        TMovimentosOrdemProducao::Validar(Ctx, TMovimentoOP::Finalizar, CodOrdem, SituacaoId);
    if (Vencimento.isValid() && TDateTime(Vencimento.toDouble()).Value() < DateOf(Now()).Value())
        RecusarProducao(QStringLiteral("A data de vencimento não poderá ser menor do que a atual"));
    if (MarcaProdutoProducao(Ctx, d.CodProduto, "lcontrolar_validade_lote") && !Vencimento.isValid())
        RecusarProducao(QStringLiteral("Para este produto será necessário informar a data de vencimento"));
    if (Materiais.isEmpty()) RecusarProducao(QStringLiteral("Não há materiais para finalizar a Ordem de Produção"));
    for (const TMaterialFinalizacao& m : Materiais) {
        if (m.QtdePerdida < 0 || m.QtdeAproveitada < 0)
            RecusarProducao(QStringLiteral("Quantidade inválida para o material ") + m.CodProd);
        const double soma = m.QtdePerdida + m.QtdeAproveitada;
        if (m.QtdeRestante > 0 && std::fabs(soma - m.QtdeRestante) > ToleranciaProducao)
            RecusarProducao(QStringLiteral("É preciso definir corretamente o material ") + m.CodProd);
        if (m.QtdeRestante == 0 && std::fabs(soma) > ToleranciaProducao)
            RecusarProducao(QStringLiteral("Não é possível definir quantidades para o material %1, pois o mesmo foi "
                                   "totalmente utilizado!")
                        .arg(m.CodProd));
    }
}

void TFinalizacaoOrdemProducao::Finalizar(TDBContext Ctx, const QString& CodOrdem, int SituacaoId,
                                          const QString& Observacao, const QVariant& Vencimento,
                                          const QList<TMaterialFinalizacao>& Materiais) {
    Validar(Ctx, CodOrdem, SituacaoId, Vencimento, Materiais);
    TOrdemProducao ordem(Ctx);
    ordem.FindByCodOrdem(CodOrdem);
    const TDadosOrdemProducao d = ordem.Dados();
    const double produzida = std::trunc(d.QtdeProduzida);
    const TDateTime agora = Now();
    TComandoProducao(Ctx, QStringLiteral(
                              "update pcp_ordem set status = 'FE', fase = 'FI', situacao_id = :situacao_id, observacao "
                              "= :observacao, qtde_nao_produzida = :qtde_nao_produzida, dt_fim = :dt_fim where id = :id"))
        .Param("situacao_id", SituacaoId)
        .Param("observacao", Observacao.trimmed().toUpper().left(100))
        .Param("qtde_nao_produzida", std::trunc(d.QtdeProduzir - d.QtdeProduzida))
        .Data("dt_fim", agora)
        .Param("id", d.Id)
        .Executar();

    TProdutos produto(nullptr, Ctx, false, 0);
    produto.SetVerificarEstoque(false);
    const QString numero = TRequisicoesProducao::NumeroHistorico(d.Id);
    TComandoProducao upd(Ctx, QStringLiteral("update pcp_ordem_materiais set qtde_consumida = :c, qtde_perdida = :p, "
                                             "qtde_aproveitada = :a where ordem_id = :o and acodproduto = :produto"));
    auto sair = [&](int Setor, double Quant, const QString& Texto) {
        produto.SetSetor(Setor);
        produto.MovimentarPeloPedido(Texto.arg(numero), agora, Quant, false);
    };
    // The stock in the order every save takes it; the materials keep theirs.
    TLoteEstoque estoque;
    for (const TMaterialFinalizacao& m : Materiais) {
        const double consumida = d.QtdeProduzir > 0 ? m.QtdeSolicitada / d.QtdeProduzir * produzida : 0;
        upd.Param("c", consumida)
            .Param("p", m.QtdePerdida)
            .Param("a", m.QtdeAproveitada)
            .Param("o", d.Id)
            .Param("produto", m.CodProd)
            .Executar();
        estoque.Adicionar(m.CodProd, SetoresProducao::Processos, [&produto, &sair, m, consumida] {
            if (!produto.FindByKey(m.CodProd)) RecusarProducao(QStringLiteral("Produto não encontrado"));
            if (consumida > 0)
                sair(SetoresProducao::Processos, -consumida, QStringLiteral("SAI FINALIZ PRODUCAO Nº %1 (PROCESSOS)"));
            if (m.QtdeAproveitada > 0) {
                sair(SetoresProducao::Processos, -m.QtdeAproveitada,
                     QStringLiteral("SAI APROV FINALIZ PRODUCAO Nº %1 (PROCESSOS)"));
                sair(SetoresProducao::MateriaPrima, m.QtdeAproveitada,
                     QStringLiteral("ENT APROV FINALIZ PRODUCAO Nº %1 (MATERIA-PRIMA)"));
            }
            if (m.QtdePerdida > 0)
                sair(SetoresProducao::Processos, -m.QtdePerdida,
                     QStringLiteral("SAI PERDIDA FINALIZ PRODUCAO Nº %1 (PROCESSOS)"));
        });
    }
    estoque.Aplicar();

    TComandoProducao lote(Ctx, Vencimento.isValid()
                                   ? QStringLiteral("update produtos_lotes set data_fabric = :f, data_vencto = :v where "
                                                    "id = :id")
                                   : QStringLiteral("update produtos_lotes set data_fabric = :f where id = :id"));
    lote.Data("f", DateOf(agora)).Param("id", d.LoteId);
    if (Vencimento.isValid()) lote.Data("v", DateOf(TDateTime(Vencimento.toDouble())));
    lote.Executar();
    if (MarcaProdutoProducao(Ctx, d.CodProduto, "lpossui_serial_producao")) {
        TComandoProducao l(Ctx, QStringLiteral("select lote from produtos_lotes where id = :id"));
        if (!l.Param("id", d.LoteId).Executar().Eof()) TProdutosLotes::GerarSeriais(Ctx, l.Texto("lote"));
    }
    TOrdemProducaoHistorico::RegistrarOuRecusar(Ctx, d.CodOrdem, QStringLiteral("FINALIZACAO DA ORDEM DE PRODUCAO"));
}
