// The production capacity query: the fixture's line takes 30 minutes a unit
// on a fitter whose 7-hour shift loses 30 minutes to set-up and 30 to
// finishing (6 useful hours); the four definitions against a hand count.
#include "BancoProducao.h"

#include <uConsultaCapacidadesProducao.h>
#include <uAppCoreExcecoes.h>

#include <gtest/gtest.h>

#include <array>

namespace tst_uConsultaCapacidadesProducao_impl {

const QDate Mes(2026, 3, 10);

class TConsultaCapacidadesTest : public TBancoProducao {
protected:
    TConsultaCapacidadesTest() {
        Executar(QStringLiteral("update pcp_recursos set tempo_turno = 7, un_turno = 'HOR', tempo_preparacao = 30, "
                                "tempo_finalizacao = 30 where id = 1"));
    }
    void DiasUteis(int Dias) {
        Executar(QStringLiteral("update or insert into tab_ano_mes (ano, mes, dias_uteis_mes) values (2026, 3, :d) "
                                "matching (ano, mes)"),
                 {{QStringLiteral("d"), Dias}});
    }
    TCapacidadesProducao Consulta(int Linha = 1) {
        return TConsultaCapacidadesProducao::Consultar(Sessao->Contexto(), Linha, QStringLiteral("PRODUTO 1000"),
                                                       QStringLiteral("LINHA MONTAGEM"), Mes);
    }
};

void Igual(const TCapacidadePeriodos& C, std::array<double, 4> Esperado, const char* Qual) {
    EXPECT_NEAR(C.Hora, Esperado[0], 1e-9) << Qual;
    EXPECT_NEAR(C.Dia, Esperado[1], 1e-9) << Qual;
    EXPECT_NEAR(C.Mes, Esperado[2], 1e-9) << Qual;
    EXPECT_NEAR(C.MesUtil, Esperado[3], 1e-9) << Qual;
}

TEST_F(TConsultaCapacidadesTest, HalfAnHourAUnitOverTheFourDefinitions) {
    struct {
        int Dias;
        std::array<double, 4> Efetiva, Disponivel, Instalada, Ociosa;
    } casos[] = {
        {22, {2, 12, 360, 264}, {2, 16, 480, 352}, {2, 48, 1440, 1056}, {0, 36, 1080, 792}},
        // A month without working days makes nothing in it, whatever the definition.
        {0, {2, 12, 360, 0}, {2, 16, 480, 0}, {2, 48, 1440, 0}, {0, 36, 1080, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Dias);
        DiasUteis(c.Dias);
        const TCapacidadesProducao r = Consulta();
        EXPECT_EQ(r.DiasUteis, c.Dias);
        Igual(r.Efetiva, c.Efetiva, "efetiva");
        Igual(r.Disponivel, c.Disponivel, "disponivel");
        Igual(r.Instalada, c.Instalada, "instalada");
        Igual(r.Ociosa(), c.Ociosa, "ociosa");
        const QList<TBarraCapacidade> barras = r.Barras();
        ASSERT_EQ(barras.size(), 4);
        EXPECT_EQ(barras[0].Rotulo, QStringLiteral("Efetiva"));
        EXPECT_DOUBLE_EQ(barras[0].Valor, c.Efetiva[3]);
        EXPECT_EQ(barras[3].Rotulo, QStringLiteral("Ociosa"));
        EXPECT_DOUBLE_EQ(barras[3].Valor, c.Ociosa[3]);
    }
}

TEST_F(TConsultaCapacidadesTest, SummaryInItsOrder) {
    DiasUteis(22);
    const QStringList r = Consulta().Resumo();
    ASSERT_EQ(r.size(), 28);
    EXPECT_EQ(r[0], QStringLiteral("Produto: PRODUTO 1000"));
    EXPECT_EQ(r[1], QStringLiteral("Linha de Produção : LINHA MONTAGEM"));
    EXPECT_EQ(r[5], QStringLiteral("2,00 UN/hor"));
    EXPECT_EQ(r[6], QStringLiteral("12,00 UN/dia"));
    EXPECT_EQ(r[7], QStringLiteral("360,00 UN/mes (30 dias)"));
    EXPECT_EQ(r[8], QStringLiteral("264,00 UN/mes útil (22 dias)"));
    EXPECT_TRUE(r[10].startsWith(QStringLiteral("Capacidade DISPONÍVEL")));
    EXPECT_EQ(r[12], QStringLiteral("16,00 UN/dia"));
    EXPECT_EQ(r[19], QStringLiteral("1440,00 UN/mes (30 dias)"));
    EXPECT_TRUE(r[22].startsWith(QStringLiteral("Capacidade OCIOSA")));
    EXPECT_EQ(r[23], QStringLiteral("0,00 UN/hor"));
    EXPECT_EQ(r[26], QStringLiteral("792,00 UN/mes útil (22) dias"));
    for (int i : {2, 9, 15, 21, 27}) EXPECT_EQ(r[i], r[2]) << i;
}

TEST_F(TConsultaCapacidadesTest, MissingMonthEndsTheQuery) {
    try {
        Consulta();
        FAIL() << "a month never generated was accepted";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ano e Mes não foram encontrados"));
    }
}

TEST_F(TConsultaCapacidadesTest, LineWithoutStageTimeHasNoCapacity) {
    DiasUteis(22);
    Executar(QStringLiteral("update pcp_etapas set qtde = 0"));
    const TCapacidadesProducao r = Consulta();
    EXPECT_FALSE(r.TemTempo);
    Igual(r.Instalada, {0, 0, 0, 0}, "instalada");
    Igual(r.Ociosa(), {0, 0, 0, 0}, "ociosa");
}

}  // namespace tst_uConsultaCapacidadesProducao_impl
