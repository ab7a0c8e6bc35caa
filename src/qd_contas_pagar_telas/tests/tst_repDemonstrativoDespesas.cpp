// The cost-centre statements of a month, a quarter and a year against the
// year before.
#include "RelatoriosDespesas.h"

#include <repDemonstrativoDespesasCentroCusto.h>

#include <uAppCoreExcecoes.h>

namespace {

class TDemonstrativoDespesasTest : public TRelatoriosDespesas {
protected:
    TDemonstrativoDespesasTest() {
        // ADMINISTRACAO GERAL: 100 in March 2025, 125 in March 2026.
        Despesa(1, 100, "2025-03-10 10:00:00", 4, 10);
        Despesa(2, 125, "2026-03-10 10:00:00", 4, 10);
        // LOJA CENTRO: only in 2026 (February and March).
        Despesa(3, 40, "2026-02-10 10:00:00", 4, 11);
        Despesa(4, 60, "2026-03-31 23:59:00", 4, 11);
        // MARKETING: March 2025 only; March 2023 only for GALPAO.
        Executar(QStringLiteral("insert into centro_custos (id, codigo, descricao, acodempresa) values (12, 5, "
                                "'MARKETING', '1')"));
        Executar(QStringLiteral("insert into centro_custos (id, codigo, descricao, acodempresa) values (13, 6, "
                                "'GALPAO', '1')"));
        Despesa(5, 80, "2025-03-05 10:00:00", 4, 12);
        Despesa(6, 70, "2023-03-05 10:00:00", 4, 13);
    }
};

// Only the chosen period's figures, the variation "-" without a previous
// figure and -100,00% without a current one; in the monthly statement a
// cost centre with that month only in other years shows zeros and "-".
TEST_F(TDemonstrativoDespesasTest, MesTrimestreEAnoComVariacao) {
    const struct {
        const char* Nome;
        std::function<void(IPeriodoPtr, const QVariant&)> Executar;
        QVariantList Parametros;
        QStringList Linhas;
        const char* Total;
        const char* Cabecalho;
    } casos[] = {
        {"Mes", &TqrDemonstrativoDespesasCentroCustoPorMes::Executar, {2026, 3},
         {"ADMINISTRACAO GERAL|25,00%|125,00|100,00", "GALPAO|-|0,00|0,00", "LOJA CENTRO|-|60,00|0,00",
          "MARKETING|-100,00%|0,00|80,00"},
         "Total:|185,00|180,00", "Mar/2026"},
        {"Trimestre", &TqrDemonstrativoDespesasCentroCustoPorTrimestre::Executar, {2026, 1},
         {"ADMINISTRACAO GERAL|25,00%|125,00|100,00", "LOJA CENTRO|-|100,00|0,00", "MARKETING|-100,00%|0,00|80,00"},
         "Total:|225,00|180,00", "1° Trim./2026"},
        {"Ano", &TqrDemonstrativoDespesasCentroCustoPorAno::Executar, {2026},
         {"ADMINISTRACAO GERAL|25,00%|125,00|100,00", "LOJA CENTRO|-|100,00|0,00", "MARKETING|-100,00%|0,00|80,00"},
         "Total:|225,00|180,00", "2025"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const TPrevisto p = Previsto(QStringLiteral("repDemonstrativoDespesas") + QLatin1String(c.Nome),
                                     [&] { c.Executar(Ano(2026), c.Parametros); });
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")), c.Linhas);
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbSummary")), QStringList{QLatin1String(c.Total)});
        EXPECT_TRUE(p.Texto.contains(QString::fromUtf8(c.Cabecalho))) << p.Texto.toStdString();
    }
}

TEST_F(TDemonstrativoDespesasTest, MesOuAnoNuloRecusado) {
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [] { TqrDemonstrativoDespesasCentroCustoPorMes::Executar(Ano(2026), QVariantList{QVariant(), QVariant()}); },
        QString::fromUtf8("Erro: O mês não foi informado")));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [] { TqrDemonstrativoDespesasCentroCustoPorAno::Executar(Ano(2026), QVariantList{QVariant()}); },
        QString::fromUtf8("Erro: O ano não foi informado")));
}

}  // namespace
