#include "BancoNegocio.h"

#include <dmPOS.h>

#include <SysUtils.h>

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

// An administrator is one of the current company's: the same code typed in
// the other company, or a plain customer's code, is refused.
TEST_F(TPOSTest, AdministratorNameIsTheCurrentCompanysOnly) {
    Executar(
        QStringLiteral("insert into cliente (acodcliente, anome, tipo_cadastro, acodempresa) values "
                       "(41, 'REDE UM', 'A', '1')"));
    Executar(
        QStringLiteral("insert into cliente (acodcliente, anome, tipo_cadastro, acodempresa) values "
                       "(42, 'REDE DOIS', 'A', '2')"));
    Executar(
        QStringLiteral("insert into cliente (acodcliente, anome, tipo_cadastro, acodempresa) values "
                       "(43, 'ANA', 'N', '1')"));
    const QString recusa = QString::fromUtf8("O código informado não pertence a uma administradora de cartão");
    const struct {
        const char* Empresa;
        int Codigo;
        QString Esperado;
    } casos[] = {{"1", 41, QStringLiteral("REDE UM")},
                 {"1", 42, recusa},
                 {"2", 42, QStringLiteral("REDE DOIS")},
                 {"2", 41, recusa},
                 {"1", 43, recusa},
                 {"1", 99, recusa}};
    for (const auto& c : casos) {
        DefinirEmpresa(c.Empresa);
        QString obtido;
        try {
            obtido = TPOS::NomeAdministradora(c.Codigo).trimmed();
        } catch (const Exception& e) {
            obtido = e.Message();
        }
        EXPECT_EQ(obtido, c.Esperado) << c.Empresa << '/' << c.Codigo;
    }
}
