// The shelf-label dialog as the user drives it: key and quantity typed and
// left, the list keeping one row per product, an unknown product told, the
// labels printed through the dot-matrix printer, and the product query's
// "Imprimir Etiquetas" showing one window, not modal.
#include "BancoCadastrosProdutos.h"

#include <CustomEdit.h>
#include <fmConProdutos.h>
#include <fmDlgImprimirEtiquetasKT.h>
#include <uImpressoraRaw.h>

#include <QdFotos.h>
#include <QdTelas.h>

#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TImprimirEtiquetasKTTest : public TBancoCadastrosProdutos {
protected:
    TImprimirEtiquetasKTTest() {
        Executar(QStringLiteral("update cademp set afone = '1932321000' where acodemp = '1'"));
        Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia, "
                                "alocalizacao) values (1, '1', '000123', 'MARTELO DE UNHA 27MM CABO DE MADEIRA PRO', "
                                "'MU-27', 'CORREDOR 3')"));
        Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia, "
                                "alocalizacao) values (2, '1', '000124', 'PREGO 17X27', 'PG-17', 'GAVETA 12')"));
        Dialogo.reset(TForm::Create<TfrmDlgImprimirEtiquetasKT>());
        Dialogo->show();
        EXPECT_TRUE(QdTeste::Ativar(Dialogo.get()));
    }
    // Types Chave and Qtde, leaving each edit with Tab as the user does.
    void Lancar(const QString& Chave, const QString& Qtde) {
        Digitar(Dialogo->edtReferencia, Chave);
        Digitar(Dialogo->edtQtde, Qtde);
    }
    static void Digitar(TztEdit* E, const QString& Texto) {
        E->setFocus();
        E->selectAll();
        QTest::keyClick(E, Qt::Key_Delete);
        QTest::keyClicks(E, Texto);
        QTest::keyClick(E, Qt::Key_Tab);
    }
    QString Grade() const {
        QStringList linhas;
        QTableWidget& g = *Dialogo->dbgReferencias;
        for (int r = 0; r < g.rowCount(); ++r) {
            QStringList c;
            for (int k = 0; k < g.columnCount(); ++k) c << g.item(r, k)->text();
            linhas << c.join(u'/');
        }
        return linhas.join(u';');
    }

    static QPushButton* Botao(QWidget& Janela, const char* Nome) {
        auto* b = Janela.findChild<QPushButton*>(QLatin1String(Nome));
        EXPECT_NE(b, nullptr) << Nome;
        return b;
    }

    TFormPtr<TfrmDlgImprimirEtiquetasKT> Dialogo;
};

TEST_F(TImprimirEtiquetasKTTest, ListaUmaLinhaPorProdutoEImprimeCincoLinhasPorEtiqueta) {
    Lancar(QStringLiteral("000123"), QStringLiteral("3"));
    Lancar(QStringLiteral("000124"), QStringLiteral("2"));
    Lancar(QStringLiteral("000123"), QStringLiteral("1"));
    EXPECT_EQ(Grade(), QStringLiteral("000123/MU-27/MARTELO DE UNHA 27MM CABO DE MADEIRA PRO/1;"
                                      "000124/PG-17/PREGO 17X27/2"));
    // Both edits emptied and the key ready for the next product.
    EXPECT_EQ(Dialogo->edtReferencia->Text(), QString());
    EXPECT_EQ(Dialogo->edtQtde->Text(), QStringLiteral("0"));
    EXPECT_TRUE(Dialogo->edtReferencia->hasFocus());
    FotografarWidget(*Dialogo, QStringLiteral("fmDlgImprimirEtiquetasKT"));

    Lancar(QStringLiteral("000124"), QStringLiteral("0"));
    EXPECT_EQ(Grade(), QStringLiteral("000123/MU-27/MARTELO DE UNHA 27MM CABO DE MADEIRA PRO/1"));

    TCapturaImpressao captura;
    Botao(*Dialogo, "btnOk")->click();
    ASSERT_EQ(captura.Jobs().size(), 1);
    EXPECT_EQ(captura.Jobs()[0].Data, QByteArray("\x1b@\x1bP\x12\x1b" "2"
                                                 "FERRAGENS TESTE LTDA\r\nLOCAL : CORREDOR 3\r\nCODIGO: 000123\r\n"
                                                 "MARTELO DE UNHA 27MM CABO DE MADEI\r\nFONE  : 1932321000\r\n\r\n"
                                                 "\x1b" "2"));
    EXPECT_TRUE(Dialogo->isVisible());  // printing keeps the window for the next list
}

// An unknown key is told and kept out; lowercase goes in upper case.
TEST_F(TImprimirEtiquetasKTTest, ProdutoNaoCadastradoEAvisadoENaoEntraNaLista) {
    Digitar(Dialogo->edtReferencia, QStringLiteral("xyz"));
    EXPECT_EQ(Dialogo->edtReferencia->Text(), QStringLiteral("XYZ"));
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Produto não cadastrado!"));
    EXPECT_TRUE(Dialogo->edtQtde->hasFocus());
    Digitar(Dialogo->edtQtde, QStringLiteral("0"));
    EXPECT_EQ(Grade(), QString());
    // A printer that refuses: the message, and the list is kept.
    Lancar(QStringLiteral("000124"), QStringLiteral("2"));
    TCapturaImpressao captura;
    captura.Captura().SetFailure(QStringLiteral("Impressora desligada"));
    Botao(*Dialogo, "btnOk")->click();
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("Impressora desligada"))) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Grade(), QStringLiteral("000124/PG-17/PREGO 17X27/2"));
}

TEST_F(TImprimirEtiquetasKTTest, ConsultaDeProdutosAbreUmaJanelaNaoModal) {
    TFormPtr<TfrmConProdutos> consulta(TForm::Create<TfrmConProdutos>());
    auto* item = consulta->findChild<QAction*>(QStringLiteral("mnuImprimirEtiquetas"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Imprimir Etiquetas"));
    item->trigger();
    QPointer<TfrmDlgImprimirEtiquetasKT> aberta = TfrmDlgImprimirEtiquetasKT::Instancia;
    ASSERT_TRUE(aberta);
    EXPECT_TRUE(aberta->isVisible());
    EXPECT_FALSE(aberta->isModal());
    EXPECT_EQ(aberta->windowTitle(), QStringLiteral("Imprimir de Etiquetas"));
    item->trigger();
    EXPECT_EQ(TfrmDlgImprimirEtiquetasKT::Instancia, aberta);
    Botao(*aberta, "btnCancela")->click();
    EXPECT_TRUE(QdTeste::EsperarAte([&] { return aberta.isNull(); }));
}

}  // namespace
