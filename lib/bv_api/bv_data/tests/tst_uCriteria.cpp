#include <uCriteriaImpl.h>

#include <Classes.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QdFixtureBanco.h>
#include <QdTesting.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace tst_uCriteria_impl {

IRestricoes& Registrado() {
    RegistrarClassesCriteria();
    return *Restricoes;
}

// The factories are process-wide; every test starts with them registered.
class CriteriaTest : public ::testing::Test {
protected:
    IRestricoes& R = Registrado();
};

TDateTime Dia(Word Ano, Word Mes, Word Dia) { return EncodeDate(Ano, Mes, Dia); }

TDateTime Instante(Word Ano, Word Mes, Word D, Word Hora, Word Min, Word Seg) {
    return EncodeDate(Ano, Mes, D) + EncodeTime(Hora, Min, Seg, 0).Value();
}

template <class T>
QVariant V(T Valor) {
    return QVariant::fromValue(Valor);
}

QJsonObject ParaJSON(const IJSONSerializable& Objeto) {
    QJsonObject Json;
    Objeto.ToJSON(Json);
    return Json;
}

// Through the text form, as a saved criteria object comes back.
QJsonObject PorTexto(const QJsonObject& Json) { return QJsonDocument::fromJson(QJsonDocument(Json).toJson()).object(); }

}  // namespace tst_uCriteria_impl

using tst_uCriteria_impl::CriteriaTest;
using tst_uCriteria_impl::Dia;
using tst_uCriteria_impl::Instante;
using tst_uCriteria_impl::ParaJSON;
using tst_uCriteria_impl::PorTexto;
using tst_uCriteria_impl::V;

class TCritValueTest : public CriteriaTest {};
class TRestricoesFactoryTest : public CriteriaTest {};
class TCriteriaTest : public CriteriaTest {};
class TCriterionFactoryTest : public CriteriaTest {};

// ---- literals ------------------------------------------------------------------------------------------------------

