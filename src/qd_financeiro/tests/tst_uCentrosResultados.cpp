#include "BancoContabil.h"

#include <uCentrosResultados.h>

#include <gtest/gtest.h>

namespace tst_uCentrosResultados_impl {

const QString Caixa = QStringLiteral("{64D8FDA5-F64A-45B5-8182-AC00FD6325EC}");
const QString Bancos = QStringLiteral("{0E631743-FE04-464E-9189-E5FE9A8D4E5E}");

class TCentrosResultadosTest : public TBancoContabil {
protected:
    void Salvar(const QList<TAtribuicaoEspecie>& Linhas) {
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        TCentrosResultados::Salvar(sessao->Contexto(), Linhas);
        sessao->Commit();
    }
    // "code=uid" of every account holding a role, by code.
    QString Papeis() {
        QStringList l;
        for (const TContaCentro& c : TCentrosResultados::ContasComEspecie()) l << c.Codigo + u'=' + c.UID;
        l.sort();
        return l.join(u';');
    }
};

TEST_F(TCentrosResultadosTest, TheRolesAreGroupedInTheirSections) {
    EXPECT_EQ(TCentrosResultados::Especies().size(), 33);
    EXPECT_EQ(TCentrosResultados::SecoesDRE().size(), 8);
    EXPECT_EQ(TCentrosResultados::SecoesPrincipais(),
              (QStringList{"Balanço Patrimonial", "Disponibilidades", "Receitas e Despesas", "Contas Receber e Pagar",
                           "Estoque"}));
    const auto disp = TCentrosResultados::EspeciesDaSecao(QStringLiteral("Disponibilidades"));
    ASSERT_EQ(disp.size(), 2);
    EXPECT_EQ(disp[0].Especie, QStringLiteral("Caixa"));
    EXPECT_EQ(disp[1].UID, Bancos);
}

// Assigning, moving and clearing a role: the identifier is always held by
// one account at most.
TEST_F(TCentrosResultadosTest, SalvarMovesTheRoleAndFreesItsPreviousHolder) {
    Salvar({{Caixa, QStringLiteral("1.1.01.01")}, {Bancos, QString()}});
    EXPECT_EQ(Papeis(), QStringLiteral("1.1.01.01=") + Caixa);

    Salvar({{Caixa, QStringLiteral("1.1.01.01")}, {Bancos, QStringLiteral("1.1.01.02")}});
    EXPECT_EQ(Papeis(), QStringLiteral("1.1.01.01=%1;1.1.01.02=%2").arg(Caixa, Bancos));

    // Cash moves to the old bank account, whose role is freed first in the same save.
    Salvar({{Bancos, QString()}, {Caixa, QStringLiteral(" 1.1.01.02")}});
    EXPECT_EQ(Papeis(), QStringLiteral("1.1.01.02=") + Caixa);

    Salvar({{Caixa, QString()}});
    EXPECT_EQ(Papeis(), QString());
}

TEST_F(TCentrosResultadosTest, BuscarContaReadsTheAccountsRole) {
    Salvar({{Caixa, QStringLiteral("1.1.01.01")}});
    QString uid, classificacao, nome;
    ASSERT_TRUE(TCentrosResultados::BuscarConta(QStringLiteral("1.1.01.01"), uid, classificacao, nome));
    EXPECT_EQ(uid, Caixa);
    EXPECT_EQ(nome, QStringLiteral("CAIXA"));
    EXPECT_FALSE(TCentrosResultados::BuscarConta(QStringLiteral("9"), uid, classificacao, nome));
}

}  // namespace tst_uCentrosResultados_impl
