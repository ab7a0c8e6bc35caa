// The product advanced query on a small catalogue of two companies: the
// search lists the company's products only, the column layout comes back
// from the settings with our titles, the bulk actions change the listed
// products once the user agrees, the labels dialog receives the listed
// products with their stock, and the export asks for its right.
#include "BancoCadastrosProdutos.h"

#include <fmConAvanProdutos.h>
#include <fmDlgEscolheEtiquetas.h>
#include <fmDlgReajustePrecos.h>
#include <fmDlgStatus.h>
#include <frCustomFiltrosProduto.h>

#include <CustomEdit.h>
#include <DataSetModel.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <uAppCoreExcecoes.h>
#include <uCriteriaImpl.h>
#include <uEventos.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>


#include <gtest/gtest.h>

#include <memory>

namespace tst_fmConAvanProdutos_impl {

class TConAvanProdutosTelaTest : public TBancoCadastrosProdutos {
protected:
    TConAvanProdutosTelaTest() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, crt) values ('2', "
                                "'FERRAGENS DOIS LTDA', 'FERRAGENS DOIS', '11222333000262', '1')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (1, 'FERRAMENTAS')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (2, 'TINTAS')"));
        const struct {
            const char *Codigo, *Empresa, *Descricao;
            int Classe;
            double Venda, Estoque;
        } produtos[] = {
            {"0001", "1", "MARTELO", 1, 19.99, 3.7}, {"0002", "1", "SERROTE", 1, 45.00, 2},
            {"0003", "1", "TINTA BRANCA", 2, 80.00, 0}, {"0001", "2", "MARTELO", 1, 25.00, 9},
        };
        for (const auto& p : produtos)
            NovoProduto(QLatin1String(p.Codigo), {{QStringLiteral("acodempresa"), QLatin1String(p.Empresa)},
                                                  {QStringLiteral("adescricao"), QLatin1String(p.Descricao)},
                                                  {QStringLiteral("acodbarras"), QStringLiteral("789") + p.Codigo},
                                                  {QStringLiteral("aclasse"), p.Classe},
                                                  {QStringLiteral("nprecovenda"), p.Venda},
                                                  {QStringLiteral("nprecovendaliq"), p.Venda},
                                                  {QStringLiteral("nestoqatual"), p.Estoque}});
        RegistrarClassesCriteria();
        // The product object logs its price changes.
        TSysEventLogger::IdEstacao = [] { return 1; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 7; };
        FAjustes = Pasta.Arquivo(QStringLiteral("ajustes.ini"));
        TfrmConAvanProdutos::AbrirAjustes = [this] {
            return std::make_unique<QSettings>(FAjustes, QSettings::IniFormat);
        };
    }
    ~TConAvanProdutosTelaTest() override {
        Form.reset();
        LiberarClassesCriteria();
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
        TfrmConAvanProdutos::AbrirAjustes = [] {
            return std::make_unique<QSettings>(QStringLiteral("Balvenforge"), QStringLiteral("Quindora"));
        };
    }

    TfrmConAvanProdutos& Abrir() {
        Form.reset(TForm::Create<TfrmConAvanProdutos>());
        return *Form;
    }
    // The tools only: "Ferramentas" (group 1) searched, active or not.
    TfrmConAvanProdutos& Ferramentas() {
        TfrmConAvanProdutos& f = Abrir();
        f.fmeFiltrosProduto->cboInativos->setCurrentIndex(0);
        f.fmeFiltrosProduto->chkClasse->setChecked(true);
        f.fmeFiltrosProduto->edtClasse->SetText(QStringLiteral("1"));
        f.btnPesquisarClick();
        return f;
    }
    QStringList Codigos() {
        QStringList r;
        TClientDataSet& d = Form->cdsDados;
        for (d.First(); !d.Eof(); d.Next()) r << d.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed();
        r.sort();
        return r;
    }
    QStringList Campos() {
        QStringList r;
        TColumns& c = Form->dbgResultados->Columns();
        for (int i = 0; i < c.Count(); ++i) r << c[i].FieldName();
        return r;
    }

    QString FAjustes;
    std::unique_ptr<TfrmConAvanProdutos> Form;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmConAvanProdutos_impl

using namespace tst_fmConAvanProdutos_impl;

