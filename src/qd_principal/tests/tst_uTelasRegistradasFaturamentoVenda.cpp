// The outbound sale screens of the hub on the demo database: each opens from
// its "Faturamento" action; the NF-e sale screen loads the demo's order ready
// to invoice with its customer, seller and lines, and refuses a second order and
// the order whose lines are all delivered.
#include "EstacaoDemo.h"

#include <MessageHook.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmEmiNFeSaiVenda.h>
#include <fmEmiNFeSaiVincCupom.h>
#include <fmEmiNFeSaiVendaSemPedido.h>
#include <CustomEdit.h>
#include <frLancarChequesCompleto.h>
#include <ztDBEdits.h>
#include <uAppCore.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasFaturamentoVenda_impl {

class TTelasFaturamentoTest : public TEstacaoDemo {
protected:
    TTelasFaturamentoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasFaturamentoTest() override {
        QdTeste::ApagarJanelas(QStringLiteral("frmEmiNF"));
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
};

}  // namespace tst_uTelasRegistradasFaturamentoVenda_impl

using namespace tst_uTelasRegistradasFaturamentoVenda_impl;

TEST_F(TTelasFaturamentoTest, EachSaleScreenOpensFromItsAction) {
    const struct {
        const char* Acao;
        const char* Nome;
        const char* Titulo;
    } telas[] = {
        {"actEmiNFeVenda", "frmEmiNFeSaiVenda", "Emissão de NF-e de VENDA"},
        {"actEmiNF1Venda", "frmEmiNF1SaiVenda", "Emissãode Nota Fiscal de Venda - Modelo 1"},
        {"actEmiNF1SaiEntregaFutura", "frmEmiNF1SaiEntregaFutura", "Emissão de Nota Fiscal de Saída para Entrega Futura"},
        {"actEmiNF1SaiLicitacao", "frmEmiNF1SaiLicitacao", "Emissão de Nota Fiscal p/ Licitação"},
        {"actEmiNFeSaiLicitacao", "frmEmiNFeSaiLicitacao", "Emissão de Nota Fiscal de Saída p/ Licitação"},
        {"actEmiNFeSaiEntregaFutura", "frmEmiNFeSaiEntregaFutura", "Emissão de Nota Fiscal de Saída para Entrega Futura"},
        {"actEmiNFeSaiSimplesEmissao", "frmEmiNFeSaiSimplesEmissao",
         "Emissão Notas Fiscais Eletrônica de Saída Por Pedido Sem Baixa de Estoque - SIMPLES EMISSÃO"},
        {"actEmiNFeVincCF", "frmEmiNFeSaiVincCupom", "Emissão de Nota Fiscal Eletrônica Vinculada ao Cupom"},
        {"actEmiNF1VincCF", "frmEmiNF1SaiVincCupom", "Emissão de Nota Fiscal (Modelo 1) Vinculada ao Cupom"},
        {"actEmiNFeVendaSemPedido", "frmEmiNFeSaiVendaSemPedido", "Emissão de NF-e de VENDA - Sem Pedido"},
        {"actEmiNF1VendaSemPedido", "frmEmiNF1SaiVENDASemPedido",
         "Emissão de Nota Fiscal de Venda - Modelo 1 - Sem Pedido"},
    };
    for (const auto& t : telas) {
        SCOPED_TRACE(t.Acao);
        ASSERT_TRUE(MainFormController->Acao(QLatin1String(t.Acao))->Execute());
        std::unique_ptr<TForm> tela(Aberta<TForm>(t.Nome));
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela->Caption(), QString::fromUtf8(t.Titulo));
    }
}

TEST_F(TTelasFaturamentoTest, TheNFeSaleScreenLoadsTheDemoOrderAndRefusesOneAlreadyDelivered) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actEmiNFeVenda"))->Execute());
    std::unique_ptr<TfrmEmiNFeSaiVenda> tela(Aberta<TfrmEmiNFeSaiVenda>("frmEmiNFeSaiVenda"));
    ASSERT_NE(tela, nullptr);
    TDataSet& d = tela->Dados();
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(16100);
    EXPECT_EQ(d.FieldByName(QStringLiteral("ANOMECLIENTE")).AsString(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    const int pedido = d.FieldByName(QStringLiteral("PEDIDO_ID")).AsInteger();
    EXPECT_GT(pedido, 0);
    EXPECT_EQ(d.FieldByName(QStringLiteral("ACODVENDEDOR")).AsInteger(), 1);
    EXPECT_EQ(d.FieldByName(QStringLiteral("CFOP")).AsString(), QStringLiteral("5102"));
    EXPECT_TRUE(d.FieldByName(QStringLiteral("AOBSERVACAO")).AsString().startsWith(QStringLiteral("DAV0000016100\r\n")));
    EXPECT_EQ(tela->Itens().RecordCount(), 2);
    FotografarWidget(*tela, QStringLiteral("fmEmiNFeSaiVenda_pedido_demo"));
    tela->PageControl1->setCurrentWidget(tela->tsItens);
    FotografarWidget(*tela, QStringLiteral("fmEmiNFeSaiVenda_itens_demo"));
    tela->PageControl1->setCurrentWidget(tela->tbsIntermediador);
    FotografarWidget(*tela, QStringLiteral("fmEmiNFeSaiVenda_intermediador"));

    // A second order on the same note, then a fresh note with the delivered one.
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(16102); },
        QString::fromUtf8("Não é possível carregar mais de um pedido.")));
    EXPECT_EQ(d.FieldByName(QStringLiteral("PEDIDO_ID")).AsInteger(), pedido);
    EXPECT_EQ(tela->Itens().RecordCount(), 2);
    tela->CancelarAlteracoes();
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(16101); },
        QString::fromUtf8("Erro: o Pedido/OS já foi totalmente atendido.")));
    EXPECT_EQ(tela->Itens().RecordCount(), 0);
    EXPECT_TRUE(d.FieldByName(QStringLiteral("PEDIDO_ID")).IsNull());
}


