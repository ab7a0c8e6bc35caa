#include "dmProcessosProducao.h"

#include "uComandoProducao.h"

#include "dmDiasUteis.h"
#include "dmRecursos.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <uConversaoTempo.h>

#include <QDate>

#include <functional>

namespace dmProcessosProducao_impl {

bool UnidadeDeTempo(const QString& Un) {
    return Un == u"HOR" || Un == u"MIN" || Un == u"SEG" || Un == u"UN";
}

[[noreturn]] void Recusar(TFalhaLinhaProducao* Onde, int Processo, int Etapa, int Coluna, const QString& Mensagem) {
    if (Onde) *Onde = {Processo, Etapa, Coluna};
    RecusarProducao(Mensagem);
}

// The ids of Tabela's rows under Pai that Mantidos no longer holds go, with
// what hangs below them.
QList<int> Removidos(TDBContext Ctx, const char* Sql, int Pai, const QList<int>& Mantidos) {
    QList<int> fora;
    TComandoProducao q(Ctx, QLatin1String(Sql));
    q.Param("pai", Pai).Executar();
    for (; !q.Eof(); q.Next())
        if (!Mantidos.contains(q.Inteiro("id"))) fora << q.Inteiro("id");
    return fora;
}

void ExcluirProcesso(TDBContext Ctx, int ProcessoId) {
    TComandoProducao(Ctx, QStringLiteral("delete from pcp_etapas where processo_id = :id")).Param("id", ProcessoId).Executar();
    TComandoProducao(Ctx, QStringLiteral("delete from pcp_processos where id = :id")).Param("id", ProcessoId).Executar();
}

// Hours of the period for the capacity; -1 when the period is unknown.
double HorasPeriodo(const QString& Periodo, double HorasDia, TDBContext Ctx) {
    const QString p = Periodo.trimmed().toUpper();
    if (p == u"HOR") return 1;
    if (p == u"DIA") return HorasDia;
    if (p == u"MES") return 30 * HorasDia;
    if (p == u"MEU") {
        const QDate hoje = ToQDate(Date());
        return TDiasUteis::ObterDiasUteis(hoje.year(), hoje.month(), Ctx) * HorasDia;
    }
    return -1;
}

double Capacidade(int LinhaId, double Horas, TDBContext Ctx) {
    if (Horas < 0) return -1;
    const double porUnidade = TProcessosProducao::TempoProducao(LinhaId, QStringLiteral("HOR"), 1, Ctx);
    // A line without stage time makes nothing measurable: 0, not infinity.
    return porUnidade > 0 ? Horas / porUnidade : 0;
}

// Each resource of the line's stages once.
QList<int> RecursosLinha(TDBContext Ctx, int LinhaId) {
    QList<int> ids;
    TComandoProducao q(Ctx, QStringLiteral("select e.recurso_id from pcp_etapas e inner join pcp_recursos r on "
                                           "(e.recurso_id = r.id) inner join pcp_processos p on (p.id = "
                                           "e.processo_id) where p.linha_id = :linha_id group by e.recurso_id"));
    q.Param("linha_id", LinhaId).Executar();
    for (; !q.Eof(); q.Next()) ids << q.Inteiro("recurso_id");
    return ids;
}

double Media(TDBContext Ctx, int LinhaId, const std::function<double(int)>& Tempo) {
    const QList<int> ids = RecursosLinha(Ctx, LinhaId);
    double soma = 0;
    for (int id : ids) soma += Tempo(id);
    return ids.isEmpty() || soma <= 0 ? 0 : soma / ids.size();
}

}  // namespace dmProcessosProducao_impl

using namespace dmProcessosProducao_impl;