TEST_F(TConAvanProdutosTelaTest, SearchListsTheCompanysProductsWithTheirPrices) {
    TfrmConAvanProdutos& f = Abrir();
    EXPECT_EQ(f.Caption(), QStringLiteral("Consulta Avançada de Produtos"));
    EXPECT_EQ(f.PageControl1->currentWidget(), f.tbsFiltros);
    f.resize(1280, 700);
    FotografarWidget(f, QStringLiteral("fmConAvanProdutos_filtros"));
    f.btnPesquisarClick();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.tbsResultados);
    EXPECT_EQ(Codigos(), (QStringList{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")}));
    EXPECT_EQ(f.edtQtdRegistros->text(), QStringLiteral("3"));
    ASSERT_TRUE(f.cdsDados.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0001"), {}));
    EXPECT_EQ(f.cdsDados.FieldByName(QStringLiteral("NPRECOVENDA")).DisplayText(), QStringLiteral("19,99"));
    EXPECT_EQ(f.cdsDados.FieldByName(QStringLiteral("ACLASSE")).DisplayText(), QStringLiteral("0001"));

    f.fmeFiltrosProduto->chkClasse->setChecked(true);
    f.fmeFiltrosProduto->edtClasse->SetText(QStringLiteral("2"));
    f.btnPesquisarClick();
    EXPECT_EQ(Codigos(), QStringList{QStringLiteral("0003")});
    FotografarWidget(f, QStringLiteral("fmConAvanProdutos"));
}

TEST_F(TConAvanProdutosTelaTest, ColumnLayoutComesBackWithOurTitles) {
    {
        // A layout kept by an earlier version: the description first and hidden, a field no longer listed.
        QSettings a(FAjustes, QSettings::IniFormat);
        a.beginGroup(TfrmConAvanProdutos::GrupoColunas());
        a.beginWriteArray(QStringLiteral("Colunas"));
        const struct {
            const char* Campo;
            bool Visivel;
            int Largura;
        } salvas[] = {{"ADESCRICAO", false, 333}, {"CAMPO_ANTIGO", true, 50}, {"ACODPRODUTO", true, 44}};
        for (int i = 0; i < 3; ++i) {
            a.setArrayIndex(i);
            a.setValue(QStringLiteral("FieldName"), QLatin1String(salvas[i].Campo));
            a.setValue(QStringLiteral("Visible"), salvas[i].Visivel);
            a.setValue(QStringLiteral("Width"), salvas[i].Largura);
        }
        a.endArray();
    }
    TfrmConAvanProdutos& f = Abrir();
    TColumns& c = f.dbgResultados->Columns();
    ASSERT_GT(c.Count(), 40);
    EXPECT_EQ(Campos().mid(0, 3), (QStringList{QStringLiteral("ADESCRICAO"), QStringLiteral("ACODPRODUTO"),
                                               QStringLiteral("AREFERENCIA")}));
    EXPECT_FALSE(Campos().contains(QStringLiteral("CAMPO_ANTIGO")));
    EXPECT_FALSE(c[0].Visible());
    EXPECT_EQ(c[0].Width(), 333);
    EXPECT_EQ(c[0].Title().Caption(), QStringLiteral("Descrição"));
    EXPECT_EQ(c[1].Title().Caption(), QStringLiteral("Código"));
    // The bands go by field, wherever the layout put the columns.
    const struct {
        const char* Campo;
        const char* Faixa;  // UTF-8; null: a column alone
    } grupos[] = {{"ADESCRICAO", "Identificação do Produto"}, {"ACODPRODUTO", "Identificação do Produto"},
                  {"NPRECOVENDA", "Preços"}, {"DESC_SUBCLASSE", "Sub-Grupo"}, {"PERCENTUAL", "Fiscal/Tributário"},
                  {"MARCA", nullptr}, {"ALOCALIZACAO", nullptr}};
    for (const auto& g : grupos) {
        SCOPED_TRACE(g.Campo);
        const int i = c.IndexOf(QLatin1String(g.Campo));
        ASSERT_GE(i, 0);
        EXPECT_EQ(c[i].Faixa(), g.Faixa ? QString::fromUtf8(g.Faixa) : QString());
    }
    // The column menu follows the grid: unchecked for the hidden description; checking it shows the column.
    QList<QAction*> itens = f.popColunas->actions();
    ASSERT_EQ(itens.size(), c.Count());
    EXPECT_EQ(itens[0]->text(), QStringLiteral("Descrição"));
    EXPECT_FALSE(itens[0]->isChecked());
    itens[1]->setChecked(false);
    EXPECT_FALSE(c[1].Visible());
    c[2].SetWidth(120);
    const QStringList ordem = Campos();
    Form.reset();
    // Closed and opened again: the same order, visibility and widths.
    TfrmConAvanProdutos& g = Abrir();
    TColumns& d = g.dbgResultados->Columns();
    EXPECT_EQ(Campos(), ordem);
    EXPECT_FALSE(d[0].Visible());
    EXPECT_FALSE(d[1].Visible());
    EXPECT_TRUE(d[2].Visible());
    EXPECT_EQ(d[2].Width(), 120);
}

TEST_F(TConAvanProdutosTelaTest, RightClickOnTheTitlesOffersTheColumns) {
    TfrmConAvanProdutos& f = Ferramentas();
    f.show();
    QHeaderView* titulos = f.dbgResultados->horizontalHeader();
    QTest::mouseClick(titulos->viewport(), Qt::RightButton, {}, QPoint(10, titulos->height() / 2));
    EXPECT_TRUE(f.popColunas->isVisible());
    f.popColunas->hide();
    EXPECT_FALSE(f.popGrid->isVisible());
}

TEST_F(TConAvanProdutosTelaTest, BulkActionsChangeTheListedProductsOnceTheUserAgrees) {
    const QString estado = QStringLiteral(
        "select acodempresa, acodproduto, linativo, lbalanco from produtos order by 1, 2");
    const QString antes = Linhas(estado);
    const struct {
        const char* Nome;
        std::function<void(TfrmConAvanProdutos&)> Executar;
        int Resposta;
        const char* Esperado;
    } casos[] = {
        {"inativos, não", [](TfrmConAvanProdutos& f) { f.actMarcarTodosComoInativos->Execute(); }, IDNO, nullptr},
        {"inativos", [](TfrmConAvanProdutos& f) { f.actMarcarTodosComoInativos->Execute(); }, IDYES,
         "1:0001:T:F;1:0002:T:F;1:0003:F:F;2:0001:F:F"},
        {"ativos", [](TfrmConAvanProdutos& f) { f.actMarcarTodosComoAtivos->Execute(); }, IDYES, nullptr},
        {"balanço, não", [](TfrmConAvanProdutos& f) { f.actMarcarTodosParaBalanco->Execute(); }, IDNO, nullptr},
        {"balanço", [](TfrmConAvanProdutos& f) { f.actMarcarTodosParaBalanco->Execute(); }, IDYES,
         "1:0001:F:T;1:0002:F:T;1:0003:F:F;2:0001:F:F"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TfrmConAvanProdutos& f = Ferramentas();
        ASSERT_EQ(Codigos(), (QStringList{QStringLiteral("0001"), QStringLiteral("0002")}));
        f.ActionList1.UpdateActions();
        Caixas.Limpar();
        Caixas.Responder(c.Resposta);
        c.Executar(f);
        EXPECT_EQ(Linhas(estado), c.Esperado ? QLatin1String(c.Esperado) : antes);
    }
    EXPECT_EQ(Caixas.Ultima().Texto,
              QStringLiteral("Processo concluído com sucesso. Quantidade de produtos marcados para balanço: 2"));
}

TEST_F(TConAvanProdutosTelaTest, ARefusedStockCountMarksNothingAndClosesTheStatusWindow) {
    // The saw has stock reserved: the hammer before it is not left marked.
    Executar(QStringLiteral("update produtos set nestoqreserv = 1 where acodproduto = '0002' and acodempresa = '1'"));
    TfrmConAvanProdutos& f = Ferramentas();
    Caixas.Responder(IDYES);
    QString erro;
    try {
        f.actMarcarTodosParaBalancoExecute();
    } catch (const Exception& e) {
        erro = e.Message();
    }
    EXPECT_TRUE(erro.contains(QStringLiteral("'0002' tem reservas de estoque"))) << erro.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from produtos where lbalanco = 'T'")), QStringLiteral("0"));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* status = qobject_cast<TfrmDlgStatus*>(w)) { EXPECT_FALSE(status->isVisible()); }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TConAvanProdutosTelaTest, PriceReadjustmentNeedsItsRightAndReloadsTheList) {
    {
        TfrmConAvanProdutos& sem = Ferramentas();
        sem.ActionList1.UpdateActions();
        EXPECT_FALSE(sem.actReajustePrecos->isEnabled());
    }
    Permitir("REAJUSTEPRECOS");
    TfrmConAvanProdutos& f = Ferramentas();
    f.ActionList1.UpdateActions();
    ASSERT_TRUE(f.actReajustePrecos->isEnabled());
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& d = static_cast<TfrmDlgReajustePrecos&>(Form);
        d.edtPercentual->SetAsFloat(-10);
        d.edtDecimais->setValue(1);
        return int(mrOk);
    });
    f.actReajustePrecos->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação Realizada com sucesso!"));
    ASSERT_TRUE(f.cdsDados.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0001"), {}));
    EXPECT_EQ(f.cdsDados.FieldByName(QStringLiteral("NPRECOVENDA")).AsCurrency(), Currency(18.0));
    EXPECT_EQ(Linhas(QStringLiteral("select acodempresa, acodproduto, cast(nprecovenda as numeric(18,2)) from produtos "
                                    "order by 1, 2")),
              Linhas(QStringLiteral("select '1', '0001', cast(18 as numeric(18,2)) from rdb$database union all "
                                    "select '1', '0002', cast(40.5 as numeric(18,2)) from rdb$database union all "
                                    "select '1', '0003', cast(80 as numeric(18,2)) from rdb$database union all "
                                    "select '2', '0001', cast(25 as numeric(18,2)) from rdb$database")));
}

TEST_F(TConAvanProdutosTelaTest, LabelsDialogReceivesTheListedProductsWithTheirStock) {
    TfrmConAvanProdutos& f = Ferramentas();
    QdTeste::TModalRoteirizado modal;
    QStringList recebidos;
    modal.Esperar([&](TForm& Form) {
        auto& d = static_cast<TfrmDlgEscolheEtiquetas&>(Form);
        for (d.cdsEtiquetas.First(); !d.cdsEtiquetas.Eof(); d.cdsEtiquetas.Next())
            recebidos << d.cdsEtiquetas.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed() + u':' +
                             d.cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).AsString();
        return int(mrCancel);
    });
    f.actImprimirEtiquetasPimaco->Execute();
    EXPECT_EQ(modal.Executados(), 1);
    recebidos.sort();
    EXPECT_EQ(recebidos, (QStringList{QStringLiteral("0001:3"), QStringLiteral("0002:2")}));
}

TEST_F(TConAvanProdutosTelaTest, LabelsCancelledWhileLoadingShowNoDialog) {
    TfrmConAvanProdutos& f = Ferramentas();
    QdTeste::TModalRoteirizado modal;  // none queued: the labels dialog must not show
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* status = qobject_cast<TfrmDlgStatus*>(w))
                if (auto* b = status->findChild<TztButton*>(QStringLiteral("btnCancelar"))) b->click();
    });
    Caixas.Responder(IDYES);
    f.actImprimirEtiquetasPimaco->Execute();
    ASSERT_EQ(Caixas.Caixas().size(), 2);
    EXPECT_EQ(Caixas.Caixas()[0].Texto, QStringLiteral("Tem certeza que deseja cancelar o processo?"));
    EXPECT_EQ(Caixas.Caixas()[1].Texto, QStringLiteral("Processo cancelado pelo usuário"));
    EXPECT_EQ(modal.Executados(), 0);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* status = qobject_cast<TfrmDlgStatus*>(w)) { EXPECT_FALSE(status->isVisible()); }
}

TEST_F(TConAvanProdutosTelaTest, ExportAsksForItsRightFirst) {
    {
        TfrmConAvanProdutos& f = Ferramentas();
        try {
            f.mnuExportarClick();
            ADD_FAILURE() << "exported without the right";
        } catch (const ESecurityError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Acesso negado"));
        }
        // The menu item runs the same check: no format is asked for.
        QdTeste::TModalRoteirizado modal;
        f.mnuExportar->trigger();
        EXPECT_EQ(modal.Executados(), 0);
    }
    Permitir("EXPPRODUTOS");
    TfrmConAvanProdutos& f = Ferramentas();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm&) { return int(mrCancel); });
    f.mnuExportar->trigger();
    EXPECT_EQ(modal.Executados(), 1);
}
