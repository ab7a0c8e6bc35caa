#include <QdFixtureBanco.h>
#include <QdTesting.h>

#include <fbapi.h>
#include <cstring>

#include <limits>

// ---- named parameters ----------------------------------------------------------------------------------------------

TEST(ConvertNamedParams, TurnsNamesIntoPlaceholdersOutsideStringsAndComments) {
    struct {
        const char* Sql;
        const char* Convertido;
        QStringList Nomes;
    } const casos[] = {
        {"select * from t where a = :a and b = :B", "select * from t where a = ? and b = ?", {"a", "B"}},
        {"where a = :x or b = :x", "where a = ? or b = ?", {"x", "x"}},  // a repeat is bound twice
        {"select ':a', 'it''s :b' from t where c = :c", "select ':a', 'it''s :b' from t where c = ?", {"c"}},
        {"select \"x:y\" from t where a = :cod_emp$1", "select \"x:y\" from t where a = ?", {"cod_emp$1"}},
        {"-- :nao\nselect 1 from t /* :nao */ where a = :a", "-- :nao\nselect 1 from t /* :nao */ where a = ?", {"a"}},
        {"insert into t values (?, :b, ?)", "insert into t values (?, ?, ?)", {"", "b", ""}},
        {"select q'{it's :x}' from rdb$database where 1 = :y",
         "select q'{it's :x}' from rdb$database where 1 = ?",
         {"y"}},
        {"update t set h = '10:30' where d = :d", "update t set h = '10:30' where d = ?", {"d"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Sql);
        const fb::ParsedSql r = fb::ConvertNamedParams(QString::fromUtf8(c.Sql));
        EXPECT_EQ(r.Text, QString::fromUtf8(c.Convertido));
        EXPECT_EQ(r.Names, c.Nomes);
    }
}

// PSQL bodies use ":x" for their own variables; only an EXECUTE BLOCK header
// takes parameters, and procedure or trigger sources take none.
TEST(ConvertNamedParams, LeavesPsqlBodiesAlone) {
    struct {
        const char* Sql;
        const char* Convertido;
        QStringList Nomes;
    } const casos[] = {
        {"execute block (p integer = :p, hasx integer = :q) returns (r integer) as "
         "declare v integer; begin v = :p; r = :v; suspend; end",
         "execute block (p integer = ?, hasx integer = ?) returns (r integer) as "
         "declare v integer; begin v = :p; r = :v; suspend; end",
         {"p", "q"}},
        {"/* c */ EXECUTE BLOCK AS declare x integer; BEGIN x = 1; x = :x; END",
         "/* c */ EXECUTE BLOCK AS declare x integer; BEGIN x = 1; x = :x; END",
         {}},
        {"create procedure p (a integer) returns (b integer) as begin b = :a; suspend; end",
         "create procedure p (a integer) returns (b integer) as begin b = :a; suspend; end",
         {}},
        {"CREATE OR ALTER TRIGGER t FOR x BEFORE INSERT AS BEGIN new.id = :y; END",
         "CREATE OR ALTER TRIGGER t FOR x BEFORE INSERT AS BEGIN new.id = :y; END",
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Sql);
        const fb::ParsedSql r = fb::ConvertNamedParams(QString::fromUtf8(c.Sql));
        EXPECT_EQ(r.Text, QString::fromUtf8(c.Convertido));
        EXPECT_EQ(r.Names, c.Nomes);
    }
}

// ---- values through a table ----------------------------------------------------------------------------------------

class FbTiposTest : public QdFixtureBanco {
protected:
    FbTiposTest() {
        auto tra = Banco().Start();
        Banco().ExecuteImmediate(*tra, R"(create table TIPOS (
            ID integer not null primary key,
            C_SMALL smallint, C_INT integer, C_BIG bigint,
            C_N42 numeric(4,2), C_N92 numeric(9,2), C_N152 numeric(15,2), C_N184 numeric(18,4),
            C_N186 numeric(18,6), C_FLOAT float, C_DOUBLE double precision,
            C_DATE date, C_TIME time, C_TS timestamp,
            C_CHAR char(5) character set ISO8859_1, C_VARCHAR varchar(20) character set ISO8859_1,
            C_OCTETS char(4) character set octets,
            C_MEMO blob sub_type 1 character set ISO8859_1, C_BLOB blob sub_type 0, C_BOOL boolean))");
        tra->Commit();
    }

    void Gravar(int Id, const QString& Coluna, const QVariant& Valor, TFieldType Tipo = ftUnknown) {
        fb::ParamValues p;
        p.Set("id", Id);
        p.Set("v", Valor, Tipo);
        Executar(QStringLiteral("insert into TIPOS (ID, %1) values (:id, :v)").arg(Coluna), p);
    }
    QVariant Ler(int Id, const QString& Coluna) {
        return Consultar(QStringLiteral("select %1 from TIPOS where ID = :id").arg(Coluna), {{"id", Id}})[0][0];
    }
    // The engine's own rendering of the stored value: an oracle independent of the wrapper.
    QString NoBanco(int Id, const QString& Coluna) {
        return Consultar(QStringLiteral("select cast(%1 as varchar(40)) from TIPOS where ID = :id").arg(Coluna),
                         {{"id", Id}})[0][0]
            .toString();
    }
};

