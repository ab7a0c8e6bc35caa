#include "dmOrdemProducao.h"

#include "uComandoProducao.h"

#include <SysUtils.h>
#include <uAppCoreExcecoes.h>

namespace dmOrdemProducao_impl {

const QString SelectOrdem = QStringLiteral(
    "select id, cod_ordem, acodproduto, linha_id, lote_id, qtde_produzir, qtde_produzida, qtde_nao_produzida, "
    "status, fase, situacao_id, observacao, requisicao_id, dt_lancamento, dt_inicio, dt_fim from pcp_ordem "
    "where acodempresa = :acodempresa and ");

}  // namespace dmOrdemProducao_impl

using namespace dmOrdemProducao_impl;

bool TOrdemProducao::Abrir(const QString& Condicao, const QVariant& Valor) {
    FDados = {};
    TComandoProducao q(FCtx, SelectOrdem + Condicao);
    q.Param("acodempresa", EmpresaProducao()).Param("valor", Valor).Executar();
    if (q.Eof()) return false;
    FDados.Id = q.Inteiro("id");
    FDados.CodOrdem = q.Texto("cod_ordem");
    FDados.CodProduto = q.Texto("acodproduto");
    FDados.LinhaId = q.Inteiro("linha_id");
    FDados.LoteId = q.Inteiro("lote_id");
    FDados.QtdeProduzir = q.Numero("qtde_produzir");
    FDados.QtdeProduzida = q.Numero("qtde_produzida");
    FDados.QtdeNaoProduzida = q.Numero("qtde_nao_produzida");
    FDados.Status = q.Texto("status");
    FDados.Fase = q.Texto("fase");
    FDados.SituacaoId = q.Inteiro("situacao_id");
    FDados.Observacao = q.Texto("observacao");
    FDados.RequisicaoId = q.Inteiro("requisicao_id");
    FDados.DtLancamento = DataOuNuloProducao(q.Campo("dt_lancamento"));
    FDados.DtInicio = DataOuNuloProducao(q.Campo("dt_inicio"));
    FDados.DtFim = DataOuNuloProducao(q.Campo("dt_fim"));
    return true;
}

bool TOrdemProducao::FindByKey(const QVariant& Key) {
    bool ok = false;
    const int id = Key.toInt(&ok);
    if (!ok) {
        FDados = {};
        return false;
    }
    return Abrir(QStringLiteral("id = :valor"), id);
}

bool TOrdemProducao::FindByCodOrdem(const QString& CodOrdem) {
    return Abrir(QStringLiteral("cod_ordem = :valor"), CodOrdem.trimmed());
}

bool TOrdemProducao::LocalizarPorRequisicao(int RequisicaoId) {
    return Abrir(QStringLiteral("requisicao_id = :valor"), RequisicaoId);
}

bool TOrdemProducao::CheckExist(const QVariant& Key) {
    TComandoProducao q(FCtx,
                       QStringLiteral("select count(*) n from pcp_ordem where id = :id and acodempresa = :acodempresa"));
    return q.Param("id", Key.toInt()).Param("acodempresa", EmpresaProducao()).Executar().Inteiro("n") > 0;
}

QString TOrdemProducao::DescricaoStatus(const QString& Status, bool Maiusculas) {
    const QString s = Status.trimmed().toUpper();
    QString texto;
    if (s == CodigosOP::Lancada) texto = QStringLiteral("Lançada");
    else if (s == CodigosOP::Cancelada) texto = QStringLiteral("Cancelada");
    else if (s == CodigosOP::Aberta) texto = QStringLiteral("Aberta");
    else if (s == CodigosOP::Fechada) texto = QStringLiteral("Fechada");
    return Maiusculas ? texto.toUpper() : texto;
}

QString TOrdemProducao::DescricaoFase(const QString& Fase, bool Maiusculas) {
    const QString f = Fase.trimmed().toUpper();
    QString texto;
    if (f == CodigosOP::Preparacao) texto = QStringLiteral("Preparação");
    else if (f == CodigosOP::Producao) texto = QStringLiteral("Produção");
    else if (f == CodigosOP::Pausada) texto = QStringLiteral("Pausada");
    else if (f == CodigosOP::Finalizada) texto = QStringLiteral("Finalizada");
    return Maiusculas ? texto.toUpper() : texto;
}

