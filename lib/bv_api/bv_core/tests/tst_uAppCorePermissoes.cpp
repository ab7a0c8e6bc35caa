#include <uAppCorePermissoes.h>

#include <QdTesting.h>
#include <System.h>

#include <functional>

namespace tst_uAppCorePermissoes_impl {

IPermissaoPtr Permissao(const char* Chave, int Direitos, const char* Descricao = "") {
    return std::make_shared<TPermissao>(QString::fromUtf8(Chave), Direitos, QString::fromUtf8(Descricao));
}

// The six tests as one string, in the column order of the rights editor
// (access, include, change, delete, query, print): "AI----" for a mask of 33.
template <class Alvo>
std::string Direitos(const Alvo& Testar) {
    std::string s;
    s += Testar(&IPermissao::PodeAcessar) ? 'A' : '-';
    s += Testar(&IPermissao::PodeIncluir) ? 'I' : '-';
    s += Testar(&IPermissao::PodeAlterar) ? 'G' : '-';
    s += Testar(&IPermissao::PodeExcluir) ? 'E' : '-';
    s += Testar(&IPermissao::PodeConsultar) ? 'C' : '-';
    s += Testar(&IPermissao::PodeImprimir) ? 'P' : '-';
    return s;
}

std::string DireitosDe(const IPermissao& P) {
    return Direitos([&](bool (IPermissao::*Teste)() const) { return (P.*Teste)(); });
}

// The same six tests asked of the list by key.
std::string DireitosNaLista(const TPermissoes& Lista, const QString& Chave) {
    return Direitos([&](bool (IPermissao::*Teste)() const) {
        if (Teste == &IPermissao::PodeAcessar) return Lista.PodeAcessar(Chave);
        if (Teste == &IPermissao::PodeIncluir) return Lista.PodeIncluir(Chave);
        if (Teste == &IPermissao::PodeAlterar) return Lista.PodeAlterar(Chave);
        if (Teste == &IPermissao::PodeExcluir) return Lista.PodeExcluir(Chave);
        if (Teste == &IPermissao::PodeConsultar) return Lista.PodeConsultar(Chave);
        return Lista.PodeImprimir(Chave);
    });
}

}  // namespace tst_uAppCorePermissoes_impl

TEST(TPermissao, BitsAreTheStoredFlagValues) {
    // The flags of TABPERM: lincluir, lgravar, lexcluir, lconsultar, limprimir, lacessar.
    EXPECT_EQ(TPermissao::BitIncluir(), 1);
    EXPECT_EQ(TPermissao::BitAlterar(), 2);
    EXPECT_EQ(TPermissao::BitExcluir(), 4);
    EXPECT_EQ(TPermissao::BitConsultar(), 8);
    EXPECT_EQ(TPermissao::BitImprimir(), 16);
    EXPECT_EQ(TPermissao::BitAcessar(), 32);
}

TEST(TPermissao, EachTestReadsOnlyItsOwnBit) {
    using namespace tst_uAppCorePermissoes_impl;
    struct {
        int Direitos;
        const char* Esperado;
    } const casos[] = {
        {0, "------"},          {1, "-I----"},  {2, "--G---"},  {4, "---E--"},
        {8, "----C-"},          {16, "-----P"}, {32, "A-----"}, {33, "AI----"},  // access and include, nothing else
        {63, "AIGECP"},         {64, "------"},                                  // a bit beyond the six grants nothing
        {2147483647, "AIGECP"},                                                  // what the user of code 0 gets
        {-1, "AIGECP"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Direitos);
        EXPECT_EQ(DireitosDe(*Permissao("CLIENTES", c.Direitos)), c.Esperado);
    }
}

TEST(TPermissao, MasksBuiltFromTheBitsCombineByOr) {
    using namespace tst_uAppCorePermissoes_impl;
    const auto p = Permissao("PRODUTOS", 0, "Cadastro de Produtos & Serviços");
    p->SetDireitos(p->GetDireitos() | TPermissao::BitConsultar());
    p->SetDireitos(p->GetDireitos() | TPermissao::BitImprimir());
    p->SetDireitos(p->GetDireitos() | TPermissao::BitConsultar());  // OR-ing a bit twice keeps it once
    EXPECT_EQ(p->GetDireitos(), 24);
    EXPECT_EQ(DireitosDe(*p), "----CP");

    p->SetDireitos(p->GetDireitos() & ~TPermissao::BitConsultar());
    EXPECT_EQ(DireitosDe(*p), "-----P");
}

TEST(TPermissao, KeepsKeyDescriptionAndMaskAsGiven) {
    const TPermissao p(QStringLiteral("PAUSAR_OP "), 40, QStringLiteral("Pausar Ordem de Produção"));
    EXPECT_EQ(p.GetChave(), QStringLiteral("PAUSAR_OP "));
    EXPECT_EQ(p.GetDescricao(), QStringLiteral("Pausar Ordem de Produção"));
    EXPECT_EQ(p.GetDireitos(), 40);
}

