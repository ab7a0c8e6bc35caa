#include "dmRecursos.h"

#include "uComandoProducao.h"

#include <uAppCoreExcecoes.h>
#include <uConversaoTempo.h>

namespace dmRecursos_impl {

QString OuPadrao(const QString& Valor, const char* Padrao) {
    return Valor.trimmed().isEmpty() ? QString::fromLatin1(Padrao) : Valor.trimmed().toUpper();
}

// The resource's value in Coluna, given per its own unit of time, converted
// to a value per Unidade and multiplied by its quantity.
double ValorPorTempo(TDBContext Ctx, int RecursoId, const QString& Unidade, const char* Coluna) {
    TComandoProducao q(
        Ctx, QStringLiteral("select %1, qtde, un from pcp_recursos where id = :id").arg(QLatin1String(Coluna)));
    q.Param("id", RecursoId).Executar();
    if (q.Eof()) return 0;
    return ConverterValorTempo(q.Texto("un").toUpper(), Unidade, q.Numero(Coluna)) * q.Numero("qtde");
}

}  // namespace dmRecursos_impl

using namespace dmRecursos_impl;

TRecurso TRecursos::NovoRecurso() {
    TRecurso r;
    r.Tipo = QStringLiteral("MO");
    r.Un = QStringLiteral("HOR");
    r.UnPreparacao = QStringLiteral("MIN");
    r.UnFinalizacao = QStringLiteral("MIN");
    r.UnTurno = QStringLiteral("HOR");
    return r;
}

