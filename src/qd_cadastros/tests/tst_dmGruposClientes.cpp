#include "../../qd_negocio/tests/BancoNegocio.h"

#include <dmGruposClientes.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_dmGruposClientes_impl {

// Groups 1 and 2 of company 1, group 3 of company 2; the generator at 10.
class TGruposClientesTest : public TBancoNegocio {
protected:
    TGruposClientesTest() {
        for (const char* sql : {"insert into grupos_clientes (codigo, acodempresa, descricao) values (1, '1', 'VAREJO')",
                                "insert into grupos_clientes (codigo, acodempresa, descricao) values (2, '1', 'ATACADO')",
                                "insert into grupos_clientes (codigo, acodempresa, descricao) values (3, '2', 'FILIAL')",
                                "set generator gen_grupos_clientes_id to 10"})
            Executar(QString::fromLatin1(sql));
    }
};

}  // namespace tst_dmGruposClientes_impl

using namespace tst_dmGruposClientes_impl;

TEST_F(TGruposClientesTest, ANewGroupTakesTheNextGeneratorValueWhateverWasTyped) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    TGruposClientes grupos(nullptr, sessao->Contexto());
    grupos.FindByKey(QVariant());
    for (const char* nome : {"ESPECIAIS", "INATIVOS"}) {
        grupos.Insert();
        grupos.FieldByName(QStringLiteral("codigo")).SetAsInteger(1);
        grupos.SetDescricao(QString::fromLatin1(nome));
        grupos.Post();
    }
    sessao->Commit();
    EXPECT_EQ(Consultar(QStringLiteral("select list(codigo || ':' || trim(acodempresa) || ':' || descricao, ',') from "
                                       "(select * from grupos_clientes where codigo > 3 order by codigo)"))[0][0]
                  .toString(),
              QStringLiteral("11:1:ESPECIAIS,12:1:INATIVOS"));
}

TEST_F(TGruposClientesTest, FindByKeySeesTheCompanysGroupsAndCheckExistEveryGroup) {
    TGruposClientes grupos;
    EXPECT_TRUE(grupos.FindByKey(2));
    EXPECT_FALSE(grupos.FindByKey(3));
    EXPECT_TRUE(grupos.CheckExist(3));
    EXPECT_FALSE(grupos.CheckExist(4));
    QString descricao;
    EXPECT_TRUE(TGruposClientes::ObterDescricao(3, descricao));
    EXPECT_EQ(descricao, QStringLiteral("FILIAL"));
    EXPECT_FALSE(TGruposClientes::ObterDescricao(9, descricao));
    EXPECT_EQ(descricao, QString());
    ASSERT_TRUE(grupos.FindAll(QStringLiteral("descricao"), 0));
    EXPECT_EQ(grupos.RecordCount(), 2);
}

TEST_F(TGruposClientesTest, AGroupInUseCannotBeDeleted) {
    for (int c = 1; c <= 3; ++c)
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, grupo_id) values (:c, '1', "
                                "'CLIENTE', 1)"),
                 {{QStringLiteral("c"), c}});
    try {
        TGruposClientes::ValidarExclusao(1);
        ADD_FAILURE() << "no refusal";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não é possível excluir o registro, existe(m) 3 cliente(s) "
                                                 "ligado(s) a este grupo."));
    }
    EXPECT_NO_THROW(TGruposClientes::ValidarExclusao(2));
}
