/*
 * Checks the payments of a note: which forms a look-up returns, the digest stored with each
 * payment, and the refusal to write payments of another company's note. Test rows are inserted by
 * SQL, and the object is then opened by a look-up, edited and posted. Stored values are read back
 * with SQL on the same session, so each check compares the table with what the object was asked to
 * write.
 */
#include "BancoDocumentos.h"

#include <dmNotas_Pgtos.h>
#include <uAppCore.h>

#include <QdTesting.h>
#include <Variants.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmNotas_Pgtos_impl {

class TNotasPgtosTest : public TBancoDocumentos {
protected:
    // Inserting by SQL goes round the object, so it can create rows that the object itself
    // refuses, such as a payment of the other company's note.
    void NovoPgto(int NotaID, const char* Forma, double Valor) {
        Executar(
            QStringLiteral("insert into notas_pgtos (nota_id, pgto_id, valor) values (:n, :p, :v)"),
            {{QStringLiteral("n"), NotaID}, {QStringLiteral("p"), QLatin1String(Forma)}, {QStringLiteral("v"), Valor}});
    }
    // The forms are joined in data set order without sorting, so the comparison also checks the
    // order of the look-up.
    QString Formas() {
        QStringList formas;
        for (Pgtos.First(); !Pgtos.Eof(); Pgtos.Next()) formas << Pgtos.GetPgtoID();
        return formas.join(u',');
    }
    // Bound to note 9, the one the digest test writes. The text may be any select expression, such
    // as count(*).
    QString Gravado(const char* Coluna) {
        return NaSessao(QStringLiteral("select %1 from notas_pgtos where nota_id = 9").arg(QLatin1String(Coluna)));
    }

    TNotas_Pgtos Pgtos{nullptr, Sessao->Contexto()};
};

}  // namespace tst_dmNotas_Pgtos_impl

using tst_dmNotas_Pgtos_impl::TNotasPgtosTest;