bool TLinhasProducao::Carregar(TDBContext Ctx, int Codigo, TLinhaProducao& Linha) {
    Linha = {};
    TComandoProducao q(Ctx, QStringLiteral("select id, descricao, producao_min from pcp_linhas where codigo = :codigo"));
    q.Param("codigo", Codigo).Executar();
    if (q.Eof()) return false;
    Linha.Id = q.Inteiro("id");
    Linha.Descricao = q.Texto("descricao");
    Linha.ProducaoMin = q.Numero("producao_min");
    Linha.Processos = TProcessosProducao::FindByLinha(Ctx, Linha.Id);
    for (TProcessoProducao& p : Linha.Processos) {
        TComandoProducao e(Ctx, QStringLiteral("select e.id, e.descricao, e.recurso_id, r.descricao descr_recurso, "
                                               "e.qtde, e.un, e.sequencia from pcp_etapas e left join pcp_recursos r "
                                               "on (r.id = e.recurso_id) where e.processo_id = :processo_id order by "
                                               "e.sequencia, e.id"));
        e.Param("processo_id", p.Id).Executar();
        for (; !e.Eof(); e.Next())
            p.Etapas.append({e.Inteiro("id"), e.Texto("descricao"), e.Inteiro("recurso_id"), e.Texto("descr_recurso"),
                             e.Numero("qtde"), e.Texto("un"), e.Inteiro("sequencia")});
    }
    return true;
}

void TLinhasProducao::Validar(const TLinhaProducao& Linha, TFalhaLinhaProducao* Onde) {
    if (Linha.Descricao.trimmed().isEmpty()) Recusar(Onde, -1, -1, -1, QStringLiteral("Informe uma descrição"));
    if (Linha.Processos.isEmpty()) Recusar(Onde, -1, -1, -1, QStringLiteral("Informe pelo menos um processo"));
    for (int i = 0; i < Linha.Processos.size(); ++i) {
        const TProcessoProducao& p = Linha.Processos[i];
        if (p.Descricao.trimmed().isEmpty()) Recusar(Onde, i, -1, 0, QStringLiteral("Descrição inválida"));
        if (p.QtdeProducao <= 0) Recusar(Onde, i, -1, 1, QStringLiteral("Quantidade inválida"));
        const QString t = p.Terceirizado.trimmed().toUpper();
        if (t != u"S" && t != u"N")
            Recusar(Onde, i, -1, 2, QStringLiteral("Somente \"S\" para SIM e \"N\" para NÃO"));
        if (p.Sequencia <= 0) Recusar(Onde, i, -1, 3, QStringLiteral("Sequência inválida"));
    }
    // Every process's stages, not only the last one's: a stage without a
    // resource or time would be saved and then cost and weigh nothing.
    for (int i = 0; i < Linha.Processos.size(); ++i)
        for (int k = 0; k < Linha.Processos[i].Etapas.size(); ++k) {
            const TEtapaProcesso& e = Linha.Processos[i].Etapas[k];
            if (e.Descricao.trimmed().isEmpty()) Recusar(Onde, i, k, 0, QStringLiteral("Descrição inválida"));
            if (e.RecursoId <= 0) Recusar(Onde, i, k, 1, QStringLiteral("Código do Recurso inválido"));
            if (e.Qtde <= 0) Recusar(Onde, i, k, 3, QStringLiteral("Quantidade inválida"));
            const QString un = e.Un.trimmed().toUpper();
            if (un.isEmpty()) Recusar(Onde, i, k, 4, QStringLiteral("Unidade inválida"));
            if (!UnidadeDeTempo(un)) Recusar(Onde, i, k, 4, QStringLiteral("Unidade de medida inválida."));
            if (e.Sequencia <= 0) Recusar(Onde, i, k, 5, QStringLiteral("Sequência inválida"));
        }
}

