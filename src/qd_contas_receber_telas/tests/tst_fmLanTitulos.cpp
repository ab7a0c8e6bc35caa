/*
 * Checks the static helpers of TfrmLanTitulos that number and date the instalments of a series,
 * calling them with no form created.
 */
#include <SysUtils.h>
#include <fmLanTitulos.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

// The due dates of a series: months keep the day or fall back to the
// month's last day; fortnights alternate between the first day and the day
// 15 days later; "Outro" adds the interval.
TEST(TfrmLanTitulos, VencimentoParcelaFollowsTheFrequency) {
    // In a fortnightly series the partner day is counted on a 30-day month: day 20 pairs with day
    // 5 (20 + 15 - 30), so the second date is 05/02/2025, where 15 calendar days would give 04/02.
    const struct {
        int Frequencia;
        TDateTime D1;
        int Dias;
        QStringList Esperadas;
    } casos[] = {
        {fpMensal, EncodeDate(2024, 1, 31), 0, {"31/01/2024", "29/02/2024", "31/03/2024"}},
        {fpMensal, EncodeDate(2023, 1, 31), 0, {"31/01/2023", "28/02/2023", "31/03/2023"}},
        {fpQuinzenal, EncodeDate(2025, 1, 20), 0, {"20/01/2025", "05/02/2025", "20/02/2025", "05/03/2025"}},
        {fpQuinzenal, EncodeDate(2025, 1, 10), 0, {"10/01/2025", "25/01/2025", "10/02/2025", "25/02/2025"}},
        {fpOutro, EncodeDate(2025, 3, 1), 10, {"01/03/2025", "11/03/2025", "21/03/2025"}},
    };
    for (const auto& c : casos) {
        // Names the failing case by its expected dates, since all cases share one assertion.
        SCOPED_TRACE(c.Esperadas.join(u' ').toStdString());
        QStringList datas;
        for (int p = 0; p < c.Esperadas.size(); ++p)
            datas << FormatDateTime(QStringLiteral("dd/mm/yyyy"),
                                    TfrmLanTitulos::VencimentoParcela(c.Frequencia, c.D1, p, c.Dias));
        EXPECT_EQ(datas, c.Esperadas);
    }
}

// The index starts at zero: 25 is the last letter, and 26 throws with letters but gives 27 with
// numbers.
TEST(TfrmLanTitulos, SufixoParcelaRunsLettersOrNumbersAndStopsAfterZ) {
    EXPECT_EQ(TfrmLanTitulos::SufixoParcela(0, false), QStringLiteral("A"));
    EXPECT_EQ(TfrmLanTitulos::SufixoParcela(2, false), QStringLiteral("C"));
    EXPECT_EQ(TfrmLanTitulos::SufixoParcela(25, false), QStringLiteral("Z"));
    EXPECT_EQ(TfrmLanTitulos::SufixoParcela(2, true), QStringLiteral("3"));
    EXPECT_EQ(TfrmLanTitulos::SufixoParcela(26, true), QStringLiteral("27"));
    EXPECT_THROW(TfrmLanTitulos::SufixoParcela(26, false), uAppCore::EValidationError);
}

// Index 0 is already the cheque after the given one. The width is a minimum, so 99 grows to 100.
TEST(TfrmLanTitulos, ChequeParcelaKeepsTheLeadingZeros) {
    EXPECT_EQ(TfrmLanTitulos::ChequeParcela(QStringLiteral("000123"), 0), QStringLiteral("000124"));
    EXPECT_EQ(TfrmLanTitulos::ChequeParcela(QStringLiteral("000123"), 1), QStringLiteral("000125"));
    EXPECT_EQ(TfrmLanTitulos::ChequeParcela(QStringLiteral("99"), 0), QStringLiteral("100"));
}
