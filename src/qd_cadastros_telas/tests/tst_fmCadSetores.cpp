#include "BancoRegistrosAuxiliares.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmSetores.h>
#include <fmCadSetores.h>
#include <fmDlgPesquisaSetor.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadSetores_impl {

struct TAcessoSetores : TfrmCadSetores {
    using TfrmCadSetores::edtCodigoExit;
};

class TfrmCadSetoresTest : public TBancoRegistrosAuxiliares {
protected:
    TfrmCadSetoresTest() {
        Setor(1, "LOJA", "LJ", "1");
        Setor(1001, "LOJA F", "LJF", "1");
        Setor(3, "MATRIZ", "MT", "2");
    }
    void Setor(int Id, const char* Nome, const char* Sigla, const char* Empresa) {
        Executar(QStringLiteral(
                     "insert into setores_emp (id, nome, sigla, acodempresa, tipo) values (:i, :n, :s, :e, '01')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), QString::fromLatin1(Nome)},
                  {QStringLiteral("s"), QString::fromLatin1(Sigla)},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)}});
    }
    // What the user does for a new sector: include, type name and
    // abbreviation (in any case), save.
    void NovoSetor(TfrmCadSetores* f, const char* Nome, const char* Sigla) {
        f->actDataSetInsert->Execute();
        f->edtDescricao->setFocus();
        QTest::keyClicks(f->edtDescricao, QString::fromLatin1(Nome));
        f->edtSigla->setFocus();
        QTest::keyClicks(f->edtSigla, QString::fromLatin1(Sigla));
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
    }
    bool Carregar(TfrmCadSetores* f, const QString& Codigo) {
        f->edtCodigo->SetText(Codigo);
        try {
            (f->*&TAcessoSetores::edtCodigoExit)();
        } catch (const EAbort&) {
            return false;
        }
        return true;
    }
};

}  // namespace tst_fmCadSetores_impl

using namespace tst_fmCadSetores_impl;

// The key skips the twins' and other companies' keys; name and abbreviation
// are stored in upper case.
TEST_F(TfrmCadSetoresTest, ANewSectorTakesAFreeKeyAndIsStoredInUpperCase) {
    auto* f = Abrir<TfrmCadSetores>();
    NovoSetor(f, "deposito", "dp");
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("002"));
    NovoSetor(f, "oficina", "of");
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(
        Coluna(QStringLiteral("select id || '|' || nome || '|' || sigla || '|' || trim(acodempresa) from setores_emp "
                              "order by id")),
        (QStringList{"1|LOJA|LJ|1", "2|DEPOSITO|DP|1", "3|MATRIZ|MT|2", "4|OFICINA|OF|1", "1001|LOJA F|LJF|1"}));
    FotografarWidget(*f, QStringLiteral("fmCadSetores"));
}

// Name and abbreviation are each unique within the company; another
// company may repeat them.
TEST_F(TfrmCadSetoresTest, ARepeatedNameOrAbbreviationIsRefused) {
    auto* f = Abrir<TfrmCadSetores>();
    const struct {
        const char* Nome;
        const char* Sigla;
        bool Aceito;
    } casos[] = {
        {"LOJA", "XX", false},
        {"OUTRA", "LJ", false},
        {"MATRIZ", "MT", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Caixas.Limpar();
        NovoSetor(f, c.Nome, c.Sigla);
        if (c.Aceito) {
            EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        } else {
            ASSERT_FALSE(Caixas.Caixas().isEmpty());
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Já existe outro registro com o mesmo código"));
            f->actDataSetCancel->Execute();
        }
    }
    EXPECT_EQ(Coluna(QStringLiteral("select count(*) from setores_emp where acodempresa = '1'")), QStringList{"3"});
}

// The registry loads sectors of the current company only, twins included.
TEST_F(TfrmCadSetoresTest, TypingACodeLoadsOnlySectorsOfTheCurrentCompany) {
    auto* f = Abrir<TfrmCadSetores>();
    const struct {
        const char* Codigo;
        const char* Nome;  // empty: not found
    } casos[] = {{"1", "LOJA"}, {"1001", "LOJA F"}, {"3", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Caixas.Limpar();
        const bool achou = Carregar(f, QString::fromLatin1(c.Codigo));
        EXPECT_EQ(achou, *c.Nome != 0);
        if (achou) {
            EXPECT_EQ(f->edtDescricao->Text(), QString::fromLatin1(c.Nome));
        }
        else
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Registro não encontrado"));
    }
}

TEST_F(TfrmCadSetoresTest, SearchLeavesOutTheFiscalTwinsWhenPackingSlipsArePermitted) {
    const struct {
        const char* Romaneio;
        QStringList Codigos;
    } casos[] = {
        {"T", {"1", "3"}}, {"F", {"1", "1001", "3"}},  // by name: LOJA, LOJA F, MATRIZ
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Romaneio);
        Ajustar(QStringLiteral("permite_emissao_romaneio"), QString::fromLatin1(c.Romaneio));
        const QStringList listados = Pesquisados(
            [](TfrmDlgPesquisa& f) {
                f.cboCampo->setCurrentIndex(TfrmDlgPesquisaCodDesc::CampoPorDescricao);
                f.edtWhat->SetText(QString());
            },
            [] {
                IBundlePtr dados;
                EXPECT_FALSE(TfrmDlgPesquisaSetor::Pesquisar(dados));
            });
        EXPECT_EQ(listados, c.Codigos);
    }
}
