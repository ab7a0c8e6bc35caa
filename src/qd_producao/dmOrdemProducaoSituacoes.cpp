#include "dmOrdemProducaoSituacoes.h"

#include "dmOrdemProducao.h"
#include "uComandoProducao.h"

QStringList TOrdemProducaoSituacoes::FasesDoStatus(const QString& Status) {
    const QString s = Status.trimmed().toUpper();
    if (s == CodigosOP::Lancada || s == CodigosOP::Cancelada) return {CodigosOP::Preparacao};
    if (s == CodigosOP::Aberta) return {CodigosOP::Producao, CodigosOP::Pausada};
    if (s == CodigosOP::Fechada) return {CodigosOP::Finalizada};
    return {};
}

bool TOrdemProducaoSituacoes::Carregar(TDBContext Ctx, int Id, TSituacaoOP& Situacao) {
    TComandoProducao q(Ctx, QStringLiteral("select id, descricao, status_op, fase_op from pcp_ordem_situacoes where id "
                                           "= :id"));
    q.Param("id", Id).Executar();
    if (q.Eof()) return false;
    Situacao = {q.Inteiro("id"), q.Texto("descricao"), q.Texto("status_op"), q.Texto("fase_op")};
    return true;
}

int TOrdemProducaoSituacoes::Gravar(TDBContext Ctx, TSituacaoOP& Situacao) {
    Situacao.Descricao = Situacao.Descricao.trimmed().toUpper();
    if (Situacao.Descricao.isEmpty()) RecusarProducao(QStringLiteral("Descrição inválida"));
    if (Situacao.Id > 0) {
        TComandoProducao u(Ctx, QStringLiteral("update pcp_ordem_situacoes set descricao = :d where id = :id"));
        u.Param("d", Situacao.Descricao.left(30)).Param("id", Situacao.Id).Executar();
        if (u.Linhas() == 0) RecusarProducao(QStringLiteral("Situação não cadastrada"));
        return Situacao.Id;
    }
    Situacao.StatusOP = Situacao.StatusOP.trimmed().toUpper();
    Situacao.FaseOP = Situacao.FaseOP.trimmed().toUpper();
    if (FasesDoStatus(Situacao.StatusOP).isEmpty()) RecusarProducao(QStringLiteral("Status da OP inválido"));
    if (!FasesDoStatus(Situacao.StatusOP).contains(Situacao.FaseOP))
        RecusarProducao(QStringLiteral("Fase da OP inválida para o status escolhido"));
    // The rows are locked while the highest id is read: a second station
    // waits for this one instead of taking the same id.
    TComandoProducao(Ctx, QStringLiteral("select id from pcp_ordem_situacoes with lock")).Executar();
    TComandoProducao m(Ctx, QStringLiteral("select coalesce(max(id), 0) + 1 n from pcp_ordem_situacoes"));
    Situacao.Id = m.Executar().Inteiro("n");
    TComandoProducao(Ctx, QStringLiteral("insert into pcp_ordem_situacoes (id, descricao, status_op, fase_op) values "
                                         "(:id, :d, :s, :f)"))
        .Param("id", Situacao.Id)
        .Param("d", Situacao.Descricao.left(30))
        .Param("s", Situacao.StatusOP)
        .Param("f", Situacao.FaseOP)
        .Executar();
    return Situacao.Id;
}

void TOrdemProducaoSituacoes::Excluir(TDBContext Ctx, int Id) {
    if (TOrdemProducao::SituacaoEmUso(Id, Ctx))
        RecusarProducao(QStringLiteral("Não será possível exluir, pois essa situação está vinculado em alguma ordem de "
                                       "produção"));
    TComandoProducao(Ctx, QStringLiteral("delete from pcp_ordem_situacoes where id = :id")).Param("id", Id).Executar();
}
