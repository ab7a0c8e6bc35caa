// Production lines saved with their processes and stages, and what a line
// gives: capacities, resource costs and mean times.
#include "BancoProducao.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmDiasUteis.h>
#include <dmProcessosProducao.h>
#include <uAppCoreExcecoes.h>

#include <QDate>

#include <gtest/gtest.h>

namespace tst_dmLinhasProducao_impl {

// The fixture's line 1 holds rows of id 1 written by hand; the generators
// are moved past them as the demo's script does.
class TLinhasProducaoTest : public TBancoProducao {
protected:
    TLinhasProducaoTest() {
        for (const char* g : {"pcp_linhas_idgen", "pcp_processos_idgen", "pcp_etapas_idgen"})
            Consultar(QStringLiteral("select gen_id(%1, 10) from rdb$database").arg(QLatin1String(g)));
    }
    static TLinhaProducao Pintura() {
        TLinhaProducao l;
        l.Descricao = QStringLiteral("linha de pintura");
        l.ProducaoMin = 3;
        TProcessoProducao preparo;
        preparo.Descricao = QStringLiteral("preparo");
        preparo.Terceirizado = QStringLiteral("s");
        preparo.Sequencia = 1;
        preparo.Etapas = {{0, QStringLiteral("lixar"), 1, {}, 20, QStringLiteral("min"), 1},
                          {0, QStringLiteral("limpar"), 1, {}, 0.25, QStringLiteral("HOR"), 2}};
        TProcessoProducao pintar;
        pintar.Descricao = QStringLiteral("pintar");
        pintar.QtdeProducao = 2;
        pintar.Sequencia = 2;
        pintar.Etapas = {{0, QStringLiteral("demao"), 1, {}, 30, QStringLiteral("SEG"), 1}};
        l.Processos = {preparo, pintar};
        return l;
    }
    int Linhas(const char* Tabela) { return Contar(QStringLiteral("select count(*) from %1").arg(QLatin1String(Tabela))); }
};

TEST_F(TLinhasProducaoTest, ALineIsSavedWithItsProcessesAndStagesAndReadBack) {
    TLinhaProducao l = Pintura();
    TLinhasProducao::Gravar(Sessao->Contexto(), l);
    Gravar();
    EXPECT_EQ(l.Id, 11);
    ASSERT_EQ(Consultar(QStringLiteral("select codigo from pcp_linhas where id = 11")).value(0).value(0).toInt(), 11);

    TLinhaProducao lida;
    ASSERT_TRUE(TLinhasProducao::Carregar(Sessao->Contexto(), 11, lida));
    EXPECT_EQ(lida.Descricao, QStringLiteral("LINHA DE PINTURA"));
    EXPECT_DOUBLE_EQ(lida.ProducaoMin, 3);
    ASSERT_EQ(lida.Processos.size(), 2);
    EXPECT_EQ(lida.Processos[0].Descricao, QStringLiteral("PREPARO"));
    EXPECT_EQ(lida.Processos[0].Terceirizado, QStringLiteral("S"));
    ASSERT_EQ(lida.Processos[0].Etapas.size(), 2);
    EXPECT_EQ(lida.Processos[0].Etapas[0].Un, QStringLiteral("MIN"));
    EXPECT_EQ(lida.Processos[0].Etapas[0].DescrRecurso, QStringLiteral("MONTADOR"));
    EXPECT_DOUBLE_EQ(lida.Processos[1].QtdeProducao, 2);
    EXPECT_EQ(lida.Processos[1].Etapas[0].Id, l.Processos[1].Etapas[0].Id);
    // Per unit: (20 + 15) / 2 minutes, then 2 × 30 seconds.
    EXPECT_DOUBLE_EQ(TProcessosProducao::TempoProducao(11, QStringLiteral("MIN"), 1, Sessao->Contexto()), 18.5);

    // Edited: a stage changed, one added, the second process dropped with its stage.
    lida.Processos[0].Etapas[1].Qtde = 10;
    lida.Processos[0].Etapas[1].Un = QStringLiteral("MIN");
    lida.Processos[0].Etapas.append({0, QStringLiteral("secar"), 1, {}, 30, QStringLiteral("MIN"), 3});
    const int etapaOrfa = lida.Processos[1].Etapas[0].Id;
    lida.Processos.removeLast();
    TLinhasProducao::Gravar(Sessao->Contexto(), lida);
    Gravar();
    TLinhaProducao de_novo;
    ASSERT_TRUE(TLinhasProducao::Carregar(Sessao->Contexto(), 11, de_novo));
    ASSERT_EQ(de_novo.Processos.size(), 1);
    ASSERT_EQ(de_novo.Processos[0].Etapas.size(), 3);
    EXPECT_DOUBLE_EQ(de_novo.Processos[0].Etapas[1].Qtde, 10);
    EXPECT_EQ(de_novo.Processos[0].Etapas[2].Descricao, QStringLiteral("SECAR"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_etapas where id = :i"), {{QStringLiteral("i"), etapaOrfa}}),
              0);
    EXPECT_DOUBLE_EQ(TProcessosProducao::TempoProducao(11, QStringLiteral("MIN"), 1, Sessao->Contexto()), 20);

    // The fixture's line is untouched, and deleting takes everything of line 11.
    TLinhasProducao::Excluir(Sessao->Contexto(), 11);
    Gravar();
    EXPECT_EQ(Linhas("pcp_linhas"), 1);
    EXPECT_EQ(Linhas("pcp_processos"), 1);
    EXPECT_EQ(Linhas("pcp_etapas"), 1);
}

TEST_F(TLinhasProducaoTest, ARefusedLineNamesWhereAndWritesNothing) {
    struct {
        const char* Nome;
        std::function<void(TLinhaProducao&)> Estragar;
        const char* Mensagem;
        int Processo, Etapa, Coluna;
    } casos[] = {
        {"sem descrição", [](auto& l) { l.Descricao = QStringLiteral("  "); }, "Informe uma descrição", -1, -1, -1},
        {"sem processo", [](auto& l) { l.Processos.clear(); }, "Informe pelo menos um processo", -1, -1, -1},
        {"processo sem descrição", [](auto& l) { l.Processos[1].Descricao.clear(); }, "Descrição inválida", 1, -1, 0},
        {"quantidade do processo", [](auto& l) { l.Processos[0].QtdeProducao = 0; }, "Quantidade inválida", 0, -1, 1},
        {"terceirizado X", [](auto& l) { l.Processos[1].Terceirizado = QStringLiteral("X"); },
         "Somente \"S\" para SIM e \"N\" para NÃO", 1, -1, 2},
        {"sequência do processo", [](auto& l) { l.Processos[0].Sequencia = 0; }, "Sequência inválida", 0, -1, 3},
        {"etapa sem descrição", [](auto& l) { l.Processos[0].Etapas[1].Descricao.clear(); }, "Descrição inválida", 0, 1, 0},
        {"etapa sem recurso", [](auto& l) { l.Processos[1].Etapas[0].RecursoId = 0; }, "Código do Recurso inválido", 1,
         0, 1},
        {"etapa sem tempo", [](auto& l) { l.Processos[0].Etapas[0].Qtde = -1; }, "Quantidade inválida", 0, 0, 3},
        {"etapa sem unidade", [](auto& l) { l.Processos[0].Etapas[0].Un.clear(); }, "Unidade inválida", 0, 0, 4},
        {"etapa em dias", [](auto& l) { l.Processos[0].Etapas[0].Un = QStringLiteral("DIA"); },
         "Unidade de medida inválida.", 0, 0, 4},
        {"sequência da etapa", [](auto& l) { l.Processos[1].Etapas[0].Sequencia = 0; }, "Sequência inválida", 1, 0, 5},
    };
    for (const auto& c : casos) {
        TLinhaProducao l = Pintura();
        c.Estragar(l);
        TFalhaLinhaProducao onde;
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { TLinhasProducao::Validar(l, &onde); }),
                  QString::fromUtf8(c.Mensagem))
            << c.Nome;
        EXPECT_EQ(onde.Processo, c.Processo) << c.Nome;
        EXPECT_EQ(onde.Etapa, c.Etapa) << c.Nome;
        EXPECT_EQ(onde.Coluna, c.Coluna) << c.Nome;
        EXPECT_THROW(TLinhasProducao::Gravar(Sessao->Contexto(), l), uAppCore::EValidationError) << c.Nome;
        EXPECT_EQ(l.Id, 0) << c.Nome;
    }
    EXPECT_EQ(Linhas("pcp_linhas"), 1);
    EXPECT_EQ(Linhas("pcp_processos"), 1);
    EXPECT_EQ(Linhas("pcp_etapas"), 1);
}