TEST(TPermissao, CloneIsIndependentOfTheOriginal) {
    using namespace tst_uAppCorePermissoes_impl;
    const auto original = Permissao("ABRIRCAIXA", 8, "Abrir Caixa");
    const IPermissaoPtr copia = original->Clone();
    ASSERT_NE(copia, nullptr);
    ASSERT_NE(copia.get(), original.get());
    EXPECT_EQ(copia->GetChave(), QStringLiteral("ABRIRCAIXA"));
    EXPECT_EQ(copia->GetDescricao(), QStringLiteral("Abrir Caixa"));
    EXPECT_EQ(copia->GetDireitos(), 8);

    copia->SetDireitos(copia->GetDireitos() | TPermissao::BitAcessar());
    EXPECT_EQ(copia->GetDireitos(), 40);
    EXPECT_EQ(original->GetDireitos(), 8);
}

TEST(TPermissoes, AddAppendsInOrderAndReturnsTheIndex) {
    using namespace tst_uAppCorePermissoes_impl;
    TPermissoes lista;
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_EQ(lista.Add(Permissao("B", 0)), 0);
    EXPECT_EQ(lista.Add(Permissao("A", 0)), 1);
    EXPECT_EQ(lista.Add(Permissao("B", 1)), 2);
    ASSERT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.GetItem(0)->GetChave(), QStringLiteral("B"));
    EXPECT_EQ(lista.GetItem(1)->GetChave(), QStringLiteral("A"));
    EXPECT_EQ(lista.GetItem(2)->GetDireitos(), 1);

    lista.Clear();
    EXPECT_EQ(lista.Count(), 0);
}

TEST(TPermissoes, GetItemOutsideTheListRaisesListError) {
    using namespace tst_uAppCorePermissoes_impl;
    TPermissoes lista;
    lista.Add(Permissao("A", 0));
    EXPECT_TRUE(QdTeste::Lanca<EListError>([&] { lista.GetItem(1); }, QStringLiteral("List index out of bounds (1)")));
    EXPECT_TRUE(
        QdTeste::Lanca<EListError>([&] { lista.GetItem(-1); }, QStringLiteral("List index out of bounds (-1)")));
}

TEST(TPermissoes, AddRefusesANullPermission) {
    TPermissoes lista;
    EXPECT_THROW(lista.Add(nullptr), EAssertionFailed);
    EXPECT_EQ(lista.Count(), 0);
}

TEST(TPermissoes, LocalizarComparesKeysExactly) {
    using namespace tst_uAppCorePermissoes_impl;
    TPermissoes lista;
    lista.Add(Permissao("REGIOES", 32, "Cadastro de UFs"));
    lista.Add(Permissao("PAUSAR_OP ", 32, "Pausar Ordem de Produção"));
    lista.Add(Permissao("REGIOES", 63, "Cadastro de Regioes"));
    lista.Add(Permissao("Clientes", 32));

    struct {
        const char* Chave;
        const char* Descricao;  // null: not found
    } const casos[] = {
        {"REGIOES", "Cadastro de UFs"},  // the first of two entries
        {"PAUSAR_OP ", "Pausar Ordem de Produção"},
        {"PAUSAR_OP", nullptr},  // the trailing blank belongs to the key
        {"regioes", nullptr},
        {"CLIENTES", nullptr},  // only "Clientes" is there
        {" REGIOES", nullptr},
        {"", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        const IPermissaoPtr achada = lista.Localizar(QString::fromUtf8(c.Chave));
        if (!c.Descricao) {
            EXPECT_EQ(achada, nullptr);
            continue;
        }
        ASSERT_NE(achada, nullptr);
        EXPECT_EQ(achada->GetDescricao(), QString::fromUtf8(c.Descricao));
    }
}

TEST(TPermissoes, TestsByKeyAnswerWithTheFirstItemOrDeny) {
    using namespace tst_uAppCorePermissoes_impl;
    TPermissoes lista;
    lista.Add(Permissao("CLIENTES", TPermissao::BitAcessar() | TPermissao::BitIncluir()));
    lista.Add(Permissao("CLIENTES", 63));  // a second entry never answers
    lista.Add(Permissao("PRODUTOS", TPermissao::BitConsultar() | TPermissao::BitImprimir()));
    lista.Add(Permissao("PAUSAR_OP ", 63));

    struct {
        const char* Chave;
        const char* Esperado;
    } const casos[] = {
        {"CLIENTES", "AI----"}, {"PRODUTOS", "----CP"}, {"PAUSAR_OP ", "AIGECP"}, {"PAUSAR_OP", "------"},
        {"clientes", "------"}, {"USUARIOS", "------"},  // absent from the user's list: every right denied
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        EXPECT_EQ(DireitosNaLista(lista, QString::fromUtf8(c.Chave)), c.Esperado);
    }
}

TEST(TPermissoes, EmptyListDeniesEverything) {
    using namespace tst_uAppCorePermissoes_impl;
    const TPermissoes lista;
    EXPECT_EQ(lista.Localizar(QStringLiteral("ABRIRCAIXA")), nullptr);
    EXPECT_EQ(DireitosNaLista(lista, QStringLiteral("ABRIRCAIXA")), "------");
}