TEST_F(FbTiposTest, ValuesRoundTripWithTheirFieldTypes) {
    const TDateTime dia13 = 46369.0;  // 13/12/2026
    struct {
        const char* Coluna;
        QVariant Valor;
        TFieldType Tipo;
        QVariant Esperado;
        const char* Banco;  // nullptr: the engine's text is not checked
    } const casos[] = {
        {"C_SMALL", -32768, ftSmallint, -32768, "-32768"},
        {"C_INT", std::numeric_limits<int>::min(), ftInteger, std::numeric_limits<int>::min(), "-2147483648"},
        {"C_BIG", Q_INT64_C(5000000000), ftLargeint, Q_INT64_C(5000000000), "5000000000"},
        {"C_N42", QVariant::fromValue(Currency::FromUnits(999900)), ftBCD,
         QVariant::fromValue(Currency::FromUnits(999900)), "99.99"},
        {"C_N92", QVariant::fromValue(Currency::FromUnits(-125000)), ftBCD,
         QVariant::fromValue(Currency::FromUnits(-125000)), "-12.50"},
        {"C_N152", QVariant::fromValue(Currency::FromUnits(Q_INT64_C(12345678901234500))), ftBCD,
         QVariant::fromValue(Currency::FromUnits(Q_INT64_C(12345678901234500))), "1234567890123.45"},
        {"C_N152", QVariant::fromValue(Currency::FromUnits(-100)), ftBCD,
         QVariant::fromValue(Currency::FromUnits(-100)), "-0.01"},
        {"C_N184", QVariant::fromValue(Currency::FromUnits(std::numeric_limits<qint64>::max())), ftBCD,
         QVariant::fromValue(Currency::FromUnits(std::numeric_limits<qint64>::max())), "922337203685477.5807"},
        {"C_N186", 1.234567, ftFloat, 1.234567, "1.234567"},
        {"C_FLOAT", 0.5, ftFloat, 0.5, nullptr},
        {"C_DOUBLE", 0.1, ftFloat, 0.1, nullptr},
        {"C_CHAR", QStringLiteral("ab"), ftString, QStringLiteral("ab   "), "ab   "},
        {"C_VARCHAR", QStringLiteral("Ação € “x” – ok"), ftString, QStringLiteral("Ação € “x” – ok"), nullptr},
        {"C_OCTETS", QByteArray("\x00\x01\xff\x80", 4), ftBytes, QByteArray("\x00\x01\xff\x80", 4), nullptr},
        {"C_BOOL", true, ftBoolean, true, "TRUE"},
        {"C_BOOL", false, ftBoolean, false, "FALSE"},
        {"C_INT", QStringLiteral("12"), ftInteger, 12, "12"},  // the server converts text
        {"C_DATE", QVariant::fromValue(dia13), ftDate, QVariant::fromValue(dia13), "2026-12-13"},
    };
    int id = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Coluna);
        Gravar(++id, c.Coluna, c.Valor);
        EXPECT_EQ(Ler(id, c.Coluna), c.Esperado);
        if (c.Banco) {
            EXPECT_EQ(NoBanco(id, c.Coluna), QString::fromUtf8(c.Banco));
        }
        auto tra = Banco().Start();
        const auto& colunas = Banco().Prepare(*tra, QStringLiteral("select %1 from TIPOS").arg(c.Coluna))->Columns();
        ASSERT_EQ(colunas.size(), 1u);
        EXPECT_EQ(colunas[0].FieldType, c.Tipo);
    }
}

