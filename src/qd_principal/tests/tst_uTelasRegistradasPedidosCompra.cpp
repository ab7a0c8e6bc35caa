// The purchase orders of the hub on the demo database: the entry screen opens
// from its action, loads a demo order by its number and saves a change; the
// history report of orders runs through the order-number dialog.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmPedidosCompra.h>
#include <dmUsuarios.h>
#include <fmDlgGetNumPedido.h>
#include <fmLanPedidosCompra.h>
#include <repPedidoCompra.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasPedidosCompra_impl {

class TTelasPedidosCompraTest : public TEstacaoDemo {
protected:
    TTelasPedidosCompraTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) { Previstos << Relatorio.Prepare(); });
    }
    ~TTelasPedidosCompraTest() override {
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

}  // namespace tst_uTelasRegistradasPedidosCompra_impl

using namespace tst_uTelasRegistradasPedidosCompra_impl;

TEST_F(TTelasPedidosCompraTest, EntryScreenLoadsADemoOrderAndSavesAChange) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanPedCompra"))->Execute());
    std::unique_ptr<TfrmLanPedidosCompra> tela(Aberta<TfrmLanPedidosCompra>("frmLanPedidosCompra"));
    ASSERT_NE(tela, nullptr);
    tela->edtNumPedido->SetAsInteger(1492);
    tela->CarregarPedido();
    EXPECT_EQ(tela->cbxStatus->currentText(), QStringLiteral("Pendente"));
    EXPECT_EQ(tela->Pedido().Itens().RecordCount(), 2);
    EXPECT_TRUE(tela->lblTotais->text().contains(QStringLiteral("Vr Bruto: 147,00"))) << tela->lblTotais->text().toStdString();
    tela->pgcPrincipal->setCurrentWidget(tela->tsItens);
    tela->AtualizarAcoes();
    FotografarWidget(*tela, QStringLiteral("fmLanPedidosCompra_demo"));

    // An open demo order keeps a changed contact.
    tela->edtNumPedido->SetAsInteger(1490);
    tela->CarregarPedido();
    TDataSet& cabecalho = tela->Pedido().GetDataSet();
    cabecalho.Edit();
    cabecalho.FieldByName(QStringLiteral("acontato")).SetAsString(QStringLiteral("MARCOS"));
    Caixas.Responder(IDNO);  // no print
    ASSERT_TRUE(tela->actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Caixas().first().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    TPedidosCompra relido;
    ASSERT_TRUE(relido.FindByNumero(1490));
    EXPECT_EQ(relido.GetDataSet().FieldByName(QStringLiteral("acontato")).AsString().trimmed(),
              QStringLiteral("MARCOS"));
    EXPECT_EQ(relido.GetStatus().trimmed(), QStringLiteral("A"));
}

// The demo order of 3 x 10,00 at 10 % off with IPI of 5 %, opened on the
// screen from its action and printed to a PDF: the line and the summary
// carry 27,00 and 28,35.
TEST_F(TTelasPedidosCompraTest, TheDemoOrderOnTheScreenPrintsItsTotalsToAPdf) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanPedCompra"))->Execute());
    std::unique_ptr<TfrmLanPedidosCompra> tela(Aberta<TfrmLanPedidosCompra>("frmLanPedidosCompra"));
    ASSERT_NE(tela, nullptr);
    tela->edtNumPedido->SetAsInteger(1630);
    tela->CarregarPedido();
    ASSERT_EQ(tela->Pedido().GetNumero(), 1630);
    for (const char* t : {"Desconto: 3,00", "Vr IPI: 1,35", "Vr Pedido: 28,35"})
        EXPECT_TRUE(tela->lblTotais->text().contains(QLatin1String(t))) << tela->lblTotais->text().toStdString();
    tela->AtualizarAcoes();
    FotografarWidget(*tela, QStringLiteral("fmLanPedidosCompra_demo_geral"));
    tela->pgcPrincipal->setCurrentWidget(tela->tsItens);
    FotografarWidget(*tela, QStringLiteral("fmLanPedidosCompra_demo_1630"));

    const QString pdf = Pasta.Arquivo(QStringLiteral("pedido_1630.pdf"));
    TqrPedidoCompra::Imprimir(QJsonObject{{QStringLiteral("id"), tela->Pedido().GetId()}}, false, pdf, true);
    const QString texto = QdTeste::TextoDoPdf(pdf).simplified();
    for (const char* esperado : {"Pedido de Compra", "00000001630", "07/12/2026 10:30", "Pendente",
                                 "100001 CHAVE DE FENDA 1/8\" X 4\"", "3,00 UN 10,0000 10,00 5,00 27,00 28,35",
                                 "Valor Bruto 30,00", "(-) Desconto 3,00", "(+) Valor IPI 1,50", "(=) Valor Total 28,35",
                                 "Condições ENTRADA + 28 DIAS"}) {
        SCOPED_TRACE(esperado);
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << texto.toStdString();
    }
}

// The hub's dialog offers the sales kinds; the demo DAV 1002 has two lines.
TEST_F(TTelasPedidosCompraTest, HistoryReportOfADemoOrderThroughTheNumberDialog) {
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        auto& dialogo = dynamic_cast<TfrmDlgGetNumPedido&>(Form);
        const int dav = dialogo.cboTipoPedido->findData(QStringLiteral("V"));
        EXPECT_GE(dav, 0);
        dialogo.cboTipoPedido->setCurrentIndex(dav);
        dialogo.edtPedido->SetAsInteger(1002);
        dialogo.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(mrOk);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelHistoricoPedido"))->Execute());
    EXPECT_EQ(modais.Executados(), 1);
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = Previstos[0].DumpText();
    for (const char* t : {"HISTÓRICO DO PEDIDO", "DAV EMITIDO", "ENVIADO PARA SEPARACAO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
}
