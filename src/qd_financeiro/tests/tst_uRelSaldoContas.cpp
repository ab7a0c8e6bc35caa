// The balance report's pages: 55 rows to a page, a page range that writes
// only its pages, and totals that count every row.
#include "BancoContasFinanceiro.h"

#include <Cp1252.h>
#include <uRelSaldoContas.h>

#include <gtest/gtest.h>

namespace tst_uRelSaldoContas_impl {

class TRelSaldoContasTest : public TBancoContasFinanceiro {
protected:
    // "CONTA 01" … debit accounts of balance i, sorted before "ESTOQUES".
    void Contas(int Quantidade) {
        for (int i = 1; i <= Quantidade; ++i)
            NovaConta({.Nome = QStringLiteral("CONTA %1").arg(i, 2, 10, QLatin1Char('0')), .Saldo = double(i)});
    }
    static QStringList Linhas(const QByteArray& Relatorio) {
        return Cp1252::Decode(Relatorio).split(QStringLiteral("\r\n"));
    }
};

}  // namespace tst_uRelSaldoContas_impl

using namespace tst_uRelSaldoContas_impl;

// 56 rows make two pages: 55 on the first (lines 9 to 63), one on the second.
TEST_F(TRelSaldoContasTest, FiftyFiveRowsToAPage) {
    Contas(55);
    const QStringList linhas = Linhas(TRelSaldoContas::Gerar(1, 9999, false));
    ASSERT_GE(linhas.size(), 74);
    EXPECT_TRUE(linhas[62].startsWith(QStringLiteral("CONTA 55 "))) << linhas[62].toStdString();
    EXPECT_EQ(linhas[63], linhas[0]);
    EXPECT_TRUE(linhas[67].endsWith(QStringLiteral("PAG: 0002 |"))) << linhas[67].toStdString();
    EXPECT_TRUE(linhas[71].startsWith(QStringLiteral("ESTOQUES "))) << linhas[71].toStdString();
    // Σ i for i = 1 … 55 as credits, no debit.
    EXPECT_EQ(linhas[73].simplified(), QStringLiteral("TOTAL GERAL: 000056 ITENS 1.540,00 0,00"));
}

// Page 2 alone: its header and row, and totals of all 56 rows; page 1 alone
// has no totals, since the last page lies outside.
TEST_F(TRelSaldoContasTest, PageRangeWritesItsPagesAndTotalsEveryRow) {
    Contas(55);
    const QStringList segunda = Linhas(TRelSaldoContas::Gerar(2, 2, false));
    EXPECT_TRUE(segunda[4].endsWith(QStringLiteral("PAG: 0002 |"))) << segunda[4].toStdString();
    EXPECT_TRUE(segunda[8].startsWith(QStringLiteral("ESTOQUES ")));
    EXPECT_EQ(segunda[10].simplified(), QStringLiteral("TOTAL GERAL: 000056 ITENS 1.540,00 0,00"));
    const QByteArray primeira = TRelSaldoContas::Gerar(1, 1, true);
    EXPECT_FALSE(Cp1252::Decode(primeira).contains(QStringLiteral("TOTAL GERAL")));
    EXPECT_TRUE(primeira.endsWith(QByteArray("\x1b\x0c"))) << "a printed page ends with a form feed";
}
