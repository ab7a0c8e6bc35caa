// Bills of materials, resources, lines and working days.
#include "BancoProducao.h"

#include <dmComposicaoProdutos.h>
#include <dmDiasUteis.h>
#include <dmFeriados.h>
#include <dmOrdemProducaoSituacoes.h>
#include <dmProcessosProducao.h>
#include <dmRecursos.h>
#include <uAppCoreExcecoes.h>
#include <uConversaoTempo.h>

#include <QDate>

#include <gtest/gtest.h>

namespace tst_dmProducaoCadastros_impl {

class TCadastrosProducaoTest : public TBancoProducao {
protected:
    static TDateTime D(int Ano, int Mes, int Dia) { return TDateTime(QDate(1899, 12, 30).daysTo(QDate(Ano, Mes, Dia))); }
    static QDate Q(TDateTime V) { return QDate(1899, 12, 30).addDays(static_cast<qint64>(V.Value())); }
};

// B used by A with 2, B made of 3 C: A's explosion gives B 2 and C 6 at
// "001" and "001.001"; with a factor of 10, 20 and 60.
TEST_F(TCadastrosProducaoTest, TheExplosionMultipliesDownTheLevels) {
    Composicao(QStringLiteral("A"), QStringLiteral("B"), 2, QStringLiteral("UN"));
    Composicao(QStringLiteral("B"), QStringLiteral("C"), 3, QStringLiteral("KG"));
    for (double fator : {1.0, 10.0}) {
        const auto n = TComposicaoProdutos::MontarNiveis(QStringLiteral("A"), fator, Sessao->Contexto());
        ASSERT_EQ(n.size(), 2);
        EXPECT_EQ(n[0].Nivel, QStringLiteral("001"));
        EXPECT_DOUBLE_EQ(n[0].Qtde, 2 * fator);
        EXPECT_EQ(n[1].Nivel, QStringLiteral("001.001"));
        EXPECT_EQ(n[1].CodPai, QStringLiteral("B"));
        EXPECT_DOUBLE_EQ(n[1].Qtde, 6 * fator);
        EXPECT_EQ(n[1].UndFilho, QStringLiteral("KG"));
    }
    EXPECT_TRUE(TComposicaoProdutos::MontarNiveis(QStringLiteral("C"), 1, Sessao->Contexto()).isEmpty());
}

TEST_F(TCadastrosProducaoTest, ACycleInTheBillIsRefusedInsteadOfRunningForever) {
    Composicao(QStringLiteral("A"), QStringLiteral("B"), 1, QStringLiteral("UN"));
    Composicao(QStringLiteral("B"), QStringLiteral("A"), 1, QStringLiteral("UN"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>(
                  [&] { TComposicaoProdutos::MontarNiveis(QStringLiteral("A"), 1, Sessao->Contexto()); }),
              QStringLiteral("A composição do produto A volta a conter o próprio produto"));
}

TEST_F(TCadastrosProducaoTest, UnitConversions) {
    Fator(QStringLiteral("ARAME"), QStringLiteral("MM"), 0.001);
    EXPECT_DOUBLE_EQ(TComposicaoProdutos::ConverterParaUnidadeEstoque(QStringLiteral("ARAME"), QStringLiteral("MM"),
                                                                      6000, Sessao->Contexto()),
                     6);
    EXPECT_DOUBLE_EQ(TComposicaoProdutos::ConverterParaUnidadeComposicao(QStringLiteral("ARAME"), QStringLiteral("MM"),
                                                                         6, Sessao->Contexto()),
                     6000);
    EXPECT_DOUBLE_EQ(TComposicaoProdutos::ConverterParaUnidadeEstoque(QStringLiteral("ARAME"), QStringLiteral("CM"),
                                                                      6000, Sessao->Contexto()),
                     0);
    struct {
        const char *De, *Para;
        double Valor, Tempo, PorUnidade;
    } casos[] = {{"HOR", "MIN", 1, 60, 1.0 / 60}, {"HOR", "SEG", 1, 3600, 1.0 / 3600}, {"MIN", "HOR", 90, 1.5, 5400},
                 {"SEG", "MIN", 120, 2, 7200},    {"MIN", "MIN", 7, 7, 7},             {"HOR", "UN", 3, 3, 3},
                 {"UN", "HOR", 3, 0, 0}};
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(ConverterTempo(QLatin1String(c.De), QLatin1String(c.Para), c.Valor), c.Tempo) << c.De << c.Para;
        EXPECT_DOUBLE_EQ(ConverterValorTempo(QLatin1String(c.De), QLatin1String(c.Para), c.Valor), c.PorUnidade)
            << c.De << c.Para;
    }
}

// What the screen shows a new resource (setup and finishing in minutes) is
// what is stored; blank units and kind still take the defaults.
TEST_F(TCadastrosProducaoTest, ResourcesKeepTheUnitsShownAndTheirTimes) {
    TRecurso r = TRecursos::NovoRecurso();
    r.Descricao = QStringLiteral("prensa");
    r.TempoPreparacao = 10;
    r.TempoFinalizacao = 5;
    r.TempoTurno = 8;
    r.Valor = Currency(30);
    r.Qtde = 2;
    const int id = TRecursos::Gravar(Sessao->Contexto(), r);
    EXPECT_EQ(id, 2);
    TRecurso lido;
    ASSERT_TRUE(TRecursos::Carregar(Sessao->Contexto(), 2, lido));
    EXPECT_EQ(lido.Descricao, QStringLiteral("PRENSA"));
    EXPECT_EQ(lido.UnPreparacao, QStringLiteral("MIN"));
    EXPECT_DOUBLE_EQ(lido.TempoPreparacao, 10);
    EXPECT_DOUBLE_EQ(TRecursos::TempoPreparacaoFinalizacao(id, QStringLiteral("I"), QStringLiteral("MIN"), Sessao->Contexto()), 10);
    EXPECT_DOUBLE_EQ(TRecursos::TempoPreparacaoFinalizacao(id, QStringLiteral("F"), QStringLiteral("MIN"), Sessao->Contexto()), 5);
    EXPECT_DOUBLE_EQ(TRecursos::TempoPreparacaoFinalizacao(id, QStringLiteral("X"), QStringLiteral("MIN"), Sessao->Contexto()), 15);
    EXPECT_DOUBLE_EQ(TRecursos::TempoUtil(id, QStringLiteral("MIN"), Sessao->Contexto()), 465);
    // 30 an hour for 2 units is 1 a minute.
    EXPECT_DOUBLE_EQ(TRecursos::CustoRecurso(id, QStringLiteral("MIN"), Sessao->Contexto()), 1);

    TRecurso vazio;
    vazio.Descricao = QStringLiteral("x");
    TRecursos::Gravar(Sessao->Contexto(), vazio);
    EXPECT_EQ(vazio.UnTurno, QStringLiteral("HOR"));
    EXPECT_EQ(vazio.Tipo, QStringLiteral("MO"));
    // The fixture's resource is used by a stage.
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { TRecursos::Excluir(Sessao->Contexto(), 1); }),
              QStringLiteral("Não será possível excluir, pois este recurso está associado em alguma ordem de produção "
                             "ou etapa da engenharia dos processos"));
}

