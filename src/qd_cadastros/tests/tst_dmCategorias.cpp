#include "../../qd_negocio/tests/BancoNegocio.h"

#include <dmCategorias.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_dmCategorias_impl {

class TCategoriasTest : public TBancoNegocio {
protected:
    TCategoriasTest() {
        Executar(
            QStringLiteral("insert into categoria (acodcategoria, acodempresa, adescricao) values "
                           "(10, '1', 'ALUGUEL')"));
        Executar(
            QStringLiteral("insert into categoria (acodcategoria, acodempresa, adescricao) values "
                           "(20, '2', 'FRETES')"));
        Executar(
            QStringLiteral("insert into categoria (acodcategoria, acodempresa, adescricao) values "
                           "(30, '1', 'ENERGIA')"));
        Executar(QStringLiteral("set generator categoriaidgen to 30"));
    }
    QList<int> Codigos(TCategorias& Categorias) {
        QList<int> codigos;
        for (Categorias.First(); !Categorias.Eof(); Categorias.Next())
            codigos << Categorias.FieldByName(QStringLiteral("ACODCATEGORIA")).AsInteger();
        return codigos;
    }
};

}  // namespace tst_dmCategorias_impl

using namespace tst_dmCategorias_impl;

TEST_F(TCategoriasTest, ANewCategoryTakesTheNextCodeTheCompanyAndStaysOutOfTheIncomeStatement) {
    auto sessao = NovaSessaoIniciada();
    TCategorias categorias(nullptr, sessao->Contexto());
    categorias.Insert();
    categorias.SetDescricao(QStringLiteral("COMBUSTIVEL"));
    categorias.Post();
    sessao->Commit();
    const auto linhas =
        Consultar(QStringLiteral("select acodcategoria, acodempresa, constar_dre from categoria "
                                 "where adescricao = 'COMBUSTIVEL'"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][0].toInt(), 31);
    EXPECT_EQ(linhas[0][1].toString().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(linhas[0][2].toString(), QStringLiteral("F"));
}

TEST_F(TCategoriasTest, ABlankNameIsRefused) {
    for (const char* nome : {"", "    "}) {
        SCOPED_TRACE(nome);
        auto sessao = NovaSessaoIniciada();
        TCategorias categorias(nullptr, sessao->Contexto());
        categorias.Insert();
        categorias.SetDescricao(QString::fromLatin1(nome));
        try {
            categorias.Post();
            ADD_FAILURE() << "saved";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Descrição inválida"));
        }
        sessao->Rollback();
    }
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from categoria"))[0][0].toInt(), 3);
}

// Look-ups by code reach every company; the list is the current company's.
TEST_F(TCategoriasTest, FindAllListsTheCurrentCompanyWhileLookUpsReachAnyCompany) {
    TCategorias categorias;
    ASSERT_TRUE(categorias.FindAll(QStringLiteral("adescricao"), 0));
    EXPECT_EQ(Codigos(categorias), (QList<int>{10, 30}));
    EXPECT_TRUE(categorias.FindByKey(20));
    EXPECT_TRUE(categorias.CheckExist(20));
    EXPECT_FALSE(categorias.FindByKey(QString()));
    EXPECT_FALSE(categorias.CheckExist(99));

    QString descricao = QStringLiteral("anterior");
    EXPECT_TRUE(TCategorias::ObterDescricao(20, descricao));
    EXPECT_EQ(descricao, QStringLiteral("FRETES"));
    EXPECT_FALSE(TCategorias::ObterDescricao(99, descricao));
    EXPECT_EQ(descricao, QString());
}