TEST_F(TCritValueTest, GetSQLWritesTheLiteralOfTheEffectiveType) {
    ASSERT_EQ(FormatSettings.DecimalSeparator, u',');  // the Brazilian settings must not leak into SQL
    struct {
        const char* Caso;
        QVariant Valor;
        TFieldType Tipo;
        const char* Sql;
    } const casos[] = {
        {"text", QStringLiteral("SILVA"), ftVariant, "'SILVA'"},
        {"quote doubled", QStringLiteral("O'Brien"), ftString, "'O''Brien'"},
        {"accents kept", QStringLiteral("Ação"), ftVariant, "'Ação'"},
        {"32-bit integer unquoted", V(15), ftVariant, "15"},
        {"negative integer", V(-7), ftInteger, "-7"},
        {"16-bit as smallint", V(qint16(300)), ftVariant, "300"},
        {"byte as smallint", V(quint8(200)), ftVariant, "200"},
        {"word as integer", V(quint16(65535)), ftVariant, "65535"},
        {"text under ftInteger", QStringLiteral("12"), ftInteger, "12"},
        {"half to even, down", V(2.5), ftInteger, "2"},
        {"half to even, up", V(3.5), ftSmallint, "4"},
        {"float, point", V(1234.5), ftVariant, "1234.5"},
        {"float explicit", V(1234.5), ftFloat, "1234.5"},
        {"float from text with comma", QStringLiteral("1,5"), ftFloat, "1.5"},
        {"negative float", V(-0.25), ftBCD, "-0.25"},
        {"small fixed", V(0.0001), ftVariant, "0.0001"},
        {"below 0.00001 scientific", V(0.000001), ftVariant, "1E-6"},
        {"large scientific", V(1.5e20), ftVariant, "1.5E20"},
        {"15 integer digits fixed", V(123456789012345.0), ftVariant, "123456789012345"},
        {"16 integer digits scientific", V(1234567890123456.0), ftVariant, "1.23456789012346E15"},
        {"32-bit unsigned as float", V(quint32(4000000000u)), ftVariant, "4000000000"},
        {"currency as BCD", V(Currency(1234.5)), ftVariant, "1234.5"},
        {"currency under ftCurrency quoted, point", V(Currency(1234.5)), ftCurrency, "'1234.5'"},
        {"64-bit integer quoted", V(qint64(5000000000LL)), ftVariant, "'5000000000'"},
        {"boolean true", V(true), ftVariant, "'T'"},
        {"boolean false", V(false), ftBoolean, "'F'"},
        {"date-time with time", V(Instante(2026, 5, 12, 9, 5, 3)), ftVariant, "'2026-05-12 09:05:03'"},
        {"date-time at midnight", V(Dia(2026, 5, 12)), ftVariant, "'2026-05-12 00:00:00'"},
        {"date only", V(Instante(2026, 5, 12, 9, 5, 3)), ftDate, "'2026-05-12'"},
        {"time only", V(Instante(2026, 5, 12, 21, 5, 3)), ftTime, "'21:05:03'"},
        {"time stamp", V(Instante(2026, 5, 12, 9, 5, 3)), ftTimeStamp, "'2026-05-12 09:05:03'"},
        {"date from text", QStringLiteral("12/05/2026"), ftDate, "'2026-05-12'"},
        {"date under an untyped code", V(Dia(2026, 5, 12)), ftWord, "'2026-05-12 00:00:00'"},
        {"unassigned", Unassigned(), ftVariant, "''"},
        {"null under ftVariant", QVariant(), ftVariant, "NULL"},
        {"null under ftInteger", QVariant(), ftInteger, "NULL"},
        {"null under ftString", QVariant(), ftString, "NULL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(TCritValue(c.Valor, c.Tipo).GetSQL(), QString::fromUtf8(c.Sql));
    }
}

TEST_F(TCritValueTest, GetSQLOfAValueTheTypeCannotTakeRaisesVariantError) {
    EXPECT_THROW(TCritValue(QStringLiteral("abc"), ftInteger).GetSQL(), EVariantError);
    EXPECT_THROW(TCritValue(V(qint64(5000000000LL)), ftInteger).GetSQL(), EVariantError);
    EXPECT_THROW(TCritValue(QStringLiteral("abc"), ftFloat).GetSQL(), EVariantError);
}

// ---- criteria ------------------------------------------------------------------------------------------------------

TEST_F(TRestricoesFactoryTest, EveryCriterionRendersItsCondition) {
    const QVariant Null;
    const QString Cast = QStringLiteral("(cast(f.anome as varchar(100) character set ISO8859_1) collate PT_BR)");
    struct {
        const char* Caso;
        std::function<ICriterionPtr()> Criar;
        const char* Sql;
    } const casos[] = {
        {"Eq", [&] { return R.Eq("c.row_id", 15, ftInteger); }, "(c.row_id = 15)"},
        {"Ne", [&] { return R.Ne("a", QStringLiteral("x")); }, "(a <> 'x')"},
        {"Gt", [&] { return R.Gt("a", 1); }, "(a > 1)"},
        {"Ge", [&] { return R.Ge("a", 1.5); }, "(a >= 1.5)"},
        {"Lt", [&] { return R.Lt("a", V(Dia(2026, 5, 12)), ftDate); }, "(a < '2026-05-12')"},
        {"Le", [&] { return R.Le("a", QStringLiteral("B")); }, "(a <= 'B')"},
        {"Eq with Null", [&] { return R.Eq("a", Null); }, "(a is NULL)"},
        {"Ne with Null", [&] { return R.Ne("a", Null, ftInteger); }, "(a is not NULL)"},
        {"Gt with Null", [&] { return R.Gt("a", Null); }, "(a > NULL)"},
        {"Comparar =", [&] { return R.Comparar("a", "=", 1); }, "(a = 1)"},
        {"Comparar >", [&] { return R.Comparar("a", ">", 1); }, "(a > 1)"},
        {"Comparar <", [&] { return R.Comparar("a", "<", 1); }, "(a < 1)"},
        {"Comparar <=", [&] { return R.Comparar("a", "<=", 1); }, "(a <= 1)"},
        {"Comparar >=", [&] { return R.Comparar("a", ">=", 1); }, "(a >= 1)"},
        {"Comparar <>", [&] { return R.Comparar("a", "<>", 1); }, "(a <> 1)"},
        {"Comparar = Null", [&] { return R.Comparar("a", "=", Null); }, "(a is NULL)"},
        {"EqProperty", [&] { return R.EqProperty("p.id", "i.produto_id"); }, "(p.id = i.produto_id)"},
        {"NeProperty", [&] { return R.NeProperty("a", "b"); }, "(a <> b)"},
        {"GtProperty", [&] { return R.GtProperty("a", "b"); }, "(a > b)"},
        {"GeProperty", [&] { return R.GeProperty("a", "b"); }, "(a >= b)"},
        {"LtProperty", [&] { return R.LtProperty("a", "b"); }, "(a < b)"},
        {"LeProperty", [&] { return R.LeProperty("a", "b"); }, "(a <= b)"},
        {"CompararPropriedades", [&] { return R.CompararPropriedades("a", "<=", "b"); }, "(a <= b)"},
        {"Like prefix", [&] { return R.Like("f.anome", QStringLiteral("SILVA")); }, "(f.anome like 'SILVA%')"},
        {"Like % at start", [&] { return R.Like("a", QStringLiteral("%SILVA")); }, "(a like '%SILVA')"},
        {"Like % inside", [&] { return R.Like("a", QStringLiteral("SI%VA")); }, "(a like 'SI%VA')"},
        {"Like integer", [&] { return R.Like("a", 42); }, "(a like 42)"},
        {"Like on an expression", [&] { return R.Like(Cast, QStringLiteral("JO")); },
         "((cast(f.anome as varchar(100) character set ISO8859_1) collate PT_BR) like 'JO%')"},
        {"Like on coalesce", [&] { return R.Like("coalesce(trim(p.aobs), '')", QStringLiteral("%x%")); },
         "(coalesce(trim(p.aobs), '') like '%x%')"},
        {"Between integers", [&] { return R.Between("v", 1, 10); }, "(v between 1 and 10)"},
        {"Between date-times as dates",
         [&] { return R.Between("d", V(Instante(2026, 5, 1, 8, 0, 0)), V(Dia(2026, 5, 31))); },
         "(d between '2026-05-01' and '2026-05-31')"},
        {"Between explicit ftDateTime",
         [&] { return R.Between("d", V(Dia(2026, 5, 1)), V(Instante(2026, 5, 31, 23, 59, 59)), ftDateTime); },
         "(d between '2026-05-01 00:00:00' and '2026-05-31 23:59:59')"},
        {"Between date and text", [&] { return R.Between("d", V(Dia(2026, 5, 1)), QStringLiteral("31/05/2026")); },
         "(d between '2026-05-01' and '2026-05-31')"},
        {"In texts",
         [&] {
             return R.In("a", VarArrayOf({QStringLiteral("A"), QStringLiteral("B")}));
         },
         "(a in ('A','B'))"},
        {"In integers in order",
         [&] {
             return R.In("a", VarArrayOf({3, 1, 2}), ftInteger);
         },
         "(a in (3,1,2))"},
        {"In a single value", [&] { return R.In("a", 7); }, "(a in (7))"},
        {"In a string list",
         [&] {
             return R.In("a", QStringList{"X", "Y"});
         },
         "(a in ('X','Y'))"},
        {"In nothing", [&] { return R.In("a", VarArrayOf({})); }, "(1 = 0)"},
        {"IsNull", [&] { return R.IsNull("a"); }, "(a is null)"},
        {"IsNotNull", [&] { return R.IsNotNull("a"); }, "(a is not null)"},
        {"Not", [&] { return R.Not(R.IsNull("a")); }, "not (a is null)"},
        {"And", [&] { return R.And(R.Eq("a", 1), R.Eq("b", 2)); }, "((a = 1) and (b = 2))"},
        {"Or", [&] { return R.Or(R.Eq("a", 1), R.IsNull("b")); }, "((a = 1) or (b is null))"},
        {"Sql kept as written",
         [&] {
             return R.Sql("x = ?", VarArrayOf({1, 2}));
         },
         "x = ?"},
        {"Conjunction", [&] { return R.Conjunction()->Add(R.Eq("a", 1))->Add(R.Eq("b", 2)); }, "((a = 1) and (b = 2))"},
        {"Disjunction of one", [&] { return R.Disjunction()->Add(R.Eq("a", 1)); }, "((a = 1))"},
        {"nested junctions",
         [&] {
             return R.Disjunction()
                 ->Add(R.Conjunction()->Add(R.Eq("a", 1))->Add(R.Eq("b", 2)))
                 ->Add(R.Not(R.Conjunction()->Add(R.IsNull("c"))));
         },
         "(((a = 1) and (b = 2)) or not ((c is null)))"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(c.Criar()->GetSQL(), QString::fromUtf8(c.Sql));
    }
}

TEST_F(TRestricoesFactoryTest, CompararRefusesAnyOtherOperator) {
    for (const char* Oper : {"like", "==", "", "= 1 or 1 ="}) {
        SCOPED_TRACE(Oper);
        const QString Msg = QStringLiteral("Operador não suportado: ") + QString::fromUtf8(Oper);
        EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>([&] { R.Comparar("a", Oper, 1); }, Msg));
        EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>([&] { R.CompararPropriedades("a", Oper, "b"); }, Msg));
    }
}