int TRecursos::Gravar(TDBContext Ctx, TRecurso& Recurso) {
    if (Recurso.Descricao.trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Descrição do recurso inválida"));
    Recurso.Un = OuPadrao(Recurso.Un, "HOR");
    Recurso.UnPreparacao = OuPadrao(Recurso.UnPreparacao, "HOR");
    Recurso.UnFinalizacao = OuPadrao(Recurso.UnFinalizacao, "HOR");
    Recurso.UnTurno = OuPadrao(Recurso.UnTurno, "HOR");
    Recurso.Tipo = OuPadrao(Recurso.Tipo, "MO");
    const bool novo = Recurso.Id <= 0;
    if (novo) {
        // From the generator: two stations saving at once each get their own.
        TComandoProducao m(Ctx, QStringLiteral("select gen_id(pcp_recursos_idgen, 1) n from rdb$database"));
        Recurso.Id = m.Executar().Inteiro("n");
    }
    TComandoProducao q(Ctx, novo ? QStringLiteral(
                                       "insert into pcp_recursos (id, codigo, descricao, un, qtde, valor, tipo, "
                                       "tempo_preparacao, un_preparacao, tempo_finalizacao, un_finalizacao, "
                                       "tempo_turno, un_turno, vr_depreciacao) values (:id, :id, :descricao, :un, "
                                       ":qtde, :valor, :tipo, :tempo_preparacao, :un_preparacao, :tempo_finalizacao, "
                                       ":un_finalizacao, :tempo_turno, :un_turno, :vr_depreciacao)")
                                 : QStringLiteral(
                                       "update pcp_recursos set descricao = :descricao, un = :un, qtde = :qtde, "
                                       "valor = :valor, tipo = :tipo, tempo_preparacao = :tempo_preparacao, "
                                       "un_preparacao = :un_preparacao, tempo_finalizacao = :tempo_finalizacao, "
                                       "un_finalizacao = :un_finalizacao, tempo_turno = :tempo_turno, un_turno = "
                                       ":un_turno, vr_depreciacao = :vr_depreciacao where id = :id"));
    q.Param("id", Recurso.Id)
        .Param("descricao", Recurso.Descricao.trimmed().toUpper())
        .Param("un", Recurso.Un)
        .Param("qtde", Recurso.Qtde)
        .Dinheiro("valor", Recurso.Valor)
        .Param("tipo", Recurso.Tipo)
        .Param("tempo_preparacao", Recurso.TempoPreparacao)
        .Param("un_preparacao", Recurso.UnPreparacao)
        .Param("tempo_finalizacao", Recurso.TempoFinalizacao)
        .Param("un_finalizacao", Recurso.UnFinalizacao)
        .Param("tempo_turno", Recurso.TempoTurno)
        .Param("un_turno", Recurso.UnTurno)
        .Dinheiro("vr_depreciacao", Recurso.VrDepreciacao)
        .Executar();
    return Recurso.Id;
}

bool TRecursos::Carregar(TDBContext Ctx, int Codigo, TRecurso& Recurso) {
    TComandoProducao q(Ctx, QStringLiteral("select * from pcp_recursos where codigo = :codigo"));
    q.Param("codigo", Codigo).Executar();
    if (q.Eof()) return false;
    Recurso.Id = q.Inteiro("id");
    Recurso.Descricao = q.Texto("descricao");
    Recurso.Un = q.Texto("un");
    Recurso.Qtde = q.Numero("qtde");
    Recurso.Valor = q.Moeda("valor");
    Recurso.Tipo = q.Texto("tipo");
    Recurso.TempoPreparacao = q.Numero("tempo_preparacao");
    Recurso.UnPreparacao = q.Texto("un_preparacao");
    Recurso.TempoFinalizacao = q.Numero("tempo_finalizacao");
    Recurso.UnFinalizacao = q.Texto("un_finalizacao");
    Recurso.TempoTurno = q.Numero("tempo_turno");
    Recurso.UnTurno = q.Texto("un_turno");
    Recurso.VrDepreciacao = q.Moeda("vr_depreciacao");
    return true;
}

bool TRecursos::EmUso(TDBContext Ctx, int Codigo) {
    TComandoProducao e(Ctx, QStringLiteral("select count(*) n from pcp_etapas e inner join pcp_recursos rc on "
                                           "(e.recurso_id = rc.id) where rc.codigo = :codigo"));
    if (e.Param("codigo", Codigo).Executar().Inteiro("n") > 0) return true;
    TComandoProducao o(Ctx, QStringLiteral("select count(*) n from pcp_ordem_recursos orc inner join pcp_recursos rc "
                                           "on (orc.recurso_id = rc.id) where rc.codigo = :codigo"));
    return o.Param("codigo", Codigo).Executar().Inteiro("n") > 0;
}

void TRecursos::Excluir(TDBContext Ctx, int Codigo) {
    if (EmUso(Ctx, Codigo))
        throw uAppCore::EValidationError(
            QStringLiteral("Não será possível excluir, pois este recurso está associado em alguma ordem de produção "
                           "ou etapa da engenharia dos processos"));
    TComandoProducao(Ctx, QStringLiteral("delete from pcp_recursos where codigo = :codigo"))
        .Param("codigo", Codigo)
        .Executar();
}

// The cost per unit of time is a rate: it may need more places than money has.
double TRecursos::CustoRecurso(int RecursoId, const QString& Unidade, TDBContext Ctx) {
    return ValorPorTempo(Ctx, RecursoId, Unidade, "valor");
}

double TRecursos::DepreciacaoRecurso(int RecursoId, const QString& Unidade, TDBContext Ctx) {
    return ValorPorTempo(Ctx, RecursoId, Unidade, "vr_depreciacao");
}

double TRecursos::TempoPreparacaoFinalizacao(int RecursoId, const QString& Tipo, const QString& Unidade,
                                             TDBContext Ctx) {
    TComandoProducao q(Ctx, QStringLiteral("select tempo_preparacao, un_preparacao, tempo_finalizacao, "
                                           "un_finalizacao from pcp_recursos where id = :id"));
    q.Param("id", RecursoId).Executar();
    if (q.Eof()) return 0;
    const double prep = ConverterTempo(q.Texto("un_preparacao").toUpper(), Unidade, q.Numero("tempo_preparacao"));
    const double fin = ConverterTempo(q.Texto("un_finalizacao").toUpper(), Unidade, q.Numero("tempo_finalizacao"));
    if (Tipo == u"I") return prep;
    if (Tipo == u"F") return fin;
    return prep + fin;
}

double TRecursos::TempoTurno(int RecursoId, const QString& Unidade, TDBContext Ctx) {
    TComandoProducao q(Ctx, QStringLiteral("select tempo_turno, un_turno from pcp_recursos where id = :id"));
    q.Param("id", RecursoId).Executar();
    if (q.Eof()) return 0;
    return ConverterTempo(q.Texto("un_turno").toUpper(), Unidade, q.Numero("tempo_turno"));
}

double TRecursos::TempoUtil(int RecursoId, const QString& Unidade, TDBContext Ctx) {
    return TempoTurno(RecursoId, Unidade, Ctx) - TempoPreparacaoFinalizacao(RecursoId, QStringLiteral("X"), Unidade, Ctx);
}
