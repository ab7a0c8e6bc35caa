/*
 * Prepares the category and bank listings over a few inserted rows and compares their text dump
 * with stored golden files.
 */
#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <QdTesting.h>
#include <repListagemBancos.h>
#include <repListagemCategorias.h>

#include <gtest/gtest.h>

namespace tst_repListagensCadastros_impl {

class TqrListagensCadastrosTest : public TBancoRelatorios {
protected:
    // In both tables the higher code goes in first, so insertion order and code order differ.
    // Category 1 belongs to the other company and has no short description, which puts a foreign
    // row and an empty column in the listing.
    TqrListagensCadastrosTest() {
        Executar(
            QStringLiteral("insert into categoria (acodcategoria, acodempresa, adescricao, descricao_curta) "
                           "values (2, '1', 'ENERGIA ELÉTRICA', 'ENERGIA')"));
        Executar(
            QStringLiteral("insert into categoria (acodcategoria, acodempresa, adescricao) "
                           "values (1, '2', 'ALUGUEL')"));
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('341', 'ITAÚ')"));
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL')"));
    }
    // One prepared report serves both the optional PNG and the comparison, so the picture shows
    // exactly the pages that were compared. Nome, plain ASCII, names the PNG and the golden text;
    // a change to the rows or to the version text can change the dump and then needs a new golden
    // file.
    static void Conferir(TQuickRep& Relatorio, const char* Nome) {
        const TQRPreparedReport r = Relatorio.Prepare();
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            r.ExportToPng(fotos + u'/' + QString::fromLatin1(Nome) + QStringLiteral(".png"), 0, 96);
        EXPECT_TRUE(QdTeste::ConfereGolden(QString::fromLatin1(Nome) + QStringLiteral(".txt"), r.DumpText().toUtf8()));
    }
};

}  // namespace tst_repListagensCadastros_impl

using namespace tst_repListagensCadastros_impl;

// Every company's categories by code, with the short description.
TEST_F(TqrListagensCadastrosTest, CategoriesMatchGolden) {
    TqrListagemCategorias rel;
    rel.SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
    // The test sets no title: the listing brings its own, checked here before the pages are
    // prepared.
    EXPECT_EQ(rel.Titulo(), QStringLiteral("LISTAGEM DE CATEGORIAS DE PGTO/RECBTO"));
    Conferir(rel, "listagem_categorias");
}

TEST_F(TqrListagensCadastrosTest, BanksMatchGolden) {
    TqrListagemBancos rel;
    rel.SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
    EXPECT_EQ(rel.Titulo(), QStringLiteral("LISTAGEM DE BANCOS"));
    Conferir(rel, "listagem_bancos");
}