TEST_F(TNotasPgtosTest, TheChangeRowComesOnlyWhenAskedForInFormOrder) {
    // Form 80 is the change row. The forms go in as 03, 80, 01, so the expected 01,03,80 must come
    // from the look-up's own ordering.
    NovoPgto(7, "03", 50);
    NovoPgto(7, "80", 5);
    NovoPgto(7, "01", 30);
    NovoPgto(8, "01", 10);
    const QVariant Nulo;
    // A null form stands for all forms, with 80 left out unless change is asked for. Naming 80 is
    // not enough: without the flag nothing is found.
    const struct {
        QVariant Forma;
        bool Troco;
        const char* Esperado;
    } casos[] = {
        {Nulo, false, "01,03"},
        {Nulo, true, "01,03,80"},
        {QStringLiteral("03"), false, "03"},
        {QStringLiteral("80"), false, ""},
        {QStringLiteral("80"), true, "80"},
        {QStringLiteral("999"), true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(VarToStr(c.Forma).toStdString() + (c.Troco ? " with change" : ""));
        // The look-up must return True exactly when the expected list is not empty.
        EXPECT_EQ(Pgtos.FindByNota(7, c.Forma, c.Troco), *c.Esperado != 0);
        EXPECT_EQ(Formas(), QLatin1String(c.Esperado));
    }
    EXPECT_TRUE(Pgtos.FindByNotaVariant(7, false));
    EXPECT_EQ(Formas(), QStringLiteral("01,03"));
    EXPECT_TRUE(Pgtos.FindByNotaVariant(7, true));
    EXPECT_EQ(Formas(), QStringLiteral("01,03,80"));
    EXPECT_FALSE(Pgtos.FindByNotaVariant(QVariant(), true));
    EXPECT_TRUE(Pgtos.GetDataSet().Active());
    EXPECT_FALSE(Pgtos.FindByNota(-1, Nulo, true));
    EXPECT_TRUE(Pgtos.GetDataSet().Active());
    EXPECT_FALSE(Pgtos.FindAll(QString(), -1));
    EXPECT_FALSE(Pgtos.CheckExist(1));
    EXPECT_THROW(Pgtos.FindByKey(1), EOperacaoInvalida);
}

TEST_F(TNotasPgtosTest, APaymentCarriesTheDigestOfDocumentFormAndAmount) {
    Pgtos.FindByNota(-1, QVariant(), true);
    Pgtos.Append();
    Pgtos.SetNotaID(9);
    Pgtos.SetPgtoID(QStringLiteral("01"));
    Pgtos.SetValor(Currency(12.5));
    Pgtos.SetNSU(QStringLiteral("123"));
    Pgtos.SetQtdParc(1);
    Pgtos.Post();
    // The document number and the amount take 18 digits each, the amount × 10 000: 12.5 gives
    // 125000. The form goes in as plain text.
    const QString digest =
        Md5("QdSg5"
            "000000000000000009"
            "01"
            "000000000000125000");
    EXPECT_EQ(Gravado("md5"), digest);
    EXPECT_NE(Gravado("id"), QStringLiteral("<none>"));  // from the table's generator

    ASSERT_TRUE(Pgtos.FindByNota(9, QVariant(), true));
    // Recomputed from the reloaded row, the digest must match, which shows that the stored values
    // give the same text as those first entered.
    EXPECT_EQ(Pgtos.GerarHash(), digest);
    Pgtos.Edit();
    Pgtos.SetNSU(QStringLiteral("999"));
    Pgtos.Post();
    EXPECT_EQ(Gravado("nsu"), QStringLiteral("999"));
    EXPECT_EQ(Gravado("md5"), digest);  // not a digest column

    ASSERT_TRUE(Pgtos.FindByNota(9, QVariant(), true));
    Pgtos.Edit();
    // The amount is a digest column, so the update must store a new digest, with 130000 at its
    // end.
    Pgtos.SetValor(13);
    Pgtos.Post();
    EXPECT_EQ(Gravado("md5"), Md5("QdSg5"
                                  "000000000000000009"
                                  "01"
                                  "000000000000130000"));

    ASSERT_TRUE(Pgtos.FindByNota(9, QVariant(), true));
    Pgtos.Delete();
    Pgtos.Post();
    EXPECT_EQ(Gravado("count(*)"), QStringLiteral("0"));
}

// A payment of another company's note is neither added, changed, moved to
// one of ours nor deleted from here; our note's is.
TEST_F(TNotasPgtosTest, AnotherCompanysNotePaymentsAreNotWrittenFromHere) {
    // Note 21 belongs to the session's own company and note 22 to another. The refusal message
    // quotes the document number, 502, and not the id.
    Executar(QStringLiteral("insert into notas (id, acodempresa, documento) values (21, '1', 501)"));
    Executar(QStringLiteral("insert into notas (id, acodempresa, documento) values (22, '2', 502)"));
    NovoPgto(22, "01", 40);
    // Puts the whole payments table into one text, so any row added, changed, moved or removed by
    // a refused write shows up as a difference.
    const QString todos = QStringLiteral("select list(nota_id || ':' || pgto_id || ':' || valor) from notas_pgtos");
    const QString antes = NaSessao(todos);
    const QString recusa = QString::fromUtf8("O pagamento é da nota nº 502, de outra empresa, e não pode ser gravado aqui.");
    const struct {
        const char* Caso;
        std::function<void()> Fazer;
    } casos[] = {
        {"added", [&] {
             Pgtos.FindByNota(-1, QVariant(), true);
             Pgtos.Append();
             Pgtos.SetNotaID(22);
             Pgtos.SetPgtoID(QStringLiteral("03"));
             Pgtos.SetValor(Currency(10));
             Pgtos.Post();
         }},
        {"changed", [&] {
             // A failed ASSERT leaves only this lambda; no refusal is then thrown, and the check
             // in the loop fails as well.
             ASSERT_TRUE(Pgtos.FindByNota(22, QVariant(), true));
             Pgtos.Edit();
             Pgtos.SetValor(Currency(1));
             Pgtos.Post();
         }},
        {"moved to our note", [&] {
             ASSERT_TRUE(Pgtos.FindByNota(22, QVariant(), true));
             Pgtos.Edit();
             // The new note is one of ours, so the refusal has to come from the note the payment
             // belonged to before the edit.
             Pgtos.SetNotaID(21);
             Pgtos.Post();
         }},
        {"deleted", [&] {
             ASSERT_TRUE(Pgtos.FindByNota(22, QVariant(), true));
             Pgtos.Delete();
             Pgtos.Post();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(c.Fazer, recusa));
        // The refused change may still be pending in the object. It is dropped before closing, so
        // the next case starts from a fresh look-up.
        Pgtos.CancelarAtualizacoes();
        Pgtos.Close();
        EXPECT_EQ(NaSessao(todos), antes);
    }
    Pgtos.FindByNota(-1, QVariant(), true);
    Pgtos.Append();
    Pgtos.SetNotaID(21);
    Pgtos.SetPgtoID(QStringLiteral("01"));
    Pgtos.SetValor(Currency(10));
    Pgtos.Post();
    EXPECT_EQ(NaSessao(QStringLiteral("select valor from notas_pgtos where nota_id = 21")), QStringLiteral("10"));
}

