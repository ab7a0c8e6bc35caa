#include "dmProcessosProducao.h"

#include "uComandoProducao.h"

#include <Math.h>
#include <uConversaoTempo.h>

bool TLinhasProducao::Carregar(TDBContext Ctx, int Codigo, TLinhaProducao& Linha) {
    Linha = {};
    TComandoProducao q(Ctx, QStringLiteral("select id, descricao, producao_min from pcp_linhas where codigo = :codigo"));
    q.Param("codigo", Codigo).Executar();
    if (q.Eof()) return false;
    Linha.Id = q.Inteiro("id");
    Linha.Descricao = q.Texto("descricao");
    Linha.ProducaoMin = q.Numero("producao_min");
    return true;
}

QList<TProcessoProducao> TProcessosProducao::FindByLinha(TDBContext Ctx, int LinhaId) {
    QList<TProcessoProducao> lista;
    TComandoProducao q(Ctx, QStringLiteral("select id, descricao, qtde_producao, sequencia from pcp_processos where "
                                           "linha_id = :linha_id order by sequencia, id"));
    q.Param("linha_id", LinhaId).Executar();
    for (; !q.Eof(); q.Next())
        lista.append({q.Inteiro("id"), q.Texto("descricao"), q.Numero("qtde_producao"), q.Inteiro("sequencia")});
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

QString TProcessosProducao::DescricaoTipoRecurso(const QString& Tipo) {
    const QString t = Tipo.trimmed().toUpper();
    if (t == u"MO") return QStringLiteral("MAO DE OBRA");
    if (t == u"MQ") return QStringLiteral("MAQUINA");
    if (t == u"EQ") return QStringLiteral("EQUIPAMENTO");
    if (t == u"CI") return QStringLiteral("CUSTO INDIRETO");
    return {};
}
