#include "BancoNegocio.h"

#include <dmNCM.h>

#include <gtest/gtest.h>

class TNCMTest : public TBancoNegocio {
protected:
    TNCMTest() {
        Executar(QStringLiteral("insert into tabela_ncm (codigo, cest) values ('22021000', '0300700')"));
        Executar(QStringLiteral("insert into tabela_ncm (codigo) values ('73181500')"));
    }
    TNCM NCM;
};

TEST_F(TNCMTest, FindByKeyPositionsOnTheCodeAndGetCESTReadsIt) {
    const struct {
        const char* Codigo;
        bool Achado;
        const char* CEST;
    } casos[] = {
        {"22021000", true, "0300700"},
        {"73181500", true, ""},  // Null column
        {"2202100", false, ""},  // a prefix is another code
        {"22021000' or '1'='1", false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        ASSERT_EQ(NCM.FindByKey(QString::fromLatin1(c.Codigo)), c.Achado);
        if (c.Achado) EXPECT_EQ(NCM.GetCEST(), QString::fromLatin1(c.CEST));
        EXPECT_EQ(NCM.CheckExist(QString::fromLatin1(c.Codigo)), c.Achado);
    }
}