// Column names are written into the text unquoted: whatever could end the
// condition, the statement or comment the rest out is refused.
TEST_F(TRestricoesFactoryTest, ColumnExpressionsThatCouldEscapeTheirConditionAreRefused) {
    const char* const nomes[] = {
        "",   "a b", "1a",         "a;",      "a; delete from t", "a --",     "(a) -- x",        "(a /* x */)",
        "a)", "(a",  "x) or (1=1", "(a ''')", "(a = \"b\")",      "(a = :p)", "nome' or '1'='1",
    };
    for (const char* Nome : nomes) {
        SCOPED_TRACE(Nome);
        EXPECT_THROW(R.Eq(Nome, 1), EArgumentoInvalido);
        EXPECT_THROW(R.IsNull(Nome), EArgumentoInvalido);
        EXPECT_THROW(R.EqProperty("a", Nome), EArgumentoInvalido);
        EXPECT_THROW(Ordens->Asc(Nome), EArgumentoInvalido);
    }
}

TEST_F(TRestricoesFactoryTest, LogicalCriteriaRefuseAMissingSide) {
    const QString Msg = QStringLiteral("Criterion é requerido");
    EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>([&] { R.And(R.Eq("a", 1), nullptr); }, Msg));
    EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>([&] { R.Or(nullptr, R.Eq("a", 1)); }, Msg));
    EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>([&] { R.Not(nullptr); }, Msg));
    EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>([&] { R.Conjunction()->Add(nullptr); }, Msg));
}

TEST_F(TRestricoesFactoryTest, JunctionAddReturnsTheSameJunction) {
    const IJuncaoPtr J = R.Disjunction();
    EXPECT_EQ(J->Add(R.Eq("a", 1)).get(), J.get());
    EXPECT_EQ(J->GetOper(), QStringLiteral("or"));
    EXPECT_EQ(R.Conjunction()->GetOper(), QStringLiteral("and"));
}

TEST_F(TRestricoesFactoryTest, OrderItemsRenderAscOrDescAndReturnThemselves) {
    const IOrderPtr O = Ordens->Asc("ci.adescricao");
    EXPECT_EQ(O->GetSQL(), QStringLiteral("ci.adescricao asc"));
    EXPECT_EQ(O->Desc().get(), O.get());
    EXPECT_EQ(O->GetSQL(), QStringLiteral("ci.adescricao desc"));
    EXPECT_EQ(O->Asc()->GetSQL(), QStringLiteral("ci.adescricao asc"));
    EXPECT_EQ(Ordens->Desc("cf.vr_unit")->GetSQL(), QStringLiteral("cf.vr_unit desc"));
    EXPECT_EQ(R.Ordem("x")->GetSQL(), QStringLiteral("x asc"));
}

