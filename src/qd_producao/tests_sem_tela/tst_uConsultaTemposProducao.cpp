// The production time query: the line's total time in three units, each
// process's mean time, and the processes that have none.
#include "BancoProducao.h"

#include <uConsultaTemposProducao.h>

#include <gtest/gtest.h>

namespace tst_uConsultaTemposProducao_impl {

class TConsultaTemposTest : public TBancoProducao {
protected:
    TConsultaTemposTest() {
        // Line 1's only process: stages of 30 and 90 minutes a unit.
        Etapa(2, 1, 1, 90);
        Executar(QStringLiteral("update pcp_recursos set tempo_preparacao = 30, tempo_finalizacao = 15 where id = 1"));
    }
    void Etapa(int Id, int Processo, int Recurso, double Minutos) {
        Executar(QStringLiteral("insert into pcp_etapas (id, descricao, processo_id, recurso_id, qtde, un, sequencia) "
                                "values (:i, :d, :p, :r, :q, 'MIN', :i)"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("d"), QStringLiteral("ETAPA %1").arg(Id)},
                  {QStringLiteral("p"), Processo}, {QStringLiteral("r"), Recurso}, {QStringLiteral("q"), Minutos}});
    }
    void Processo(int Id, const QString& Descricao) {
        Executar(QStringLiteral("insert into pcp_processos (id, descricao, linha_id, qtde_producao, sequencia) values "
                                "(:i, :d, 1, 1, :i)"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("d"), Descricao}});
    }
    TTemposProducao Consulta(int Qtde) {
        return TConsultaTemposProducao::Consultar(Sessao->Contexto(), QStringLiteral("1000"), Qtde, 1);
    }
};

TEST_F(TConsultaTemposTest, TwoStagesOfThirtyAndNinetyMinutesForTwoUnits) {
    const TTemposProducao t = Consulta(2);
    EXPECT_DOUBLE_EQ(t.Horas, 2);
    EXPECT_DOUBLE_EQ(t.Minutos, 120);
    EXPECT_DOUBLE_EQ(t.Segundos, 7200);
    ASSERT_EQ(t.Medias.size(), 1);
    EXPECT_DOUBLE_EQ(t.Medias[0].Media, 120);
    EXPECT_EQ(t.QtdeProcessos, 3);
    // 240 minutes of a 30,00 the hour fitter.
    EXPECT_EQ(t.CustoProcessos, Currency(120));
    const QStringList r = t.Resumo();
    EXPECT_EQ(r.value(5), QStringLiteral("Em hora: 2,00 hor"));
    EXPECT_EQ(r.value(6), QStringLiteral("Em min.: 120,00 min"));
    EXPECT_EQ(r.value(7), QStringLiteral("Em seg.: 7200,00 seg"));
    EXPECT_EQ(r.value(9), QStringLiteral("Turno médio da linha: 8,00 hor"));
    EXPECT_EQ(r.value(13), QStringLiteral("Tempo Médio de Preparação   : 0,50 hor"));
    EXPECT_EQ(r.value(14), QStringLiteral("Tempo Médio de Finalização  : 0,25 hor"));
    EXPECT_EQ(r.value(17), QStringLiteral("MONTAGEM : 120,00 MIN"));
    EXPECT_EQ(r.size(), 18);
}

TEST_F(TConsultaTemposTest, WhatHasNoTimeOrNoResourceGivesNoProcessLine) {
    // A process on a resource that no longer exists counts in the line's
    // total only; one whose stage takes no time counts nowhere.
    Processo(2, QStringLiteral("SECAGEM"));
    Etapa(3, 2, 99, 60);
    Processo(3, QStringLiteral("CONFERENCIA"));
    Etapa(4, 3, 1, 0);
    const TTemposProducao t = Consulta(2);
    EXPECT_DOUBLE_EQ(t.Minutos, 240);
    ASSERT_EQ(t.Medias.size(), 1);
    EXPECT_EQ(t.Medias[0].Descricao, QStringLiteral("MONTAGEM"));
    EXPECT_EQ(t.Processos.size(), 3);
    EXPECT_TRUE(t.Processos[1].Etapas.isEmpty());
}

}  // namespace tst_uConsultaTemposProducao_impl
