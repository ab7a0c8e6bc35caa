/*
 * Checks the sector dataset against a test database with companies 1 and 2 side by side. Rows are
 * inserted by SQL, a TSetores on the session's context then lists, looks up or appends, and the
 * result is read through the dataset or by a query.
 */
#include "../../qd_negocio/tests/BancoPessoas.h"

#include <dmSetores.h>

namespace {

class TSetoresTest : public TBancoPessoas {
protected:
    // Takes the id from the caller, not the generator, and makes sigla from the first three
    // letters: DEPOSITO gives DEP.
    void NovoSetor(int Id, const char* Nome, const char* Empresa) {
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa, sigla) values (:i, :n, :e, :s)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), QString::fromLatin1(Nome)},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("s"), QString::fromLatin1(Nome).left(3)}});
    }
};

// The list is the current company's, in the order asked; the existence check
// sees every company's sectors.
TEST_F(TSetoresTest, ListaDaEmpresaExistenciaDeTodas) {
    NovoSetor(1, "LOJA", "1");
    NovoSetor(2, "DEPOSITO", "1");
    NovoSetor(3, "ALMOXARIFADO", "2");
    TSetores setores(nullptr, Sessao->Contexto());
    ASSERT_TRUE(setores.FindAll(QStringLiteral("NOME"), 0));
    QStringList nomes;
    for (setores.First(); !setores.Eof(); setores.Next()) {
        QString nome;
        setores.GetDescricao(nome);
        nomes << nome;
    }
    EXPECT_EQ(nomes, QStringList({QStringLiteral("DEPOSITO"), QStringLiteral("LOJA")}));
    EXPECT_TRUE(setores.CheckExist(3));
    EXPECT_FALSE(setores.CheckExist(4));
    // Sector 3 belongs to company 2, so the lookup misses a key that CheckExist has just found.
    EXPECT_FALSE(setores.FindByKey(3));
    EXPECT_TRUE(setores.FindByKey(2));
}

// A new sector takes the company in use and a key from the generator.
TEST_F(TSetoresTest, NovoSetorDaEmpresaComChaveDoGerador) {
    NovoSetor(1, "LOJA", "1");
    TSetores setores(nullptr, Sessao->Contexto());
    setores.FindByKey(QVariant());
    setores.Append();
    setores.SetDescricao(QStringLiteral("OFICINA"));
    setores.FieldByName(QStringLiteral("sigla")).SetAsString(QStringLiteral("OF"));
    setores.Post();
    Sessao->Commit();
    // The test set neither the id nor the company; both were filled in on the way to the table.
    EXPECT_EQ(Linhas(QStringLiteral("select id, nome, acodempresa from setores_emp where nome = 'OFICINA'")),
              QStringLiteral("2:OFICINA:1"));
}

}  // namespace
