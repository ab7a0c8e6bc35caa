// What the NCM table screen works on: the filters, the field rules and the
// save of every pending change in one transaction.
#include "../../qd_negocio/tests/BancoNegocio.h"

#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmManTabelaNCM.h>
#include <uAppCore.h>
#include <uTabelaCEST.h>

#include <gtest/gtest.h>

namespace tst_dmManTabelaNCM_impl {

// Drives one TManTabelaNCMModel against a test database holding seven situation codes and four NCM
// rows. A test opens the rows through Codigos, moves to one with Localizar and sets a field with
// Definir, which writes to whichever row is current, so that order matters. Definir leaves its
// change pending in the client dataset, while Gravado queries the table itself; comparing the two
// tells a pending change from a saved one. The model's own session is also set against a second
// one that holds a row, to see a save refused and tried again.
class TManTabelaNCMTest : public TBancoNegocio {
protected:
    TManTabelaNCMTest() {
        // The codes fall on both sides of the "49" border: 01, 04, 06 and 49 are output codes, 50
        // and 70 input codes, and 99 belongs to both lists.
        for (const char* c : {"01", "04", "06", "49", "50", "70", "99"})
            Executar(QStringLiteral("insert into cst_pis_cofins (codigo, descricao) values (:c, 'X')"),
                     {{QStringLiteral("c"), QString::fromLatin1(c)}});
        // The rows differ so that the filters can split them: the PIS rates are 1, 1.5, 2 and 3,
        // and one row alone is not official. The rows with CST 04 and 06 carry a nature of revenue
        // and the two with 01 have none, which is what the nature rules ask for.
        const struct {
            const char* Codigo;
            double Pis;
            const char* CST;
            const char* Natureza;
            const char* CEST;
            const char* Oficial;
        } linhas[] = {
            {"87082999", 1.0, "01", nullptr, nullptr, "T"},
            {"87089990", 1.5, "06", "101", "0107500", "T"},
            {"87071000", 2.0, "01", nullptr, "", "F"},
            {"22030000", 3.0, "04", "201", nullptr, "T"},
        };
        // A nullptr becomes an invalid QVariant and is stored as Null, while "" stays an empty
        // text. 87071000 therefore has a blank CEST and 87082999 a Null one, and the empty-CEST
        // filter has to find both.
        for (const auto& l : linhas)
            Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao, perc_pis, codigo_cst_pis, "
                                    "nat_receita_pis, cest, tabela_oficial) values (:c, 'NCM ' || :c, :p, :s, :n, "
                                    ":e, :o)"),
                     {{QStringLiteral("c"), QString::fromLatin1(l.Codigo)},
                      {QStringLiteral("p"), l.Pis},
                      {QStringLiteral("s"), QString::fromLatin1(l.CST)},
                      {QStringLiteral("n"), l.Natureza ? QVariant(QString::fromLatin1(l.Natureza)) : QVariant()},
                      {QStringLiteral("e"), l.CEST ? QVariant(QString::fromLatin1(l.CEST)) : QVariant()},
                      {QStringLiteral("o"), QString::fromLatin1(l.Oficial)}});
        // Created after the inserts because the constructor reads the accepted situation codes;
        // built earlier, its two lists would miss them.
        Modelo = std::make_unique<TManTabelaNCMModel>();
    }
    // Reopens the rows, which drops pending changes, and returns their codes sorted, so
    // expectations do not depend on the order of the query. Repeated codes are kept. The cursor
    // ends past the last row, hence the Localizar before a Definir.
    QStringList Codigos(const TFiltrosNCM& Filtros) {
        Modelo->Pesquisar(Filtros);
        QStringList r;
        TDataSet& d = Modelo->Dados();
        for (d.First(); !d.Eof(); d.Next()) r << d.FieldByName(QStringLiteral("codigo")).AsString();
        r.sort();
        return r;
    }
    // Leaves the cursor on the first row with this code, ready for Definir; when there is none,
    // the cursor is left at the end.
    bool Localizar(const char* Codigo) {
        TDataSet& d = Modelo->Dados();
        for (d.First(); !d.Eof(); d.Next())
            if (d.FieldByName(QStringLiteral("codigo")).AsString() == QLatin1String(Codigo)) return true;
        return false;
    }
    // Sets the value as text, the way a grid cell does, so "100,01" is read with its decimal comma
    // and the field's rule runs inside SetText. Post then puts the change among the pending ones;
    // nothing reaches the database here.
    void Definir(const char* Campo, const QString& Valor) {
        TDataSet& d = Modelo->Dados();
        d.Edit();
        try {
            d.FieldByName(QLatin1String(Campo)).SetText(Valor);
        } catch (...) {
            // Takes the row out of edit mode with its old values before the exception goes on;
            // otherwise the next move of the cursor would meet a half-edited row.
            d.Cancel();
            throw;
        }
        d.Post();
    }
    QString Gravado(const char* Codigo, const char* Campo) {
        // A column name cannot be a parameter, so Campo is placed in the text of the query; the
        // code goes in as a parameter.
        const QList<fb::Row> r = Consultar(QStringLiteral("select %1 from tabela_ncm where codigo = :c").arg(QLatin1String(Campo)),
                                           {{QStringLiteral("c"), QString::fromLatin1(Codigo)}});
        // "?" means that the row does not exist, which keeps that case apart from a Null column,
        // read as an empty string.
        return r.isEmpty() ? QStringLiteral("?") : r[0].value(0).toString();
    }
    std::unique_ptr<TManTabelaNCMModel> Modelo;
};

