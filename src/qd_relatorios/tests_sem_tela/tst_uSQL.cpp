// The reports' SELECT builder: its texts as a table of statements, its
// notification, and values that reach the database as parameters.
#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <IBQuery.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uAppCoreSQL.h>
#include <uSQL.h>
#include <ztIBQuery.h>

#include <gtest/gtest.h>

namespace tst_uSQL_impl {

struct TClausulas {
    const char* Campos;
    const char* From;
    std::initializer_list<const char*> Condicoes;
    const char* GroupBy;
    const char* Having;
    const char* OrderBy;
    bool Distinct;
};

void Preencher(uSQL::TSQL& S, const TClausulas& C) {
    S.SetCampos(QString::fromUtf8(C.Campos));
    S.SetFrom(QString::fromUtf8(C.From));
    S.GetCondicoes().Clear();
    for (const char* c : C.Condicoes) S.GetCondicoes().Add(QString::fromUtf8(c));
    S.SetGroupBy(QString::fromUtf8(C.GroupBy));
    S.SetHaving(QString::fromUtf8(C.Having));
    S.SetOrderBy(QString::fromUtf8(C.OrderBy));
    S.SetDistinct(C.Distinct);
}

TEST(uSQLTSQL, GerarTextoWritesOneClauseALineWithUpperCaseKeywords) {
    const struct {
        const char* Caso;
        TClausulas Clausulas;
        const char* Texto;  // "|" stands for CR LF
    } casos[] = {
        {"select, where and, order", {"a, b", "t", {"x = 1", "y = 2"}, "", "", "a", false},
         "SELECT ALL a, b| FROM t| WHERE (x = 1) AND (y = 2)| ORDER BY a|"},
        {"distinct", {"a", "t", {}, "", "", "", true}, "SELECT DISTINCT a| FROM t|"},
        {"join and a condition with or keeps its meaning",
         {"n.id", "notas n inner join tipos_nota t on (n.tipo_nota_id = t.id)", {"t.atipo = '01' or t.atipo = '03'"},
          "", "", "", false},
         "SELECT ALL n.id| FROM notas n inner join tipos_nota t on (n.tipo_nota_id = t.id)| "
         "WHERE (t.atipo = '01' or t.atipo = '03')|"},
        {"group by without having", {"a, sum(b)", "t", {}, "a", "", "a", false},
         "SELECT ALL a, sum(b)| FROM t| GROUP BY a| ORDER BY a|"},
        {"having without group by", {"sum(b)", "t", {}, "", "sum(b) > 0", "", false},
         "SELECT ALL sum(b)| FROM t| HAVING sum(b) > 0|"},
        {"every clause", {"a, sum(b)", "t", {"c = 1"}, "a", "sum(b) > 0", "2 desc", false},
         "SELECT ALL a, sum(b)| FROM t| WHERE (c = 1)| GROUP BY a| HAVING sum(b) > 0| ORDER BY 2 desc|"},
        {"empty source still writes FROM", {"1", "", {}, "", "", "", false}, "SELECT ALL 1| FROM |"},
        {"blanks are a clause", {"a", "t", {}, " ", "", "", false}, "SELECT ALL a| FROM t| GROUP BY  |"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        uSQL::TSQL s;
        Preencher(s, c.Clausulas);
        s.GerarTexto();
        EXPECT_EQ(s.GetTexto(), QString::fromUtf8(c.Texto).replace(u'|', sLineBreak));
        // The clause assembly of the report query writes the very same text.
        TztIBQuery q;
        q.Campos = s.GetCampos();
        q.Tabelas = s.GetFrom();
        for (int i = 0; i < s.GetCondicoes().Count(); ++i) q.Condicoes.Add(s.GetCondicoes().Strings(i));
        q.Agrupamento = s.GetGroupBy();
        q.Having = s.GetHaving();
        q.Ordem = s.GetOrderBy();
        q.Distinto = s.GetDistinct();
        q.MontarSQL();
        EXPECT_EQ(q.SQL().Text(), s.GetTexto());
    }
}

// The facade's builder writes the same statement in lower case, its lines
// without the leading blank, and no ALL when DISTINCT is not asked.
TEST(uSQLTSQL, DiffersFromTheFacadeBuilderOnlyInKeywordCaseAndLayout) {
    const struct {
        const char* Caso;
        TClausulas Clausulas;
    } casos[] = {
        {"every clause, distinct",
         {"a, b", "t inner join u on (u.id = t.id)", {"x = 1", "y = 2"}, "a, b", "count(*) > 1", "a", true}},
        {"select and from only", {"a", "t", {}, "", "", "", false}},
        {"where with or, order by", {"n.id", "notas n", {"n.tipo = 'S' or n.tipo = 'E'", "n.id > 0"}, "", "", "n.id desc",
                                     false}},
        {"group by without having", {"a, sum(b)", "t", {"c = 'x'"}, "a", "", "", false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        uSQL::TSQL nosso;
        Preencher(nosso, c.Clausulas);
        nosso.GerarTexto();
        ::TSQL fachada;
        fachada.SetCampos(nosso.GetCampos());
        fachada.SetFrom(nosso.GetFrom());
        for (int i = 0; i < nosso.GetCondicoes().Count(); ++i)
            fachada.GetCondicoes().Add(nosso.GetCondicoes().Strings(i));
        fachada.SetGroupBy(nosso.GetGroupBy());
        fachada.SetHaving(nosso.GetHaving());
        fachada.SetOrderBy(nosso.GetOrderBy());
        fachada.SetDistinct(c.Clausulas.Distinct);
        fachada.GerarTexto();
        EXPECT_NE(fachada.GetSQL(), nosso.GetTexto());
        QString semLayout = nosso.GetTexto();
        semLayout.replace(sLineBreak + u' ', sLineBreak).replace(QStringLiteral("SELECT ALL "), QStringLiteral("SELECT "));
        for (const char* k : {"SELECT", "DISTINCT", "FROM", "WHERE", "AND", "GROUP BY", "HAVING", "ORDER BY"})
            semLayout.replace(QString::fromLatin1(k), QString::fromLatin1(k).toLower());
        EXPECT_EQ(semLayout, fachada.GetSQL());
    }
}

TEST(uSQLTSQL, SettersRenderNothingAndOnChangeFollowsEachRendering) {
    uSQL::TSQL s;
    int vezes = 0;
    QString visto;
    s.SetOnChange([&](uSQL::TSQL& Sender) {
        ++vezes;
        visto = Sender.GetTexto();
    });
    s.SetCampos(QStringLiteral("a"));
    s.SetFrom(QStringLiteral("t"));
    EXPECT_EQ(vezes, 0);
    EXPECT_EQ(s.GetTexto(), QString());
    s.GerarTexto();
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(visto, s.GetTexto());
    s.SetFrom(QStringLiteral("u"));
    EXPECT_EQ(s.GetTexto(), QStringLiteral("SELECT ALL a\r\n FROM t\r\n"));
    s.GerarTexto();
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(visto, QStringLiteral("SELECT ALL a\r\n FROM u\r\n"));
}

TEST(uSQLTSQL, SetCondicoesTakesTheListAndNullLeavesAnEmptyOne) {
    uSQL::TSQL s;
    auto lista = std::make_unique<TStringList>();
    lista->Add(QStringLiteral("a = 1"));
    s.SetCondicoes(std::move(lista));
    EXPECT_EQ(s.MontarWhere(), QStringLiteral("(a = 1)"));
    s.SetCondicoes(nullptr);
    EXPECT_EQ(s.MontarWhere(), QString());
    EXPECT_EQ(s.GetCondicoes().Count(), 0);
}

class uSQLBancoTest : public TBancoConfiguracoes {
protected:
    uSQLBancoTest() {
        for (const auto& [codigo, nome, empresa] :
             {std::tuple{71, "D'ÁVILA MATERIAIS", "1"}, std::tuple{72, "DAVILA LTDA", "1"},
              std::tuple{73, "D'ÁVILA MATERIAIS", "2"}})
            Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa) values (:c, :n, :e)"),
                     {{QStringLiteral("c"), codigo},
                      {QStringLiteral("n"), QString::fromUtf8(nome)},
                      {QStringLiteral("e"), QString::fromLatin1(empresa)}});
    }
    QList<int> Codigos(uSQL::TSQL& S) {
        S.SetCampos(QStringLiteral("c.acodcliente"));
        S.SetFrom(QStringLiteral("cliente c"));
        S.SetOrderBy(QStringLiteral("c.acodcliente"));
        S.GerarTexto();
        TIBQuery q;
        q.SetDatabase(&Connection->Database1);
        S.Aplicar(q);
        q.Open();
        QList<int> codigos;
        for (; !q.Eof(); q.Next()) codigos << q.Fields()[0].AsInteger();
        return codigos;
    }
};

// A name with an apostrophe is a value: it goes as a parameter, never into
// the text, and finds its row in the current company only.
TEST_F(uSQLBancoTest, AplicarBindsValuesSoAnApostropheIsNotSql) {
    uSQL::TSQL s;
    s.GetCondicoes().Add(QStringLiteral("c.anome = :nome"));
    s.GetCondicoes().Add(QStringLiteral("c.acodempresa = :empresa"));
    s.SetParametro(QStringLiteral("nome"), QString::fromUtf8("D'ÁVILA MATERIAIS"));
    s.SetParametro(QStringLiteral("empresa"), QStringLiteral("1"));
    EXPECT_EQ(Codigos(s), QList<int>{71});
    EXPECT_FALSE(s.GetTexto().contains(u'\''));
    s.SetParametro(QStringLiteral("EMPRESA"), QStringLiteral("2"));
    EXPECT_EQ(Codigos(s), QList<int>{73});
    EXPECT_EQ(s.Parametros().size(), 2);
}

}  // namespace tst_uSQL_impl
