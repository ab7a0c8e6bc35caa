#include <uAppCoreValores.h>

#include <DBClient.h>
#include <QdTesting.h>
#include <Variants.h>

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace tst_uAppCoreValores_impl {

QVariant Data(Word Ano, Word Mes, Word Dia) { return QVariant::fromValue(EncodeDate(Ano, Mes, Dia)); }

void SomarValor(TClientDataSet& DataSet, double& Total) {
    Total += DataSet.FieldByName(QStringLiteral("VALOR")).AsFloat();
}

// Items of a note: PRODUTO and VALOR, in the order added.
class TSumarizadorDeItemsTest : public ::testing::Test {
protected:
    TSumarizadorDeItemsTest() {
        Itens.FieldDefs().Add(QStringLiteral("PRODUTO"), ftString, 20);
        Itens.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        Itens.CreateDataSet();
    }
    void NovoItem(const QString& Produto, double Valor) {
        Itens.Append();
        Itens.FieldByName(QStringLiteral("PRODUTO")).SetAsString(Produto);
        Itens.FieldByName(QStringLiteral("VALOR")).SetAsFloat(Valor);
        Itens.Post();
    }
    TClientDataSet Itens;
    TSumarizadorDeItems Sumarizador;
};

}  // namespace tst_uAppCoreValores_impl

using tst_uAppCoreValores_impl::TSumarizadorDeItemsTest;

TEST_F(TSumarizadorDeItemsTest, SomarAddsEveryRowThroughThePlainProcedure) {
    NovoItem(QStringLiteral("PARAFUSO"), 10);
    NovoItem(QStringLiteral("PORCA"), 20.5);
    NovoItem(QStringLiteral("ARRUELA"), 30);
    EXPECT_EQ(Sumarizador.Somar(Itens, tst_uAppCoreValores_impl::SomarValor), 60.5);
}

TEST_F(TSumarizadorDeItemsTest, SomarOfNoRowsIsZeroWithoutACall) {
    int chamadas = 0;
    EXPECT_EQ(Sumarizador.Somar(Itens, [&](TClientDataSet&, double&) { ++chamadas; }), 0.0);
    EXPECT_EQ(chamadas, 0);
}

// The caller edits the second row and asks for the total before posting:
// the total holds the edit, and the caller's row stays where it was.
TEST_F(TSumarizadorDeItemsTest, SomarPostsThePendingEditAndLeavesTheCursor) {
    NovoItem(QStringLiteral("PARAFUSO"), 10);
    NovoItem(QStringLiteral("PORCA"), 20.5);
    NovoItem(QStringLiteral("ARRUELA"), 30);
    Itens.SetRecNo(2);
    Itens.Edit();
    Itens.FieldByName(QStringLiteral("VALOR")).SetAsFloat(100);
    int rolagens = 0;
    Itens.AfterScroll = [&](TDataSet&) { ++rolagens; };
    QStringList vistos;
    const double total = Sumarizador.Somar(Itens, [&](TClientDataSet& Clone, double& Total) {
        vistos << Clone.FieldByName(QStringLiteral("PRODUTO")).AsString();
        Total += Clone.FieldByName(QStringLiteral("VALOR")).AsFloat();
    });
    EXPECT_EQ(total, 140.0);
    EXPECT_EQ(vistos.join(u','), QStringLiteral("PARAFUSO,PORCA,ARRUELA"));
    EXPECT_EQ(Itens.State(), dsBrowse);
    EXPECT_EQ(Itens.RecNo(), 2);
    EXPECT_EQ(Itens.FieldByName(QStringLiteral("PRODUTO")).AsString(), QStringLiteral("PORCA"));
    EXPECT_EQ(rolagens, 0);
}

TEST_F(TSumarizadorDeItemsTest, SomarCountsAPendingInsertIntoAnEmptyDataSet) {
    Itens.Append();
    Itens.FieldByName(QStringLiteral("VALOR")).SetAsFloat(7.25);
    EXPECT_EQ(Sumarizador.Somar(Itens, tst_uAppCoreValores_impl::SomarValor), 7.25);
    EXPECT_EQ(Itens.RecordCount(), 1);
}