// Two stations saving a new resource before either commits: each takes its
// own id and both stand.
TEST_F(TCadastrosProducaoTest, TwoStationsSavingNewResourcesGetTwoIds) {
    TRecurso primeiro = TRecursos::NovoRecurso();
    primeiro.Descricao = QStringLiteral("prensa");
    TRecursos::Gravar(Sessao->Contexto(), primeiro);
    TRecurso segundo = TRecursos::NovoRecurso();
    segundo.Descricao = QStringLiteral("torno");
    EXPECT_EQ(NaOutraEstacao([&](TDBContext Ctx) { TRecursos::Gravar(Ctx, segundo); }), QString());
    EXPECT_NE(primeiro.Id, segundo.Id);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_recursos where descricao in ('PRENSA', 'TORNO')")), 2);
}

// Stages of 30 and 90 minutes in one process: 60 minutes a unit (the mean),
// one hour; the resource list sums the same resource across processes and
// adds nothing for a stage counted in units.
TEST_F(TCadastrosProducaoTest, LineTimesAndResources) {
    Executar(QStringLiteral("insert into pcp_etapas (id, descricao, processo_id, recurso_id, qtde, un, sequencia) "
                            "values (2, 'AJUSTAR', 1, 1, 90, 'MIN', 2)"));
    EXPECT_DOUBLE_EQ(TProcessosProducao::TempoProducao(1, QStringLiteral("MIN"), 1, Sessao->Contexto()), 60);
    EXPECT_DOUBLE_EQ(TProcessosProducao::TempoProducao(1, QStringLiteral("HOR"), 1, Sessao->Contexto()), 1);
    Executar(QStringLiteral("insert into pcp_processos (id, descricao, linha_id, qtde_producao, sequencia) values "
                            "(2, 'EMBALAGEM', 1, 2, 2)"));
    Executar(QStringLiteral("insert into pcp_etapas (id, descricao, processo_id, recurso_id, qtde, un, sequencia) "
                            "values (3, 'EMBALAR', 2, 1, 0.5, 'HOR', 1)"));
    Executar(QStringLiteral("insert into pcp_etapas (id, descricao, processo_id, recurso_id, qtde, un, sequencia) "
                            "values (4, 'CONTAR', 2, 1, 7, 'UN', 2)"));
    const auto r = TProcessosProducao::CalcularRecursos(Sessao->Contexto(), 1, 10);
    ASSERT_EQ(r.size(), 1);
    // (30 + 90) × 10 + 30 × 2 × 10.
    EXPECT_DOUBLE_EQ(r[0].Minutos, 1800);
    EXPECT_EQ(TProcessosProducao::DescricaoTipoRecurso(r[0].Tipo), QStringLiteral("MAO DE OBRA"));
}