void TLinhasProducao::Gravar(TDBContext Ctx, TLinhaProducao& Linha) {
    Validar(Linha);
    const QString descricao = Linha.Descricao.trimmed().toUpper();
    if (Linha.Id == 0) {
        TComandoProducao i(Ctx, QStringLiteral("insert into pcp_linhas (id, codigo, descricao, producao_min) values "
                                               "(gen_id(pcp_linhas_idgen, 1), 0, :descricao, :producao_min) returning id"));
        i.Param("descricao", descricao).Param("producao_min", Linha.ProducaoMin).Executar();
        Linha.Id = i.Inteiro("id");
        TComandoProducao(Ctx, QStringLiteral("update pcp_linhas set codigo = id where id = :id"))
            .Param("id", Linha.Id)
            .Executar();
    } else {
        TComandoProducao u(Ctx, QStringLiteral("update pcp_linhas set descricao = :descricao, producao_min = "
                                               ":producao_min where id = :id"));
        u.Param("descricao", descricao).Param("producao_min", Linha.ProducaoMin).Param("id", Linha.Id).Executar();
        if (u.Linhas() == 0) RecusarProducao(QStringLiteral("Registro não encontrado"));
    }
    Linha.Descricao = descricao;
    QList<int> processos;
    for (const TProcessoProducao& p : Linha.Processos) processos << p.Id;
    for (int id : Removidos(Ctx, "select id from pcp_processos where linha_id = :pai", Linha.Id, processos))
        ExcluirProcesso(Ctx, id);
    for (TProcessoProducao& p : Linha.Processos) {
        p.Descricao = p.Descricao.trimmed().toUpper();
        p.Terceirizado = p.Terceirizado.trimmed().toUpper();
        if (p.Id == 0) {
            TComandoProducao i(Ctx, QStringLiteral("insert into pcp_processos (id, descricao, linha_id, qtde_producao, "
                                                   "lterceirizado, sequencia) values (gen_id(pcp_processos_idgen, 1), "
                                                   ":descricao, :linha_id, :qtde, :terc, :seq) returning id"));
            i.Param("descricao", p.Descricao).Param("linha_id", Linha.Id).Param("qtde", p.QtdeProducao)
                .Param("terc", p.Terceirizado).Param("seq", p.Sequencia).Executar();
            p.Id = i.Inteiro("id");
        } else {
            TComandoProducao u(Ctx, QStringLiteral("update pcp_processos set descricao = :descricao, qtde_producao = "
                                                   ":qtde, lterceirizado = :terc, sequencia = :seq where id = :id "
                                                   "and linha_id = :linha_id"));
            u.Param("descricao", p.Descricao).Param("qtde", p.QtdeProducao).Param("terc", p.Terceirizado)
                .Param("seq", p.Sequencia).Param("id", p.Id).Param("linha_id", Linha.Id).Executar();
            if (u.Linhas() == 0) RecusarProducao(QStringLiteral("Processo %1 não encontrado").arg(p.Id));
        }
        QList<int> etapas;
        for (const TEtapaProcesso& e : p.Etapas) etapas << e.Id;
        for (int id : Removidos(Ctx, "select id from pcp_etapas where processo_id = :pai", p.Id, etapas))
            TComandoProducao(Ctx, QStringLiteral("delete from pcp_etapas where id = :id")).Param("id", id).Executar();
        for (TEtapaProcesso& e : p.Etapas) {
            e.Descricao = e.Descricao.trimmed().toUpper();
            e.Un = e.Un.trimmed().toUpper();
            if (e.Id == 0) {
                TComandoProducao i(Ctx, QStringLiteral("insert into pcp_etapas (id, descricao, processo_id, recurso_id, "
                                                       "qtde, un, sequencia) values (gen_id(pcp_etapas_idgen, 1), "
                                                       ":descricao, :processo_id, :recurso_id, :qtde, :un, :seq) "
                                                       "returning id"));
                i.Param("descricao", e.Descricao).Param("processo_id", p.Id).Param("recurso_id", e.RecursoId)
                    .Param("qtde", e.Qtde).Param("un", e.Un).Param("seq", e.Sequencia).Executar();
                e.Id = i.Inteiro("id");
            } else {
                TComandoProducao u(Ctx, QStringLiteral("update pcp_etapas set descricao = :descricao, recurso_id = "
                                                       ":recurso_id, qtde = :qtde, un = :un, sequencia = :seq where "
                                                       "id = :id and processo_id = :processo_id"));
                u.Param("descricao", e.Descricao).Param("recurso_id", e.RecursoId).Param("qtde", e.Qtde)
                    .Param("un", e.Un).Param("seq", e.Sequencia).Param("id", e.Id).Param("processo_id", p.Id)
                    .Executar();
                if (u.Linhas() == 0) RecusarProducao(QStringLiteral("Etapa %1 não encontrada").arg(e.Id));
            }
        }
    }
}