// The second cursor takes over the caller's filter: hidden rows don't count.
TEST_F(TSumarizadorDeItemsTest, SomarSkipsTheRowsTheFilterHides) {
    NovoItem(QStringLiteral("PARAFUSO"), 10);
    NovoItem(QStringLiteral("PORCA"), 20.5);
    NovoItem(QStringLiteral("ARRUELA"), 30);
    Itens.OnFilterRecord = [](TDataSet& D, bool& Accept) {
        Accept = D.FieldByName(QStringLiteral("PRODUTO")).AsString() != QStringLiteral("PORCA");
    };
    Itens.SetFiltered(true);
    EXPECT_EQ(Sumarizador.Somar(Itens, tst_uAppCoreValores_impl::SomarValor), 40.0);
}

TEST_F(TSumarizadorDeItemsTest, SomarPassesOnTheCallbacksException) {
    NovoItem(QStringLiteral("PARAFUSO"), 10);
    const TMetodoSomar falhar = [](TClientDataSet&, double&) { throw EConvertError(QStringLiteral("x")); };
    EXPECT_THROW(Sumarizador.Somar(Itens, falhar), EConvertError);
    EXPECT_EQ(Itens.State(), dsBrowse);
    EXPECT_EQ(Sumarizador.Somar(Itens, tst_uAppCoreValores_impl::SomarValor), 10.0);
}

