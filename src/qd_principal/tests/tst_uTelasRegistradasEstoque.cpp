// The stock screens of the hub on the demo database: the inventory
// maintenance opens from its action and loads the demo's year-end inventory;
// the stock position report runs through its dialog; the requisitions and
// the stock dialogs work on the demo's rows.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <ztDBCtrls.h>
#include <Math.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmConfigEmpresa.h>
#include <dmInventario.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <dmManItensInventario.h>
#include <fmDlgInventario.h>
#include <fmDlgManItensInventario.h>
#include <fmDlgParamRelInventario.h>
#include <fmDlgParamRelInventarioQuantitativo.h>
#include <fmManInventarios.h>
#include <fmDlgMovEstoq.h>
#include <fmDlgRequisicoes.h>
#include <fmLanRequisicao.h>
#include <dmRequisicoes.h>
#include <uImpressoraRaw.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasEstoque_impl {

struct TAcessoManInventarios : TfrmManInventarios {
    using TfrmManInventarios::edtCodigoExit;
};

class TTelasEstoqueTest : public TEstacaoDemo {
protected:
    TTelasEstoqueTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) { Previstos << Relatorio.Prepare(); });
    }
    ~TTelasEstoqueTest() override {
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }

    template <class T>
    static T* Aberta(const char* Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) return dynamic_cast<T*>(w);
        return nullptr;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QList<TQRPreparedReport> Previstos;
};

}  // namespace tst_uTelasRegistradasEstoque_impl

using namespace tst_uTelasRegistradasEstoque_impl;

TEST_F(TTelasEstoqueTest, ManutencaoAbreOInventarioDemo) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirManInventarios"))->Execute());
    std::unique_ptr<TfrmManInventarios> tela(Aberta<TfrmManInventarios>("frmManInventarios"));
    ASSERT_NE(tela, nullptr);
    tela->edtCodigo->SetText(QStringLiteral("14200"));
    (tela.get()->*&TAcessoManInventarios::edtCodigoExit)();
    EXPECT_EQ(tela->edtDescricao->Text(), QStringLiteral("INVENT.(AUTO) DE DEZ/2025 EM: 02/01/2026"));
    EXPECT_EQ(tela->Inventario()->Itens().RecordCount(), 5);
    // The bands over the item columns, and the inventory's count and value
    // totals under their columns, as summed here from its stored lines.
    QStringList faixas;
    for (const TDBGrid::TTrechoFaixa& f : tela->dbgItens->TrechosFaixas()) faixas << f.Titulo;
    EXPECT_EQ(faixas.join(u'|'), QString::fromUtf8("Identificação do Produto||Preço de Compra|Preço de Custo|"
                                                   "Preço de Venda|Preço Contábil|"));
    const fb::Row soma = Consultar(QStringLiteral("select count(*), sum(quant * preco_compra), sum(quant * preco_custo), "
                                                  "sum(quant * preco_venda), sum(quant * preco_contabil) "
                                                  "from inventarios_items where inventario_id = 14200"))[0];
    TColumns& cols = tela->dbgItens->Columns();
    const auto rodape = [&](const char* Campo) {
        return tela->dbgItens->TextoRodape(cols[cols.IndexOf(QLatin1String(Campo))]);
    };
    EXPECT_EQ(rodape("ACODPRODUTO"), soma[0].toString());
    EXPECT_EQ(rodape("ADESCRICAO"), QStringLiteral("Totalizadores"));
    const char* const subtotais[] = {"ST_PRECO_COMPRA", "ST_PRECO_CUSTO", "ST_PRECO_VENDA", "ST_PRECO_CONTABIL"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rodape(subtotais[i]), FormatFloat(QStringLiteral("###,###,##0.00"), soma[i + 1].toDouble()))
            << subtotais[i];
    EXPECT_EQ(rodape("QUANT"), QString());
    EXPECT_NE(rodape("ST_PRECO_VENDA"), QStringLiteral("0,00"));  // the demo's lines are priced
    FotografarWidget(*tela, QStringLiteral("fmManInventarios_demo"));
}

