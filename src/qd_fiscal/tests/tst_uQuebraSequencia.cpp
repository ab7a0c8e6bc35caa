/*
 * Checks how unused document numbers are grouped into gaps and how a gap is printed. A table of
 * cases feeds Lacunas with the numbers used, the cancelled ones, the voided ranges and the CF-e
 * flag, and compares the whole list it returns, order included. A second test covers TextoLacuna
 * alone.
 */
#include <uQuebraSequencia.h>

#include <gtest/gtest.h>

namespace tst_uQuebraSequencia_impl {

struct TCaso {
    const char* Nome;
    QList<qint64> Numeros;
    // Must repeat numbers of Numeros: the flag is set while walking that list, so a number found
    // only here never reaches Lacunas.
    QList<qint64> Cancelados;
    QList<TLacuna> Inutilizadas;
    bool CFe;
    QList<TLacuna> Esperadas;
};

}  // namespace tst_uQuebraSequencia_impl

using namespace tst_uQuebraSequencia_impl;

// A gap is a number neither used nor voided; a voided run shows as voided.
TEST(Lacunas, VoidedRunsAreNoGaps) {
    const TCaso casos[] = {
        {"3 and 4 voided", {1, 2, 5}, {}, {{3, 4, true}}, false, {{3, 4, true}}},
        {"3 voided only", {1, 2, 5}, {}, {{3, 3, true}}, false, {{3, 3, true}, {4, 4, false}}},
        {"nothing voided", {101, 102, 105, 106, 110}, {}, {}, false, {{103, 104, false}, {107, 109, false}}},
        {"one missing", {101, 103}, {}, {}, false, {{102, 102, false}}},
        {"ranges reaching past the run", {1, 10}, {}, {{8, 20, true}, {0, 3, true}}, false,
         {{2, 3, true}, {4, 7, false}, {8, 9, true}}},
        {"a voided range outside the period's numbers", {1, 2}, {}, {{5, 9, true}}, false, {}},
        // The cancelling coupon of a CF-e takes the number after it.
        {"cancelled CF-e", {1, 2, 4}, {2}, {}, true, {}},
        {"cancelled note", {1, 2, 4}, {2}, {}, false, {{3, 3, false}}},
        {"no documents", {}, {}, {{1, 5, true}}, false, {}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        QList<TDocumentoSequencia> docs;
        for (qint64 n : c.Numeros) docs.append({n, c.Cancelados.contains(n)});
        EXPECT_EQ(Lacunas(docs, c.Inutilizadas, c.CFe), c.Esperadas);
    }
}

TEST(Lacunas, PrintedZeroPaddedToTheFirstNumbersWidth) {
    // Width 3 pads both ends; a gap whose ends are equal prints one number.
    EXPECT_EQ(TextoLacuna({3, 4, true}, 3), QStringLiteral("003-004"));
    EXPECT_EQ(TextoLacuna({102, 102, false}, 3), QStringLiteral("102"));
    EXPECT_EQ(TextoLacuna({7, 7, false}, 1), QStringLiteral("7"));
}
