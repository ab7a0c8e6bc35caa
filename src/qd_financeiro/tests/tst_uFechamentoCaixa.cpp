// The register closing's texts: the synthetic closing from a session
// summary, the period's general summary with its cash reconciliation, and
// the order number column.
#include <uFechamentoCaixa.h>

#include <QJsonArray>

#include <gtest/gtest.h>

namespace tst_uFechamentoCaixa_impl {

QJsonObject Meio(const char* Codigo, const char* Descricao, double Valor) {
    return {{QStringLiteral("codigo"), QLatin1String(Codigo)},
            {QStringLiteral("descricao"), QLatin1String(Descricao)},
            {QStringLiteral("valor"), Valor}};
}

QJsonObject Resumo(const char* Status, const QJsonArray& Meios, double Informado) {
    return {{QStringLiteral("caixa"),
             QJsonObject{{QStringLiteral("numero"), 3},
                         {QStringLiteral("sessao"), 412},
                         {QStringLiteral("dt_mov"), QStringLiteral("2026-12-10T00:00:00.000-03:00")},
                         {QStringLiteral("dh_fechamento"), QStringLiteral("2026-12-10T19:05:33.000-03:00")},
                         {QStringLiteral("status"), QLatin1String(Status)},
                         {QStringLiteral("operador"),
                          QJsonObject{{QStringLiteral("codigo"), 7}, {QStringLiteral("nome"), QStringLiteral("MARIA")}}}}},
            {QStringLiteral("contadores"),
             QJsonObject{{QStringLiteral("nfce"),
                          QJsonObject{{QStringLiteral("ini"), 1001}, {QStringLiteral("fin"), 1012},
                                      {QStringLiteral("qtd_total"), 12}}}}},
            {QStringLiteral("totalizadores"),
             QJsonObject{{QStringLiteral("vr_venda_bruta"), 1234.5}, {QStringLiteral("vr_fechamento"), Informado}}},
            {QStringLiteral("meios_pagamentos"), Meios}};
}

// The line that starts with Inicio, or "" when none does.
QString Linha(const QStringList& Linhas, const QString& Inicio) {
    for (const QString& l : Linhas)
        if (l.startsWith(Inicio)) return l;
    return {};
}

}  // namespace tst_uFechamentoCaixa_impl

using namespace tst_uFechamentoCaixa_impl;

// Only the cash form "00" enters the difference; every form enters the
// total; an open session has no closing time, counted cash or difference;
// without forms the asterisk line stands alone and the difference is the
// counted cash.
TEST(FechamentoCaixaSintetico, DifferenceCountsOnlyTheCashForm) {
    const struct {
        const char* Status;
        QJsonArray Meios;
        const char* Total;       // "" when no Total line
        const char* Diferenca;   // "" when no difference line
    } casos[] = {
        {"F", {Meio("00", "DINHEIRO", 300.10), Meio("04", "CARTAO", 99.9), Meio("00", "DINHEIRO", 0.4)}, "400,40",
         "-0,50"},
        {"A", {Meio("00", "DINHEIRO", 300.10)}, "300,10", ""},
        {"F", {}, "", "300,00"},
    };
    for (const auto& c : casos) {
        const QStringList l = TFechamentoCaixa::LinhasSintetico(Resumo(c.Status, c.Meios, 300.0));
        SCOPED_TRACE(l.join(u'\n').toStdString());
        EXPECT_EQ(Linha(l, QStringLiteral("Total")).split(u' ', Qt::SkipEmptyParts).value(1), QLatin1String(c.Total));
        EXPECT_EQ(Linha(l, QStringLiteral("Diferenca:")).split(u' ', Qt::SkipEmptyParts).value(1),
                  QLatin1String(c.Diferenca));
        const bool fechado = *c.Status == 'F';
        EXPECT_EQ(Linha(l, QStringLiteral("Data/Hora Fechamento : ")),
                  fechado ? QStringLiteral("Data/Hora Fechamento : 10/12/2026 19:05:33") : QString());
        EXPECT_EQ(Linha(l, QStringLiteral("Vr Dinh. Informado:")).isEmpty(), !fechado);
        EXPECT_EQ(Linha(l, QStringLiteral("**-")).isEmpty(), !c.Meios.isEmpty());
    }
}

// The header lines and the counters' widths as the closing prints them.
TEST(FechamentoCaixaSintetico, HeaderAndCountersKeepTheirWidths) {
    const QStringList l = TFechamentoCaixa::LinhasSintetico(Resumo("F", {}, 0));
    EXPECT_EQ(l.mid(0, 6), (QStringList{QStringLiteral("Data Movimento       : 10/12/2026"),
                                        QStringLiteral("Data/Hora Fechamento : 10/12/2026 19:05:33"),
                                        QStringLiteral("PDV                  : 003"),
                                        QString::fromUtf8("Sessão               : 000412"),
                                        QStringLiteral("Status               : Fechado"),
                                        QStringLiteral("Operador(a)          : 007-MARIA")}));
    const qsizetype nfce = l.indexOf(QStringLiteral("<h>CONTADORES - NFCe"));
    ASSERT_GE(nfce, 0);
    EXPECT_EQ(l[nfce + 1], QStringLiteral("Inicial:            ") + QString(22, u' ') + QStringLiteral("000001001"));
    EXPECT_EQ(l[nfce + 3], QStringLiteral("Qtde Total:         ") + QString(27, u' ') + QStringLiteral("0012"));
    EXPECT_EQ(Linha(l, QStringLiteral("Venda Bruta Diaria:")),
              QStringLiteral("Venda Bruta Diaria: ") + QString(23, u' ') + QStringLiteral("1.234,50"));
    EXPECT_EQ(l.count(QString(55, u'-')), 2);
}