void TLinhasProducao::Excluir(TDBContext Ctx, int Codigo) {
    TLinhaProducao l;
    if (!Carregar(Ctx, Codigo, l)) return;
    for (const TProcessoProducao& p : l.Processos) ExcluirProcesso(Ctx, p.Id);
    TComandoProducao(Ctx, QStringLiteral("delete from pcp_linhas where id = :id")).Param("id", l.Id).Executar();
}

double TEtapasProcesso::TempoEtapa(int EtapaId, const QString& Unidade, double Qtde, TDBContext Ctx) {
    TComandoProducao q(Ctx, QStringLiteral("select qtde, un from pcp_etapas where id = :etapa_id"));
    q.Param("etapa_id", EtapaId).Executar();
    if (q.Eof()) return 0;
    return ConverterTempo(q.Texto("un").toUpper(), Unidade, q.Numero("qtde") * Qtde);
}

QList<TProcessoProducao> TProcessosProducao::FindByLinha(TDBContext Ctx, int LinhaId) {
    QList<TProcessoProducao> lista;
    TComandoProducao q(Ctx, QStringLiteral("select id, descricao, qtde_producao, sequencia, lterceirizado from pcp_processos where "
                                           "linha_id = :linha_id order by sequencia, id"));
    q.Param("linha_id", LinhaId).Executar();
    for (; !q.Eof(); q.Next())
        lista.append({q.Inteiro("id"), q.Texto("descricao"), q.Numero("qtde_producao"), q.Inteiro("sequencia"),
                      q.Texto("lterceirizado"), {}});
    return lista;
}

double TProcessosProducao::TempoProducao(int LinhaId, const QString& Unidade, double Qtde, TDBContext Ctx) {
    const double q = Qtde > 0 ? Qtde : 1;
    double total = 0;
    for (const TProcessoProducao& p : FindByLinha(Ctx, LinhaId)) {
        double soma = 0;
        int n = 0;
        TComandoProducao e(Ctx, QStringLiteral("select qtde, un from pcp_etapas where processo_id = :processo_id"));
        e.Param("processo_id", p.Id).Executar();
        for (; !e.Eof(); e.Next(), ++n)
            soma += p.QtdeProducao * ConverterTempo(e.Texto("un").toUpper(), Unidade, e.Numero("qtde") * q);
        if (soma > 0 && n > 0) total += soma / n;
    }
    return total;
}

QList<TRecursoLinha> TProcessosProducao::CalcularRecursos(TDBContext Ctx, int LinhaId, double Qtde) {
    QList<TRecursoLinha> lista;
    for (const TProcessoProducao& p : FindByLinha(Ctx, LinhaId)) {
        TComandoProducao e(Ctx, QStringLiteral(
                                    "select e.recurso_id, r.descricao descr_recurso, e.qtde qtde_etapa, e.un "
                                    "unid_etapa, r.tipo tipo_recurso from pcp_etapas e inner join pcp_recursos r on "
                                    "(e.recurso_id = r.id) where processo_id = :processo_id order by sequencia"));
        e.Param("processo_id", p.Id).Executar();
        for (; !e.Eof(); e.Next()) {
            const double minutos = ConverterTempo(e.Texto("unid_etapa").toUpper(), QStringLiteral("MIN"),
                                                  e.Numero("qtde_etapa"));
            // A stage counted in units is no time of its resource.
            const double quanto = e.Texto("unid_etapa").toUpper() == u"UN"
                                      ? 0
                                      : RoundTo(minutos * p.QtdeProducao * Qtde, -4);
            const int recurso = e.Inteiro("recurso_id");
            auto it = std::find_if(lista.begin(), lista.end(),
                                   [&](const TRecursoLinha& r) { return r.RecursoId == recurso; });
            if (it != lista.end())
                it->Minutos += quanto;
            else
                lista.append({recurso, e.Texto("descr_recurso"), e.Texto("tipo_recurso"), quanto});
        }
    }
    return lista;
}

double TProcessosProducao::CapacidadeProducao8h(int LinhaId, const QString& Periodo, TDBContext Ctx) {
    return Capacidade(LinhaId, HorasPeriodo(Periodo, 8, Ctx), Ctx);
}