TEST_F(FbTiposTest, DatesAndTimesKeepTenThousandthsOfASecond) {
    struct {
        const char* Coluna;
        double Valor;
        TFieldType Envio;
        double Esperado;
        const char* Banco;
    } const casos[] = {
        // 13/12/2026 10:30:15.250
        {"C_TS", 46369.0 + 37815.25 / 86400, ftUnknown, 46369.0 + 37815.25 / 86400, "2026-12-13 10:30:15.2500"},
        // Delphi counts the time of days before 30/12/1899 forwards: -1.25 is 29/12/1899 06:00
        {"C_TS", -1.25, ftUnknown, -1.25, "1899-12-29 06:00:00.0000"},
        // a TDateTime sent as DATE loses its time
        {"C_DATE", 46369.75, ftDate, 46369.0, "2026-12-13"},
        {"C_TIME", 86399.999 / 86400, ftTime, 86399.999 / 86400, "23:59:59.9990"},
        // less than half a tick before midnight rounds into the next day
        {"C_TS", 46369.0 + 86399.99999 / 86400, ftUnknown, 46370.0, "2026-12-14 00:00:00.0000"},
    };
    int id = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Banco);
        Gravar(++id, c.Coluna, QVariant::fromValue(TDateTime(c.Valor)), c.Envio);
        EXPECT_EQ(NoBanco(id, c.Coluna), QString::fromUtf8(c.Banco));
        const QVariant lido = Ler(id, c.Coluna);
        ASSERT_EQ(lido.metaType(), QMetaType::fromType<TDateTime>());
        EXPECT_NEAR(lido.value<TDateTime>().Value(), c.Esperado, 0.5 / 864000000);
    }
}

TEST_F(FbTiposTest, TextTravelsAsWindows1252Bytes) {
    // € “ ” are 0x80 0x93 0x94 in cp1252; ç ã are 0xE7 0xE3.
    Gravar(1, "C_VARCHAR", QStringLiteral("€“”çã"));
    const auto bytes = Consultar(
        "select octet_length(C_VARCHAR), ascii_val(substring(C_VARCHAR from 1 for 1)), "
        "ascii_val(substring(C_VARCHAR from 2 for 1)), "
        "ascii_val(substring(C_VARCHAR from 3 for 1)), "
        "ascii_val(substring(C_VARCHAR from 4 for 1)), "
        "ascii_val(substring(C_VARCHAR from 5 for 1)) from TIPOS where ID = 1")[0];
    EXPECT_EQ(bytes, (fb::Row{5, 0x80, 0x93, 0x94, 0xE7, 0xE3}));
    EXPECT_EQ(Ler(1, "C_VARCHAR"), QStringLiteral("€“”çã"));
}

TEST_F(FbTiposTest, TextOutsideWindows1252IsStoredAsQuestionMarks) {
    Gravar(1, "C_VARCHAR", QStringLiteral("a Ω b"));
    EXPECT_EQ(NoBanco(1, "C_VARCHAR"), QStringLiteral("a ? b"));
}

TEST_F(FbTiposTest, BlobsRoundTripAcrossSegments) {
    QString texto;
    for (int i = 0; i < 20000; ++i) texto += QStringLiteral("ação%1;").arg(i % 10);  // ≈ 140 000 bytes
    QByteArray binario;
    for (int i = 0; i < 70000; ++i) binario.append(char(i % 256));
    Gravar(1, "C_MEMO", texto);
    Gravar(2, "C_BLOB", binario);
    EXPECT_EQ(Ler(1, "C_MEMO"), texto);
    EXPECT_EQ(Ler(2, "C_BLOB"), binario);
    EXPECT_EQ(Consultar("select octet_length(C_MEMO) from TIPOS where ID = 1")[0][0].toLongLong(),
              texto.size());  // one byte per character

    auto tra = Banco().Start();
    const auto& colunas = Banco().Prepare(*tra, "select C_MEMO, C_BLOB from TIPOS")->Columns();
    EXPECT_EQ(colunas[0].FieldType, ftMemo);
    EXPECT_EQ(colunas[1].FieldType, ftBlob);
}

TEST_F(FbTiposTest, NullsRoundTripInEveryType) {
    const QStringList colunas = {"C_SMALL",   "C_INT",    "C_BIG",    "C_N42",  "C_N92",  "C_N152", "C_N184",
                                 "C_N186",    "C_FLOAT",  "C_DOUBLE", "C_DATE", "C_TIME", "C_TS",   "C_CHAR",
                                 "C_VARCHAR", "C_OCTETS", "C_MEMO",   "C_BLOB", "C_BOOL"};
    fb::ParamValues p;
    p.Set("id", 1);
    QStringList nomes;
    for (const QString& c : colunas) {
        p.Set(c, QVariant());
        nomes << QStringLiteral(":") + c;
    }
    Executar(QStringLiteral("insert into TIPOS (ID, %1) values (:id, %2)").arg(colunas.join(", "), nomes.join(", ")),
             p);
    const fb::Row linha = Consultar(QStringLiteral("select %1 from TIPOS").arg(colunas.join(", ")))[0];
    for (int i = 0; i < colunas.size(); ++i) {
        SCOPED_TRACE(colunas[i].toStdString());
        EXPECT_FALSE(linha[i].isValid());
    }
    EXPECT_EQ(Consultar("select count(*) from TIPOS where C_INT is null and C_VARCHAR is null and C_MEMO is null")[0][0]
                  .toInt(),
              1);
}

