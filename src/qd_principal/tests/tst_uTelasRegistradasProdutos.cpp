// The product screens of the hub on the demo database: the reservations
// list, the stock initialisation and the reference search open from their
// actions and show the demo's rows; the product screens open one another.
#include "EstacaoDemo.h"

#include <ActnList.h>
#include <Classes.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <dm1_ger.h>
#include <dmConsultaEstoqueLojasModel.h>
#include <dmMainFormController.h>
#include <dmReferenciaPesqModel.h>
#include <dmUsuarios.h>
#include <fmDlgConEstoqueLojas.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgInicializarEstoqueSetor.h>
#include <fmDlgListaReservas.h>
#include <fmDlgPesquisaProduto.h>
#include <uPesquisaProdutoSQL.h>
#include <fmDlgReferenciaPesq.h>
#include <frEstoqueLojas.h>
#include <repAuditoria.h>
#include <repAuxBalanco.h>
#include <repEntradasPeriodoProduto.h>
#include <repEstoquePorClasse.h>
#include <repFichaProduto.h>
#include <repTabelaPrecos.h>
#include <ztButton.h>

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QScopeGuard>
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
    // The next modal screens each say which product they opened on, and close.
    void AnotarTelas(int Quantas) {
        for (int i = 0; i < Quantas; ++i)
            Modal.Esperar([this](TForm& Form) {
                if (auto* e = dynamic_cast<TfrmDlgEstatisticaProduto*>(&Form))
                    Abertas << QStringLiteral("estatísticas ") + e->CodProduto;
                else if (auto* l = dynamic_cast<TfrmDlgConEstoqueLojas*>(&Form))
                    Abertas << QStringLiteral("lojas ") + l->fmeEstoqueLojas->Model().GetCodProduto();
                else
                    Abertas << QString::fromLatin1(Form.metaObject()->className());
                return int(mrCancel);
            });
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
    QStringList Abertas;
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

// Every button that opens another product screen does so from its caller:
// the reference window's F3 opens the search, whose shortcuts open the
// statistics, the stores' stock and the audit of its row; the product chosen
// there is searched, and the window's own buttons open the statistics, the
// stores' stock and the card, while its average tasks fill the averages.
TEST_F(TTelasProdutosTest, ProductScreensOpenOneAnotherFromTheirButtons) {
    QStringList relatorios;
    QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
        if (dynamic_cast<TqrAuditoria*>(&Relatorio)) relatorios << QStringLiteral("TqrAuditoria");
        if (dynamic_cast<TqrFichaProduto*>(&Relatorio)) relatorios << QStringLiteral("TqrFichaProduto");
    });
    const auto semPrevia = qScopeGuard([] { QRSetPreviewInterface(nullptr); });
    ASSERT_TRUE(Executar("actPesqRef"));
    TfrmDlgReferenciaPesq* f = TfrmDlgReferenciaPesq::Instancia();
    ASSERT_TRUE(f);

    Modal.Esperar([](TForm& Form) {
        auto& p = dynamic_cast<TfrmDlgPesquisaProduto&>(Form);
        // The demo's administrator is a supervisor: under the demo's
        // personalisation his search shows every product with its stock.
        EXPECT_EQ(p.Opcoes, PesquisaProduto::OpcoesSupervisor);
        p.cboCampo->setCurrentIndex(0);
        p.edtWhat->SetText(QStringLiteral("100001"));
        p.btnPesquisar->Click();
        for (TAction* a : {p.actEstatisticas, p.actEstoqueLojas, p.actAuditoria}) {
            SCOPED_TRACE(a->objectName().toStdString());
            EXPECT_TRUE(a->Execute());
        }
        p.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(p.ModalResult());
    });
    AnotarTelas(2);
    ASSERT_TRUE(f->actConsultar->Execute());
    EXPECT_EQ(Abertas, QStringList({QStringLiteral("estatísticas 100001"), QStringLiteral("lojas 100001")}));
    EXPECT_EQ(relatorios, QStringList{QStringLiteral("TqrAuditoria")});
    EXPECT_EQ(f->Model().qryPesqProd.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(), QStringLiteral("100001"));
    EXPECT_FALSE(f->edtIdentProduto->Text().isEmpty());

    // The demo sells this product every month: the tasks' numbers arrive.
    EXPECT_TRUE(QdTeste::EsperarAte([&] {
        TDataSet& m = f->Model().cdsMedias;
        m.First();
        return m.FieldByName(QStringLiteral("vendas_total")).AsFloat() > 0;
    }));

    Abertas.clear();
    relatorios.clear();
    AnotarTelas(2);
    f->edtIdentProduto->setFocus();
    for (TAction* a : {f->actEstatisticaDoProduto, f->actConEstoqueLojas, f->actImprimir}) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_TRUE(a->Execute());
    }
    EXPECT_EQ(Abertas, QStringList({QStringLiteral("estatísticas 100001"), QStringLiteral("lojas 100001")}));
    EXPECT_EQ(relatorios, QStringList{QStringLiteral("TqrFichaProduto")});
}