// ---- the criteria object -------------------------------------------------------------------------------------------

TEST_F(TCriteriaTest, WhereAndOrderByRenderTheCriteriaAndItemsInOrder) {
    const ICriteriaPtr C = CriteriaFactory->NovaCriteria();
    C->Add(R.Eq("c.row_id", 15, ftInteger))
        ->Add(R.Disjunction()
                  ->Add(R.Eq("cf.ganhador", QStringLiteral("T")))
                  ->Add(R.Like("f.anome", QStringLiteral("SILVA"))))
        ->AddOrder(Ordens->Asc("ci.adescricao"))
        ->AddOrder(Ordens->Desc("cf.vr_unit"));
    EXPECT_EQ(C->GetWhere(), QStringLiteral("(c.row_id = 15) and ((cf.ganhador = 'T') or (f.anome like 'SILVA%'))"));
    EXPECT_EQ(C->GetSQL(), C->GetWhere());
    EXPECT_EQ(C->GetOrderBy(), QStringLiteral("ci.adescricao asc, cf.vr_unit desc"));
}

TEST_F(TCriteriaTest, AddAndAddOrderReturnTheSameObject) {
    const ICriteriaPtr C = CriteriaFactory->NovaCriteria();
    EXPECT_EQ(C->Add(R.Eq("a", 1)).get(), C.get());
    EXPECT_EQ(C->AddOrder(Ordens->Asc("a")).get(), C.get());
}

TEST_F(TCriteriaTest, AddWithoutCriterionRaisesAndKeepsTheList) {
    const ICriteriaPtr C = CriteriaFactory->NovaCriteria();
    C->Add(R.Eq("a", 1));
    EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>([&] { C->Add(nullptr); }, QStringLiteral("Criterion é requerido")));
    EXPECT_THROW(C->AddOrder(nullptr), EArgumentoInvalido);
    EXPECT_EQ(C->GetWhere(), QStringLiteral("(a = 1)"));
    EXPECT_EQ(C->GetOrderBy(), QString());
}

TEST_F(TCriteriaTest, NewObjectDefaultsSurviveClear) {
    const ICriteriaPtr C = CriteriaFactory->NovaCriteria();
    EXPECT_EQ(C->GetMaxRes(), -1);
    EXPECT_EQ(C->GetSkipCount(), 0);
    EXPECT_EQ(C->GetCustomParams(), QString());
    C->SetMaxRes(50);
    C->SetSkipCount(10);
    C->SetCustomParams(QStringLiteral("x=1"));
    C->Add(R.Eq("a", 1))->AddOrder(Ordens->Asc("a"));
    C->Clear();
    EXPECT_EQ(C->GetWhere(), QString());
    EXPECT_EQ(C->GetOrderBy(), QString());
    EXPECT_EQ(C->GetMaxRes(), 50);
    EXPECT_EQ(C->GetSkipCount(), 10);
    EXPECT_EQ(C->GetCustomParams(), QStringLiteral("x=1"));
}