TEST_F(FbTiposTest, NumericTooLargeForCurrencyRaisesOverflow) {
    Executar("insert into TIPOS (ID, C_N186) values (1, 0)");
    Executar("update TIPOS set C_N152 = 9999999999999.99");  // fits: 9.9e12 < 9.2e14
    EXPECT_EQ(Ler(1, "C_N152"), QVariant::fromValue(Currency::FromUnits(Q_INT64_C(99999999999999900))));
    auto tra = Banco().Start();
    auto cursor =
        Banco().Prepare(*tra, "select cast(922337203685477.581 as numeric(18,3)) from rdb$database")->Open(*tra);
    fb::Row linha;
    EXPECT_THROW(cursor->Fetch(linha), EOverflow);
}

// ---- statements ----------------------------------------------------------------------------------------------------

class FbStatementTest : public FbTiposTest {};

TEST_F(FbStatementTest, ExecuteReturnsRowsAffected) {
    for (int id = 1; id <= 3; ++id) Gravar(id, "C_INT", id);
    EXPECT_EQ(Executar("update TIPOS set C_INT = C_INT + 1 where ID >= :desde", {{"desde", 2}}), 2);
    EXPECT_EQ(Executar("delete from TIPOS"), 3);

    // Without the count the statement still runs in full; only the answer is -1.
    auto tra = Banco().Start();
    EXPECT_EQ(Banco()
                  .Prepare(*tra, "insert into TIPOS (ID, C_INT) values (:id, 5)")
                  ->Execute(*tra, {{"id", 9}}, nullptr, false),
              -1);
    EXPECT_EQ(Banco().Prepare(*tra, "update TIPOS set C_INT = 6")->Execute(*tra, {}, nullptr, false), -1);
    fb::Row linha;
    ASSERT_TRUE(Banco().Prepare(*tra, "select C_INT from TIPOS where ID = 9")->Open(*tra)->Fetch(linha));
    EXPECT_EQ(linha, fb::Row{6});
}

TEST_F(FbStatementTest, ExecuteFillsSingletonFromReturningAndProcedures) {
    auto tra = Banco().Start();
    fb::Row linha;
    Banco()
        .Prepare(*tra, "insert into TIPOS (ID, C_VARCHAR) values (:id, :nome) returning ID, C_VARCHAR")
        ->Execute(*tra, {{"id", 7}, {"nome", QStringLiteral("sete")}}, &linha);
    EXPECT_EQ(linha, (fb::Row{7, QStringLiteral("sete")}));

    Banco().ExecuteImmediate(*tra, "create procedure DOBRO (X integer) returns (Y integer) as begin Y = X * 2; end");
    tra->CommitRetaining();
    auto proc = Banco().Prepare(*tra, "execute procedure DOBRO(:x)");
    EXPECT_EQ(proc->StatementType(), fb::Statement::ExecProcedure);
    proc->Execute(*tra, {{"x", 21}}, &linha);
    EXPECT_EQ(linha, (fb::Row{42}));
}

TEST_F(FbStatementTest, ExecuteBlockTakesHeaderParametersOnly) {
    auto tra = Banco().Start();
    auto stmt = Banco().Prepare(*tra,
                                "execute block (x integer = :x) returns (y integer) as "
                                "declare v integer; begin v = :x + 1; y = :v * 10; suspend; end");
    EXPECT_EQ(stmt->ParamNames(), QStringList{"x"});
    auto cursor = stmt->Open(*tra, {{"X", 4}});
    fb::Row linha;
    ASSERT_TRUE(cursor->Fetch(linha));
    EXPECT_EQ(linha, (fb::Row{50}));
    EXPECT_FALSE(cursor->Fetch(linha));
}

TEST_F(FbStatementTest, RepeatedAndPositionalParametersBindInOrder) {
    auto tra = Banco().Start();
    fb::ParamValues p{{"a", 5}};
    p.Add(QStringLiteral("x"));
    p.Add(QStringLiteral("y"));
    auto cursor = Banco()
                      .Prepare(*tra,
                               "select cast(:a as integer) + cast(:a as integer), "
                               "cast(? as varchar(5)) || cast(? as varchar(5)) from rdb$database")
                      ->Open(*tra, p);
    fb::Row linha;
    ASSERT_TRUE(cursor->Fetch(linha));
    EXPECT_EQ(linha, (fb::Row{Q_INT64_C(10), QStringLiteral("xy")}));
}

