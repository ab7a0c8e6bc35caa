#include "uMovimentosOrdemProducao.h"

#include "dmRequisicoesProducao.h"
#include "uComandoProducao.h"

#include <SysUtils.h>
#include <dmProdutos.h>
#include <uAppCoreExcecoes.h>

#include <cmath>

namespace uMovimentosOrdemProducao_impl {

const char* Verbo(TMovimentoOP M) {
    switch (M) {
    case TMovimentoOP::Iniciar: return "iniciada";
    case TMovimentoOP::Pausar: return "pausada";
    case TMovimentoOP::Cancelar: return "cancelada";
    case TMovimentoOP::Apontar: return "apontada";
    case TMovimentoOP::Finalizar: return "finalizada";
    }
    return "";
}

bool Admite(TMovimentoOP M, const QString& Status, const QString& Fase) {
    using namespace CodigosOP;
    switch (M) {
    case TMovimentoOP::Iniciar:
    case TMovimentoOP::Cancelar:
        return (Status == Lancada && Fase == Preparacao) || (Status == Aberta && Fase == Pausada);
    case TMovimentoOP::Pausar: return Status == Aberta && Fase == Producao;
    case TMovimentoOP::Apontar:
    case TMovimentoOP::Finalizar: return Status == Aberta && (Fase == Producao || Fase == Pausada);
    }
    return false;
}

}  // namespace uMovimentosOrdemProducao_impl

using namespace uMovimentosOrdemProducao_impl;

QString TMovimentosOrdemProducao::StatusAlvo(TMovimentoOP M) {
    switch (M) {
    case TMovimentoOP::Cancelar: return CodigosOP::Cancelada;
    case TMovimentoOP::Finalizar: return CodigosOP::Fechada;
    default: return CodigosOP::Aberta;
    }
}

QString TMovimentosOrdemProducao::FaseAlvo(TMovimentoOP M) {
    switch (M) {
    case TMovimentoOP::Iniciar: return CodigosOP::Producao;
    case TMovimentoOP::Pausar: return CodigosOP::Pausada;
    case TMovimentoOP::Cancelar: return CodigosOP::Preparacao;
    case TMovimentoOP::Finalizar: return CodigosOP::Finalizada;
    case TMovimentoOP::Apontar: return {};
    }
    return {};
}

TDadosOrdemProducao TMovimentosOrdemProducao::ValidarOrdem(TDBContext Ctx, TMovimentoOP M, const QString& CodOrdem) {
    TOrdemProducao ordem(Ctx);
    if (CodOrdem.trimmed().isEmpty() || !ordem.FindByCodOrdem(CodOrdem))
        RecusarProducao(QStringLiteral("Ordem de Produção inválida"));
    const TDadosOrdemProducao& d = ordem.Dados();
    if (!Admite(M, d.Status, d.Fase))
        RecusarProducao(QStringLiteral("Ordem de Produção não pode ser %1, pois está no status %2 e na fase %3")
                    .arg(QLatin1String(Verbo(M)), TOrdemProducao::DescricaoStatus(d.Status, true),
                         TOrdemProducao::DescricaoFase(d.Fase, true)));
    return d;
}

void TMovimentosOrdemProducao::ValidarSituacao(TDBContext Ctx, TMovimentoOP M, int SituacaoId) {
    if (SituacaoId <= 0) RecusarProducao(QStringLiteral("Situação inválida!"));
    TComandoProducao q(Ctx, QStringLiteral("select id from pcp_ordem_situacoes where id = :id and status_op = :status "
                                           "and fase_op = :fase"));
    q.Param("id", SituacaoId).Param("status", StatusAlvo(M)).Param("fase", FaseAlvo(M)).Executar();
    if (q.Eof()) RecusarProducao(QStringLiteral("Situação inválida!"));
}