TEST_F(TManTabelaNCMTest, FiltersChooseTheRows) {
    // Starts from the default filters and lets the case change what it is about, so the other
    // filters stay off.
    const auto filtro = [](auto Ajustar) {
        TFiltrosNCM f;
        Ajustar(f);
        return f;
    };
    const auto comparacao = [](const char* Op, QVariant V, QVariant V2 = {}) {
        return TFiltroNCM{true, QString::fromLatin1(Op), std::move(V), std::move(V2)};
    };
    // The "87%9" case shows that no "%" is added to a text that has one: the code must end in 9,
    // so 87089990 stays out, though "87%9%" would match it. "Entre" includes both ends: 1, 1.5 and
    // 2 lie within 1,00 to 2,00 and 3 does not. An ignored operator gives back all four rows, as
    // if the filter were off.
    struct {
        const char* Caso;
        TFiltrosNCM Filtros;
        QStringList Codigos;
    } const casos[] = {
        {"no filter: the whole table", TFiltrosNCM(),
         {"22030000", "87071000", "87082999", "87089990"}},
        {"a code typed is a prefix", filtro([](TFiltrosNCM& f) { f.Texto = QStringLiteral("8708"); }),
         {"87082999", "87089990"}},
        {"a % is used as typed", filtro([](TFiltrosNCM& f) { f.Texto = QStringLiteral("87%9"); }), {"87082999"}},
        {"description, upper-cased", filtro([](TFiltrosNCM& f) {
             f.CampoTexto = TFiltrosNCM::ctDescricao;
             // Becomes "NCM 22%", which matches the description "NCM 22030000" built by the
             // constructor.
             f.Texto = QStringLiteral("ncm 22");
         }),
         {"22030000"}},
        {"between both ends", filtro([&](TFiltrosNCM& f) { f.PercPis = comparacao("Entre", QStringLiteral("1,00"), QStringLiteral("2,00")); }),
         {"87071000", "87082999", "87089990"}},
        {"greater than", filtro([&](TFiltrosNCM& f) { f.PercPis = comparacao(">", 1.5); }), {"22030000", "87071000"}},
        {"output situation differs", filtro([&](TFiltrosNCM& f) { f.CSTPisSaida = comparacao("<>", QStringLiteral("01")); }),
         {"22030000", "87089990"}},
        {"an operator the situations do not offer is ignored",
         filtro([&](TFiltrosNCM& f) { f.CSTPisSaida = comparacao(">", QStringLiteral("01")); }),
         {"22030000", "87071000", "87082999", "87089990"}},
        {"an operator nobody offers is ignored",
         filtro([&](TFiltrosNCM& f) { f.PercPis = comparacao("= 1 or 1", 1.0); }),
         {"22030000", "87071000", "87082999", "87089990"}},
        {"empty CEST: Null or blank", filtro([](TFiltrosNCM& f) { f.CEST = TFiltrosNCM::cestVazio; }),
         {"22030000", "87071000", "87082999"}},
        {"CEST filled", filtro([](TFiltrosNCM& f) { f.CEST = TFiltrosNCM::cestPreenchido; }), {"87089990"}},
        {"added by users", filtro([](TFiltrosNCM& f) { f.Status = TFiltrosNCM::stUsuario; }), {"87071000"}},
        {"a quote in the text is only text", filtro([](TFiltrosNCM& f) { f.Texto = QStringLiteral("87' or '1'='1"); }), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Codigos(c.Filtros), c.Codigos);
    }
}