// Cash held 500 against sales 100, orders 50, receipts 30, supplies 200,
// cash advances 40, withdrawals 60, cash expenses 25 and cash refunds 15:
// 500 - (100 + 50 + 30 + 200 + 40 - 60 - 15 - 25) = 180. Advances, expenses
// and refunds in other forms stay out of it; supplies and withdrawals of any
// form count.
TEST(FechamentoCaixaPeriodo, CashRowReconcilesWithTheSections) {
    TTotaisPeriodo t;
    t.Vendas[1] = Currency(100.0);
    t.Pedidos[1] = Currency(50.0);
    t.Recebimentos[1] = Currency(30.0);
    t.Suprimentos = Currency(200.0);
    t.Sangrias = Currency(60.0);
    t.Adiantamentos = Currency(90.0);
    t.AdiantamentosDinheiro = Currency(40.0);
    t.Despesas = Currency(70.0);
    t.DespesasDinheiro = Currency(25.0);
    t.Ressarcimentos = Currency(15.0);
    t.RessarcimentosDinheiro = Currency(15.0);
    const QStringList l = TFechamentoCaixa::LinhasTotalizadores(
        t, {{QStringLiteral("04"), QStringLiteral("CARTAO"), Currency(12.5)},
            {QStringLiteral("00"), QStringLiteral("DINHEIRO"), Currency(500.0)}},
        {{QStringLiteral("00"), QStringLiteral("DINHEIRO"), Currency(40.0)},
         {QStringLiteral("04"), QStringLiteral("CARTAO"), Currency(50.0)}});
    SCOPED_TRACE(l.join(u'\n').toStdString());
    const QStringList caixa = Linha(l, QStringLiteral("00  DINHEIRO")).split(u' ', Qt::SkipEmptyParts);
    EXPECT_EQ(caixa, (QStringList{QStringLiteral("00"), QStringLiteral("DINHEIRO"), QStringLiteral("500,00"),
                                  QStringLiteral("100,00"), QStringLiteral("50,00"), QStringLiteral("30,00"),
                                  QStringLiteral("200,00"), QStringLiteral("40,00"), QStringLiteral("60,00"),
                                  QStringLiteral("25,00"), QStringLiteral("15,00"), QStringLiteral("180,00")}));
    EXPECT_TRUE(Linha(l, QString::fromUtf8("Cód ")).endsWith(QStringLiteral("(<>) Difer.")));
    EXPECT_EQ(Linha(l, QStringLiteral("04  CARTAO")), QStringLiteral("04  CARTAO                 12,50"));
    EXPECT_EQ(Linha(l, QStringLiteral("Total")).split(u' ', Qt::SkipEmptyParts).value(1), QStringLiteral("512,50"));
    EXPECT_EQ(Linha(l, QStringLiteral("      Total")).split(u' ', Qt::SkipEmptyParts).value(1), QStringLiteral("90,00"));
    EXPECT_FALSE(Linha(l, QStringLiteral("      04-CARTAO")).isEmpty());
    EXPECT_EQ(Linha(l, QStringLiteral("   Despesas")).split(u' ', Qt::SkipEmptyParts).value(1), QStringLiteral("70,00"));
}

// No cash held: no reconciliation; no advances: no advances block.
TEST(FechamentoCaixaPeriodo, WithoutCashOrAdvancesTheirLinesAreAbsent) {
    const QStringList l = TFechamentoCaixa::LinhasTotalizadores(
        TTotaisPeriodo(), {{QStringLiteral("04"), QStringLiteral("CARTAO"), Currency(12.5)}}, {});
    EXPECT_TRUE(Linha(l, QString::fromUtf8("Cód ")).isEmpty());
    EXPECT_TRUE(Linha(l, QStringLiteral("   Adiantamentos")).isEmpty());
    EXPECT_FALSE(Linha(l, QStringLiteral("   Ressarcimentos")).isEmpty());
}

TEST(FechamentoCaixa, OrderColumnKeepsTheLastTenDigits) {
    const struct {
        const char *Tipo, *Numero, *Texto;
    } casos[] = {{"DAV ", "123", "DAV0000000123"}, {"", "", "0000000000"}, {"PV", "123456789012", "PV3456789012"}};
    for (const auto& c : casos)
        EXPECT_EQ(TFechamentoCaixa::TextoPedido(QLatin1String(c.Tipo), QLatin1String(c.Numero)), QLatin1String(c.Texto));
}