TEST_F(TTelasEstoqueTest, PosicaoDoEstoquePeloDialogo) {
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        auto& dialogo = dynamic_cast<TfrmDlgInventario&>(Form);
        dialogo.rbVenda->setChecked(true);
        dialogo.cbxSetor->setCurrentText(QStringLiteral("PRODUCAO"));
        return int(mrOk);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelPosicaoAtualDoEstoque"))->Execute());
    EXPECT_EQ(modais.Executados(), 1);
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = Previstos[0].DumpText();
    EXPECT_TRUE(texto.contains(QStringLiteral("INVENTÁRIO DO ESTOQUE"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("TINTA ACRILICA BRANCA 18L"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("CHAVE DE FENDA"))) << texto.toStdString();
}

// The items maintenance opens from its action on the demo's year-end
// inventory: totals on loading, the items of active products on searching.
TEST_F(TTelasEstoqueTest, ManutencaoDeItensAbreOInventarioDemo) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirManItensInventario"))->Execute());
    std::unique_ptr<TfrmDlgManItensInventario> tela(Aberta<TfrmDlgManItensInventario>("frmDlgManItensInventario"));
    ASSERT_NE(tela, nullptr);
    tela->edtCodigo->SetAsInteger(14200);
    tela->edtCodigoExit();
    EXPECT_EQ(tela->edtDescricao->Text(), QStringLiteral("INVENT.(AUTO) DE DEZ/2025 EM: 02/01/2026"));
    TClientDataSet& totais = tela->Totais();
    ASSERT_EQ(totais.RecordCount(), 14);
    ASSERT_TRUE(totais.Locate(QStringLiteral("DESCRICAO"), QStringLiteral("Qtde. itens total"), {}));
    EXPECT_EQ(totais.FieldByName(QStringLiteral("VALOR")).AsString(), QStringLiteral("5"));
    tela->PageControl1->setCurrentWidget(tela->tsTotalizadores);
    FotografarWidget(*tela, QStringLiteral("fmDlgManItensInventario_totais"));
    tela->PageControl1->setCurrentWidget(tela->tsFiltros);
    FotografarWidget(*tela, QStringLiteral("fmDlgManItensInventario_filtros"));
    tela->btnPesquisar->click();
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tsResultados);
    TClientDataSet& itens = tela->Itens().Resultado();
    EXPECT_GE(itens.RecordCount(), 4);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("ADESCRICAO")).AsString(), QStringLiteral("TINTA ACRILICA BRANCA 18L"));
    itens.Edit();
    itens.FieldByName(QStringLiteral("QUANT")).SetAsFloat(21);
    itens.Post();
    FotografarWidget(*tela, QStringLiteral("fmDlgManItensInventario_resultados"));
    itens.CancelUpdates();
}

