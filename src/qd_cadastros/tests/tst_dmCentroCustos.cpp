#include "../../qd_negocio/tests/BancoNegocio.h"

#include <dmCentroCustos.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_dmCentroCustos_impl {

class TCentroCustosTest : public TBancoNegocio {
protected:
    // A cost centre of the current company, saved and committed; its code.
    int NovoCentro(const QString& Descricao) {
        auto sessao = NovaSessaoIniciada();
        TCentroCustos centros(nullptr, sessao->Contexto());
        centros.Insert();
        centros.FieldByName(QStringLiteral("descricao")).SetAsString(Descricao);
        centros.Post();
        sessao->Commit();
        return centros.FieldByName(QStringLiteral("codigo")).AsInteger();
    }
};

}  // namespace tst_dmCentroCustos_impl

using namespace tst_dmCentroCustos_impl;

// Each company numbers its own cost centres.
TEST_F(TCentroCustosTest, CodesAreConsecutivePerCompany) {
    EXPECT_EQ(NovoCentro(QStringLiteral("LOJA")), 1);
    EXPECT_EQ(NovoCentro(QStringLiteral("DEPÓSITO")), 2);
    DefinirEmpresa("2");
    EXPECT_EQ(NovoCentro(QStringLiteral("MATRIZ")), 1);
    const auto linhas =
        Consultar(QStringLiteral("select acodempresa, codigo, descricao from centro_custos "
                                 "order by id"));
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[2][0].toString().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(linhas[2][2].toString(), QStringLiteral("MATRIZ"));

    // Found by its code whatever the company.
    DefinirEmpresa("1");
    TCentroCustos centros;
    ASSERT_TRUE(centros.FindByKey(2));
    EXPECT_EQ(centros.GetDescricao(), QStringLiteral("DEPÓSITO"));
    EXPECT_EQ(centros.FieldByName(QStringLiteral("codigo")).DisplayText(), QStringLiteral("00002"));
}

TEST_F(TCentroCustosTest, ADescriptionNeedsThreeCharacters) {
    const struct {
        const char* Descricao;
        bool Aceita;
    } casos[] = {{"AB", false}, {"  AB  ", false}, {"ABC", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Descricao);
        auto sessao = NovaSessaoIniciada();
        TCentroCustos centros(nullptr, sessao->Contexto());
        centros.Insert();
        centros.FieldByName(QStringLiteral("descricao")).SetAsString(QString::fromLatin1(c.Descricao));
        try {
            centros.Post();
            EXPECT_TRUE(c.Aceita);
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_FALSE(c.Aceita);
            EXPECT_EQ(e.Message(),
                      QString::fromUtf8("Informe uma descrição com no mínimo 3 caracteres e tente novamente"));
            EXPECT_EQ(centros.GetDataSet().State(), dsInsert) << "what was typed stays";
        }
        sessao->Commit();
    }
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from centro_custos"))[0][0].toInt(), 1);
}
