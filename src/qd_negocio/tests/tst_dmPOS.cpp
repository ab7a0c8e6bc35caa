#include "BancoNegocio.h"

#include <dmPOS.h>

#include <gtest/gtest.h>

class TPOSTest : public TBancoNegocio {};

TEST_F(TPOSTest, FindByKeyGivesTheTerminalsNameAndSerialOrNothing) {
    Executar(QStringLiteral("insert into pos (id, nome, serial) values (7, 'BALCAO', 'SN123')"));
    Executar(QStringLiteral("insert into pos (id, nome, serial) values (9, 'CAIXA 2', 'SN999')"));
    TPOS pos;
    ASSERT_TRUE(pos.FindByKey(9));
    EXPECT_EQ(pos.GetNome() + u'|' + pos.GetSerial(), QStringLiteral("CAIXA 2|SN999"));
    EXPECT_FALSE(pos.FindByKey(8));
    EXPECT_FALSE(pos.FindByKey(QVariant()));
    EXPECT_TRUE(pos.CheckExist(7));
    EXPECT_FALSE(pos.CheckExist(QVariant()));
}
