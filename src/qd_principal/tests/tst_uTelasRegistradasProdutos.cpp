// The product screens of the hub on the demo database: the reservations
// list, the stock initialisation and the reference search open from their
// actions and show the demo's rows.
#include "EstacaoDemo.h"

#include <Classes.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmReferenciaPesqModel.h>
#include <dmUsuarios.h>
#include <fmDlgInicializarEstoqueSetor.h>
#include <fmDlgListaReservas.h>
#include <fmDlgReferenciaPesq.h>
#include <repAuxBalanco.h>
#include <repEstoquePorClasse.h>
#include <repTabelaPrecos.h>
#include <ztButton.h>

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasProdutos_impl {

TztButton* Botao(QWidget& Form, const char* Nome) { return Form.findChild<TztButton*>(QLatin1String(Nome)); }

class TTelasProdutosTest : public TEstacaoDemo {
protected:
    TTelasProdutosTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasProdutosTest() override {
        delete TfrmDlgReferenciaPesq::Instancia();
        FDm.reset();
    }
    bool Executar(const char* Acao) { return MainFormController->Acao(QString::fromLatin1(Acao))->Execute(); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
};

}  // namespace tst_uTelasRegistradasProdutos_impl

using namespace tst_uTelasRegistradasProdutos_impl;

TEST_F(TTelasProdutosTest, ReservationsListOpensOnTheDemoStations) {
    Modal.Esperar([](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgListaReservas&>(Form);
        f.cboEstacao->setCurrentIndex(f.cboEstacao->findText(QStringLiteral("CAIXA 01 (CAIXA01)")));
        f.btnPesquisar->click();
        // The demo's four reservations at the first counter, of orders 1001 to 1003.
        EXPECT_EQ(f.cdsReservas.RecordCount(), 4);
        FotografarWidget(f, QStringLiteral("demo_fmDlgListaReservas"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirListaReservas"));
    EXPECT_EQ(Modal.Executados(), 1);
}

TEST_F(TTelasProdutosTest, StockInitialisationOpensEmpty) {
    Modal.Esperar([](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgInicializarEstoqueSetor&>(Form);
        EXPECT_TRUE(f.edtIdentProduto->text().isEmpty());
        EXPECT_FALSE(f.cdsEstoque.Active());
        f.edtIdentProduto->SetText(QStringLiteral("100001"));
        f.IdentificarProduto();
        EXPECT_EQ(f.edtDescricao->text(), QStringLiteral("CHAVE DE FENDA 1/8\" X 4\""));
        EXPECT_TRUE(Botao(f, "btnOk")->isEnabled());
        FotografarWidget(f, QStringLiteral("demo_fmDlgInicializarEstoqueSetor"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Executar("actAbrirInicializarEstoquePorSetor"));
    EXPECT_EQ(Modal.Executados(), 1);
}

// Ctrl+F3's action opens the one reference window; a second run shows the same.
TEST_F(TTelasProdutosTest, ReferenceSearchIsOneWindowOpenedByItsAction) {
    EXPECT_EQ(MainFormController->Acao(QStringLiteral("actPesqRef"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+F3")));
    ASSERT_TRUE(Executar("actPesqRef"));
    TfrmDlgReferenciaPesq* f = TfrmDlgReferenciaPesq::Instancia();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    f->edtIdentProduto->SetText(QStringLiteral("100001"));
    f->Pesquisar(QStringLiteral("100001"), true);
    EXPECT_EQ(f->Model().qryPesqProd.FieldByName(QStringLiteral("ADESCRICAO")).AsString(),
              QStringLiteral("CHAVE DE FENDA 1/8\" X 4\""));
    EXPECT_TRUE(f->Model().TemSemelhantes());
    FotografarWidget(*f, QStringLiteral("demo_fmDlgReferenciaPesq"));
    f->Close();
    EXPECT_FALSE(f->isVisible());
    ASSERT_TRUE(Executar("actPesqRef"));
    EXPECT_EQ(TfrmDlgReferenciaPesq::Instancia(), f);
    EXPECT_TRUE(f->isVisible());
}

// The price tools' reports over the demo catalogue, read back from their PDF.
TEST_F(TTelasProdutosTest, ProductReportsRenderTheDemoCatalogue) {
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("relatorio.pdf"));
    auto texto = [&](TQuickRep& Relatorio) {
        Relatorio.ExportToPdf(pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    TStringList condicoes;
    condicoes.Add(QStringLiteral("p.acodempresa = '1'"));
    TqrEstoquePorClasse estoque;
    TqrAuxBalanco balanco(&condicoes, QString());
    TqrTabelaPrecos tabela(0, &condicoes, QStringLiteral("p.adescricao"));
    const struct {
        TQuickRep* Relatorio;
        const char* Titulo;
        const char* Linha;
    } casos[] = {{&estoque, "ESTOQUE POR CLASSE", "TOTAL GERAL:"},
                 {&balanco, "ESTOQUE POR CLASSE - ANALÍTICO", "CHAVE DE FENDA 1/8\" X 4\""},
                 {&tabela, "TABELA DE PREÇOS", "CHAVE DE FENDA 1/8\" X 4\""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Titulo);
        const QString t = texto(*c.Relatorio);
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.Titulo))) << t.left(400).toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.Linha))) << t.left(2000).toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("COMERCIAL DE FERRAGENS")) || t.contains(QStringLiteral("FERRAGENS SÃO JOÃO")));
    }
}