// A junction without members has no text: it must vanish with its separator
// wherever it stands, or the statement would not parse.
TEST_F(TCriteriaTest, MemberlessJunctionsLeaveNoSeparatorBehind) {
    struct {
        const char* Caso;
        std::function<void(ICriteria&)> Encher;
        const char* Where;
    } const casos[] = {
        {"only one", [&](ICriteria& C) { C.Add(R.Conjunction()); }, ""},
        {"at the head", [&](ICriteria& C) { C.Add(R.Disjunction())->Add(R.Eq("b", 2)); }, "(b = 2)"},
        {"in the middle", [&](ICriteria& C) { C.Add(R.Eq("a", 1))->Add(R.Conjunction())->Add(R.Eq("b", 2)); },
         "(a = 1) and (b = 2)"},
        {"at the end", [&](ICriteria& C) { C.Add(R.Eq("a", 1))->Add(R.Conjunction()); }, "(a = 1)"},
        {"inside a junction", [&](ICriteria& C) { C.Add(R.Disjunction()->Add(R.Conjunction())->Add(R.Eq("a", 1))); },
         "((a = 1))"},
        {"negated", [&](ICriteria& C) { C.Add(R.Eq("a", 1))->Add(R.Not(R.Conjunction())); }, "(a = 1)"},
        {"one side of and", [&](ICriteria& C) { C.Add(R.And(R.Conjunction(), R.Eq("a", 1))); }, "(a = 1)"},
        {"both sides of or", [&](ICriteria& C) { C.Add(R.Or(R.Conjunction(), R.Disjunction())); }, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const ICriteriaPtr C = CriteriaFactory->NovaCriteria();
        c.Encher(*C);
        EXPECT_EQ(C->GetWhere(), QString::fromUtf8(c.Where));
        EXPECT_EQ(C->GetSQL(), QString::fromUtf8(c.Where));
    }
}

// ---- JSON ----------------------------------------------------------------------------------------------------------

TEST_F(TCriteriaTest, JsonRoundTripGivesTheSameTextsAndClasses) {
    const ICriteriaPtr C = CriteriaFactory->NovaCriteria();
    C->Add(R.Disjunction()->Add(R.Eq("a", 1, ftInteger))->Add(R.Eq("b", QStringLiteral("it's"))))
        ->Add(R.Conjunction()->Add(R.Ne("c", QVariant()))->Add(R.Gt("d", V(Currency(12.5)))))
        ->Add(R.Between("e", V(Dia(2026, 5, 1)), V(Dia(2026, 5, 31))))
        ->Add(R.In("f", VarArrayOf({QStringLiteral("A"), 2, 3.25})))
        ->Add(R.Not(R.IsNull("g")))
        ->Add(R.IsNotNull("h"))
        ->Add(R.Or(R.Like("i", QStringLiteral("AB")), R.LeProperty("j", "k")))
        ->Add(R.Eq("l", V(Instante(2026, 12, 13, 10, 30, 0))))
        ->Add(R.Eq("m", true))
        ->AddOrder(Ordens->Asc("a"))
        ->AddOrder(Ordens->Desc("b"));
    C->SetMaxRes(100);
    C->SetSkipCount(20);
    C->SetCustomParams(QStringLiteral("p=1"));

    const QJsonObject Json = PorTexto(ParaJSON(*C));
    const ICriteriaPtr Lido = CriteriaFactory->NovaCriteriaJSON(Json);

    EXPECT_EQ(Lido->GetWhere(), C->GetWhere());
    EXPECT_EQ(Lido->GetOrderBy(), C->GetOrderBy());
    EXPECT_EQ(Lido->GetMaxRes(), 100);
    EXPECT_EQ(Lido->GetSkipCount(), 20);
    EXPECT_EQ(Lido->GetCustomParams(), QStringLiteral("p=1"));
    EXPECT_EQ(ParaJSON(*Lido), Json);  // every class, operator and value type came back
    const QJsonArray Criterios = Json.value("CritList").toArray();
    ASSERT_EQ(Criterios.size(), 9);
    EXPECT_EQ(Criterios[0].toObject().value("ClassName").toString(), QStringLiteral("TDisjuncao"));
    EXPECT_EQ(Criterios[1].toObject().value("ClassName").toString(), QStringLiteral("TConjuncao"));
}

TEST_F(TCriteriaTest, JsonFormNamesEachClassAndItsFields) {
    const ICriteriaPtr C = CriteriaFactory->NovaCriteria();
    C->Add(R.Eq("c.row_id", 15, ftInteger))->AddOrder(Ordens->Desc("x"));
    const QJsonObject Json = ParaJSON(*C);

    EXPECT_EQ(Json.value("ClassName").toString(), QStringLiteral("TCriteria"));
    EXPECT_EQ(Json.value("MaxRes").toInt(), -1);
    EXPECT_EQ(Json.value("SkipCount").toInt(), 0);
    EXPECT_TRUE(Json.value("CustomParams").isString());
    const QJsonObject Eq = Json.value("CritList").toArray()[0].toObject();
    EXPECT_EQ(Eq.value("ClassName").toString(), QStringLiteral("TSimpleExpression"));
    EXPECT_EQ(Eq.value("PropName").toString(), QStringLiteral("c.row_id"));
    EXPECT_EQ(Eq.value("Oper").toString(), QStringLiteral("="));
    const QJsonObject Valor = Eq.value("Value").toObject();
    EXPECT_FALSE(Valor.contains("ClassName"));
    EXPECT_EQ(Valor.value("DataType").toInt(), 3);
    // Delphi's varInteger (3) then 15, little-endian, in Base64 with its line end.
    EXPECT_EQ(Valor.value("Value").toString(), QStringLiteral("AwAPAAAA\r\n"));
    const QJsonObject Ordem = Json.value("OrdList").toArray()[0].toObject();
    EXPECT_EQ(Ordem.value("ClassName").toString(), QStringLiteral("TOrder"));
    EXPECT_EQ(Ordem.value("PropName").toString(), QStringLiteral("x"));
    EXPECT_EQ(Ordem.value("Asc"), QJsonValue(false));
}

TEST_F(TCritValueTest, JsonValueIsEmptyForNullAndBrokenEvery76Characters) {
    EXPECT_EQ(ParaJSON(TCritValue(QVariant(), ftString)).value("Value").toString(), QString());
    const QString Longo(100, u'x');
    const QString Texto = ParaJSON(TCritValue(Longo, ftString)).value("Value").toString();
    EXPECT_EQ(Texto.indexOf(QStringLiteral("\r\n")), 76);
    TCritValue Lido;
    Lido.FromJSON(ParaJSON(TCritValue(Longo, ftString)));
    EXPECT_EQ(Lido.GetValue(), QVariant(Longo));
    EXPECT_EQ(Lido.GetDataType(), ftString);
}

TEST_F(TCritValueTest, ToJSONOfAnUnassignedValueRaises) {
    EXPECT_TRUE(QdTeste::Lanca<Exception>([] { ParaJSON(TCritValue(Unassigned(), ftVariant)); },
                                          QStringLiteral("Variant não atribuída. Impossível serializar")));
}

TEST_F(TCritValueTest, FactoryRulesShowInTheStoredValues) {
    const auto Valor = [](const ICriterionPtr& C, const char* Chave) {
        TCritValue V;
        V.FromJSON(ParaJSON(*C).value(Chave).toObject());
        return std::make_pair(V.GetValue(), V.GetDataType());
    };
    EXPECT_EQ(Valor(R.Like("a", QStringLiteral("AB")), "Value").first, QVariant(QStringLiteral("AB%")));
    EXPECT_EQ(Valor(R.Like("a", 7), "Value").first, QVariant(7));
    EXPECT_EQ(Valor(R.Between("a", V(Dia(2026, 5, 1)), V(Dia(2026, 5, 2))), "LowValue").second, ftDate);
    EXPECT_EQ(Valor(R.Between("a", V(Dia(2026, 5, 1)), V(Dia(2026, 5, 2)), ftDateTime), "HighValue").second,
              ftDateTime);
    EXPECT_EQ(Valor(R.Between("a", 1, 2), "LowValue").second, ftVariant);
}

TEST_F(TCriteriaTest, JsonWithoutMaxResReadsZero) {
    const ICriteriaPtr C = CriteriaFactory->NovaCriteriaJSON(QJsonObject{{"ClassName", "TCriteria"}});
    EXPECT_EQ(C->GetMaxRes(), 0);
    EXPECT_EQ(C->GetSkipCount(), 0);
    EXPECT_EQ(C->GetWhere(), QString());
}

TEST_F(TCriteriaTest, JunctionTakesItsOperatorFromOperNotFromClassName) {
    QJsonObject Juncao = ParaJSON(*R.Conjunction()->Add(R.Eq("a", 1))->Add(R.Eq("b", 2)));
    Juncao.insert("Oper", "or");
    EXPECT_EQ(TCriterionFactory::CriarDoJSON(Juncao)->GetSQL(), QStringLiteral("((a = 1) or (b = 2))"));
}

// A saved criteria object may come from a file: what it carries into the SQL
// text unquoted is checked as if it came from code.
TEST_F(TCriterionFactoryTest, CriarDoJSONRefusesWhatWouldLeaveItsCondition) {
    const QJsonObject Eq = ParaJSON(*R.Eq("a", 1));
    const auto Com = [](QJsonObject Json, const char* Chave, const QJsonValue& Valor) {
        Json.insert(Chave, Valor);
        return Json;
    };
    EXPECT_TRUE(
        QdTeste::Lanca<EArgumentoInvalido>([&] { TCriterionFactory::CriarDoJSON(Com(Eq, "Oper", "= 1 or 1 =")); },
                                           QStringLiteral("Operador não suportado: = 1 or 1 =")));
    EXPECT_THROW(TCriterionFactory::CriarDoJSON(Com(Eq, "PropName", "a = 1 or a")), EArgumentoInvalido);
    EXPECT_THROW(TCriterionFactory::CriarDoJSON(Com(Eq, "PropName", "a) or (1 = 1")), EArgumentoInvalido);
    const QJsonObject E = ParaJSON(*R.And(R.Eq("a", 1), R.Eq("b", 1)));
    EXPECT_THROW(TCriterionFactory::CriarDoJSON(Com(E, "Oper", "or 1=1 or")), EArgumentoInvalido);
    const QJsonObject O = ParaJSON(*R.EqProperty("a", "b"));
    EXPECT_THROW(TCriterionFactory::CriarDoJSON(Com(O, "OtherPropName", "b; drop table t")), EArgumentoInvalido);
    EXPECT_THROW(TCriterionFactory::CriarDoJSON(Com(O, "Oper", "like")), EArgumentoInvalido);
    // The value's type becomes a TFieldType: one the enumeration lacks is refused, never cast.
    const QJsonObject Valor = Eq.value("Value").toObject();
    EXPECT_NO_THROW(TCriterionFactory::CriarDoJSON(Com(Eq, "Value", Com(Valor, "DataType", int(ftFMTBcd)))));
    const struct {
        QJsonValue Tipo;
        const char* Lido;
    } tipos[] = {{int(ftFMTBcd) + 1, "38"}, {-1, "-1"}, {300, "300"}, {1.5, "1.5"}, {"3", "3"}, {QJsonValue(), ""}};
    for (const auto& t : tipos) {
        SCOPED_TRACE(t.Lido);
        QJsonObject SemTipo = Valor;
        SemTipo.remove("DataType");
        const QJsonObject Lido = t.Tipo.isNull() ? SemTipo : Com(Valor, "DataType", t.Tipo);
        EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>(
            [&] { TCriterionFactory::CriarDoJSON(Com(Eq, "Value", Lido)); },
            QStringLiteral("Critério lido do JSON: tipo de dado inválido no campo \"DataType\": \"%1\"")
                .arg(QString::fromUtf8(t.Lido))));
    }
}

