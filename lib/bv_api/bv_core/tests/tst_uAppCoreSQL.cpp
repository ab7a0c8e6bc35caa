#include <uAppCoreSQL.h>

#include <QdTesting.h>

#include <memory>

// The rendered text is what the query facade sends to the server, so it is
// compared whole, line breaks included.
TEST(TSQL, GerarTextoRendersEveryClauseCombination) {
    struct {
        const char* Nome;
        Byte Dialect;
        const char* Campos;
        const char* From;
        QStringList Condicoes;
        const char* GroupBy;
        const char* Having;
        const char* OrderBy;
        bool Distinct;
        int MaxRows;
        int Skip;
        const char* Esperado;
    } const casos[] = {
        {"Minimal", 0, "*", "produtos", {}, "", "", "", false, -1, 0, "select *\r\nfrom produtos\r\n"},
        {"Example",
         0,
         "id, nome",
         "clientes",
         {"ativo = 1", "uf = :uf"},
         "",
         "",
         "nome",
         false,
         10,
         0,
         "select first 10 id, nome\r\nfrom clientes\r\nwhere (ativo = 1) and (uf = :uf)\r\norder by nome\r\n"},
        {"FirstZero", 0, "id", "t", {}, "", "", "", false, 0, 0, "select first 0 id\r\nfrom t\r\n"},
        {"SkipAlone", 0, "id", "t", {}, "", "", "", false, -1, 5, "select skip 5 id\r\nfrom t\r\n"},
        {"FirstSkipDistinct",
         0,
         "codigo",
         "t",
         {},
         "",
         "",
         "",
         true,
         10,
         20,
         "select first 10 skip 20 distinct codigo\r\nfrom t\r\n"},
        {"DistinctAlone", 0, "uf", "clientes", {}, "", "", "", true, -1, 0, "select distinct uf\r\nfrom clientes\r\n"},
        {"TopIgnoresSkip", 1, "codigo", "t", {}, "", "", "", false, 10, 5, "select top 10 codigo\r\nfrom t\r\n"},
        {"TopZeroDistinct", 1, "codigo", "t", {}, "", "", "", true, 0, 0, "select top 0 distinct codigo\r\nfrom t\r\n"},
        {"OtherDialectNoLimit", 2, "codigo", "t", {}, "", "", "", false, 10, 5, "select codigo\r\nfrom t\r\n"},
        {"EmptyCampos", 0, "", "t", {}, "", "", "", false, 5, 0, "select first 5 \r\nfrom t\r\n"},
        {"EmptyCamposNoLimit", 0, "", "t", {}, "", "", "", false, -1, 0, "select \r\nfrom t\r\n"},
        {"AllClauses",
         0,
         "uf, count(*)",
         "clientes c",
         {"c.ativo = 'T'"},
         "uf",
         "count(*) > 1",
         "2 desc",
         false,
         -1,
         0,
         "select uf, count(*)\r\nfrom clientes c\r\nwhere (c.ativo = 'T')\r\ngroup by uf\r\n"
         "having count(*) > 1\r\norder by 2 desc\r\n"},
        {"GroupByWithoutHaving",
         0,
         "uf, count(*)",
         "clientes",
         {},
         "uf",
         "",
         "",
         false,
         -1,
         0,
         "select uf, count(*)\r\nfrom clientes\r\ngroup by uf\r\n"},
        {"HavingWithoutGroupBy",
         0,
         "count(*)",
         "clientes",
         {},
         "",
         "count(*) > 0",
         "",
         false,
         -1,
         0,
         "select count(*)\r\nfrom clientes\r\nhaving count(*) > 0\r\n"},
        {"ThreeConditions",
         0,
         "id",
         "t",
         {"a = 1", "b = 2 or c = 3", "d is null"},
         "",
         "",
         "",
         false,
         -1,
         0,
         "select id\r\nfrom t\r\nwhere (a = 1) and (b = 2 or c = 3) and (d is null)\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TSQL sql(c.Dialect);
        sql.SetCampos(QString::fromUtf8(c.Campos));
        sql.SetFrom(QString::fromUtf8(c.From));
        for (const QString& condicao : c.Condicoes) sql.GetCondicoes().Add(condicao);
        sql.SetGroupBy(QString::fromUtf8(c.GroupBy));
        sql.SetHaving(QString::fromUtf8(c.Having));
        sql.SetOrderBy(QString::fromUtf8(c.OrderBy));
        sql.SetDistinct(c.Distinct);
        sql.SetMaxRows(c.MaxRows);
        sql.SetSkip(c.Skip);
        sql.GerarTexto();
        EXPECT_EQ(sql.GetSQL(), QString::fromUtf8(c.Esperado));
    }
}

TEST(TSQL, StartsWithoutLimitAndDistinct) {
    TSQL sql;
    EXPECT_EQ(sql.GetMaxRows(), -1);
    EXPECT_EQ(sql.GetSkip(), 0);
    EXPECT_FALSE(sql.GetDistinct());
    EXPECT_EQ(sql.GetCondicoes().Count(), 0);
    EXPECT_TRUE(sql.GetSQL().isEmpty());
}

TEST(TSQL, GetWhereJoinsConditionsWithAnd) {
    TSQL sql;
    EXPECT_EQ(sql.GetWhere(), QString());
    sql.GetCondicoes().Add(QStringLiteral("a = 1"));
    EXPECT_EQ(sql.GetWhere(), QStringLiteral("(a = 1)"));
    sql.GetCondicoes().Add(QStringLiteral("b in (1, 2)"));
    EXPECT_EQ(sql.GetWhere(), QStringLiteral("(a = 1) and (b in (1, 2))"));
}

TEST(TSQL, SettersDoNotRebuildUntilGerarTexto) {
    TSQL sql;
    sql.SetCampos(QStringLiteral("id"));
    sql.SetFrom(QStringLiteral("t"));
    EXPECT_TRUE(sql.GetSQL().isEmpty());
    sql.GerarTexto();
    ASSERT_EQ(sql.GetSQL(), QStringLiteral("select id\r\nfrom t\r\n"));

    sql.SetOrderBy(QStringLiteral("id"));
    EXPECT_EQ(sql.GetSQL(), QStringLiteral("select id\r\nfrom t\r\n"));
    sql.GerarTexto();
    EXPECT_EQ(sql.GetSQL(), QStringLiteral("select id\r\nfrom t\r\norder by id\r\n"));
}

TEST(TSQL, GerarTextoCallsOnChangeWithTheBuiltStatement) {
    TSQL sql;
    sql.SetCampos(QStringLiteral("id"));
    sql.SetFrom(QStringLiteral("t"));
    int chamadas = 0;
    ISQLObj* remetente = nullptr;
    QString textoVisto;
    sql.SetOnChange([&](ISQLObj& Sender) {
        ++chamadas;
        remetente = &Sender;
        textoVisto = Sender.GetSQL();
    });
    sql.SetFrom(QStringLiteral("u"));
    EXPECT_EQ(chamadas, 0);  // setters only store
    sql.GerarTexto();
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(remetente, &sql);
    EXPECT_EQ(textoVisto, QStringLiteral("select id\r\nfrom u\r\n"));  // the new text is already stored
}

TEST(TSQL, SetCondicoesUsesTheGivenList) {
    TSQL sql;
    sql.SetCampos(QStringLiteral("id"));
    sql.SetFrom(QStringLiteral("t"));
    sql.GetCondicoes().Add(QStringLiteral("velha = 1"));
    auto lista = std::make_unique<TStringList>();
    lista->Add(QStringLiteral("nova = 2"));
    TStrings* dada = lista.get();
    sql.SetCondicoes(std::move(lista));
    EXPECT_EQ(&sql.GetCondicoes(), dada);
    sql.GerarTexto();
    EXPECT_EQ(sql.GetSQL(), QStringLiteral("select id\r\nfrom t\r\nwhere (nova = 2)\r\n"));
}

TEST(TSQL, SetCondicoesWithNoListLeavesAnEmptyOne) {
    TSQL sql;
    sql.GetCondicoes().Add(QStringLiteral("a = 1"));
    sql.SetCondicoes(nullptr);
    EXPECT_EQ(sql.GetCondicoes().Count(), 0);
    EXPECT_EQ(sql.GetWhere(), QString());
}

TEST(TConjuntoStrings, AsTextJoinsItemsAndQuotesThemAsLiterals) {
    struct {
        const char* Nome;
        char Separador;
        QStringList Itens;
        bool Aspas;
        const char* Esperado;
    } const casos[] = {
        {"NumbersQuoted", ',', {"1", "2"}, true, "'1','2'"},
        {"NumbersPlain", ',', {"1", "2"}, false, "1,2"},
        {"EmptyQuoted", ',', {}, true, ""},
        {"EmptyPlain", ',', {}, false, ""},
        {"OneItem", ',', {"SP"}, true, "'SP'"},
        // An apostrophe stays inside its literal: the list can't be broken out of.
        {"ApostropheQuoted", ',', {"D'Avila", "Ana"}, true, "'D''Avila','Ana'"},
        {"InjectionStaysOneLiteral", ',', {"x') or (1=1"}, true, "'x'') or (1=1'"},
        {"ApostrophePlain", ',', {"D'Avila"}, false, "D'Avila"},
        {"EmptyTextQuoted", ',', {"", "a"}, true, "'','a'"},
        {"OtherSeparator", ';', {"a", "b", "c"}, false, "a;b;c"},
        {"RepeatsKept", ',', {"5102", "5102"}, true, "'5102','5102'"},
        {"Accents", ',', {"AÇÃO", "ÍNDIO"}, true, "'AÇÃO','ÍNDIO'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TConjuntoStrings conjunto{QChar::fromLatin1(c.Separador)};
        for (const QString& item : c.Itens) conjunto.Add(item);
        EXPECT_EQ(conjunto.AsText(c.Aspas), QString::fromUtf8(c.Esperado));
    }
}

TEST(TConjuntoStrings, AddKeepsRepeatsAndReturnsTheNewIndex) {
    TConjuntoStrings conjunto(u',');
    EXPECT_EQ(conjunto.Add(QStringLiteral("b")), 0);
    EXPECT_EQ(conjunto.Add(QStringLiteral("a")), 1);  // unsorted
    EXPECT_EQ(conjunto.Add(QStringLiteral("b")), 2);
    ASSERT_EQ(conjunto.Count(), 3);
    EXPECT_EQ(conjunto.Get(0), QStringLiteral("b"));
    EXPECT_EQ(conjunto.Get(1), QStringLiteral("a"));
    EXPECT_EQ(conjunto.Get(2), QStringLiteral("b"));
}

TEST(TConjuntoStrings, PutClearAndAddStrings) {
    TConjuntoStrings conjunto(u',');
    conjunto.Add(QStringLiteral("x"));
    conjunto.Put(0, QStringLiteral("y"));
    EXPECT_EQ(conjunto.AsText(false), QStringLiteral("y"));

    TStringList linhas;
    linhas.Add(QStringLiteral("3"));
    linhas.Add(QStringLiteral("1"));
    linhas.Add(QStringLiteral("3"));
    conjunto.AddStrings(linhas);
    EXPECT_EQ(conjunto.AsText(false), QStringLiteral("y,3,1,3"));

    conjunto.Clear();
    EXPECT_EQ(conjunto.Count(), 0);
    EXPECT_EQ(conjunto.AsText(true), QString());
}

TEST(TConjuntoStrings, IndexOutOfRangeRaisesListError) {
    TConjuntoStrings conjunto(u',');
    conjunto.Add(QStringLiteral("a"));
    EXPECT_THROW(conjunto.Get(1), EStringListError);
    EXPECT_THROW(conjunto.Get(-1), EStringListError);
    EXPECT_THROW(conjunto.Put(1, QStringLiteral("b")), EStringListError);
}
