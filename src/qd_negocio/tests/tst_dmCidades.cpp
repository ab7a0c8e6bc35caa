#include "BancoNegocio.h"

#include <dmCidades.h>
#include <uAppCore.h>

#include <QdTesting.h>
#include <Variants.h>

#include <gtest/gtest.h>

namespace tst_dmCidades_impl {

class TCidadesTest : public TBancoNegocio {
protected:
    TCidadesTest() {
        NovaRegiao(QStringLiteral("CE"), QStringLiteral("23"));
        NovaRegiao(QStringLiteral("SP"), QStringLiteral("35"));
        NovaCidade(101, QStringLiteral("SOBRAL"), QStringLiteral("2312908"), 23);
        NovaCidade(102, QStringLiteral("SÃO PAULO"), QStringLiteral("3550308"), 35);
    }
};

// Abroad and a blank code never reach the database: with no connection at
// all, anything that did would raise.
TEST(TCidades, ValidarMunicipioPassesAbroadAndBlankWithoutReadingTheDatabase) {
    ASSERT_EQ(Connection, nullptr);
    EXPECT_NO_THROW(TCidades::ValidarMunicipio(QStringLiteral("9999999"), 99));
    EXPECT_NO_THROW(TCidades::ValidarMunicipio(QString(), 23));
    EXPECT_ANY_THROW(TCidades::ValidarMunicipio(QStringLiteral("9999999"), 23));
}

TEST_F(TCidadesTest, ValidarMunicipioRefusesUnknownCodesAndOtherStates) {
    struct {
        const char* Codigo;
        quint8 UF;
        const char* Erro;  // null: passes
    } const casos[] = {
        {"2312908", 23, nullptr},
        {"2312908", 35, "O município não corresponde a UF informada"},
        {"3550308", 23, "O município não corresponde a UF informada"},
        {"1234567", 23, "Município não encontrado"},
        {"9999999", 23, "Município não encontrado"},  // abroad only with state 99
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        if (!c.Erro) {
            EXPECT_NO_THROW(TCidades::ValidarMunicipio(QString::fromLatin1(c.Codigo), c.UF));
            continue;
        }
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [&] { TCidades::ValidarMunicipio(QString::fromLatin1(c.Codigo), c.UF); }, QString::fromUtf8(c.Erro)));
    }
}

TEST_F(TCidadesTest, ExisteMunicipioNaUFLooksTheUpperCasedNameUpInTheState) {
    NovaRegiao(QStringLiteral("EX"), QVariant());  // no IBGE code
    NovaCidade(103, QStringLiteral("D'ÁVILA AÇÚCAR"), QStringLiteral("2300002"), 23);
    struct {
        const char* Nome;
        const char* UF;
        bool Existe;
    } const casos[] = {
        {"Sobral", "CE", true},  {"SOBRAL", "CE", true},    {"d'ávila açúcar", "CE", true},
        {"Sobral", "SP", false}, {"São Paulo", "SP", true}, {"Sobral", "XX", false},
        {"", "CE", false},       {"Sobral", "EX", false},   {"Fortaleza", "CE", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Nome) + "/" + c.UF);
        EXPECT_EQ(TCidades::ExisteMunicipioNaUF(QString::fromUtf8(c.Nome), QString::fromLatin1(c.UF)), c.Existe);
    }
}

TEST_F(TCidadesTest, FindByKeyWithEmptyOrNullKeyOpensNoRow) {
    TCidades Cidades;
    for (const QVariant& chave : {QVariant(QString()), Null()}) {
        EXPECT_FALSE(Cidades.FindByKey(chave));
        EXPECT_TRUE(Cidades.GetDataSet().Active());
        EXPECT_TRUE(Cidades.IsEmpty());
    }
    ASSERT_TRUE(Cidades.FindByKey(QStringLiteral("102")));
    QVariant codigo;
    Cidades.GetCodigo(codigo);
    EXPECT_EQ(VarToInt(codigo), 102);
    QString nome;
    Cidades.GetCidadeDescricao(nome);
    EXPECT_EQ(nome, QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(Cidades.GetUFCodIBGE(), 35);
}

TEST_F(TCidadesTest, LookUpsBindNamesAndCodesWithQuotes) {
    NovaCidade(103, QStringLiteral("D'ÁVILA AÇÚCAR"), QStringLiteral("2300'02"), 23);
    TCidades Cidades;
    ASSERT_TRUE(Cidades.FindByNomeUF(QStringLiteral("D'ÁVILA AÇÚCAR"), 23));
    QString nome;
    Cidades.GetCidadeDescricao(nome);
    EXPECT_EQ(nome, QStringLiteral("D'ÁVILA AÇÚCAR"));
    EXPECT_FALSE(Cidades.FindByNomeUF(QStringLiteral("D'ÁVILA AÇÚCAR"), 35));
    ASSERT_TRUE(Cidades.FindByCodIBGE(QStringLiteral("2300'02")));
    EXPECT_EQ(Cidades.RecordCount(), 1);
    EXPECT_FALSE(Cidades.FindByCodIBGE(QStringLiteral("2300'02' or ''='")));  // longer than the column
    EXPECT_FALSE(Cidades.FindByNomeUF(QStringLiteral("D'ÁVILA AÇÚCAR' or '1'='1"), 23));
    EXPECT_TRUE(Cidades.CheckExist(101));
    EXPECT_TRUE(Cidades.CheckExist(QStringLiteral("101")));
    EXPECT_FALSE(Cidades.CheckExist(104));
}

TEST_F(TCidadesTest, FindAllListsEveryCityInTheGivenOrder) {
    TCidades Cidades;
    ASSERT_TRUE(Cidades.FindAll(QStringLiteral("cidade_descricao desc"), 7));
    QStringList nomes;
    for (Cidades.First(); !Cidades.Eof(); Cidades.Next())
        nomes << Cidades.FieldByName(QStringLiteral("cidade_descricao")).AsString();
    EXPECT_EQ(nomes.join(u'|'), QStringLiteral("SÃO PAULO|SOBRAL"));
}

TEST_F(TCidadesTest, PostingANewCityTakesItsIdFromTheGenerator) {
    auto sessao = NovaSessaoIniciada();
    {
        TCidades Cidades(nullptr, sessao->Contexto());
        Cidades.Append();
        Cidades.SetFieldValue(QStringLiteral("cidade_descricao"), QStringLiteral("CRATO"));
        Cidades.SetFieldValue(QStringLiteral("cidade_cod_ibge"), QStringLiteral("2304103"));
        Cidades.SetFieldValue(QStringLiteral("uf_cod_ibge"), 23);
        Cidades.Post();
    }
    sessao->Commit();
    const auto linhas = Consultar(QStringLiteral("select id from cidade where cidade_descricao = 'CRATO'"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][0].toInt(), 1);  // CIDADES_GEN's first value
}

}  // namespace tst_dmCidades_impl
