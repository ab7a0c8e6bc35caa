// The statements of the ledger summaries laid out on the statement frame
// from hand-made rows: the day groups and their totals, the cash book's
// totals and red balances, the listing's optional balance, the charts' series.
#include <repResumosFinanceiros.h>

#include <DateUtils.h>
#include <TeEngine.h>

#include <gtest/gtest.h>

namespace tst_repResumosFinanceiros_impl {

TDateTime Dia(int D) { return EncodeDate(2026, 3, Word(D)); }

// Each band printed as "name: text|text|…", with the colour of a text when
// it is not black.
QStringList Bandas(TQuickRep& R) {
    QStringList bandas;
    for (const TQRPreparedPage& p : R.Prepare().Pages)
        for (const TQRBandInstance& b : p.Bands) {
            if (b.BandType == rbPageHeader || b.BandType == rbPageFooter) continue;
            QStringList textos;
            for (const TQRPrimitive& i : b.Items)
                if (i.Kind == TQRPrimitiveKind::Text)
                    textos << i.Text + (i.Color == QColor(Qt::red) ? QStringLiteral("(red)") : QString());
            bandas << b.Name + QStringLiteral(": ") + textos.join(u'|');
        }
    return bandas;
}

TLinhaResumoDiario Resumo(int D, const char* Conta, double Entradas, double Saidas) {
    TLinhaResumoDiario l;
    l.DataMov = Dia(D);
    l.CodConta = QString::fromLatin1(Conta);
    l.NomeConta = QStringLiteral("CONTA ") + l.CodConta;
    l.VrTotalEntradas = Currency(Entradas);
    l.VrTotalSaidas = Currency(Saidas);
    l.VrTotal = l.VrTotalEntradas - l.VrTotalSaidas;
    return l;
}

}  // namespace tst_repResumosFinanceiros_impl

using namespace tst_repResumosFinanceiros_impl;

// Rows by account: the day header again whenever the day changes from one
// row to the next, and each group's totals are its own rows', red below zero.
TEST(TqrResumoFinanceiroDiario, ADayHeaderAtEveryChangeWithItsTotals) {
    TqrResumoFinanceiroDiario r;
    r.DefinirLinhas({Resumo(2, "1.1", 1000, 300), Resumo(5, "1.1", 40, 200), Resumo(5, "3.1", 200, 40),
                     Resumo(2, "4.1", 1000, 0)});
    EXPECT_EQ(Bandas(r).join(u'\n'),
              QStringLiteral("qrgDataMov: 02/03/2026|Conta|Descrição|Entradas|Saidas|Total\n"
                             "qrbDetalhe: 1.1|CONTA 1.1|1.000,00|300,00|700,00\n"
                             "qrbTotaisDia: Totais:|1.000,00|300,00|700,00\n"
                             "qrgDataMov: 05/03/2026|Conta|Descrição|Entradas|Saidas|Total\n"
                             "qrbDetalhe: 1.1|CONTA 1.1|40,00|200,00|-160,00\n"
                             "qrbDetalhe: 3.1|CONTA 3.1|200,00|40,00|160,00\n"
                             "qrbTotaisDia: Totais:|240,00|240,00|0,00\n"
                             "qrgDataMov: 02/03/2026|Conta|Descrição|Entradas|Saidas|Total\n"
                             "qrbDetalhe: 4.1|CONTA 4.1|1.000,00|0,00|1.000,00\n"
                             "qrbTotaisDia: Totais:|1.000,00|0,00|1.000,00"));
    TqrResumoFinanceiroDiario negativo;
    negativo.DefinirLinhas({Resumo(2, "1.1", 0, 50)});
    EXPECT_TRUE(Bandas(negativo).contains(QStringLiteral("qrbTotaisDia: Totais:|0,00|50,00|-50,00(red)")));
}

// The opening balance, the running balance red once below zero, and the
// totals: entries, exits and the last balance.
TEST(TqrLivroCaixa, OpeningRunningBalanceAndTotals) {
    std::vector<TLinhaLivroCaixa> linhas;
    Currency saldo(100);
    for (const auto& [d, entrada, saida] : {std::tuple{2, 0.0, 150.0}, {3, 80.0, 0.0}}) {
        TLinhaLivroCaixa l;
        l.DtOcorrencia = Dia(d);
        l.CodigoContra = QStringLiteral("3.1.01");
        l.NomeContra = QStringLiteral("ALUGUEL");
        l.Descricao = QStringLiteral("LANCAMENTO %1").arg(d);
        l.ValorEntrada = Currency(entrada);
        l.ValorSaida = Currency(saida);
        saldo += l.ValorEntrada - l.ValorSaida;
        l.ValorTotal = saldo;
        l.Saldo = Currency(100);
        linhas.push_back(l);
    }
    TqrLivroCaixa r;
    r.DefinirLinhas(linhas);
    EXPECT_EQ(Bandas(r).join(u'\n'),
              QStringLiteral("qrbSaldoAnterior: Saldo Anterior:|100,00\n"
                             "qrbTitulosColunas: Data|Conta|Nome Conta|Observação|Entradas|Saídas|Saldo Atual\n"
                             "qrbDetalhe: 02/03/2026|3.1.01|ALUGUEL|LANCAMENTO 2|0,00|150,00|-50,00(red)\n"
                             "qrbDetalhe: 03/03/2026|3.1.01|ALUGUEL|LANCAMENTO 3|80,00|0,00|30,00\n"
                             "qrbTotais: Total:|80,00|150,00|30,00"));
}

