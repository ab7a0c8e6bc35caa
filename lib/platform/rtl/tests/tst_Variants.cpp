#include <DateUtils.h>
#include <Variants.h>

#include <QdTesting.h>

namespace tst_Variants_impl {

}  // namespace tst_Variants_impl


// Field values and parameters are compared as QVariants all over the
// dataset layer; our value types must compare by value there.
TEST(Variants, OwnValueTypesCompareByValueInsideQVariant) {
    EXPECT_EQ(QVariant::fromValue(Currency(12)), QVariant::fromValue(Currency(12)));
    EXPECT_NE(QVariant::fromValue(Currency(12)), QVariant::fromValue(Currency(13)));
    EXPECT_EQ(QVariant::fromValue(TDateTime(45000.5)), QVariant::fromValue(TDateTime(45000.5)));
    EXPECT_NE(QVariant::fromValue(TDateTime(45000.5)), QVariant::fromValue(TDateTime(45000.25)));
    EXPECT_EQ(Unassigned(), Unassigned());
    EXPECT_NE(Unassigned(), Null());
    EXPECT_EQ(QVariant::compare(QVariant::fromValue(Currency(1)), QVariant::fromValue(Currency(2))),
              QPartialOrdering::Less);
}

TEST(Variants, NullUnassignedAndArrays) {
    EXPECT_TRUE(VarIsNull(Null()));
    EXPECT_FALSE(VarIsNull(QString()));  // an empty string is not Null, as in Delphi
    EXPECT_TRUE(VarIsEmpty(Unassigned()));
    EXPECT_FALSE(VarIsEmpty(Null()));
    EXPECT_TRUE(VarIsClear(Null()));
    EXPECT_TRUE(VarIsClear(Unassigned()));
    EXPECT_FALSE(VarIsClear(0));
    EXPECT_TRUE(VarIsArray(VarArrayOf({1, QStringLiteral("a")})));
    EXPECT_FALSE(VarIsArray(QStringLiteral("a")));
}

TEST(Variants, VarTypeGivesDelphiCodes) {
    struct {
        QVariant Valor;
        Word Codigo;
    } const casos[] = {
        {Null(), varNull},
        {Unassigned(), varEmpty},
        {QVariant::fromValue(qint16(1)), varSmallint},
        {1, varInteger},
        {QVariant::fromValue(qint64(1)), varInt64},
        {QVariant::fromValue(quint8(1)), varByte},
        {QVariant::fromValue(quint16(1)), varWord},
        {QVariant::fromValue(quint32(1)), varLongWord},
        {QVariant::fromValue(qint8(1)), varShortInt},
        {1.5f, varSingle},
        {1.5, varDouble},
        {QVariant::fromValue(Currency(1)), varCurrency},
        {QVariant::fromValue(TDateTime(1)), varDate},
        {true, varBoolean},
        {QStringLiteral("a"), varString},
        {VarArrayOf({1}), varArray | varVariant},
        {QVariant::fromValue(static_cast<void*>(nullptr)), varUnknown},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(VarType(c.Valor), c.Codigo);
    }
}