bool TOrdemProducao::SituacaoEmUso(int SituacaoId, TDBContext Ctx) {
    TComandoProducao q(Ctx, QStringLiteral("select count(*) n from pcp_ordem where situacao_id = :situacao_id"));
    return q.Param("situacao_id", SituacaoId).Executar().Inteiro("n") > 0;
}

void TOrdemProducao::AlterarSituacao(TDBContext Ctx, const QString& CodOrdem, int SituacaoId,
                                     const QString& Observacao) {
    TOrdemProducao ordem(Ctx);
    if (!ordem.FindByCodOrdem(CodOrdem))
        throw uAppCore::EValidationError(QStringLiteral("Ordem de Produção inválida"));
    TComandoProducao s(Ctx, QStringLiteral("select status_op, fase_op from pcp_ordem_situacoes where id = :id"));
    s.Param("id", SituacaoId).Executar();
    if (s.Eof()) throw uAppCore::EValidationError(QStringLiteral("Situação inválida!"));
    const QString status = s.Texto("status_op");
    const QString fase = s.Texto("fase_op");

    // The first start stamps the start of production; a restart keeps it.
    QVariant inicio;
    if (fase == CodigosOP::Producao)
        inicio = ordem.Dados().DtInicio.isValid() ? ordem.Dados().DtInicio : QVariant(Now().Value());
    else if (fase == CodigosOP::Pausada)
        inicio = ordem.Dados().DtInicio;
    TComandoProducao u(Ctx, QStringLiteral("update pcp_ordem set status = :status, fase = :fase, situacao_id = "
                                           ":situacao_id, dt_inicio = :dt_inicio, dt_fim = null where id = :id"));
    u.Param("status", status).Param("fase", fase).Param("situacao_id", SituacaoId).Param("id", ordem.GetId());
    if (inicio.isValid())
        u.Data("dt_inicio", TDateTime(inicio.toDouble()));
    else
        u.Param("dt_inicio", QVariant());
    u.Executar();
    TOrdemProducaoHistorico::RegistrarOuRecusar(Ctx, ordem.GetCodOrdem(), Observacao);
}

void TOrdemProducaoHistorico::RegistrarOuRecusar(TDBContext Ctx, const QString& CodOrdem, const QString& Observacao) {
    if (!Registrar(Ctx, CodOrdem, Observacao))
        RecusarProducao(QStringLiteral("Não foi possível registrar o histórico da OP %1").arg(CodOrdem.trimmed()));
}

bool TOrdemProducaoHistorico::Registrar(TDBContext Ctx, const QString& CodOrdem, const QString& Observacao) {
    TComandoProducao q(Ctx, QStringLiteral(
                                "select o.id ordem_id, o.observacao, o.status, o.situacao_id, s.descricao, o.fase "
                                "from pcp_ordem o inner join pcp_ordem_situacoes s on (o.situacao_id = s.id) "
                                "where o.cod_ordem = :cod_ordem and o.acodempresa = :acodempresa"));
    q.Param("cod_ordem", CodOrdem.trimmed()).Param("acodempresa", EmpresaProducao()).Executar();
    if (q.Eof()) return false;
    const QString obs = Observacao.trimmed().isEmpty() ? q.Texto("observacao") : Observacao.trimmed();
    TComandoProducao ins(Ctx, QStringLiteral(
                                  "insert into pcp_ordem_historico (ordem_id, data_hora, observacao, status_op, "
                                  "fase_op, usuario_id, situacao_id, descricao_situacao) values (:ordem_id, "
                                  ":data_hora, :observacao, :status_op, :fase_op, :usuario_id, :situacao_id, "
                                  ":descricao_situacao)"));
    ins.Param("ordem_id", q.Inteiro("ordem_id"))
        .Data("data_hora", Now())
        .Param("observacao", obs.left(200))
        .Param("status_op", q.Texto("status"))
        .Param("fase_op", q.Texto("fase"))
        .Param("usuario_id", UsuarioProducao())
        .Param("situacao_id", q.Inteiro("situacao_id"))
        .Param("descricao_situacao", q.Texto("descricao"))
        .Executar();
    return true;
}