// A refund is a negative value, red, and lowers the total.
TEST(TqrResumoContasRaiz, NegativeValuesAndTheTotal) {
    std::vector<TLancamentoConta> linhas(2);
    linhas[0].DtOcorrencia = Dia(2);
    linhas[0].Descricao = QStringLiteral("ALUGUEL");
    linhas[0].Codigo = QStringLiteral("3.1.01");
    linhas[0].Nome = QStringLiteral("ALUGUEL");
    linhas[0].Valor = Currency(300);
    linhas[1] = linhas[0];
    linhas[1].Descricao = QStringLiteral("ESTORNO");
    linhas[1].Valor = Currency(-40);
    TqrResumoContasRaiz r;
    r.DefinirLinhas(linhas);
    EXPECT_EQ(Bandas(r).join(u'\n'), QStringLiteral("qrbTitulosColunas: Data|Histórico|Conta|Valor\n"
                                                      "qrbDetalhe: 02/03/2026|ALUGUEL|3.1.01 ALUGUEL|300,00\n"
                                                      "qrbDetalhe: 02/03/2026|ESTORNO|3.1.01 ALUGUEL|-40,00(red)\n"
                                                      "qrbTotais: Total:|260,00"));
}

// The balance column and its heading only when asked for.
TEST(TqrPlanoContas, BalanceColumnOnlyWhenAsked) {
    const std::vector<TLinhaPlanoContas> linhas = {{QStringLiteral("3"), QStringLiteral("DESPESAS"), Currency(1234.5),
                                                    QStringLiteral("D"), QStringLiteral("S")}};
    const struct {
        bool Saldo;
        const char* Esperado;
    } casos[] = {
        {true, "qrbTitulosColunas: Código|Descrição|Natureza|Classif.|Saldo Atual\n"
               "qrbDetalhe: 3|DESPESAS|D|S|1.234,50"},
        {false, "qrbTitulosColunas: Código|Descrição|Natureza|Classif.\nqrbDetalhe: 3|DESPESAS|D|S"},
    };
    for (const auto& c : casos) {
        TqrPlanoContas r(c.Saldo);
        r.DefinirLinhas(linhas);
        EXPECT_EQ(Bandas(r).join(u'\n'), QString::fromUtf8(c.Esperado));
    }
}

// The months' bars in their colours over the month labels; the break-even's
// three lines over the days.
TEST(TqrGraficos, SeriesFollowTheRows) {
    TqrGraficoReceitasDespesas barras;
    barras.DefinirMeses({{QStringLiteral("fev/2026"), 0, 0, Currency(500), Currency(80)},
                         {QStringLiteral("mar/2026"), 0, 0, Currency(1000), Currency(510)}});
    const TChartDescription& g = barras.Grafico();
    ASSERT_EQ(g.Series.size(), 2u);
    EXPECT_EQ(g.Series[0].Title, QStringLiteral("Receitas"));
    EXPECT_EQ(g.Series[0].Color, QColor(0, 128, 0));
    EXPECT_EQ(g.Series[1].Title, QStringLiteral("Despesas"));
    EXPECT_EQ(g.Series[1].Color, QColor(Qt::red));
    EXPECT_EQ(g.Categories(), QStringList({QStringLiteral("fev/2026"), QStringLiteral("mar/2026")}));
    EXPECT_DOUBLE_EQ(g.Series[1].Points[1].Value, 510);
    EXPECT_EQ(g.LegendAlignment, Qt::AlignBottom);
    EXPECT_TRUE(Bandas(barras).contains(QStringLiteral("qrbDetalhe: mar/2026|1.000,00|510,00")));

    TqrGraficoPontoEquilibrio linhas;
    linhas.DefinirDias({{Dia(1), 10, 36, 75}, {Dia(2), 27, 36, 75}});
    const TChartDescription& p = linhas.Grafico();
    ASSERT_EQ(p.Series.size(), 3u);
    const struct {
        const char* Titulo;
        QColor Cor;
        double Segundo;
    } series[] = {{"Despesa Fixa", Qt::red, 36}, {"Faturamento", QColor(0, 128, 0), 27}, {"Ponto de Equilibrio", Qt::blue, 75}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.Series[i].Title, QString::fromLatin1(series[i].Titulo));
        EXPECT_EQ(p.Series[i].Color, series[i].Cor);
        EXPECT_EQ(p.Series[i].Kind, skLine);
        EXPECT_TRUE(p.Series[i].PointsVisible);
        EXPECT_DOUBLE_EQ(p.Series[i].Points[1].Value, series[i].Segundo);
    }
    EXPECT_EQ(p.Categories().size(), 2);
}
