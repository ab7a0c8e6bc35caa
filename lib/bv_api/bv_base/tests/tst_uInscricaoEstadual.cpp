#include <uAppCoreValidadores.h>
#include <uInscricaoEstadual.h>

#include <QdTesting.h>

namespace tst_uInscricaoEstadual_impl {

struct CasoIE {
    const char* UF;
    const char* Inscricao;
    bool Valida;
};

// Valid numbers are the examples of each state's published rule (SINTEGRA's
// per-state pages, the state tax offices' own pages) or, where marked "ours",
// numbers built for a branch of the rule. Every check digit is worked out by
// hand beside it; "r" is the remainder of the sum. The invalid twin changes
// only the check digit, unless the row says otherwise.
const CasoIE Casos[] = {
    // AC: 0·4+1·3+0·2+0·9+4·8+8·7+2·6+3·5+0·4+0·3+1·2 = 120, r 10 -> 1;
    //     0·5+1·4+0·3+0·2+4·9+8·8+2·7+3·6+0·5+0·4+1·3+1·2 = 141, r 9 -> 2
    {"AC", "01.004.823/001-12", true},
    {"AC", "01.004.823/001-13", false},
    // AL: 2·9+4·8+0+0+0+0+0+4·2 = 58; 580 mod 11 = 8
    {"AL", "24.000.004-8", true},
    {"AL", "24.000.004-9", false},
    // ours: the third digit no longer has to be a company kind (0, 3, 5, 7, 8):
    //     2·9+4·8+1·7+4·2 = 65; 650 mod 11 = 1
    {"AL", "241000041", true},
    //     2·9+4·8+2·7+4·2 = 72; 720 mod 11 = 5
    {"AL", "242000045", true},
    {"AL", "242000046", false},
    // ours: 2·9+5·8+4·2 = 66; 660 mod 11 = 0, right digit, but Alagoas is still 24
    {"AL", "250000040", false},
    // AP, first range (p 5): 5+0·9+3·8+0·7+1·6+2·5+3·4+4·3+5·2 = 79, r 2 -> 9
    {"AP", "03.012.345-9", true},
    {"AP", "03.012.345-8", false},
    // ours, second range (p 9, d 1): 9+3·8+1·6+8·5+3·3 = 88, r 0 -> 11 -> d = 1
    {"AP", "030180301", true},
    {"AP", "030180300", false},
    // ours, third range (p 0): 3·8+2·6 = 36, r 3 -> 8
    {"AP", "030200008", true},
    // AM: 4·8+1·7+1·6+7·5+1·4+6·3+1·2 = 104, r 5 -> 6
    {"AM", "04.117.161-6", true},
    {"AM", "04.117.161-7", false},
    // BA, 8 digits, first digit 1 -> modulo 10:
    //     second DV 1·7+2·6+3·5+4·4+5·3+6·2 = 77 -> 10-7 = 3;
    //     first DV 1·8+2·7+3·6+4·5+5·4+6·3+3·2 = 104 -> 10-4 = 6
    {"BA", "123456-63", true},
    {"BA", "123456-64", false},
    // ours, 8 digits, first digit 6 -> modulo 11:
    //     6·7+2·6+3·5+4·4+5·3+6·2 = 112, r 2 -> 9; 6·8+2·7+3·6+4·5+5·4+6·3+9·2 = 156, r 2 -> 9
    {"BA", "62345699", true},
    // BA, 9 digits, second digit 2 -> modulo 10:
    //     1·8+2·7+3·6+4·5+5·4+6·3+7·2 = 112 -> 8; 1·9+2·8+3·7+4·6+5·5+6·4+7·3+8·2 = 156 -> 4
    {"BA", "1234567-48", true},
    {"BA", "1234567-49", false},
    // BA, 9 digits, second digit 6 -> modulo 11:
    //     1·8+6·7+2·6+3·5+4·4+5·3+6·2 = 120, r 10 -> 1; 1·9+6·8+2·7+3·6+4·5+5·4+6·3+1·2 = 149, r 6 -> 5
    {"BA", "1623456-51", true},
    {"BA", "1623456-50", false},
    // CE: 6·8+1·2 = 50, r 6 -> 5
    {"CE", "06000001-5", true},
    {"CE", "06000001-6", false},
    // DF: 7·3+3·2+1·5+1·2 = 34, r 1 -> 0; 7·4+3·3+1·6+1·3+0·2 = 46, r 2 -> 9
    {"DF", "07300001001-09", true},
    {"DF", "07300001001-08", false},
    // ours, the 08 series: 8·3+3·2+1·5+1·2 = 37, r 4 -> 7; 8·4+3·3+1·6+1·3+7·2 = 64, r 9 -> 2
    {"DF", "08300001001-72", true},
    {"DF", "08300001001-73", false},
    // ours: 6·3+3·2+1·5+1·2 = 31, r 9 -> 2; 6·4+3·3+1·6+1·3+2·2 = 46, r 2 -> 9, right
    // digits, but no series 06
    {"DF", "06300001001-29", false},
    // ES: 9·(9+8+7+6+5+4+3+2) = 396, r 0 -> 0
    {"ES", "99999999-0", true},
    {"ES", "99999999-1", false},
    // ours: 8·8+2·7+5·6+6·5+6·3+6·2 = 168, r 3 -> 8
    {"ES", "082560668", true},
    // GO: 1·9+0·8+9·7+8·6+7·5+6·4+5·3+4·2 = 202, r 4 -> 7
    {"GO", "10.987.654-7", true},
    {"GO", "10.987.654-8", false},
    // ours: 1·9+2·8+9·7+8·6+7·5+6·4+5·3+4·2 = 218, r 9 -> 2, right digit,
    // but numbers begin with 10, 11 or 20 to 29
    {"GO", "12.987.654-2", false},
    // ours, the 20 to 29 series: 2·9+1·2 = 20, r 9 -> 2
    {"GO", "20.000.001-2", true},
    // MA: 1·9+2·8+3·3+8·2 = 50, r 6 -> 5
    {"MA", "12.000.038-5", true},
    {"MA", "12.000.038-6", false},
    // MT: 1·9+3·8+1·2 = 35, r 2 -> 9
    {"MT", "0013000001-9", true},
    {"MT", "0013000001-8", false},
    // the same number without its leading zeros is completed with them
    {"MT", "13000001-9", true},
    // ours, MS: 2·9+8·8+3·7+4·6+5·5+6·4+7·3+8·2 = 213, r 4 -> 7
    {"MS", "28.345.678-7", true},
    {"MS", "28.345.678-8", false},
    // MG: first DV on 062 0 30790400 with weights 1,2,1,2...: digit sum 32 -> 40-32 = 8;
    //     0·3+6·2+2·11+3·10+0·9+7·8+9·7+0·6+4·5+0·4+0·3+8·2 = 219, r 10 -> 1
    {"MG", "062.307.904/0081", true},
    {"MG", "062.307.904/0082", false},
    {"MG", "062.307.904/0071", false},
    // PA: 1·9+5·8+9·(7+6+5+4+3+2) = 292, r 6 -> 5
    {"PA", "15-999999-5", true},
    {"PA", "15-999999-6", false},
    // ours, the 75 series: 7·9+5·8+1·7+2·6+3·5+4·4+5·3+6·2 = 180, r 4 -> 7
    {"PA", "75-123456-7", true},
    {"PA", "75-123456-8", false},
    // ours: 1·9+6·8+1·7+2·6+3·5+4·4+5·3+6·2 = 134, r 2 -> 9, right digit, but no series 16
    {"PA", "16-123456-9", false},
    // PB: 6·8+1·2 = 50, r 6 -> 5
    {"PB", "06000001-5", true},
    // ours: 1·9+6·8+1·2 = 59, r 4 -> 7
    {"PB", "16000001-7", true},
    {"PB", "16000001-8", false},
    // PR: 1·3+2·2+3·7+4·6+5·5+6·4+7·3+8·2 = 138, r 6 -> 5;
    //     1·4+2·3+3·2+4·7+5·6+6·5+7·4+8·3+5·2 = 166, r 1 -> 0
    {"PR", "123.45678-50", true},
    {"PR", "123.45678-51", false},
    // PE: 0·8+3·7+2·6+1·5+4·4+1·3+8·2 = 73, r 7 -> 4;
    //     0·9+3·8+2·7+1·6+4·5+1·4+8·3+4·2 = 100, r 1 -> 0
    {"PE", "0321418-40", true},
    {"PE", "0321418-41", false},
    // PE, old 14-digit number: 1·5+8·4+1·3+1·9+4·2 = 57, r 2 -> 9
    {"PE", "18.1.001.0000004-9", true},
    {"PE", "18.1.001.0000004-8", false},
    // PI: 1·8+2·7+3·6+4·5+5·4+6·3+7·2 = 112, r 2 -> 9
    {"PI", "012345679", true},
    {"PI", "012345678", false},
    // RJ: 9·(2+7+6+5+4+3+2) = 261, r 8 -> 3
    {"RJ", "99.999.99-3", true},
    {"RJ", "99.999.99-4", false},
    // ours: 7·2+8·7+0·6+4·5+5·4+3·3+0·2 = 119, r 9 -> 2
    {"RJ", "78.045.30-2", true},
    // RN, 9 digits: 2·9+4·6+4·3 = 54; 540 mod 11 = 1
    {"RN", "20.040.040-1", true},
    {"RN", "20.040.040-2", false},
    // RN, 10 digits: 2·10+4·6+4·3 = 56; 560 mod 11 = 10 -> 0
    {"RN", "20.0.040.040-0", true},
    // RS: 2·2+2·9+4·8+3·7+6·6+5·5+8·4+7·3+9·2 = 207, r 9 -> 2
    {"RS", "224/3658792", true},
    {"RS", "224/3658793", false},
    // RO: 6·6+2·5+5·4+2·3+1·2 = 74, r 8 -> 3
    {"RO", "0000000062521-3", true},
    {"RO", "0000000062521-4", false},
    // RO, before August 2000, company digits only: the same 74 -> 3
    {"RO", "101.62521-3", true},
    // ours: 3·3+1·2 = 11, r 0 -> 11, and 11 - 10 = 1
    {"RO", "0000000000031-1", true},
    // RR: 2·1+4·2+0·3+0·4+6·5+6·6+2·7+8·8 = 154; 154 mod 9 = 1
    {"RR", "24.006.628-1", true},
    {"RR", "24.006.628-2", false},
    // SC: 2·9+5·8+1·7+0·6+4·5+0·4+8·3+5·2 = 119, r 9 -> 2
    {"SC", "251.040.852", true},
    {"SC", "251.040.853", false},
    // SP: 1·1+1·3+0·4+0·5+4·6+2·7+4·8+9·10 = 164, r 10 -> 0;
    //     1·3+1·2+0·10+0·9+4·8+2·7+4·6+9·5+0·4+1·3+1·2 = 125, r 4 -> 4
    {"SP", "110.042.490.114", true},
    {"SP", "110.042.490.115", false},
    // SP rural producer: 0·1+1·3+1·4+0·5+0·6+4·7+2·8+4·10 = 91, r 3 -> 3
    {"SP", "P-01100424.3/002", true},
    {"SP", "P-01100424.4/002", false},
    // ours: 1·1+1·3+4·6+2·7+4·8+9·10 = 164, r 10 -> 0
    {"SP", "P-11004249.0/000", true},
    // the same digits without the "P" read as a commercial number:
    //     1·2+1·10+4·7+2·6+4·5+3·4 = 84, r 7, not the 2 in last place
    {"SP", "01100424.3/002", false},
    // SE: 2·9+7·8+1·7+2·6+3·5+4·4+5·3+6·2 = 151, r 8 -> 3
    {"SE", "27123456-3", true},
    {"SE", "27123456-4", false},
    // TO, 11 digits (the kind 01 stays out): 2·9+9·8+0·7+2·6+2·5+7·4+8·3+3·2 = 170, r 5 -> 6
    {"TO", "29.01.022783-6", true},
    {"TO", "29.01.022783-7", false},
    {"TO", "29.04.022783-6", false},  // no company kind 04
    // TO, 9 digits: the same sum
    {"TO", "29.022.783-6", true},
};

}  // namespace tst_uInscricaoEstadual_impl