TEST_F(FbStatementTest, MissingParameterValueIsNamed) {
    auto tra = Banco().Start();
    auto stmt = Banco().Prepare(*tra, "update TIPOS set C_INT = :valor where ID = :id");
    try {
        stmt->Execute(*tra, {{"id", 1}});
        FAIL() << "missing value accepted";
    } catch (const EInvalidArgument& e) {
        EXPECT_TRUE(e.Message().contains("valor")) << e.Message().toStdString();
    }
}

// Values bound from the caller's memory row after row into one kept message:
// texts of different lengths, a null where a value was,
// Latin-1 bytes that cp1252 spells otherwise (0x80-0x9F: the encoder's '?'),
// each row still stores its own values.
TEST_F(FbStatementTest, RawValuesBindRowAfterRowAsTheirOwnValues) {
    auto tra = Banco().Start();
    auto stmt = Banco().Prepare(*tra, "insert into TIPOS (ID, C_VARCHAR, C_N152, C_TS, C_MEMO) values (?, ?, ?, ?, ?)");
    const auto texto = [](const char* Latin1) {
        fb::RawParam r;
        r.Type = fb::RawParam::Latin1;
        r.Data = Latin1;
        r.Size = qsizetype(std::strlen(Latin1));
        return r;
    };
    const auto inteiro = [](qint64 V, qint8 Scale = 0) {
        fb::RawParam r;
        r.Type = fb::RawParam::Int64;
        r.Int = V;
        r.Scale = Scale;
        return r;
    };
    const QString euro = QStringLiteral("€ 1,00");
    fb::RawParam utf16;
    utf16.Type = fb::RawParam::Utf16;
    utf16.Data = euro.utf16();
    utf16.Size = euro.size();
    const fb::RawParam nulo;
    const fb::RawParam momento = fb::RawParam::FromDateTime(TDateTime(46000.5), ftDateTime);
    struct {
        std::vector<fb::RawParam> Valores;
        const char* Esperado;
    } const casos[] = {
        {{inteiro(1), texto("ab"), inteiro(12345, -4), momento, texto("m")}, "1|ab|1.23|2025-12-09 12:00:00.0000|m"},
        {{inteiro(2), texto("um texto mais longo"), nulo, nulo, nulo}, "2|um texto mais longo|||"},
        {{inteiro(3), nulo, inteiro(-125000, -4), nulo, utf16}, "3||-12.50||€ 1,00"},
        {{inteiro(4), texto("a\x85z"), nulo, nulo, texto("\xe9")}, "4|a?z|||é"},
        {{inteiro(5), utf16, nulo, nulo, nulo}, "5|€ 1,00|||"},
    };
    for (const auto& c : casos) stmt->ExecuteRaw(*tra, c.Valores);
    tra->Commit();
    QStringList lidos;
    for (const fb::Row& r : Consultar("select ID, C_VARCHAR, cast(C_N152 as varchar(20)), cast(C_TS as varchar(30)), "
                                      "C_MEMO from TIPOS order by ID")) {
        QStringList v;
        for (const QVariant& x : r) v << x.toString();
        lidos << v.join(u'|');
    }
    QStringList esperados;
    for (const auto& c : casos) esperados << QString::fromUtf8(c.Esperado);
    EXPECT_EQ(lidos, esperados);

    auto outra = Banco().Start();
    try {
        stmt->ExecuteRaw(*outra, std::vector<fb::RawParam>{inteiro(6)});
        FAIL() << "a row of one value accepted for five parameters";
    } catch (const EInvalidArgument& e) {
        EXPECT_TRUE(e.Message().contains("1 value(s) given for the 5 parameter(s)")) << e.Message().toStdString();
    }
}

TEST_F(FbStatementTest, ColumnsDescribeOrigin) {
    auto tra = Banco().Start();
    const auto& c =
        Banco().Prepare(*tra, "select t.ID, t.C_VARCHAR as NOME, t.C_N152, 1 + 1 as CONTA from TIPOS t")->Columns();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].Name, "ID");
    EXPECT_FALSE(c[0].Nullable);
    EXPECT_EQ(c[1].Name, "NOME");
    EXPECT_EQ(c[1].Relation, "TIPOS");
    EXPECT_EQ(c[1].RelationColumn, "C_VARCHAR");
    EXPECT_EQ(c[1].Size, 20);
    EXPECT_EQ(c[2].Scale, -2);
    EXPECT_EQ(c[3].Relation, "");
}