TEST_F(TCriterionFactoryTest, CriarDoJSONRefusesUnknownAndNonCriterionClasses) {
    EXPECT_TRUE(QdTeste::Lanca<EClassNotFound>(
        [] {
            TCriterionFactory::CriarDoJSON(QJsonObject{{"ClassName", "TFoo"}});
        },
        QStringLiteral("Class TFoo not found")));
    EXPECT_TRUE(QdTeste::Lanca<EClassNotFound>([] { TCriterionFactory::CriarDoJSON(ParaJSON(TJuncao("and"))); },
                                               QStringLiteral("Class TJuncao not found")));
    EXPECT_THROW(TCriterionFactory::CriarDoJSON(QJsonObject{{"ClassName", "TCritValue"}}), EArgumentoInvalido);
    EXPECT_THROW(TCriterionFactory::CriarDoJSON(QJsonObject{{"ClassName", "TCriteria"}}), EArgumentoInvalido);
    // A nested object its class needs is missing.
    EXPECT_THROW(TCriterionFactory::CriarDoJSON(
                     QJsonObject{{"ClassName", "TSimpleExpression"}, {"PropName", "a"}, {"Oper", "="}}),
                 EArgumentoInvalido);
    EXPECT_THROW(TCriterionFactory::CriarDoJSON(QJsonObject{{"ClassName", "TNotExpression"}}), EArgumentoInvalido);
}