// From Friday 17/04/2026, 3 working days skip the weekend and Tiradentes
// (21/04): Friday, Monday, Wednesday.
TEST_F(TCadastrosProducaoTest, PlannedEndSkipsWeekendsAndHolidays) {
    Executar(QStringLiteral("insert into feriados (id, acodempresa, adescricao, data, peso_dia) values (1, '1', "
                            "'TIRADENTES', '2026-04-21', 0)"));
    TFeriados::LiberarCache();
    struct {
        TDateTime Inicio;
        int Dias;
        QDate Fim;
    } casos[] = {{D(2026, 4, 17), 3, QDate(2026, 4, 22)},
                 {D(2026, 4, 17), 1, QDate(2026, 4, 17)},
                 {D(2026, 4, 18), 1, QDate(2026, 4, 20)},
                 {D(2026, 4, 20), 2, QDate(2026, 4, 22)}};
    for (const auto& c : casos) EXPECT_EQ(Q(TDiasUteis::DataFimPrevista(c.Inicio, c.Dias)), c.Fim) << c.Dias;
}

TEST_F(TCadastrosProducaoTest, WorkingDaysOfTheMonth) {
    TDiasUteis::GerarMeses(Sessao->Contexto(), 2024);
    TDiasUteis::GerarMeses(Sessao->Contexto(), 2024);
    EXPECT_EQ(TDiasUteis::ObterDiasUteis(2024, 2, Sessao->Contexto()), 0);
    TDiasUteis::GravarDiasUteis(Sessao->Contexto(), 2024, 2, 29);
    EXPECT_EQ(TDiasUteis::ObterDiasUteis(2024, 2, Sessao->Contexto()), 29);
    for (auto [ano, mes, dias] : {std::tuple{2025, 2, 29}, {2024, 4, 31}, {2024, 1, -1}})
        EXPECT_EQ(Erro<uAppCore::EValidationError>([ano = ano, mes = mes, dias = dias] { TDiasUteis::ValidarDiasMes(ano, mes, dias); }),
                  QStringLiteral("Quantidade de dias não permitida para este mês"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { TDiasUteis::ObterDiasUteis(2030, 1, Sessao->Contexto()); }),
              QStringLiteral("Ano e Mes não foram encontrados"));
}

// New situations take the highest id plus one and only the five pairs; a
// situation used by an order keeps its row.
TEST_F(TCadastrosProducaoTest, SituationsHoldOnlyTheFivePairs) {
    TSituacaoOP s{0, QStringLiteral("parada para almoço"), QStringLiteral("AB"), QStringLiteral("PA")};
    EXPECT_EQ(TOrdemProducaoSituacoes::Gravar(Sessao->Contexto(), s), 6);
    EXPECT_EQ(s.Descricao, QStringLiteral("PARADA PARA ALMOÇO"));
    struct {
        const char *Descricao, *Status, *Fase, *Mensagem;
    } recusas[] = {{"", "AB", "EP", "Descrição inválida"},
                   {"X", "AB", "FI", "Fase da OP inválida para o status escolhido"},
                   {"X", "ZZ", "PP", "Status da OP inválido"}};
    for (const auto& r : recusas) {
        TSituacaoOP n{0, QString::fromUtf8(r.Descricao), QLatin1String(r.Status), QLatin1String(r.Fase)};
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { TOrdemProducaoSituacoes::Gravar(Sessao->Contexto(), n); }),
                  QString::fromUtf8(r.Mensagem));
    }
    Lancar(10);
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { TOrdemProducaoSituacoes::Excluir(Sessao->Contexto(), 1); }),
              QStringLiteral("Não será possível exluir, pois essa situação está vinculado em alguma ordem de produção"));
    TOrdemProducaoSituacoes::Excluir(Sessao->Contexto(), 6);
    TSituacaoOP lida;
    EXPECT_FALSE(TOrdemProducaoSituacoes::Carregar(Sessao->Contexto(), 6, lida));
}

TEST_F(TCadastrosProducaoTest, CodeBooks) {
    EXPECT_EQ(TOrdemProducao::DescricaoStatus(QStringLiteral(" ab "), true), QStringLiteral("ABERTA"));
    EXPECT_EQ(TOrdemProducao::DescricaoFase(QStringLiteral("EP"), false), QStringLiteral("Produção"));
    EXPECT_EQ(TOrdemProducao::DescricaoFase(QStringLiteral("XX"), true), QString());
}

}  // namespace tst_dmProducaoCadastros_impl
