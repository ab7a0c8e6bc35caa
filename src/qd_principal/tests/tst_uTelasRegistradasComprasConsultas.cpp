// The purchasing queries of the hub on the demo database: the purchase-order
// advanced query opens from its action, lists the demo orders and writes a
// history line through the order-history dialog.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmConAvanPedidosCompraModel.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmConAvanPedidosCompra.h>
#include <fmDlgLancHistPed.h>
#include <ztButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasComprasConsultas_impl {

class TTelasComprasConsultasTest : public TEstacaoDemo {
protected:
    TTelasComprasConsultasTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasComprasConsultasTest() override { FDm.reset(); }

    template <class T>
    static T* Aberta(const char* Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) return dynamic_cast<T*>(w);
        return nullptr;
    }

    int Contar(const QString& Sql) { return Consultar(Sql).value(0).value(0).toInt(); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasComprasConsultas_impl

using namespace tst_uTelasRegistradasComprasConsultas_impl;

TEST_F(TTelasComprasConsultasTest, OrderQueryListsTheDemoOrdersAndLogsAHistoryLine) {
    ASSERT_TRUE(MainFormController->TemAbridor(QStringLiteral("actAbrirConAvanPedidosCompra")));
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConAvanPedidosCompra"))->Execute());
    std::unique_ptr<TfrmConAvanPedidosCompra> tela(Aberta<TfrmConAvanPedidosCompra>("frmConAvanPedidosCompra"));
    ASSERT_NE(tela, nullptr);
    for (QCheckBox* c : {tela->chkPeriodo, tela->chkStatusAtend, tela->chkTipoFrete}) c->setChecked(false);
    tela->chkStatus->setChecked(false);
    tela->btnPesquisarClick();
    TClientDataSet& dados = tela->Model().GetDados();
    QStringList numeros;
    for (dados.First(); !dados.Eof(); dados.Next()) numeros << dados.FieldByName(QStringLiteral("numero")).DisplayText();
    EXPECT_EQ(numeros.mid(0, 5).join(u','),
              QStringLiteral("00000001490,00000001491,00000001492,00000001493,00000001494"));
    ASSERT_TRUE(dados.Locate(QStringLiteral("numero"), 1492));
    EXPECT_EQ(dados.FieldByName(QStringLiteral("vr_pedido")).DisplayText(), QStringLiteral("151,25"));
    EXPECT_EQ(dados.FieldByName(QStringLiteral("desc_status")).AsString().trimmed(), QStringLiteral("Pendente"));
    tela->resize(1100, 560);
    FotografarWidget(*tela, QStringLiteral("fmConAvanPedidosCompra_demo"));

    // A history line through the entry dialog, which stays open for another.
    QdTeste::TModalRoteirizado modais;
    QString cliente;
    modais.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgLancHistPed&>(F);
        EXPECT_EQ(d.TipoSelecionado(), QStringLiteral("C"));
        EXPECT_EQ(d.edtNumPedido->AsInteger(), 1492);
        d.memObservacoes->setPlainText(QStringLiteral("FORNECEDOR CONFIRMOU A ENTREGA"));
        FotografarWidget(d, QStringLiteral("fmDlgLancHistPed_demo"));
        d.btnOkClick();
        EXPECT_EQ(d.edtNumPedido->AsInteger(), 0);
        return int(mrCancel);
    });
    tela->ActionList1.UpdateActions();
    ASSERT_TRUE(tela->actLancarHistorico->Execute());
    EXPECT_EQ(modais.Executados(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Histórico lançado com sucesso"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pedidos_hist h join pedidos p on p.id = h.pedido_id "
                                    "where p.numero = 1492 and p.tipo = 'C' and h.observacoes = 'FORNECEDOR "
                                    "CONFIRMOU A ENTREGA'")),
              1);
}

// An order the dialog cannot find is refused with its number and nothing is written.
TEST_F(TTelasComprasConsultasTest, HistoryDialogRefusesAnUnknownOrder) {
    TFormPtr<TfrmDlgLancHistPed> d(TForm::Create<TfrmDlgLancHistPed>());
    d->SelecionarTipo(QStringLiteral("C"));
    d->edtNumPedido->SetAsInteger(777);
    try {
        d->edtNumPedidoExit();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Pedido não encontrado (0000000777)"));
    }
    EXPECT_EQ(d->edtNumPedido->AsInteger(), 0);
    d->memObservacoes->setPlainText(QStringLiteral("NADA"));
    EXPECT_THROW(d->btnOkClick(), Exception);
    EXPECT_EQ(d->memObservacoes->toPlainText(), QStringLiteral("NADA")) << "what was typed stays";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pedidos_hist where observacoes = 'NADA'")), 0);
}