using namespace tst_uInscricaoEstadual_impl;

TEST(TValidador, ValidarIEFollowsEachStateRule) {
    for (const CasoIE& C : Casos) {
        SCOPED_TRACE(std::string(C.UF) + " " + C.Inscricao);
        EXPECT_EQ(TValidador::ValidarIE(QString::fromUtf8(C.Inscricao), QString::fromUtf8(C.UF)), C.Valida);
    }
}

TEST(TValidador, ValidarIETableCoversEveryState) {
    for (const TUFRec& UF : TUFs::Tabela()) {
        SCOPED_TRACE(UF.Sigla.toStdString());
        bool TemValida = false;
        bool TemInvalida = false;
        for (const CasoIE& C : Casos) {
            if (UF.Sigla != QLatin1String(C.UF)) continue;
            (C.Valida ? TemValida : TemInvalida) = true;
        }
        EXPECT_TRUE(TemValida);
        EXPECT_TRUE(TemInvalida);
    }
}

TEST(TValidador, ValidarIERefusesMalformedNumbers) {
    const struct {
        const char* UF;
        const char* Inscricao;
    } Casos[] = {
        {"AC", "0100482300"},         // short
        {"AC", "010048230011200"},    // long
        {"AC", "02.004.823/001-12"},  // Acre numbers begin with 01
        {"SP", "11004249011"},        // eleven digits
        {"RJ", "9999999"},            // seven digits
        {"MT", "001300000019"},       // twelve digits
        {"ES", "000000000"},          // all zeros, which the bare sum would accept
        {"MT", "0"},
        {"SP", "110.042.490.11A"},  // a letter in a digit's place
        {"SC", "251O40852"},        // letter O for zero
        {"SE", "P27123456-3"},      // the rural "P" belongs to São Paulo only
        {"CE", "6000001-5"},        // Ceará wants exactly nine digits
        {"CE", "0060000015"},
        {"XX", "251.040.852"},  // no such state
        {"", "251.040.852"},
        {"sc", "251.040.852"},  // abbreviations are upper case
        {"SP", "P"},
        {"SP", "-./"},
        {"SP", "   "},
    };
    for (const auto& C : Casos) {
        SCOPED_TRACE(std::string(C.UF) + " " + C.Inscricao);
        EXPECT_FALSE(TValidador::ValidarIE(QString::fromUtf8(C.Inscricao), QString::fromUtf8(C.UF)));
    }
}