// The fixture's line with a second stage of 90 minutes: one hour a unit.
// Its resource works shifts of 8 hours without setup.
TEST_F(TLinhasProducaoTest, Capacities) {
    Executar(QStringLiteral("insert into pcp_etapas (id, descricao, processo_id, recurso_id, qtde, un, sequencia) "
                            "values (2, 'AJUSTAR', 1, 1, 90, 'MIN', 2)"));
    const QDate hoje = ToQDate(Date());
    TDiasUteis::GerarMeses(Sessao->Contexto(), hoje.year());
    TDiasUteis::GravarDiasUteis(Sessao->Contexto(), hoje.year(), hoje.month(), 20);
    Gravar();
    struct {
        const char* Periodo;
        double Oito, VinteQuatro, Recursos;
    } casos[] = {{"HOR", 1, 1, 1},      {"DIA", 8, 24, 8},     {"MES", 240, 720, 240},
                 {"MEU", 160, 480, 160}, {"ANO", -1, -1, 8}};
    for (const auto& c : casos) {
        const QString p = QLatin1String(c.Periodo);
        EXPECT_DOUBLE_EQ(TProcessosProducao::CapacidadeProducao8h(1, p, Sessao->Contexto()), c.Oito) << c.Periodo;
        EXPECT_DOUBLE_EQ(TProcessosProducao::CapacidadeProducao24h(1, p, Sessao->Contexto()), c.VinteQuatro) << c.Periodo;
        EXPECT_DOUBLE_EQ(TProcessosProducao::CapacidadeProducaoRecursos(1, p, Sessao->Contexto()), c.Recursos)
            << c.Periodo;
    }
    // A line without stage time has no capacity to speak of.
    TLinhaProducao vazia;
    vazia.Descricao = QStringLiteral("vazia");
    vazia.Processos = {{0, QStringLiteral("nada"), 1, 1, QStringLiteral("N"), {}}};
    TLinhasProducao::Gravar(Sessao->Contexto(), vazia);
    EXPECT_DOUBLE_EQ(TProcessosProducao::CapacidadeProducao8h(vazia.Id, QStringLiteral("DIA"), Sessao->Contexto()), 0);
}