TEST(Variants, VarToStrUsesDelphiFormatting) {
    const TDateTime dia = EncodeDate(2026, 12, 13);
    struct {
        const char* Nome;
        QVariant Valor;
        const char* Texto;
    } const casos[] = {
        {"Null", Null(), ""},
        {"Unassigned", Unassigned(), ""},
        {"integer", -42, "-42"},
        {"int64", QVariant::fromValue(qint64(1) << 40), "1099511627776"},
        {"double", 1.5, "1,5"},
        {"single", 0.1f, "0,1"},
        {"currency", QVariant::fromValue(Currency(12.5)), "12,5"},
        {"date only", QVariant::fromValue(dia), "13/12/2026"},
        {"date and time", QVariant::fromValue(dia + 0.4375), "13/12/2026 10:30:00"},
        {"boolean", true, "True"},
        {"text", QStringLiteral("ação"), "ação"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(VarToStr(c.Valor), QString::fromUtf8(c.Texto));
    }
    EXPECT_EQ(VarToStrDef(Null(), QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_EQ(VarToStrDef(0, QStringLiteral("-")), QStringLiteral("0"));
}

TEST(Variants, NumericConversionsFollowDelphi) {
    EXPECT_EQ(VarToFloat(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(VarToFloat(QVariant::fromValue(Currency(2.25))), 2.25);
    EXPECT_EQ(VarToFloat(Unassigned()), 0.0);
    EXPECT_EQ(VarToInt(true), -1);  // Delphi's True
    EXPECT_EQ(VarToInt(2.5), 2);    // half to even
    EXPECT_EQ(VarToInt(3.5), 4);
    EXPECT_EQ(VarToInt(QStringLiteral("12")), 12);
    EXPECT_EQ(VarToCurr(QStringLiteral("1234,56")), Currency(1234.56));
    EXPECT_EQ(VarToDateTime(QStringLiteral("13/12/2026")), EncodeDate(2026, 12, 13));
    EXPECT_TRUE(VarToBool(QStringLiteral("True")));
    EXPECT_FALSE(VarToBool(0));
    EXPECT_TRUE(QdTeste::Lanca<EVariantError>([] { VarToFloat(QStringLiteral("abc")); },
                                  QStringLiteral("Could not convert variant of type (String) into type (Double)")));
    EXPECT_TRUE(QdTeste::Lanca<EVariantError>([] { VarToFloat(Null()); },
                                  QStringLiteral("Could not convert variant of type (Null) into type (Double)")));
}

TEST(Variants, VarAsTypeConvertsToThePayloadOfTheCode) {
    const QVariant i = VarAsType(QStringLiteral("42"), varInteger);
    EXPECT_EQ(i.metaType(), QMetaType::fromType<int>());
    EXPECT_EQ(i.toInt(), 42);
    EXPECT_EQ(VarAsType(3.5, varInteger), QVariant(4));
    EXPECT_EQ(VarAsType(1.5, varString), QVariant(QStringLiteral("1,5")));
    EXPECT_EQ(VarAsType(QStringLiteral("1,25"), varCurrency), QVariant::fromValue(Currency(1.25)));
    EXPECT_EQ(VarAsType(QStringLiteral("13/12/2026"), varDate), QVariant::fromValue(EncodeDate(2026, 12, 13)));
    EXPECT_EQ(VarAsType(7, varNull), Null());
    EXPECT_EQ(VarAsType(7, varVariant), QVariant(7));
    EXPECT_TRUE(QdTeste::Lanca<EVariantError>([] { VarAsType(300, varByte); }, QStringLiteral("Variant overflow")));
    EXPECT_TRUE(QdTeste::Lanca<EVariantError>([] { VarAsType(Null(), varString); },
                                  QStringLiteral("Could not convert variant of type (Null) into type (String)")));
    EXPECT_TRUE(
        QdTeste::Lanca<EVariantError>([] { VarAsType(VarArrayOf({1}), varInteger); },
                          QStringLiteral("Could not convert variant of type (Array Variant) into type (Integer)")));
}

TEST(Variants, VarSameValueComparesValuesAcrossTypes) {
    struct {
        const char* Nome;
        QVariant A, B;
        bool Igual;
    } const casos[] = {
        {"Null and Null", Null(), Null(), true},
        {"Null and zero", Null(), 0, false},
        {"Null and Unassigned", Null(), Unassigned(), false},
        {"int and double", 1, 1.0, true},
        {"text and number", QStringLiteral("1,5"), 1.5, true},
        {"text not a number", QStringLiteral("x"), 1.5, false},
        {"currency", QVariant::fromValue(Currency(2)), QVariant::fromValue(Currency(2)), true},
        {"currency and int", QVariant::fromValue(Currency(2)), 2, true},
        {"text is exact", QStringLiteral("a"), QStringLiteral("A"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(VarSameValue(c.A, c.B), c.Igual);
    }
}