// Linked to products: one row per product of the company at work that uses
// the code; another company's products do not count.
TEST_F(TManTabelaNCMTest, LinkedCodesAppearOncePerProductOfTheCompany) {
    // Numbers the products P1 to P4, so that the three of company 1 are distinct products sharing
    // one NCM code.
    int n = 0;
    for (const char* empresa : {"1", "1", "1", "2"})
        Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, class_fiscal) "
                                "values (:e, :p, 'PRODUTO', '87082999')"),
                 {{QStringLiteral("e"), QString::fromLatin1(empresa)}, {QStringLiteral("p"), QStringLiteral("P%1").arg(++n)}});
    TFiltrosNCM f;
    f.ApenasLigadosProdutos = true;
    EXPECT_EQ(Codigos(f), QStringList({"87082999", "87082999", "87082999"}));
    f.CEST = TFiltrosNCM::cestVazio;  // "cest" of the NCM table, not the product's
    // 87082999 was inserted with a Null CEST, so the added filter must keep all three rows.
    EXPECT_EQ(Codigos(f).size(), 3);
}

// The rules run as a value is set: a refused value leaves the row as it was.
TEST_F(TManTabelaNCMTest, FieldRulesRefuseBadValues) {
    // Seven codes give five on this side and three on the other, because 99 is counted in both.
    EXPECT_EQ(Modelo->CSTsSaida(), QStringLiteral("01,04,06,49,99"));
    EXPECT_EQ(Modelo->Situacoes(false).size(), 5);
    EXPECT_EQ(Modelo->Situacoes(true).value(0), qMakePair(QStringLiteral("50"), QStringLiteral("X")));
    EXPECT_EQ(Modelo->CSTsEntrada(), QStringLiteral("50,70,99"));  // "99" is above "49" too
    Codigos(TFiltrosNCM());
    // The cases share one dataset, and an accepted value stays pending for those after it: once
    // "100" is taken, the refused "100,01" must leave 100. An input code of "7" is refused
    // although "50,70,99" contains that digit, so whole codes are compared. Nature 101 is refused
    // on 87082999, whose CST is 01, and an empty nature on 87089990, whose CST 06 requires one.
    struct {
        const char* Codigo;
        const char* Campo;
        const char* Valor;
        const char* Mensagem;  // nullptr: accepted
    } const casos[] = {
        {"87082999", "perc_pis", "100", nullptr},
        {"87082999", "perc_pis", "100,01", "Valor fora da faixa para o campo (% PIS). Faixa de valores válidos: 0..100"},
        {"87082999", "perc_fcp_sp", "", "Campo requerido (% FCP SP). Faixa de valores válidos: 0..100"},
        {"87082999", "cest", "010750", "Valor informado inválido. só será permitido um código com 7 digitos"},
        {"87082999", "cest", "01075A0", "Valor informado inválido. Só serão permitidos números."},
        {"87082999", "cest", "", nullptr},
        {"87082999", "codigo_cst_pis_entrada", "01", "Valor informado inválido. Valores aceitos: 50,70,99"},
        {"87082999", "codigo_cst_pis_entrada", "7", "Valor informado inválido. Valores aceitos: 50,70,99"},
        {"87082999", "codigo_cst_cofins", "50", "Valor informado inválido. Valores aceitos: 01,04,06,49,99"},
        {"87082999", "nat_receita_pis", "101",
         "Somente é possível informar se os valores do CST do PIS de Saída for 04,05,06,07,08,09"},
        {"87089990", "nat_receita_pis", "",
         "Para o CST do PIS de saída informado, é necessário informar o Código da Natureza da Receita do PIS."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Campo) + " = " + c.Valor);
        ASSERT_TRUE(Localizar(c.Codigo));
        const QString antes = Modelo->Dados().FieldByName(QLatin1String(c.Campo)).AsString();
        try {
            Definir(c.Campo, QString::fromUtf8(c.Valor));
            // Reached when the value was accepted, so a case that expects a message fails here.
            EXPECT_EQ(c.Mensagem, nullptr);
        } catch (const uAppCore::EValidationError& e) {
            ASSERT_NE(c.Mensagem, nullptr) << e.Message().toStdString();
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
            // Holds because Definir cancels the edit before passing the exception on.
            EXPECT_EQ(Modelo->Dados().FieldByName(QLatin1String(c.Campo)).AsString(), antes);
        }
    }
}

