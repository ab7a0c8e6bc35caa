#include "BancoNegocio.h"

#include <dmBancos.h>

#include <QdTesting.h>
#include <Variants.h>

#include <gtest/gtest.h>

namespace tst_dmBancos_impl {

class TBancosTest : public TBancoNegocio {
protected:
    void NovoBanco(const QString& Codigo, const QString& Descricao) {
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao, acodempresa) values (:c, :d, '1')"),
                 {{QStringLiteral("c"), Codigo}, {QStringLiteral("d"), Descricao}});
    }
};

// Codes that share digits with "001" must not be taken for it, and a quote in
// a typed code is a value like any other (it used to end the SQL literal).
TEST_F(TBancosTest, FindByKeyAndCheckExistBindTheCode) {
    NovoBanco(QStringLiteral("001"), QStringLiteral("BANCO DO BRASIL"));
    NovoBanco(QStringLiteral("0011"), QStringLiteral("OUTRO"));
    NovoBanco(QStringLiteral("01"), QStringLiteral("MAIS UM"));
    TBancos Bancos;
    struct {
        const char* Codigo;
        bool Existe;
    } const casos[] = {{"001", true}, {"01", true}, {"002", false}, {"0'01", false}, {"001' or '1'='1", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        const QString Codigo = QString::fromLatin1(c.Codigo);
        EXPECT_EQ(Bancos.CheckExist(Codigo), c.Existe);
        ASSERT_EQ(Bancos.FindByKey(Codigo), c.Existe);
        if (c.Existe) {
            EXPECT_EQ(Bancos.RecordCount(), 1);
            EXPECT_EQ(Bancos.FieldByName(QStringLiteral("acodbanco")).AsString(), Codigo);
        }
    }
}

TEST_F(TBancosTest, FindAllListsEveryBankWhateverTheArguments) {
    NovoBanco(QStringLiteral("237"), QStringLiteral("BRADESCO"));
    NovoBanco(QStringLiteral("001"), QStringLiteral("BANCO DO BRASIL"));
    TBancos Bancos;
    struct {
        const char* Ordem;
        int Opcao;
    } const casos[] = {{"", -1}, {"adescricao desc", 0}, {"nonsense", 7}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ordem);
        EXPECT_TRUE(Bancos.FindAll(QString::fromLatin1(c.Ordem), c.Opcao));
        EXPECT_EQ(Bancos.RecordCount(), 2);
    }
}

TEST_F(TBancosTest, PositionsReadTheirColumnsAndZeroWhenNeverSet) {
    NovoBanco(QStringLiteral("104"), QStringLiteral("CAIXA"));
    Executar(
        QStringLiteral("update bancos set slindocbloq = 12, scoldocbloq = 40, lin_observ_3_prom = 30, "
                       "col_cpf_cnpj_prom = 55 where acodbanco = '104'"));
    TBancos Bancos;
    ASSERT_TRUE(Bancos.FindByKey(QStringLiteral("104")));
    EXPECT_EQ(Bancos.GetLinDocBloq(), 12);
    EXPECT_EQ(Bancos.GetColDocBloq(), 40);
    EXPECT_EQ(Bancos.GetLinObserv3Prom(), 30);
    EXPECT_EQ(Bancos.GetColCPFCNPJProm(), 55);
    EXPECT_EQ(Bancos.GetColVencBloq(), 0);
    EXPECT_EQ(Bancos.GetLinNomeEmpresaProm(), 0);
    EXPECT_EQ(Bancos.GetDescricao(), QStringLiteral("CAIXA"));
}

// A new bank belongs to the current company; its name keeps quote and accents.
TEST_F(TBancosTest, NewBankTakesTheCurrentCompanyAndKeepsItsName) {
    DefinirEmpresa("7");
    const QString Nome = QString::fromUtf8("D'ÁVILA AÇÚCAR");
    {
        IConnectionSessionPtr Sessao = NovaSessaoIniciada();
        TBancos Bancos(nullptr, Sessao->Contexto());
        Bancos.Append();
        Bancos.FieldByName(QStringLiteral("acodbanco")).SetAsString(QStringLiteral("748"));
        Bancos.FieldByName(QStringLiteral("adescricao")).SetAsString(Nome);
        Bancos.Post();
        Sessao->Commit();
    }
    TBancos Bancos;
    ASSERT_TRUE(Bancos.FindByKey(QStringLiteral("748")));
    EXPECT_EQ(Bancos.GetDescricao(), Nome);
    EXPECT_EQ(Bancos.FieldByName(QStringLiteral("acodempresa")).AsString().trimmed(), QStringLiteral("7"));
}

}  // namespace tst_dmBancos_impl
