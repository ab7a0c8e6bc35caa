// F3 on the header's CFOP and on the item grid's columns: the search each
// opens, the right it needs, the code it writes; the grid's title sort.
#include "TelaValidacaoTeste.h"

#include <DBGrids.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaCST.h>
#include <CustomEdit.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTest>

namespace tst_fmCustomEmiNotaFiscalPesquisas_impl {

class TPesquisasTest : public TTelaValidacaoTeste {
protected:
    // A station without barcodes: the grid shows the code and reference columns.
    TPesquisasTest() {
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[Dispositivos]\r\nUsarCodBarras=0\r\n");
        LiberarLocalConfig();
    }
    ~TPesquisasTest() override { LiberarLocalConfig(); }
    void SetUp() override {
        for (const char* programa : {"PRODUTOS", "CFOS", "TABELA_NCM"}) Direito(programa, "T");
        Tela();
        Cabecalho();
        Item(2, Currency(10));
        Item(1, Currency(30));
        ASSERT_TRUE(QdTeste::Ativar(&Tela()));
    }
    // The query flag of Programa for the user logged on.
    void Direito(const char* Programa, const char* Consultar) {
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lconsultar) "
                                "values (8, :p, 'T', :c) matching (acodusuario, acodprograma)"),
                 {{QStringLiteral("p"), QLatin1String(Programa)}, {QStringLiteral("c"), QLatin1String(Consultar)}});
        Logar(8);
    }
    // F3 with the grid's current cell on Coluna of the first line.
    void F3NaColuna(const char* Coluna) {
        Tela().PageControl1->setCurrentWidget(Tela().tsItens);
        TDBGrid& g = *Tela().dbgItems;
        for (int c = 0; c < g.Model().columnCount(); ++c)
            if (g.ColumnOf(c)->FieldName() == QLatin1String(Coluna)) g.setCurrentIndex(g.Model().index(0, c));
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_F3);
    }
    // Of the line the grid stands on, as typed (not posted).
    QString Linha(const char* Campo) { return Tela().Itens().FieldByName(QLatin1String(Campo)).AsString(); }
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
};

// Each column opens its own search; with the query flag of the column's
// right taken away it opens nothing and says why.
TEST_F(TPesquisasTest, EachItemColumnOpensItsSearchBehindItsRight) {
    const struct {
        const char* Coluna;
        const char* Direito;  // "" when the search needs none
        const char* Dialogo;
    } casos[] = {
        {"acodproduto", "PRODUTOS", "TfrmDlgPesquisaProduto"}, {"areferencia", "PRODUTOS", "TfrmDlgPesquisaProduto"},
        {"cfop", "CFOS", "TfrmDlgPesquisaCFOP"},              {"cod_ncm", "TABELA_NCM", "TfrmDlgPesquisaCodigoNCM"},
        {"cst", "", "TfrmDlgPesquisaCST"},                    {"cst_pis", "", "TfrmDlgPesquisaCST_PIS_COFINS"},
        {"cst_cofins", "", "TfrmDlgPesquisaCST_PIS_COFINS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Coluna);
        QString aberto;
        Modal.Esperar([&](TForm& F) {
            aberto = QString::fromLatin1(F.metaObject()->className());
            return int(mrCancel);
        });
        F3NaColuna(c.Coluna);
        EXPECT_EQ(aberto, QLatin1String(c.Dialogo));
        if (!*c.Direito) continue;
        Direito(c.Direito, "F");
        const int antes = Modal.Executados();
        Caixas.Limpar();
        F3NaColuna(c.Coluna);
        EXPECT_EQ(Modal.Executados(), antes);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
        Direito(c.Direito, "T");
    }
}

// A code chosen goes to the line the grid stands on (a situation, three
// characters) or to the header (its CFOP); cancelling changes nothing.
TEST_F(TPesquisasTest, TheCodeChosenGoesToItsField) {
    Modal.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPesquisaCST&>(F);
        d.lstCSTA->setCurrentRow(0);
        d.lstCSTB->setCurrentRow(2);
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(d.ModalResult());
    });
    const QString antes = Linha("cst");
    F3NaColuna("cst");
    EXPECT_NE(Linha("cst"), antes);
    EXPECT_EQ(Linha("cst").size(), 3);
    EXPECT_EQ(Tela().Itens().State(), dsEdit);
    Tela().Itens().Cancel();

    Modal.Esperar([](TForm&) { return int(mrCancel); });
    F3NaColuna("cfop");
    EXPECT_EQ(Linha("cfop"), QStringLiteral("5102"));

    Modal.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPesquisaCFOP&>(F);
        d.cboCampo->setCurrentIndex(TfrmDlgPesquisaCFOP::CampoPorCodigo);
        emit d.cboCampo->activated(TfrmDlgPesquisaCFOP::CampoPorCodigo);
        d.edtWhat->SetText(QStringLiteral("5102"));
        d.btnPesquisar->Click();
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(d.ModalResult());
    });
    Tela().Dados().FieldByName(QStringLiteral("CFOP")).Clear();
    Tela().PageControl1->setCurrentWidget(Tela().tsGeral);
    Tela().edtCFOP->setFocus();
    QTest::keyClick(Tela().edtCFOP, Qt::Key_F3);
    EXPECT_EQ(Tela().Dados().FieldByName(QStringLiteral("CFOP")).AsString(), QStringLiteral("5102"));
}

// A title click sorts the lines by its column, a second one the other way.
TEST_F(TPesquisasTest, ATitleClickSortsTheLines) {
    TDBGrid& g = *Tela().dbgItems;
    Tela().PageControl1->setCurrentWidget(Tela().tsItens);
    int coluna = -1;
    for (int c = 0; c < g.Model().columnCount(); ++c)
        if (g.ColumnOf(c)->FieldName() == QStringLiteral("nqtde")) coluna = c;
    ASSERT_GE(coluna, 0);
    QHeaderView* titulos = g.horizontalHeader();
    const QPoint ponto(titulos->sectionViewportPosition(coluna) + titulos->sectionSize(coluna) / 2,
                       titulos->height() / 2);
    auto quantidades = [&] {
        QStringList q;
        for (Tela().Itens().First(); !Tela().Itens().Eof(); Tela().Itens().Next())
            q << Tela().Itens().FieldByName(QStringLiteral("nqtde")).AsString();
        return q.join(u',');
    };
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, ponto);
    EXPECT_EQ(quantidades(), QStringLiteral("1,2"));
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, ponto);
    EXPECT_EQ(quantidades(), QStringLiteral("2,1"));
}

}  // namespace tst_fmCustomEmiNotaFiscalPesquisas_impl