// A situation that takes no nature of revenue asks before the nature goes; no
// keeps the old situation.
TEST_F(TManTabelaNCMTest, AnOutputSituationWithoutNatureAsksBeforeClearingIt) {
    Codigos(TFiltrosNCM());
    ASSERT_TRUE(Localizar("87089990"));
    QStringList perguntas;
    bool resposta = false;
    // The answer is captured by reference, so changing resposta later changes the reply without
    // setting the callback again.
    Modelo->Perguntar = [&](const QString& Texto, const QString& Titulo) {
        perguntas << Titulo + u'|' + Texto;
        return resposta;
    };
    // 87089990 goes from 06, which needs a nature, to 01, which takes none. Answering no raises
    // EAbort, the silent exception, and not a validation error, since the user has already seen
    // the question.
    EXPECT_THROW(Definir("codigo_cst_pis", QStringLiteral("01")), EAbort);
    EXPECT_EQ(Modelo->Dados().FieldByName(QStringLiteral("codigo_cst_pis")).AsString(), QStringLiteral("06"));
    EXPECT_EQ(Modelo->Dados().FieldByName(QStringLiteral("nat_receita_pis")).AsString(), QStringLiteral("101"));
    resposta = true;
    Definir("codigo_cst_pis", QStringLiteral("01"));
    EXPECT_EQ(Modelo->Dados().FieldByName(QStringLiteral("codigo_cst_pis")).AsString(), QStringLiteral("01"));
    // One Definir changed two fields: the rule cleared the nature to Null along with the new
    // situation.
    EXPECT_TRUE(Modelo->Dados().FieldByName(QStringLiteral("nat_receita_pis")).IsNull());
    // One question for each of the two attempts; the check stops the test here because
    // perguntas[0] is read next.
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_EQ(perguntas[0], QStringLiteral("Apagar Código da Natureza|Para o CST do PIS informado, não poderá informar o "
                                           "Código da Natureza da Receita do PIS. Deseja apagar o Código da Natureza?"));
}

// Every pending change is written in one transaction; a row another session
// holds refuses the save, nothing of it is committed and every change stays
// pending for the next try.
TEST_F(TManTabelaNCMTest, ASaveWritesEveryChangeOrNoneAndARefusedOneKeepsThem) {
    Codigos(TFiltrosNCM());
    ASSERT_TRUE(Localizar("87071000"));
    Definir("perc_pis", QStringLiteral("0,65"));
    ASSERT_TRUE(Localizar("87082999"));
    Definir("cest", QStringLiteral("0101800"));
    EXPECT_TRUE(Modelo->TemAlteracoes());

    // The update is left uncommitted, so this session holds 87082999. The model's transaction is
    // "nowait" and gets an error at once where it would otherwise wait for the row.
    IConnectionSessionPtr outra = NovaSessaoIniciada();
    IConsultaPtr q = outra->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("update tabela_ncm set descricao = 'PRESA' where codigo = '87082999'"));
    q->Execute();
    EXPECT_ANY_THROW(Modelo->Salvar());
    EXPECT_EQ(Modelo->Dados().ChangeCount(), 2);
    // Nobody held 87071000, yet it still has its initial 2.0: its 0,65 was not committed apart
    // from the refused row.
    EXPECT_EQ(Gravado("87071000", "perc_pis").toDouble(), 2.0);
    // Frees the row and discards 'PRESA', which is why the description checked at the end is still
    // the initial one.
    outra->Rollback();

    // The same two changes are saved without being entered again.
    Modelo->Salvar();
    EXPECT_FALSE(Modelo->TemAlteracoes());
    EXPECT_DOUBLE_EQ(Gravado("87071000", "perc_pis").toDouble(), 0.65);
    EXPECT_EQ(Gravado("87082999", "cest"), QStringLiteral("0101800"));
    EXPECT_EQ(Gravado("87082999", "descricao"), QStringLiteral("NCM 87082999"));
}

// The CEST file and the copy to every row go through the rules and stay
// pending until saved; rows that already hold the value are not touched.
TEST_F(TManTabelaNCMTest, TheCESTFileAndTheCopyToEveryRowLeaveChangesPending) {
    Codigos(TFiltrosNCM());
    // The file gives the beginnings of codes: 8708 covers 87082999 and 87089990, 2203 covers
    // 22030000, and nothing covers 87071000.
    const TTabelaCEST tabela = TTabelaCEST::Ler(QByteArrayLiteral("NCM;CEST\n8708;0107500\n2203;0300100\n"), 1);
    EXPECT_EQ(tabela.Aplicar(Modelo->Dados()), 2);  // 87089990 already holds it
    EXPECT_EQ(Modelo->Dados().ChangeCount(), 2);
    EXPECT_EQ(Gravado("87082999", "cest"), QString());

    ASSERT_TRUE(Localizar("22030000"));
    Modelo->CopiarValorParaTodos(QStringLiteral("perc_pis"));
    // The copy goes through the rows and must bring the cursor back to the one it started from.
    EXPECT_EQ(Modelo->Dados().FieldByName(QStringLiteral("codigo")).AsString(), QStringLiteral("22030000"));
    // Saves both kinds of change together: the CEST codes from the file and the rate of 3 copied
    // from 22030000.
    Modelo->Salvar();
    for (const char* c : {"87082999", "87089990", "87071000", "22030000"}) EXPECT_EQ(Gravado(c, "perc_pis").toDouble(), 3.0);
    EXPECT_EQ(Gravado("87082999", "cest"), QStringLiteral("0107500"));
    EXPECT_EQ(Gravado("87071000", "cest"), QString());
}

}  // namespace tst_dmManTabelaNCM_impl