// The dot-matrix inventory report opens from its action and prints the demo
// company's stock position raw to the report printer.
TEST_F(TTelasEstoqueTest, RelatorioMatricialDoInventarioPeloMenu) {
    TCapturaImpressao impressao;
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        auto& dialogo = dynamic_cast<TfrmDlgParamRelInventario&>(Form);
        EXPECT_EQ(dialogo.edtDescricao->text(), QStringLiteral("POSIÇÃO ATUAL DO ESTOQUE"));
        FotografarWidget(dialogo, QStringLiteral("fmDlgParamRelInventario_demo"));
        dialogo.findChild<QRadioButton*>(QStringLiteral("radImprimir"))->setChecked(true);
        dialogo.findChild<TztButton*>(QStringLiteral("btnOk"))->click();
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelInventario"))->Execute());
    EXPECT_EQ(modais.Executados(), 1);
    ASSERT_EQ(impressao.Jobs().size(), 1);
    const QString texto = QString::fromLatin1(impressao.Jobs()[0].Data);
    EXPECT_TRUE(texto.contains(QStringLiteral("INVENTARIO DO ESTOQUE"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("TINTA ACRILICA BRANCA 18L"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL GERAL"))) << texto.toStdString();
}

// The quantitative listing opens from its action, previews the demo's
// products with their reservations and stays open for another run.
TEST_F(TTelasEstoqueTest, ListagemQuantitativaPeloMenu) {
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([this](TForm& Form) {
        auto& dialogo = dynamic_cast<TfrmDlgParamRelInventarioQuantitativo&>(Form);
        dialogo.chkDetalhesReservas->setChecked(true);
        dialogo.chkApenasReservas->setChecked(true);
        FotografarWidget(dialogo, QStringLiteral("fmDlgParamRelInventarioQuantitativo_demo"));
        dialogo.findChild<TztButton*>(QStringLiteral("btnOk"))->click();
        EXPECT_EQ(Previstos.size(), 1);
        EXPECT_TRUE(dialogo.isVisible());
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelInventarioQuantEstoque"))->Execute());
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = Previstos[0].DumpText();
    EXPECT_TRUE(texto.contains(QStringLiteral("LISTAGEM DO INVENTÁRIO QUANTITATIVO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("TINTA ACRILICA BRANCA 18L"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Reservado"))) << texto.toStdString();
    if (const QByteArray fotos = qgetenv("QD_FOTOS"); !fotos.isEmpty())
        Previstos[0].ExportToPng(QString::fromLocal8Bit(fotos) + QStringLiteral("/repListagemInventarioQuantitativo.png"), 0);
}

TEST_F(TTelasEstoqueTest, LancamentoAbreARequisicaoDemo) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanRequisicao"))->Execute());
    std::unique_ptr<TfrmLanRequisicao> tela(Aberta<TfrmLanRequisicao>("frmLanRequisicao"));
    ASSERT_NE(tela, nullptr);
    tela->edtNumero->SetText(QStringLiteral("15100"));
    tela->edtNumeroExit();
    EXPECT_EQ(tela->Requisicao()->GetStatus(), QStringLiteral("B"));
    EXPECT_EQ(tela->Requisicao()->GetNomeRequisitante(), QStringLiteral("JOAO"));
    EXPECT_EQ(tela->Requisicao()->GetItens().RecordCount(), 2);
    FotografarWidget(*tela, QStringLiteral("fmLanRequisicao_demo"));
}

// The three stock dialogs open modally from their actions on the demo's rows
// (the manual movement where the company allows it).
TEST_F(TTelasEstoqueTest, DialogosDeEstoquePeloMenu) {
    Executar(QStringLiteral("update tabparam set perm_manut_estoq = 'T'"));
    Config->RecarregarParametros();
    MainFormController->AplicarPermissoes(*UsuarioLogado);
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgLanBalanco&>(Form);
        // The demo issues packing slips: only the sectors above 1000.
        EXPECT_EQ(d.cbxSetor->currentData().toInt(), 1001);
        return int(mrCancel);
    });
    modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgMovEstoq&>(Form);
        // The demo station reads barcodes.
        d.edtCodigo->SetText(QStringLiteral("7891420000038"));
        d.edtCodigo->Exit();
        EXPECT_EQ(d.edtDescricao->Text(), QStringLiteral("LIXA DAGUA GRAO 220"));
        FotografarWidget(d, QStringLiteral("fmDlgMovEstoq_demo"));
        return int(mrCancel);
    });
    modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgMovEstoqTransf&>(Form);
        d.edtCodTransf->SetText(QStringLiteral("7891420000038"));
        d.edtCodTransfExit();
        EXPECT_GE(d.cbxOrigem->findData(4), 0);
        FotografarWidget(d, QStringLiteral("fmDlgMovEstoqTransf_demo"));
        return int(mrCancel);
    });
    for (const char* acao : {"actAbrirLanBalanco", "actAbrirMovEstoque", "actAbrirTransfEstoqueSetores"})
        ASSERT_TRUE(MainFormController->Acao(QString::fromLatin1(acao))->Execute()) << acao;
    EXPECT_EQ(modais.Executados(), 3);
}

// The history of the demo's requisition prints through the number prompt.
TEST_F(TTelasEstoqueTest, HistoricoDaRequisicaoPeloMenu) {
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgGetNumRequisicao&>(Form);
        EXPECT_EQ(d.Caption(), QStringLiteral("Histórico da Requisicao"));
        d.edtNumero->SetAsInteger(15100);
        d.edtNumeroExit();
        EXPECT_EQ(d.edtTipo->Text(), QStringLiteral("Requisição de estoque p/ uso e consumo"));
        d.btnOkClick();
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelHistoricoRequisicoes"))->Execute());
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = Previstos[0].DumpText();
    EXPECT_TRUE(texto.contains(QStringLiteral("HISTÓRICO DA REQUISIÇÃO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("INCL. ITEM 002: 142002-ROLO DE LA 23CM"))) << texto.toStdString();
}
