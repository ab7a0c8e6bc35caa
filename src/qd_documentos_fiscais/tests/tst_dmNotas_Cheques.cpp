/*
 * Checks the cheque look-ups of a note, using rows inserted by plain SQL. The fixture's object
 * shares the session of the database fixture, so it sees those rows at once.
 */
#include "BancoDocumentos.h"

#include <dmNotas_Cheques.h>
#include <uAppCore.h>

#include <SysUtils.h>

#include <gtest/gtest.h>

class TNotasChequesTest : public TBancoDocumentos {
protected:
    TNotas_Cheques Cheques{nullptr, Sessao->Contexto()};
};

TEST_F(TNotasChequesTest, LooksUpTheChequesOfADocumentOrOne) {
    Executar(
        QStringLiteral("insert into notas_cheques (id, nota_id, datavencimento, valornominal) values "
                       "(1, 7, '2027-01-10', 100.5)"));
    Executar(
        QStringLiteral("insert into notas_cheques (id, nota_id, datavencimento, valornominal) values "
                       "(2, 7, '2027-02-10', 99)"));
    // A look-up without a match returns False but leaves the data set open and empty, so a caller
    // may go on to append or walk it.
    EXPECT_FALSE(Cheques.FindByNotaCheque(-1, QVariant()));
    EXPECT_TRUE(Cheques.GetDataSet().Active());
    EXPECT_FALSE(Cheques.FindByNota(QVariant()));
    EXPECT_TRUE(Cheques.GetDataSet().Active());
    EXPECT_TRUE(Cheques.FindByNota(7));
    EXPECT_EQ(Cheques.RecordCount(), 2);
    EXPECT_TRUE(Cheques.FindByNotaCheque(7, QVariant()));
    EXPECT_EQ(Cheques.RecordCount(), 2);
    ASSERT_TRUE(Cheques.FindByNotaCheque(7, 1));
    EXPECT_EQ(Cheques.RecordCount(), 1);
    // The row chosen by document 7 and id 1 is the one due on 10 January, not the other cheque of
    // the same document.
    EXPECT_EQ(Cheques.GetDataVencimento(), EncodeDate(2027, 1, 10));
    EXPECT_DOUBLE_EQ(Cheques.GetValorNominal().ToDouble(), 100.5);
    EXPECT_FALSE(Cheques.FindByNotaCheque(8, 1));
    EXPECT_FALSE(Cheques.FindAll(QString(), -1));
    EXPECT_THROW(Cheques.FindByKey(1), EOperacaoInvalida);
}
