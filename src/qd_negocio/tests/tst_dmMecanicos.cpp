#include "BancoNegocio.h"

#include <dmMecanicos.h>
#include <uAppCore.h>

#include <IB.h>
#include <QdTesting.h>
#include <Variants.h>

#include <gtest/gtest.h>

namespace tst_dmMecanicos_impl {

class TMecanicosTest : public TBancoNegocio {
protected:
    void NovoMecanico(int Codigo, const QString& Nome, const char* Tipo, const QString& Empresa = QStringLiteral("1")) {
        Executar(QStringLiteral("insert into mecanicos (acodmecanico, anome, aapelido, atipo, acodempresa) "
                                "values (:c, :n, :n, :t, :e)"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("n"), Nome},
                  {QStringLiteral("t"), QLatin1String(Tipo)},
                  {QStringLiteral("e"), Empresa}});
    }
    QStringList Nomes() {
        QStringList Lista;
        for (Mecanicos.First(); !Mecanicos.Eof(); Mecanicos.Next()) Lista << Mecanicos.GetNome();
        return Lista;
    }

    IConnectionSessionPtr Sessao = NovaSessaoIniciada();
    TMecanicos Mecanicos{nullptr, Sessao->Contexto()};
};

TEST_F(TMecanicosTest, FindAllSelectsKindsOfTheCompany) {
    NovoMecanico(1, QStringLiteral("BETO"), "M");
    NovoMecanico(2, QStringLiteral("ALEX"), "A");
    NovoMecanico(3, QStringLiteral("CAIO"), "X");
    NovoMecanico(4, QStringLiteral("DINO"), "M", QStringLiteral("2"));
    struct {
        int Opcoes;
        QStringList Nomes;
    } const casos[] = {
        {1, {"BETO"}},
        {2, {"ALEX"}},
        {7, {"ALEX", "BETO"}},  // both kinds named
        {3, {"ALEX", "BETO", "CAIO"}},
        {-1, {"ALEX", "BETO", "CAIO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Opcoes);
        Mecanicos.FindAll(QStringLiteral("anome"), c.Opcoes);
        EXPECT_EQ(Nomes(), c.Nomes);
    }
}

TEST_F(TMecanicosTest, PostDrawsTheCodeAndRoundTripsTheName) {
    const QString Nome = QString::fromUtf8("D'ÁVILA AÇÚCAR");
    Mecanicos.Append();
    Mecanicos.SetNome(Nome);
    Mecanicos.SetApelido(QString::fromUtf8("AÇÚCAR"));
    EXPECT_EQ(Mecanicos.GetTipo(), QStringLiteral("M"));
    Mecanicos.Post();
    const QVariant Codigo = Mecanicos.GetCodigo();
    ASSERT_FALSE(VarIsNull(Codigo));
    Sessao->Commit();
    TMecanicos Lido;
    ASSERT_TRUE(Lido.FindByKey(Codigo));
    EXPECT_EQ(Lido.GetNome(), Nome);
    EXPECT_EQ(Lido.FieldByName(QStringLiteral("INATIVO")).AsString(), QStringLiteral("F"));
    EXPECT_EQ(Lido.FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed(), QStringLiteral("1"));
}

TEST_F(TMecanicosTest, ClearedCodeIsRefused) {
    NovoMecanico(1, QStringLiteral("BETO"), "M");
    ASSERT_TRUE(Mecanicos.FindByKey(1));
    Mecanicos.Edit();
    Mecanicos.SetCodigo(QVariant());
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Mecanicos.Post(); }, QString::fromUtf8("Informe um mecânico válido e tente novamente")));
}

// The key used to be pasted into the statement as a quoted literal.
TEST_F(TMecanicosTest, LookUpsBindTheKey) {
    NovoMecanico(1, QStringLiteral("BETO"), "M");
    NovoMecanico(2, QStringLiteral("DINO"), "M", QStringLiteral("2"));
    EXPECT_TRUE(Mecanicos.CheckExist(1));
    EXPECT_FALSE(Mecanicos.CheckExist(3));
    EXPECT_TRUE(Mecanicos.FindByKey(1));
    EXPECT_FALSE(Mecanicos.FindByKey(2));  // another company's
    bool Existe = false;
    try {
        Existe = Mecanicos.CheckExist(QStringLiteral("0' or '1'='1"));
    } catch (const EDatabaseError&) {  // not a number: the engine refuses the conversion
    }
    EXPECT_FALSE(Existe);
}

}  // namespace tst_dmMecanicos_impl