TEST_F(TCriteriaTest, FromJSONWithABadElementLeavesTheObjectAsItWas) {
    const ICriteriaPtr C = CriteriaFactory->NovaCriteria();
    C->Add(R.Eq("a", 1))->AddOrder(Ordens->Asc("a"));
    QJsonObject Json = ParaJSON(*C);
    Json.insert("CritList", QJsonArray{ParaJSON(*R.Eq("b", 2)), QJsonObject{{"ClassName", "TFoo"}}});
    EXPECT_THROW(C->FromJSON(Json), EClassNotFound);
    EXPECT_EQ(C->GetWhere(), QStringLiteral("(a = 1)"));
    EXPECT_EQ(C->GetOrderBy(), QStringLiteral("a asc"));
}

// Raw SQL renders unchecked: a saved criteria object carrying
// "1=0) or (1=1" used to match every row. Code still writes it out.
TEST_F(TCriterionFactoryTest, SqlCriterionIsWrittenToJsonButNeverReadBack) {
    const QJsonObject Json = ParaJSON(*R.Sql("x = ?", VarArrayOf({1, 2})));
    EXPECT_EQ(Json.value("Sql").toString(), QStringLiteral("x = ?"));
    EXPECT_EQ(Json.value("Values").toArray().size(), 2);

    const QJsonObject Injetado{{"ClassName", "TSQLCriterion"}, {"Sql", "1=0) or (1=1"}};
    EXPECT_TRUE(QdTeste::Lanca<EClassNotFound>([&] { TCriterionFactory::CriarDoJSON(Injetado); },
                                               QStringLiteral("Class TSQLCriterion not found")));
    const ICriteriaPtr C = CriteriaFactory->NovaCriteria();
    C->Add(R.Eq("a", 1));
    QJsonObject Salvo = ParaJSON(*C);
    Salvo.insert("CritList", QJsonArray{ParaJSON(*R.Eq("a", 1)), Injetado});
    EXPECT_THROW(CriteriaFactory->NovaCriteriaJSON(Salvo), EClassNotFound);
    TSQLCriterion Direto(QStringLiteral("y = 1"), {});
    EXPECT_THROW(Direto.FromJSON(Json), EArgumentoInvalido);
    EXPECT_EQ(Direto.GetSQL(), QStringLiteral("y = 1"));
}

