#include "BancoNegocio.h"

#include <dmCFOPs.h>

#include <QdTesting.h>

#include <QStringList>

#include <gtest/gtest.h>

namespace tst_dmCFOPs_impl {

class TCFOPsTest : public TBancoNegocio {
protected:
    TCFOPsTest() {
        for (const char* codigo : {"1102", "2.102", "3101", "5102", "6.108", "7101"}) NovaOperacao(codigo, "VENDA");
    }
    void NovaOperacao(const QString& Codigo, const QString& Descricao, const char* CalcICMSInter = "F") {
        Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope, calc_icms_inter) values (:c, :d, :i)"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("d"), Descricao},
                  {QStringLiteral("i"), QString::fromLatin1(CalcICMSInter)}});
    }
    static QString Codigos(TCFOPs& CFOPs) {
        QStringList codigos;
        for (CFOPs.First(); !CFOPs.Eof(); CFOPs.Next())
            codigos << CFOPs.FieldByName(QStringLiteral("acodnatope")).AsString();
        return codigos.join(u'|');
    }
};

TEST_F(TCFOPsTest, FindAllSelectsInboundOrOutboundCodesByBit) {
    struct {
        int Opcoes;
        const char* Codigos;
    } const casos[] = {
        {1, "1102|2.102|3101"},
        {2, "5102|6.108|7101"},
        {3, "1102|2.102|3101|5102|6.108|7101"},
        {-1, "1102|2.102|3101|5102|6.108|7101"},
        {0, "1102|2.102|3101|5102|6.108|7101"},
    };
    TCFOPs CFOPs;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Opcoes);
        CFOPs.FindAll(QStringLiteral("acodnatope"), c.Opcoes);
        EXPECT_EQ(Codigos(CFOPs), QString::fromLatin1(c.Codigos));
    }
}

TEST_F(TCFOPsTest, ObterDescricaoComCodigoKeepsTheFirstSixtyCharacters) {
    const QString longa = QStringLiteral("VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS, COM AÇÚCAR");
    ASSERT_GT(longa.size(), 55);
    NovaOperacao(QStringLiteral("5.405"), longa);
    struct {
        const char* CFOP;
        bool ComCodigo;
        QString Texto;
    } const casos[] = {
        {"5.405", true, (QStringLiteral("5.405-") + longa).left(60)},
        {"5.405", false, longa.left(60)},
        {"5102", true, QStringLiteral("5102-VENDA")},
        {"5102", false, QStringLiteral("VENDA")},
        {"9999", true, QStringLiteral("9999-")},
        {"", true, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.CFOP) + (c.ComCodigo ? "+code" : ""));
        QString texto = QStringLiteral("old");
        TCFOPs::ObterDescricaoComCodigo(QString::fromLatin1(c.CFOP), c.ComCodigo, texto);
        EXPECT_EQ(texto, c.Texto);
    }
    QString texto;
    TCFOPs::ObterDescricaoComCodigo(QStringLiteral("5.405"), true, texto);
    EXPECT_EQ(texto.size(), 60);
}

TEST_F(TCFOPsTest, ObterDescricaoAnswersOnlyRegisteredCodes) {
    QString descricao = QStringLiteral("old");
    EXPECT_FALSE(TCFOPs::ObterDescricao(QString(), descricao));
    EXPECT_EQ(descricao, QString());
    descricao = QStringLiteral("old");
    EXPECT_FALSE(TCFOPs::ObterDescricao(QStringLiteral("9999"), descricao));
    EXPECT_EQ(descricao, QString());
    EXPECT_TRUE(TCFOPs::ObterDescricao(QStringLiteral("1102"), descricao));
    EXPECT_EQ(descricao, QStringLiteral("VENDA"));
}

TEST_F(TCFOPsTest, LookUpsBindKeysWithQuotes) {
    NovaOperacao(QStringLiteral("5'99"), QStringLiteral("D'ÁVILA AÇÚCAR"), "T");
    TCFOPs CFOPs;
    ASSERT_TRUE(CFOPs.FindByKey(QStringLiteral("5'99")));
    QString descricao;
    CFOPs.GetDescricao(descricao);
    EXPECT_EQ(descricao, QStringLiteral("D'ÁVILA AÇÚCAR"));
    EXPECT_TRUE(CFOPs.GetCalcICMSInter());
    EXPECT_TRUE(CFOPs.CheckExist(QStringLiteral("5'99")));
    EXPECT_FALSE(CFOPs.CheckExist(QStringLiteral("1' or '1'='1")));
    EXPECT_FALSE(CFOPs.FindByKey(QStringLiteral("1' or '1'='1")));
}

}  // namespace tst_dmCFOPs_impl
