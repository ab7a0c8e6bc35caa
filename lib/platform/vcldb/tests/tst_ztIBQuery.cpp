#include <ztIBQuery.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

TEST(ZtIBQuery, MontarSQLAssemblesTheClausesInOrder) {
    struct Caso {
        const char* nome;
        bool distinto;
        QStringList condicoes;
        QString agrupamento, having, ordem;
        QString esperado;
    } casos[] = {
        {"bare", false, {}, {}, {}, {}, QStringLiteral("SELECT ALL *\r\n FROM NOTAS\r\n")},
        {"distinct, one condition",
         true,
         {QStringLiteral("a = 1")},
         {},
         {},
         {},
         QStringLiteral("SELECT DISTINCT *\r\n FROM NOTAS\r\n WHERE (a = 1)\r\n")},
        {"every clause",
         false,
         {QStringLiteral("a = 1"), QStringLiteral("b = :b or c = 2")},
         QStringLiteral("a"),
         QStringLiteral("count(*) > 1"),
         QStringLiteral("a desc"),
         QStringLiteral("SELECT ALL *\r\n FROM NOTAS\r\n WHERE (a = 1) AND (b = :b or c = 2)\r\n GROUP BY a\r\n"
                        " HAVING count(*) > 1\r\n ORDER BY a desc\r\n")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TztIBQuery q;
        q.Distinto = c.distinto;
        q.Campos = QStringLiteral("*");
        q.Tabelas = QStringLiteral("NOTAS");
        for (const QString& s : c.condicoes) q.Condicoes.Add(s);
        q.Agrupamento = c.agrupamento;
        q.Having = c.having;
        q.Ordem = c.ordem;
        q.MontarSQL();
        EXPECT_EQ(q.SQL().Text(), c.esperado);
    }
}

TEST(ZtIBQuery, MontarWhereJoinsConditionsAndMontarSQLReplacesTheText) {
    TztIBQuery q;
    EXPECT_EQ(q.MontarWhere(), QString());
    q.Condicoes.Add(QStringLiteral("a = 1"));
    q.Condicoes.Add(QStringLiteral("b = 2"));
    EXPECT_EQ(q.MontarWhere(), QStringLiteral("(a = 1) AND (b = 2)"));

    q.SQL().SetText(QStringLiteral("select 1 from rdb$database where x = :x"));
    q.Campos = QStringLiteral("id");
    q.Tabelas = QStringLiteral("T");
    q.Condicoes.Clear();
    q.Condicoes.Add(QStringLiteral("id = :id"));
    q.MontarSQL();
    EXPECT_EQ(q.SQL().Text(), QStringLiteral("SELECT ALL id\r\n FROM T\r\n WHERE (id = :id)\r\n"));
    EXPECT_EQ(q.Params().Count(), 1);
    EXPECT_NE(q.Params().FindParam(QStringLiteral("id")), nullptr);
}