TEST(TPeriodo, AsStringPrintsBothEndsOrAQuestionMark) {
    using tst_uAppCoreValores_impl::Data;
    struct {
        const char* Nome;
        QVariant Inicial;
        QVariant Final;
        const char* Esperado;
    } const casos[] = {
        {"BothDates", Data(2026, 1, 1), Data(2026, 12, 31), "Periodo de 01/01/2026 a 31/12/2026"},
        {"OpenEnd", Data(2026, 3, 5), QVariant(), "Periodo de 05/03/2026 a (?)"},
        {"OpenStart", QVariant(), Data(2026, 7, 9), "Periodo de (?) a 09/07/2026"},
        {"BothOpen", QVariant(), QVariant(), "Periodo de (?) a (?)"},
        {"UnassignedIsOpen", Unassigned(), Data(2026, 7, 9), "Periodo de (?) a 09/07/2026"},
        {"TimeIsLeftOut", QVariant::fromValue(EncodeDate(2026, 12, 13) + 0.4375),
         QVariant::fromValue(EncodeDate(2026, 12, 13) + 0.99999), "Periodo de 13/12/2026 a 13/12/2026"},
        {"LeapDay", Data(2024, 2, 29), Data(2024, 2, 29), "Periodo de 29/02/2024 a 29/02/2024"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const IPeriodoPtr periodo = std::make_shared<TPeriodo>(c.Inicial, c.Final);
        EXPECT_EQ(periodo->AsString(), QString::fromUtf8(c.Esperado));
    }
}

TEST(TPeriodo, KeepsTheValuesGivenAndSetLater) {
    using tst_uAppCoreValores_impl::Data;
    TPeriodo periodo(Data(2026, 1, 1), QVariant());
    EXPECT_EQ(periodo.GetDataInicial(), Data(2026, 1, 1));
    EXPECT_FALSE(periodo.GetDataFinal().isValid());

    periodo.SetDataInicial(QVariant());
    periodo.SetDataFinal(Data(2026, 2, 28));
    EXPECT_FALSE(periodo.GetDataInicial().isValid());
    EXPECT_EQ(periodo.GetDataFinal(), Data(2026, 2, 28));
    EXPECT_EQ(periodo.AsString(), QStringLiteral("Periodo de (?) a 28/02/2026"));
}

// Results are compared as Currency (four decimals), finer than the centavos
// the note screens round to.
TEST(TCalcImpostos, SubstitutionDifferenceIsExactAndZeroBelowTheTolerance) {
    struct {
        const char* Nome;
        double Aliquota;
        double BaseST;
        double BaseICMS;
        double AliquotaICMS;
        qint64 Unidades;  // expected value × 10 000
    } const casos[] = {
        {"Example", 18, 100, 100, 12, 60000},
        {"Typical", 18, 1234.56, 1000, 12, 1022208},  // 222,2208 − 120
        {"OwnTaxHigher", 18, 100, 200, 12, -60000},   // may be negative
        {"NoOwnOperation", 17.5, 200, 0, 0, 350000},
        {"FcpRate", 2, 1500, 1000, 2, 100000},  // 30 − 20
        {"TinyBase", 18, 0.00005, 100, 12, 0},
        {"BaseAtTolerance", 18, 0.0001, 100, 12, 0},
        {"BaseWithinTolerance", 18, 0.00015, 100, 12, 0},
        {"ZeroBase", 18, 0, 100, 12, 0},
        {"NegativeBase", 18, -100, 100, 12, 0},
        {"SmallBaseAboveTolerance", 18, 0.01, 0, 0, 18},  // 0,0018
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const ICalcImpostosPtr calc = std::make_shared<TCalcImpostos>(c.Aliquota);
        const Currency baseST(c.BaseST), baseICMS(c.BaseICMS);
        EXPECT_EQ(calc->ValorICMSST(baseST, baseICMS, c.AliquotaICMS), Currency::FromUnits(c.Unidades));
        EXPECT_EQ(calc->ValorFCPST(baseST, baseICMS, c.AliquotaICMS), Currency::FromUnits(c.Unidades));
    }
}

TEST(TStringBuilder, EachAppendWritesThePlatformText) {
    const TDateTime dia = EncodeDate(2026, 3, 5);
    const TDateTime hora = EncodeTime(7, 5, 9, 0);
    struct {
        const char* Nome;
        std::function<void(IStringBuilder&)> Acao;
        const char* Esperado;
    } const casos[] = {
        {"Text", [](IStringBuilder& b) { b.Append(QStringLiteral("ação")); }, "ação"},
        {"Extended", [](IStringBuilder& b) { b.Append(1234.5); }, "1234,5"},
        {"ExtendedFifteenDigits", [](IStringBuilder& b) { b.Append(0.1 + 0.2); }, "0,3"},
        {"ExtendedWhole", [](IStringBuilder& b) { b.Append(2.0); }, "2"},
        {"Currency", [](IStringBuilder& b) { b.Append(Currency::FromUnits(125000)); }, "12,5"},
        {"CurrencyNegative", [](IStringBuilder& b) { b.Append(Currency::FromUnits(-12345)); }, "-1,2345"},
        {"Integer", [](IStringBuilder& b) { b.Append(-42); }, "-42"},
        {"Int64", [](IStringBuilder& b) { b.Append(Q_INT64_C(9007199254740993)); }, "9007199254740993"},
        {"Date", [&](IStringBuilder& b) { b.AppendDate(dia + hora.Value()); }, "05/03/2026"},
        {"Time", [&](IStringBuilder& b) { b.AppendTime(dia + hora.Value()); }, "07:05:09"},
        {"DateTime", [&](IStringBuilder& b) { b.AppendDateTime(dia + hora.Value()); }, "05/03/2026 07:05:09"},
        {"DateTimeAtMidnight", [&](IStringBuilder& b) { b.AppendDateTime(dia); }, "05/03/2026"},
        {"Fmt",
         [](IStringBuilder& b) {
             b.AppendFmt(QStringLiteral("%s=%.2f"), {QStringLiteral("x"), 1.5});
         },
         "x=1,50"},
        {"Line", [](IStringBuilder& b) { b.AppendLine(QStringLiteral("a")); }, "a\r\n"},
        {"LineOfEmpty", [](IStringBuilder& b) { b.AppendLine(QString()); }, "\r\n"},
        {"LineIfNotEmpty", [](IStringBuilder& b) { b.AppendLineIfNotEmpty(QStringLiteral("a")); }, "a\r\n"},
        {"LineIfNotEmptyOfEmpty", [](IStringBuilder& b) { b.AppendLineIfNotEmpty(QString()); }, ""},
        {"LineFmt", [](IStringBuilder& b) { b.AppendLineFmt(QStringLiteral("%d itens"), {3}); }, "3 itens\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TStringBuilder builder(QStringLiteral(">"));
        c.Acao(builder);
        EXPECT_EQ(builder.ToString(), QStringLiteral(">") + QString::fromUtf8(c.Esperado));
    }
}

TEST(TStringBuilder, LineFlagAddsCrLfOnlyWhenSet) {
    const TDateTime momento = EncodeDate(2026, 3, 5) + EncodeTime(7, 5, 9, 0).Value();
    struct {
        const char* Nome;
        std::function<void(IStringBuilder&, bool)> Acao;
        const char* Texto;
    } const casos[] = {
        {"Text", [](IStringBuilder& b, bool q) { b.Append(QStringLiteral("a"), q); }, "a"},
        {"Extended", [](IStringBuilder& b, bool q) { b.Append(0.25, q); }, "0,25"},
        {"Currency", [](IStringBuilder& b, bool q) { b.Append(Currency(7), q); }, "7"},
        {"Integer", [](IStringBuilder& b, bool q) { b.Append(12, q); }, "12"},
        {"Int64", [](IStringBuilder& b, bool q) { b.Append(Q_INT64_C(-5000000000), q); }, "-5000000000"},
        {"Date", [&](IStringBuilder& b, bool q) { b.AppendDate(momento, q); }, "05/03/2026"},
        {"Time", [&](IStringBuilder& b, bool q) { b.AppendTime(momento, q); }, "07:05:09"},
        {"DateTime", [&](IStringBuilder& b, bool q) { b.AppendDateTime(momento, q); }, "05/03/2026 07:05:09"},
    };
    for (const auto& c : casos) {
        for (const bool quebrar : {false, true}) {
            SCOPED_TRACE(std::string(c.Nome) + (quebrar ? " with break" : " without break"));
            TStringBuilder builder;
            c.Acao(builder, quebrar);
            EXPECT_EQ(builder.ToString(), QString::fromUtf8(c.Texto) + (quebrar ? QStringLiteral("\r\n") : QString()));
        }
    }
}

TEST(TStringBuilder, AppendsAccumulateInOrder) {
    TStringBuilder builder;
    EXPECT_EQ(builder.Length(), 0);
    builder.AppendLine(QStringLiteral("select *"));
    builder.Append(QStringLiteral("from t where id = "));
    builder.Append(7);
    EXPECT_EQ(builder.ToString(), QStringLiteral("select *\r\nfrom t where id = 7"));
}

TEST(TStringBuilder, EditsUseOneBasedPositions) {
    struct {
        const char* Nome;
        std::function<void(IStringBuilder&)> Acao;
        const char* Esperado;
    } const casos[] = {
        {"DeleteRange", [](IStringBuilder& b) { b.DeleteRange(2, 4); }, "aef"},
        {"DeleteRangeOneChar", [](IStringBuilder& b) { b.DeleteRange(3, 3); }, "abdef"},
        {"DeleteRangeToTheEnd", [](IStringBuilder& b) { b.DeleteRange(5, 6); }, "abcd"},
        {"DeleteRangeBackwards", [](IStringBuilder& b) { b.DeleteRange(4, 2); }, "abcdef"},
        {"Delete", [](IStringBuilder& b) { b.Delete(1, 2); }, "cdef"},
        {"DeletePastTheEnd", [](IStringBuilder& b) { b.Delete(5, 10); }, "abcd"},
        {"DeleteAfterTheEnd", [](IStringBuilder& b) { b.Delete(7, 1); }, "abcdef"},
        {"DeleteAtZero", [](IStringBuilder& b) { b.Delete(0, 2); }, "abcdef"},
        {"DeleteNothing", [](IStringBuilder& b) { b.Delete(2, 0); }, "abcdef"},
        {"InsertAtStart", [](IStringBuilder& b) { b.Insert(QStringLiteral("XY"), 1); }, "XYabcdef"},
        {"InsertInside", [](IStringBuilder& b) { b.Insert(QStringLiteral("XY"), 3); }, "abXYcdef"},
        {"InsertAtEnd", [](IStringBuilder& b) { b.Insert(QStringLiteral("XY"), 7); }, "abcdefXY"},
        {"InsertPastEndAppends", [](IStringBuilder& b) { b.Insert(QStringLiteral("XY"), 50); }, "abcdefXY"},
        {"InsertBeforeStart", [](IStringBuilder& b) { b.Insert(QStringLiteral("XY"), 0); }, "XYabcdef"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TStringBuilder builder(QStringLiteral("abcdef"));
        c.Acao(builder);
        EXPECT_EQ(builder.ToString(), QString::fromUtf8(c.Esperado));
    }
}

TEST(TStringBuilder, CopyAndPosReadOneBasedPositions) {
    const TStringBuilder builder(QStringLiteral("abcabc"));
    EXPECT_EQ(builder.Length(), 6);
    EXPECT_EQ(builder.Copy(2, 3), QStringLiteral("bca"));
    EXPECT_EQ(builder.Copy(5, 10), QStringLiteral("bc"));
    EXPECT_EQ(builder.Copy(7, 1), QString());
    EXPECT_EQ(builder.Pos(QStringLiteral("bc")), 2);
    EXPECT_EQ(builder.Pos(QStringLiteral("x")), 0);
    EXPECT_EQ(builder.PosEx(QStringLiteral("bc"), 2), 2);
    EXPECT_EQ(builder.PosEx(QStringLiteral("bc"), 3), 5);
    EXPECT_EQ(builder.PosEx(QStringLiteral("bc"), 6), 0);
}

// Expected digests come from md5sum, not from this code.
TEST(TCryptService, MD5GivesUpperCaseHexOfTheAsciiText) {
    struct {
        const char* Texto;
        const char* Digest;
    } const casos[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"Maçã", "B2E813D7D581B53B47C779F3CA21CFD9"},  // as md5sum of "Ma??"
        {"ação", "B4A84869C331443BCBBB49FF63DCA3AA"},  // as "a??o"
        {"A\xF0\x9F\x98\x80"
         "B",
         "439472DEB5E163696F83A9903770D363"},  // one "?" for a character outside the BMP
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(TCryptService::MD5(QString::fromUtf8(c.Texto)), QString::fromLatin1(c.Digest));
    }
}

TEST(TCryptService, MD5OfAccentedTextEqualsTheTextWithQuestionMarks) {
    EXPECT_EQ(TCryptService::MD5(QStringLiteral("preço ç")), TCryptService::MD5(QStringLiteral("pre?o ?")));
    EXPECT_NE(TCryptService::MD5(QStringLiteral("preço")), TCryptService::MD5(QStringLiteral("preco")));
}

TEST(TCryptService, MD5ArquivoHashesTheFileBytes) {
    QdTeste::TPastaTemporaria pasta;
    QByteArray grande;
    for (int i = 0; i < 200000; ++i) grande.append(char(i % 251));
    struct {
        const char* Nome;
        QByteArray Conteudo;
        const char* Digest;
    } const casos[] = {
        {"vazio.txt", QByteArray(), "D41D8CD98F00B204E9800998ECF8427E"},
        {"linhas.txt", QByteArray("linha 1\r\nlinha 2\r\n"), "2FE6DF46E5727E65987E22A487B84D7B"},
        {"binario.bin", QByteArray("\x00\x01\xff", 3), "FFBB8CD5A232B7D906904533E9609F48"},
        {"grande.bin", grande, "415D6E662118C229C6AD3F950C24702A"},  // more than one read block
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QString arquivo = pasta.Arquivo(QString::fromLatin1(c.Nome));
        QdTeste::GravarArquivo(arquivo, c.Conteudo);
        EXPECT_EQ(TCryptService::MD5Arquivo(arquivo), QString::fromLatin1(c.Digest));
    }
}

TEST(TCryptService, MD5ArquivoOfMissingFileRaisesFileOpenError) {
    QdTeste::TPastaTemporaria pasta;
    EXPECT_THROW(TCryptService::MD5Arquivo(pasta.Arquivo(QStringLiteral("nao_existe.txt"))), EFOpenError);
}
