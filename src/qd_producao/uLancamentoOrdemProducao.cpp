#include "uLancamentoOrdemProducao.h"

#include "dmComposicaoProdutos.h"
#include "dmOrdemProducao.h"
#include "dmProdutosLotes.h"
#include "dmRequisicoesProducao.h"
#include "uComandoProducao.h"

#include <Math.h>
#include <SysUtils.h>
#include <dmProdutos.h>
#include <dmSequencias.h>
#include <dmUsuarios.h>
#include <uAppCoreExcecoes.h>

#include <QHash>

#include <cmath>

QString TLancamentoOrdemProducao::CodigoPrioridade(const QString& Prioridade) {
    if (Prioridade == u"Alta") return QStringLiteral("1");
    if (Prioridade == u"Baixa") return QStringLiteral("3");
    return QStringLiteral("2");
}

QString TLancamentoOrdemProducao::ObterTipoProduto(TDBContext Ctx, const QString& CodProduto) {
    TComandoProducao q(Ctx, QStringLiteral("select tipoproduto from produtos where acodproduto = :codprod and "
                                           "acodempresa = :acodempresa"));
    q.Param("codprod", CodProduto.trimmed()).Param("acodempresa", EmpresaProducao()).Executar();
    return q.Eof() ? QStringLiteral("0") : q.Texto("tipoproduto");
}

void TLancamentoOrdemProducao::ExplodirMateriaPrima(const QString& CodProduto) {
    QString revenda;
    const QList<TMateriaPrimaComposicao> materias = TComposicaoProdutos::ListarMateriaPrima(CodProduto, revenda, FCtx);
    if (!revenda.isEmpty()) {
        FMateriais.clear();
        RecusarProducao(QStringLiteral("O ítem %1 do produto %2 não é matéria-prima. A análise deste lançamento de Ordem "
                                       "de Produção será anulada!")
                            .arg(revenda, CodProduto));
    }
    for (const TMateriaPrimaComposicao& mp : materias) {
        TMaterialLancamento m;
        m.CodProd = mp.CodProd;
        m.UnidComposicao = mp.UnidProd;
        m.QtdeProd = mp.QtdeProd;
        FMateriais.append(m);
    }
}

void TLancamentoOrdemProducao::CalcularMateriais(const TDadosLancamento& Dados) {
    FMateriais.clear();
    ExplodirMateriaPrima(Dados.CodProduto.trimmed());
    TProdutos produto(nullptr, FCtx, false, 0);
    for (TMaterialLancamento& m : FMateriais) {
        if (!produto.FindByKey(m.CodProd)) {
            FMateriais.clear();
            RecusarProducao(QStringLiteral("Produto não encontrado"));
        }
        m.RefProd = produto.GetReferencia().trimmed();
        m.DescProd = produto.GetDescricao().trimmed();
        m.UndMedida = produto.GetUnidade().trimmed();
        const double requerida = TComposicaoProdutos::ConverterParaUnidadeEstoque(
            m.CodProd, m.UnidComposicao, m.QtdeProd * Dados.Quantidade, FCtx);
        if (std::fabs(requerida) <= 1e-12) {
            const QString unidade = m.UnidComposicao.trimmed(), codigo = m.CodProd.trimmed();
            FMateriais.clear();
            RecusarProducao(QStringLiteral("A unidade de transformação para produção '%1', da matéria-prima %2, não está "
                                   "cadastrada")
                        .arg(unidade, codigo));
        }
        m.QtdComposicao = RoundTo(requerida, -4);
        m.QtdAtual = produto.GetEstoqueSetor(SetoresProducao::MateriaPrima, teDisponivel);
        m.QtdFalta = m.QtdAtual >= m.QtdComposicao ? 0 : RoundTo(m.QtdComposicao - m.QtdAtual, -4);
    }
}

void TLancamentoOrdemProducao::Analisar(const TDadosLancamento& Dados) {
    FMateriais.clear();
    FRecursos.clear();
    if (QString(Dados.CodProduto.trimmed()).remove(QLatin1Char('0')).isEmpty())
        RecusarProducao(QStringLiteral("Produto inválido"));
    if (Dados.LinhaId <= 0 || !TLinhasProducao::Carregar(FCtx, Dados.LinhaId, FLinha))
        RecusarProducao(QStringLiteral("Linha de produção inválida"));
    if (Dados.SituacaoId <= 0) RecusarProducao(QStringLiteral("Situação inválida"));
    // A launch starts the order as launched and in preparation only.
    TComandoProducao s(FCtx, QStringLiteral("select id from pcp_ordem_situacoes where id = :id and status_op = 'LA' "
                                            "and fase_op = 'PP'"));
    if (s.Param("id", Dados.SituacaoId).Executar().Eof()) RecusarProducao(QStringLiteral("Situação inválida"));
    if (Dados.Quantidade <= 0) RecusarProducao(QStringLiteral("Quantidade inválida"));
    if (Dados.Quantidade < FLinha.ProducaoMin)
        RecusarProducao(QStringLiteral("Quantidade terá que ser igual ou maior a quantidade mínima para produção"));
    CalcularMateriais(Dados);
    FRecursos = TProcessosProducao::CalcularRecursos(FCtx, FLinha.Id, Dados.Quantidade);
}