// Labour at 30 an hour, a machine at 12 an hour with 3 of depreciation and
// a shift of 24 hours less 30 minutes each of setup and finishing, and an
// indirect cost of 1 an hour.
TEST_F(TLinhasProducaoTest, CostsAndMeanTimes) {
    Executar(QStringLiteral("insert into pcp_recursos (id, codigo, descricao, un, qtde, valor, vr_depreciacao, tipo, "
                            "tempo_preparacao, un_preparacao, tempo_finalizacao, un_finalizacao, tempo_turno, un_turno) "
                            "values (2, 2, 'PRENSA', 'HOR', 1, 12, 3, 'MQ', 30, 'MIN', 30, 'MIN', 24, 'HOR')"));
    Executar(QStringLiteral("insert into pcp_recursos (id, codigo, descricao, un, qtde, valor, tipo, un_turno, "
                            "tempo_turno) values (3, 3, 'ENERGIA', 'HOR', 1, 1, 'CI', 'HOR', 8)"));
    TLinhaProducao l;
    l.Descricao = QStringLiteral("estampagem");
    l.Processos = {{0, QStringLiteral("cortar"), 1, 1, QStringLiteral("N"),
                    {{0, QStringLiteral("cortar"), 1, {}, 30, QStringLiteral("MIN"), 1},
                     {0, QStringLiteral("contar"), 1, {}, 2, QStringLiteral("UN"), 2}}},
                   {0, QStringLiteral("prensar"), 2, 2, QStringLiteral("N"),
                    {{0, QStringLiteral("prensar"), 2, {}, 0.5, QStringLiteral("HOR"), 1},
                     {0, QStringLiteral("ligar"), 3, {}, 1, QStringLiteral("MIN"), 2}}}};
    TLinhasProducao::Gravar(Sessao->Contexto(), l);
    struct {
        double Qtde;
        TCustosLinha Esperado;
    } casos[] = {
        // MO: 30 min × 10 at 0,50 = 150, plus the stage in units at 30 each: 2 × 10 × 30 = 600.
        // MQ: 0,5 h × 2 × 10 at 12 = 120; depreciation 10 h × 3 = 30.
        // CI: 1 min × 2 × 10 at 1/60 = 0,3333.
        {10, {Currency(750), Currency(120), Currency(), Currency(0.33), Currency(30)}},
        // One unit (as 0 counts): 75 + 12 + 0,0333 → 0,03 + 3.
        {0, {Currency(75), Currency(12), Currency(), Currency(0.03), Currency(3)}},
        // 1/60 × 2 × 45 = 1,5 exactly; 0,5 × 2 × 45 × 12 = 540.
        {45, {Currency(3375), Currency(540), Currency(), Currency(1.5), Currency(135)}},
    };
    for (const auto& c : casos) {
        const TCustosLinha r = TProcessosProducao::CalcularCustos(l.Id, c.Qtde, Sessao->Contexto());
        EXPECT_EQ(r.MaoDeObra, c.Esperado.MaoDeObra) << c.Qtde;
        EXPECT_EQ(r.Maquina, c.Esperado.Maquina) << c.Qtde;
        EXPECT_EQ(r.Equipamento, c.Esperado.Equipamento) << c.Qtde;
        EXPECT_EQ(r.CustoIndireto, c.Esperado.CustoIndireto) << c.Qtde;
        EXPECT_EQ(r.Depreciacao, c.Esperado.Depreciacao) << c.Qtde;
    }
    // Resources 1 (8 h shift), 2 (24 h, 1 h of setup and finishing), 3 (8 h).
    const auto ctx = Sessao->Contexto();
    EXPECT_DOUBLE_EQ(TProcessosProducao::TempoTurnoMedio(l.Id, QStringLiteral("HOR"), ctx), 40.0 / 3);
    EXPECT_DOUBLE_EQ(TProcessosProducao::TempoUtilMedio(l.Id, QStringLiteral("HOR"), ctx), 13);
    EXPECT_DOUBLE_EQ(TProcessosProducao::TempoPreparacaoFinalizacaoMedio(l.Id, QStringLiteral("X"), QStringLiteral("MIN"), ctx), 20);
    EXPECT_DOUBLE_EQ(TProcessosProducao::TempoPreparacaoFinalizacaoMedio(l.Id, QStringLiteral("I"), QStringLiteral("MIN"), ctx), 10);
    EXPECT_DOUBLE_EQ(TProcessosProducao::TempoUtilMedio(1, QStringLiteral("MIN"), ctx), 480);
    EXPECT_DOUBLE_EQ(TEtapasProcesso::TempoEtapa(l.Processos[1].Etapas[0].Id, QStringLiteral("MIN"), 3, ctx), 90);
}

}  // namespace tst_dmLinhasProducao_impl