TEST(TValidador, ValidarIEAcceptsIsentoInThisCaseOnly) {
    EXPECT_TRUE(TValidador::ValidarIE(QStringLiteral("ISENTO"), QStringLiteral("SP")));
    EXPECT_TRUE(TValidador::ValidarIE(QStringLiteral("  ISENTO "), QStringLiteral("MG")));
    EXPECT_TRUE(TValidador::ValidarIE(QStringLiteral("ISENTO"), QStringLiteral("XX")));
    EXPECT_TRUE(TValidador::ValidarIE(QString(), QStringLiteral("SP")));
    EXPECT_FALSE(TValidador::ValidarIE(QStringLiteral("isento"), QStringLiteral("SP")));
    EXPECT_FALSE(TValidador::ValidarIE(QStringLiteral("ISENTA"), QStringLiteral("SP")));
}

TEST(ConsisteInscricaoEstadual, AnswersZeroOnlyForValidDigits) {
    EXPECT_EQ(ConsisteInscricaoEstadual(QStringLiteral("251040852"), QStringLiteral("SC")), 0);
    EXPECT_EQ(ConsisteInscricaoEstadual(QStringLiteral("P011004243002"), QStringLiteral("SP")), 0);
    EXPECT_NE(ConsisteInscricaoEstadual(QStringLiteral("251040853"), QStringLiteral("SC")), 0);
    EXPECT_NE(ConsisteInscricaoEstadual(QStringLiteral("251.040.852"), QStringLiteral("SC")), 0);
    EXPECT_NE(ConsisteInscricaoEstadual(QString(), QStringLiteral("SC")), 0);
    EXPECT_NE(ConsisteInscricaoEstadual(QStringLiteral("251040852"), QStringLiteral("EX")), 0);
}