// A line of the reference window's purchase history opens the item's
// properties, as the window's tip invites: a demo product bought on a
// purchase note.
TEST_F(TTelasProdutosTest, APurchaseHistoryLineOpensTheItemsProperties) {
    const QString referencia = Linhas(QStringLiteral(
        "select first 1 p.areferencia from notas_items i join notas n on (n.id = i.nota_id) join tipos_nota tn on "
        "(tn.id = n.tipo_nota_id) join produtos p on (p.acodproduto = i.acodproduto) join fornecedor f on "
        "(f.acodfornecedor = n.acodfornecedor) where n.acodempresa = '1' and p.acodempresa = '1' and tn.atipo in "
        "('02', '06') and n.astatus not in ('C', 'D') and i.astatus <> 'C' and n.fin_nfe not in ('2', '3') and "
        "coalesce(p.areferencia, '') <> '' order by n.id"));
    ASSERT_FALSE(referencia.isEmpty());
    ASSERT_TRUE(Executar("actPesqRef"));
    TfrmDlgReferenciaPesq* f = TfrmDlgReferenciaPesq::Instancia();
    ASSERT_TRUE(f);
    f->edtIdentProduto->SetText(referencia);
    f->Pesquisar(referencia, false);
    ASSERT_FALSE(f->Model().HistCompras().IsEmpty());
    QString aberta;
    Modal.Esperar([&](TForm& Form) {
        aberta = QString::fromLatin1(Form.metaObject()->className());
        return int(mrCancel);
    });
    emit f->grdHistCompras->doubleClicked(f->grdHistCompras->model()->index(0, 0));
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_EQ(aberta, QStringLiteral("TfrmDlgPropItemNota"));
}

// The window goes while its average tasks still run: their answers reach
// nobody, and nothing waits for them inside the window's destruction.
TEST_F(TTelasProdutosTest, ReferenceWindowMayGoWhileItsAveragesAreRead) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Executar("actPesqRef"));
        TfrmDlgReferenciaPesq* f = TfrmDlgReferenciaPesq::Instancia();
        f->Pesquisar(QStringLiteral("100001"), true);
        delete f;
        EXPECT_FALSE(TfrmDlgReferenciaPesq::Instancia());
    }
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
    TqrEntradasPeriodoProduto entradas;
    entradas.DataIni = IncMonth(Date(), -12);
    entradas.DataFin = Date();
    const struct {
        TQuickRep* Relatorio;
        const char* Titulo;
        const char* Linha;
    } casos[] = {{&estoque, "ESTOQUE POR CLASSE", "TOTAL GERAL:"},
                 {&balanco, "ESTOQUE POR CLASSE - ANALÍTICO", "CHAVE DE FENDA 1/8\" X 4\""},
                 {&tabela, "TABELA DE PREÇOS", "CHAVE DE FENDA 1/8\" X 4\""},
                 {&entradas, "RELAÇÃO DE ENTRADAS NO PERÍODO", "CHAVE DE FENDA 1/8\" X 4\""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Titulo);
        const QString t = texto(*c.Relatorio);
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.Titulo))) << t.left(400).toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.Linha))) << t.left(2000).toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("COMERCIAL DE FERRAGENS")) || t.contains(QStringLiteral("FERRAGENS SÃO JOÃO")));
    }
}