// A sub-select passes the code's expression check; from JSON it would read
// any table through the criterion's truth, so JSON takes plain names only.
TEST_F(TCriterionFactoryTest, CriarDoJSONTakesOnlyPlainColumnNames) {
    const QString SubSelect = QStringLiteral("(select first 1 asenha from usuarios)");
    struct {
        const char* Caso;
        ICriterionPtr Criterio;
        const char* Chave;
    } const casos[] = {
        {"Eq", R.Eq("a", 1), "PropName"},
        {"EqProperty left", R.EqProperty("a", "b"), "PropName"},
        {"EqProperty right", R.EqProperty("a", "b"), "OtherPropName"},
        {"Between", R.Between("a", 1, 2), "PropName"},
        {"In", R.In("a", VarArrayOf({1})), "PropName"},
        {"IsNull", R.IsNull("a"), "PropName"},
        {"IsNotNull", R.IsNotNull("a"), "PropName"},
        {"code-written expression",
         R.Like("(cast(c.anome as varchar(100)) collate PT_BR)", QStringLiteral("JO")), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QJsonObject Json = ParaJSON(*c.Criterio);
        if (c.Chave) {
            ASSERT_NO_THROW(TCriterionFactory::CriarDoJSON(Json));  // the plain name reads back
            Json.insert(c.Chave, SubSelect);
        }
        EXPECT_THROW(TCriterionFactory::CriarDoJSON(Json), EArgumentoInvalido);
    }
    const ICriteriaPtr C = CriteriaFactory->NovaCriteria();
    QJsonObject Json = ParaJSON(*C->AddOrder(Ordens->Asc("a")));
    QJsonObject Ordem = Json.value("OrdList").toArray()[0].toObject();
    Ordem.insert("PropName", SubSelect);
    Json.insert("OrdList", QJsonArray{Ordem});
    EXPECT_THROW(CriteriaFactory->NovaCriteriaJSON(Json), EArgumentoInvalido);
}

TEST_F(TCriterionFactoryTest, LiberarUnregistersAndRegistrarRestores) {
    IRestricoes* Antes = Restricoes;
    RegistrarClassesCriteria();
    EXPECT_EQ(Restricoes, Antes);  // a second registration changes nothing

    const QJsonObject Eq = ParaJSON(*R.Eq("a", 1));
    LiberarClassesCriteria();
    EXPECT_EQ(Restricoes, nullptr);
    EXPECT_EQ(Ordens, nullptr);
    EXPECT_EQ(CriteriaFactory, nullptr);
    EXPECT_THROW(TCriterionFactory::CriarDoJSON(Eq), EClassNotFound);

    RegistrarClassesCriteria();
    ASSERT_NE(Restricoes, nullptr);
    EXPECT_EQ(TCriterionFactory::CriarDoJSON(Eq)->GetSQL(), QStringLiteral("(a = 1)"));
}

// ---- against the engine --------------------------------------------------------------------------------------------

class TCriteriaBancoTest : public QdFixtureBanco {
protected:
    TCriteriaBancoTest() { RegistrarClassesCriteria(); }

    qint64 Contar(const QString& Where) {
        return Consultar(QStringLiteral("select count(*) from rdb$database where ") + Where)[0][0].toLongLong();
    }
    QVariant Ler(const QString& Expressao) {
        return Consultar(QStringLiteral("select ") + Expressao + QStringLiteral(" from rdb$database"))[0][0];
    }
};

// Hostile texts stay inside their literal: the condition matches nothing, and
// the engine reads the literal back exactly as it was given.
TEST_F(TCriteriaBancoTest, HostileTextsStayInsideTheirLiteral) {
    const QString textos[] = {
        QStringLiteral("O'Brien"),
        QStringLiteral("x' or '1' = '1"),
        QStringLiteral("x'); delete from rdb$database; --"),
        QStringLiteral("a -- b"),
        QStringLiteral("/* c"),
        QStringLiteral("*/ ;"),
        QStringLiteral("'"),
        QStringLiteral("''"),
        QStringLiteral("it''s :p ?"),
        QStringLiteral("\\'"),
        QStringLiteral("Ação ç"),
    };
    for (const QString& Texto : textos) {
        SCOPED_TRACE(Texto.toStdString());
        const ICriteriaPtr C = CriteriaFactory->NovaCriteria();
        C->Add(Restricoes->Eq("rdb$character_set_name", Texto))
            ->Add(Restricoes->Or(Restricoes->Like("rdb$character_set_name", Texto),
                                 Restricoes->In("rdb$character_set_name", VarArrayOf({Texto, Texto}))));
        EXPECT_EQ(Contar(C->GetWhere()), 0);
        EXPECT_EQ(Ler(TCritValue(Texto, ftString).GetSQL()).toString(), Texto);
    }
}

// The engine parses each literal back to the value it came from. The day 12
// of May would read as the 5th of December if day and month swapped.
TEST_F(TCriteriaBancoTest, EngineReadsEveryLiteralAsTheValue) {
    const TDateTime Momento = Instante(2026, 5, 12, 21, 5, 3);
    struct {
        const char* Caso;
        QVariant Valor;
        TFieldType Tipo;
        const char* Cast;
        QVariant Esperado;
    } const casos[] = {
        {"float", V(1234.5), ftVariant, "double precision", V(1234.5)},
        {"tiny float", V(0.000001), ftFloat, "double precision", V(0.000001)},
        {"currency quoted", V(Currency(1234.5)), ftCurrency, "double precision", V(1234.5)},
        {"integer", V(-15), ftVariant, "integer", V(-15)},
        {"date", V(Momento), ftDate, "date", V(Dia(2026, 5, 12))},
        {"date-time", V(Momento), ftVariant, "timestamp", V(Momento)},
        {"time", V(Momento), ftTime, "time", V(TDateTime(Momento - Dia(2026, 5, 12)))},
        {"boolean", V(true), ftVariant, "char(1)", QVariant(QStringLiteral("T"))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString Literal = TCritValue(c.Valor, c.Tipo).GetSQL();
        const QVariant Lido = Ler(QStringLiteral("cast(%1 as %2)").arg(Literal, QString::fromUtf8(c.Cast)));
        if (c.Esperado.metaType() == QMetaType::fromType<TDateTime>()) {
            EXPECT_NEAR(VarToDateTime(Lido).Value(), c.Esperado.value<TDateTime>().Value(), 1e-9);
        }
        else if (c.Esperado.metaType() == QMetaType::fromType<QString>())
            EXPECT_EQ(VarToStr(Lido), c.Esperado.toString());
        else
            EXPECT_EQ(VarToFloat(Lido), VarToFloat(c.Esperado));
    }
}

TEST_F(TCriteriaBancoTest, RenderedCriteriaPrepareAndFilter) {
    const ICriteriaPtr C = CriteriaFactory->NovaCriteria();
    C->Add(Restricoes->Conjunction())
        ->Add(Restricoes->Between("rdb$relation_id", 0, 1000.5))
        ->Add(Restricoes->Not(Restricoes->Eq("rdb$relation_id", 1234.5)))
        ->Add(Restricoes->Or(Restricoes->IsNull("rdb$security_class"), Restricoes->IsNotNull("rdb$security_class")))
        ->Add(Restricoes->Disjunction()
                  ->Add(Restricoes->In("rdb$relation_id", VarArrayOf({})))
                  ->Add(Restricoes->Ne("rdb$relation_id", QVariant())))
        ->Add(Restricoes->Like("(cast(rdb$character_set_name as varchar(63)))", QStringLiteral("%")))
        ->AddOrder(Ordens->Asc("rdb$relation_id"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from rdb$database where ") + C->GetWhere() +
                        QStringLiteral(" group by rdb$relation_id order by ") + C->GetOrderBy())[0][0]
                  .toLongLong(),
              1);
}