void TMovimentosOrdemProducao::ValidarRequisicao(TDBContext Ctx, TMovimentoOP M, const TDadosOrdemProducao& Ordem) {
    if (M == TMovimentoOP::Pausar || M == TMovimentoOP::Apontar) return;
    TComandoProducao q(
        Ctx, QStringLiteral("select status from pcp_requisicoes where id = :id and acodempresa = :acodempresa"));
    q.Param("id", Ordem.RequisicaoId).Param("acodempresa", EmpresaProducao()).Executar();
    if (q.Eof()) RecusarProducao(QStringLiteral("Atenção! Inexiste uma requisição de estoque para a OP em questão"));
    const QString status = q.Texto("status");
    if (status == u"C") RecusarProducao(QStringLiteral("A requisição para esta OP está cancelada"));
    // A launched order whose requisition was not served, or was refused, can
    // still be cancelled; only its start and finish wait for the stock.
    if (M == TMovimentoOP::Cancelar) return;
    if (status == u"D") RecusarProducao(QStringLiteral("A requisição para esta OP ainda não atendida"));
    if (status == u"N") RecusarProducao(QStringLiteral("A requisição para esta OP não foi atendida"));
}

TDadosOrdemProducao TMovimentosOrdemProducao::Validar(TDBContext Ctx, TMovimentoOP M, const QString& CodOrdem,
                                                      int SituacaoId) {
    const TDadosOrdemProducao d = ValidarOrdem(Ctx, M, CodOrdem);
    ValidarSituacao(Ctx, M, SituacaoId);
    ValidarRequisicao(Ctx, M, d);
    return d;
}

void TMovimentosOrdemProducao::Iniciar(TDBContext Ctx, const QString& CodOrdem, int SituacaoId,
                                       const QString& Observacao) {
    Validar(Ctx, TMovimentoOP::Iniciar, CodOrdem, SituacaoId);
    TOrdemProducao::AlterarSituacao(Ctx, CodOrdem, SituacaoId, Observacao);
}

void TMovimentosOrdemProducao::Pausar(TDBContext Ctx, const QString& CodOrdem, int SituacaoId,
                                      const QString& Observacao) {
    Validar(Ctx, TMovimentoOP::Pausar, CodOrdem, SituacaoId);
    TOrdemProducao::AlterarSituacao(Ctx, CodOrdem, SituacaoId, Observacao);
}

void TMovimentosOrdemProducao::Cancelar(TDBContext Ctx, const QString& CodOrdem, int SituacaoId,
                                        const QString& Observacao) {
    const TDadosOrdemProducao d = Validar(Ctx, TMovimentoOP::Cancelar, CodOrdem, SituacaoId);
    // What pointed production consumed stays consumed; the rest goes back.
    const double fracao = d.QtdeProduzir > 0 ? std::floor(d.QtdeProduzida) / d.QtdeProduzir : 0;
    TRequisicoesProducao::CancelarRequisicao(Ctx, d.RequisicaoId, fracao);
    TOrdemProducao::AlterarSituacao(Ctx, CodOrdem, SituacaoId, Observacao);
}

bool TMovimentosOrdemProducao::Apontar(TDBContext Ctx, const QString& CodOrdem, double Qtde,
                                       const QString& Observacao) {
    const TDadosOrdemProducao d = ValidarOrdem(Ctx, TMovimentoOP::Apontar, CodOrdem);
    if (Qtde <= 0 || Qtde > d.QtdeProduzir - d.QtdeProduzida + 1e-9)
        RecusarProducao(QStringLiteral("Quantidade a apontar inválida"));
    TComandoProducao(Ctx, QStringLiteral("update pcp_ordem set qtde_produzida = qtde_produzida + :qtde where id = :id"))
        .Param("qtde", Qtde)
        .Param("id", d.Id)
        .Executar();
    TProdutos produto(nullptr, Ctx, false, 0);
    if (!produto.FindByKey(d.CodProduto)) RecusarProducao(QStringLiteral("Produto não encontrado"));
    produto.SetSetor(produto.GetTipoProduto().trimmed() == u"P" ? SetoresProducao::MateriaPrima
                                                                 : SetoresProducao::Acabados);
    produto.MovimentarPeloPedido(QStringLiteral("PRODUCAO OP Nº ") + TRequisicoesProducao::NumeroHistorico(d.CodOrdem.toInt()),
                                 Now(), Qtde, false);
    const QString texto = QStringLiteral("Apontamento: %1 Un %2").arg(FloatToStr(Qtde),
                                                                      Observacao.trimmed());
    if (!TOrdemProducaoHistorico::Registrar(Ctx, d.CodOrdem, texto))
        RecusarProducao(QStringLiteral("Não foi possível Apontar."));
    return std::fabs(d.QtdeProduzida + Qtde - d.QtdeProduzir) < 1e-9;
}