TResultadoLancamento TLancamentoOrdemProducao::Lancar(const TDadosLancamento& Dados) {
    if (Dados.PrevInicio.Value() <= 0 || Dados.PrevFim.Value() <= 0) RecusarProducao(QStringLiteral("Data inválida"));
    if (Dados.PrevFim.Value() < Dados.PrevInicio.Value())
        RecusarProducao(QStringLiteral("A data fim não poderá ser menor que a data de inicio"));
    if (Dados.PrevInicio.Value() < Now().Value() - 59.0 / 86400)
        RecusarProducao(QStringLiteral("A data de inicio não poderá ser menor do que a atual"));
    Analisar(Dados);
    if (FMateriais.isEmpty()) RecusarProducao(QStringLiteral("Não há materiais para lançar a Ordem de Produção"));
    if (FRecursos.isEmpty()) RecusarProducao(QStringLiteral("Não há recursos para lançar a Ordem de Produção"));
    for (const TMaterialLancamento& m : FMateriais)
        if (m.QtdFalta > 0) RecusarProducao(QStringLiteral("Materiais insuficientes para lançar a Ordem de Produção"));

    TResultadoLancamento r;
    QList<TItemRequisicaoProducao> itens;
    for (const TMaterialLancamento& m : FMateriais) {
        TItemRequisicaoProducao i;
        i.CodProduto = m.CodProd;
        i.Un = m.UndMedida;
        i.Qtde = m.QtdComposicao;
        itens.append(i);
    }
    r.RequisicaoId = TRequisicoesProducao::Lancar(FCtx, Dados.ObservacaoRequisicao.toUpper(), itens);
    const TLoteProducao lote = TProdutosLotes::CriarLote(FCtx, Dados.CodProduto.trimmed());
    r.LoteId = lote.Id;
    r.Lote = lote.Lote;
    TDBContext ctx = FCtx.Transaction ? FCtx : TDBContext::Compartilhado();
    r.CodOrdem = QString::number(TSequencias::CreateComTransacao(*ctx.Database, *ctx.Transaction)
                                     ->ProximoNumero(QStringLiteral("ULT_ORDEM_PRODUCAO"), 1));
    TComandoProducao ins(FCtx, QStringLiteral(
                                   "insert into pcp_ordem (cod_ordem, acodproduto, linha_id, lote_id, qtde_produzir, "
                                   "qtde_produzida, qtde_nao_produzida, dt_lancamento, dt_prev_inicio, dt_prev_fim, "
                                   "prioridade, status, fase, situacao_id, observacao, requisicao_id, acodempresa) "
                                   "values (:cod_ordem, :acodproduto, :linha_id, :lote_id, :qtde_produzir, 0, 0, "
                                   ":dt_lancamento, :dt_prev_inicio, :dt_prev_fim, :prioridade, 'LA', 'PP', "
                                   ":situacao_id, :observacao, :requisicao_id, :acodempresa) returning id"));
    ins.Param("cod_ordem", r.CodOrdem)
        .Param("acodproduto", Dados.CodProduto.trimmed())
        .Param("linha_id", FLinha.Id)
        .Param("lote_id", r.LoteId)
        .Param("qtde_produzir", Dados.Quantidade)
        .Data("dt_lancamento", Now())
        .Data("dt_prev_inicio", Dados.PrevInicio)
        .Data("dt_prev_fim", Dados.PrevFim)
        .Param("prioridade", CodigoPrioridade(Dados.Prioridade))
        .Param("situacao_id", Dados.SituacaoId)
        .Param("observacao", Dados.Observacao.trimmed().toUpper().left(100))
        .Param("requisicao_id", r.RequisicaoId)
        .Param("acodempresa", EmpresaProducao())
        .Executar();
    r.OrdemId = ins.Inteiro("id");
    TComandoProducao mat(FCtx, QStringLiteral("insert into pcp_ordem_materiais (acodproduto, ordem_id, qtde_consumir, "
                                              "un, lote_id) values (:acodproduto, :ordem_id, :qtde_consumir, :un, "
                                              ":lote_id)"));
    for (const TMaterialLancamento& m : FMateriais)
        mat.Param("acodproduto", m.CodProd)
            .Param("ordem_id", r.OrdemId)
            .Param("qtde_consumir", m.QtdComposicao)
            .Param("un", m.UndMedida)
            .Param("lote_id", r.LoteId)
            .Executar();
    TComandoProducao rec(FCtx, QStringLiteral("insert into pcp_ordem_recursos (recurso_id, ordem_id, qtde_utilizar, "
                                              "un, lote_id) values (:recurso_id, :ordem_id, :qtde_utilizar, 'MIN', "
                                              ":lote_id)"));
    for (const TRecursoLinha& x : FRecursos)
        rec.Param("recurso_id", x.RecursoId)
            .Param("ordem_id", r.OrdemId)
            .Param("qtde_utilizar", x.Minutos)
            .Param("lote_id", r.LoteId)
            .Executar();

    const int usuario = UsuarioProducao();
    QString nome;
    if (usuario > 0) TUsuarios::ObterNomeUsuario(usuario, nome);
    TRequisicoesProducao::RegistrarHistorico(
        FCtx, r.RequisicaoId,
        QStringLiteral("LANÇAMENTO DE REQUISIÇÃO\r\nREQUISITANTE: %1-%2\r\n").arg(usuario).arg(nome), usuario,
        QStringLiteral("D"));
    TOrdemProducaoHistorico::RegistrarOuRecusar(FCtx, r.CodOrdem, QStringLiteral("LANCAMENTO DA ORDEM DE PRODUCAO"));
    return r;
}