double TProcessosProducao::CapacidadeProducao24h(int LinhaId, const QString& Periodo, TDBContext Ctx) {
    return Capacidade(LinhaId, HorasPeriodo(Periodo, 24, Ctx), Ctx);
}

double TProcessosProducao::CapacidadeProducaoRecursos(int LinhaId, const QString& Periodo, TDBContext Ctx) {
    const double util = TempoUtilMedio(LinhaId, QStringLiteral("HOR"), Ctx);
    const double horas = HorasPeriodo(Periodo, util, Ctx);
    return Capacidade(LinhaId, horas < 0 ? util : horas, Ctx);
}

TCustosLinha TProcessosProducao::CalcularCustos(int LinhaId, double Qtde, TDBContext Ctx) {
    const double q = Qtde > 0 ? Qtde : 1;
    TCustosLinha c;
    for (const TProcessoProducao& p : FindByLinha(Ctx, LinhaId)) {
        TComandoProducao e(Ctx, QStringLiteral("select e.qtde qtde_etapa, e.un unid_etapa, r.un unid_recurso, r.tipo, "
                                               "r.valor, r.vr_depreciacao, r.qtde qtde_recurso from pcp_etapas e "
                                               "inner join pcp_recursos r on (e.recurso_id = r.id) where processo_id "
                                               "= :processo_id"));
        e.Param("processo_id", p.Id).Executar();
        for (; !e.Eof(); e.Next()) {
            // Units of the resource per unit of the stage × the stage's time.
            const double tempo = e.Numero("qtde_etapa") * p.QtdeProducao * q;
            const double fator = ConverterValorTempo(e.Texto("unid_recurso").toUpper(), e.Texto("unid_etapa").toUpper(),
                                                     1.0) *
                                 e.Numero("qtde_recurso") * tempo;
            const QString tipo = e.Texto("tipo").toUpper();
            Currency* destino = tipo == u"MO"   ? &c.MaoDeObra
                                : tipo == u"MQ" ? &c.Maquina
                                : tipo == u"EQ" ? &c.Equipamento
                                : tipo == u"CI" ? &c.CustoIndireto
                                                : nullptr;
            if (destino) *destino += AplicarTaxa(e.Moeda("valor"), fator, TRegraDinheiro::ABNT, 4);
            c.Depreciacao += AplicarTaxa(e.Moeda("vr_depreciacao"), fator, TRegraDinheiro::ABNT, 4);
        }
    }
    for (Currency* v : {&c.MaoDeObra, &c.Maquina, &c.Equipamento, &c.CustoIndireto, &c.Depreciacao})
        *v = ArredondarDinheiroABNT(*v, 2);
    return c;
}

double TProcessosProducao::TempoPreparacaoFinalizacaoMedio(int LinhaId, const QString& Tipo, const QString& Unidade,
                                                           TDBContext Ctx) {
    return Media(Ctx, LinhaId,
                 [&](int Id) { return TRecursos::TempoPreparacaoFinalizacao(Id, Tipo, Unidade, Ctx); });
}

double TProcessosProducao::TempoUtilMedio(int LinhaId, const QString& Unidade, TDBContext Ctx) {
    return Media(Ctx, LinhaId, [&](int Id) { return TRecursos::TempoUtil(Id, Unidade, Ctx); });
}

double TProcessosProducao::TempoTurnoMedio(int LinhaId, const QString& Unidade, TDBContext Ctx) {
    return Media(Ctx, LinhaId, [&](int Id) { return TRecursos::TempoTurno(Id, Unidade, Ctx); });
}

QString TProcessosProducao::DescricaoTipoRecurso(const QString& Tipo) {
    const QString t = Tipo.trimmed().toUpper();
    if (t == u"MO") return QStringLiteral("MAO DE OBRA");
    if (t == u"MQ") return QStringLiteral("MAQUINA");
    if (t == u"EQ") return QStringLiteral("EQUIPAMENTO");
    if (t == u"CI") return QStringLiteral("CUSTO INDIRETO");
    return {};
}
