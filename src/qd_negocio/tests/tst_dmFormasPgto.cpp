#include "BancoNegocio.h"

#include <dmFormasPgto.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

namespace tst_dmFormasPgto_impl {

class TFormasPgtoTest : public TBancoNegocio {
protected:
    TFormasPgtoTest() {
        const struct {
            int Id;
            const char* Codigo;
            const char* Descricao;
            int Flags;
            const char* Inativo;
        } formas[] = {
            {1, "01", "DINHEIRO", 4, "F"},  {2, "03", "CARTAO DE CREDITO", 20, "F"},
            {3, "05", "BOLETO", 0, "F"},    {4, "06", "VALE ANTIGO", 4, "T"},
            {5, "80", "TROCO", 2 | 4, "F"}, {6, "1", "CODIGO DE UM DIGITO", 0, "F"},
        };
        for (const auto& f : formas)
            Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags, linativo) "
                                    "values (:i, :c, :d, :f, :l)"),
                     {{QStringLiteral("i"), f.Id},
                      {QStringLiteral("c"), QString::fromLatin1(f.Codigo)},
                      {QStringLiteral("d"), QString::fromLatin1(f.Descricao)},
                      {QStringLiteral("f"), f.Flags},
                      {QStringLiteral("l"), QString::fromLatin1(f.Inativo)}});
    }

    static QString Codigos(TFormasPgto& Formas) {
        QStringList codigos;
        for (Formas.First(); !Formas.Eof(); Formas.Next()) codigos << Formas.GetCodigo();
        return codigos.join(u',');
    }
};

}  // namespace tst_dmFormasPgto_impl

using namespace tst_dmFormasPgto_impl;

// The customer registry adds "forms paid at sight": flag bits 4 or 16 of the
// active forms that are not the system's.
TEST_F(TFormasPgtoTest, FindAllCombinesFlagsActiveAndSystemFilters) {
    const struct {
        int Flags;
        bool SomenteAtivos;
        bool OcultarSistema;
        const char* Codigos;
    } casos[] = {
        {-1, false, false, "01,03,05,06,1,80"},
        {TFormasPgto::FlagAVista | TFormasPgto::FlagCartao, false, false, "01,03,06,80"},
        {TFormasPgto::FlagAVista | TFormasPgto::FlagCartao, true, false, "01,03,80"},
        {TFormasPgto::FlagAVista | TFormasPgto::FlagCartao, true, true, "01,03"},
        {TFormasPgto::FlagCartao, false, false, "03"},
        {-1, false, true, "01,03,05,06,1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigos);
        TFormasPgto formas;
        formas.SomenteAtivos = c.SomenteAtivos;
        formas.OcultarSistema = c.OcultarSistema;
        formas.FindAll(QStringLiteral("codigo"), c.Flags);
        EXPECT_EQ(Codigos(formas), QString::fromLatin1(c.Codigos));
    }
}

// The code is text: "1" is not "01", and a quote in it is only a value.
TEST_F(TFormasPgtoTest, FindByKeyComparesTheCodeAsText) {
    const struct {
        const char* Codigo;
        bool OcultarSistema;
        bool Achou;
    } casos[] = {{"01", false, true}, {"1", false, true},  {"001", false, false},
                 {"80", false, true}, {"80", true, false}, {"01' or '1'='1", false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        TFormasPgto formas;
        formas.OcultarSistema = c.OcultarSistema;
        ASSERT_EQ(formas.FindByKey(QString::fromLatin1(c.Codigo)), c.Achou);
        if (c.Achou) EXPECT_EQ(formas.GetCodigo(), QString::fromLatin1(c.Codigo));
    }
    TFormasPgto formas;
    EXPECT_TRUE(formas.CheckExist(QStringLiteral("05")));
    EXPECT_FALSE(formas.CheckExist(QStringLiteral("5")));
}

TEST_F(TFormasPgtoTest, AccessorsReadTheFlagsAndTheInactiveMark) {
    const struct {
        const char* Codigo;
        bool AVista, Cartao, Sistema, Inativo;
    } casos[] = {{"01", true, false, false, false},
                 {"03", true, true, false, false},
                 {"05", false, false, false, false},
                 {"06", true, false, false, true},
                 {"80", true, false, true, false}};
    TFormasPgto formas;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        ASSERT_TRUE(formas.FindByKey(QString::fromLatin1(c.Codigo)));
        EXPECT_EQ(formas.EAVista(), c.AVista);
        EXPECT_EQ(formas.ECartao(), c.Cartao);
        EXPECT_EQ(formas.EDoSistema(), c.Sistema);
        EXPECT_EQ(formas.GetInativo(), c.Inativo);
    }
    EXPECT_EQ(formas.GetDescricao(), QStringLiteral("TROCO"));
}