TEST_F(TTelasFaturamentoTest, TheReceiptLinkedNFeLoadsTheDemoCFeOfStation3) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actEmiNFeVincCF"))->Execute());
    std::unique_ptr<TfrmEmiNFeSaiVincCupom> tela(Aberta<TfrmEmiNFeSaiVincCupom>("frmEmiNFeSaiVincCupom"));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->cboNumeroSerieMFe->currentText(), QStringLiteral("900004019"));
    tela->edtNumCupom->setText(QStringLiteral("201"));
    tela->cboNumCaixa->setCurrentIndex(tela->cboNumCaixa->findText(QStringLiteral("3")));
    tela->btnCarregarCupomClick();
    TDataSet& d = tela->Dados();
    EXPECT_EQ(d.FieldByName(QStringLiteral("CFOP")).AsString(), QStringLiteral("5929"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency(), Currency(50));
    EXPECT_EQ(tela->Itens().RecordCount(), 2);
    FotografarWidget(*tela, QStringLiteral("fmEmiNFeSaiVincCupom_demo"));
    tela->PageControl1->setCurrentWidget(tela->tsObservacoes);
    FotografarWidget(*tela, QStringLiteral("fmEmiNFeSaiVincCupom_obs_demo"));

    // The cancelled one of the same station is refused with nothing loaded.
    tela->CancelarAlteracoes();
    tela->edtNumCupom->setText(QStringLiteral("202"));
    tela->cboNumCaixa->setCurrentIndex(tela->cboNumCaixa->findText(QStringLiteral("3")));
    EXPECT_THROW(tela->btnCarregarCupomClick(), EAbort);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação inválida: Cupom cancelado"));
    EXPECT_EQ(tela->Itens().RecordCount(), 0);
}

// Without an order: the demo's customer, a product typed on the lines, the
// demo's means and its cash drawer for notes on the payment page.
TEST_F(TTelasFaturamentoTest, TheSaleWithoutAnOrderTakesTheDemosCustomerMeansAndDrawer) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actEmiNFeVendaSemPedido"))->Execute());
    std::unique_ptr<TfrmEmiNFeSaiVendaSemPedido> tela(
        Aberta<TfrmEmiNFeSaiVendaSemPedido>("frmEmiNFeSaiVendaSemPedido"));
    ASSERT_NE(tela, nullptr);
    TDataSet& d = tela->Dados();
    d.FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(2);
    EXPECT_EQ(d.FieldByName(QStringLiteral("ANOMECLIENTE")).AsString(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    d.FieldByName(QStringLiteral("ACODVENDEDOR")).SetAsInteger(1);
    TDataSet& i = tela->Itens();
    i.Append();
    i.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("900002"));
    i.FieldByName(QStringLiteral("nqtde")).SetAsFloat(1);
    i.FieldByName(QStringLiteral("npreco")).SetAsCurrency(Currency(100));
    i.Post();
    EXPECT_EQ(i.FieldByName(QStringLiteral("descr_servico")).AsString().left(5), QStringLiteral("TINTA"));
    const Currency total = d.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
    EXPECT_GE(total, Currency(100));

    tela->EscolherFormaPgto(QStringLiteral("01"));
    tela->edtValorPgto->SetAsFloat(40);
    tela->btnLancarPgtoClick();
    tela->EscolherFormaPgto(QStringLiteral("02"));
    tela->edtValorPgto->SetAsFloat((total - Currency(40)).ToDouble());
    tela->btnLancarPgtoClick();
    EXPECT_EQ(tela->frmLancarCheques->GetTipoDoc(), QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(tela->edtVrRestantePgto->AsFloat(), 0);
    EXPECT_EQ(tela->Pgtos().RecordCount(), 2);
    tela->EscolherConta(1680);
    EXPECT_EQ(tela->dlcbContas->currentText(), QStringLiteral("CAIXA DE NOTAS FISCAIS"));
    tela->PageControl1->setCurrentWidget(tela->tbsContasReceber);
    FotografarWidget(*tela, QStringLiteral("fmEmiNFeSaiVendaSemPedido_pagamento_demo"));
    tela->PageControl1->setCurrentWidget(tela->tsGeral);
    FotografarWidget(*tela, QStringLiteral("fmEmiNFeSaiVendaSemPedido_geral_demo"));
}
