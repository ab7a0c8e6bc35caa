// The outbound screens that are not sales open from their "Faturamento"
// actions on the demo database: each with its caption and the model,
// series and status of a new note; the NF-e transfer loads the demo's DAT
// to the Rio branch, the special screen copies the demo's settled order.
#include "EstacaoDemo.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmEmiNF1SaiOutras.h>
#include <fmEmiNFeSaiOutrasPedidoCopiado.h>
#include <fmEmiNFeTransfSai.h>

#include <QApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasFaturamentoOutras_impl {

class TTelasFaturamentoOutrasTest : public TEstacaoDemo {
protected:
    TTelasFaturamentoOutrasTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasFaturamentoOutrasTest() override {
        QdTeste::ApagarJanelas(QStringLiteral("frmEmi"));
        FDm.reset();
    }
    static TfrmCustomEmiNotaFiscal* Aberta(const QString& Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == Nome) return dynamic_cast<TfrmCustomEmiNotaFiscal*>(w);
        return nullptr;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

TEST_F(TTelasFaturamentoOutrasTest, EveryScreenOpensFromItsAction) {
    const struct {
        const char* Acao;
        const char* Tela;
        const char* Titulo;
        const char* Nota;  // modelo|especie|serie|astatus|fin_nfe
    } casos[] = {
        {"actEmiNF1SaiOutras", "frmEmiNF1SaiOutras", "Emissão de Nota Fiscal - Modelo 1", "01|N|1|E|1"},
        {"actEmiNF1SaiOutrasEsp", "frmEmiNF1SaiOutrasEspecial",
         "Emissão Notas Fiscais de Saída Por Pedido Sem Baixa de Estoque - Especial", "01|N|1|E|1"},
        {"actEmiNF1DevCompra", "frmEmiNF1SaiDevCompra", "Emissão de NF1 de devolução de Compra", "01|N|1|E|4"},
        {"actEmiNF1TransfSai", "frmEmiNF1TransfSai", "Emissão de NF-Modelo 1 de transferência de SAÍDA",
         "01|N|1|E|1"},
        {"actEmiRomaneioTransfSaiOutrasMercadorias", "frmEmiRomaneioTransfSaiOutrasMercadorias",
         "Emissão de Romaneio de Transferência - Saída de Outras Mercadorias", "00|R|1|E|1"},
        {"actEmiNFeSaiOutras", "frmEmiNFeSaiOutras", "Emissão de Nota Fiscal Eletrônica", "55|N|001|A|1"},
        {"actEmiNFeSaiOutrasEsp", "frmEmiNFeSaiOutrasEspecial",
         "Emissão Notas Fiscais Eletrônica de Saída Por Pedido Sem Baixa de Estoque - Especial", "55|N|001|A|1"},
        {"actEmiNFeDevCompra", "frmEmiNFeSaiDevCompra", "Emissão de NF-e de devolução de Compra", "55|N|001|A|4"},
        {"actEmiNFeTransfSai", "frmEmiNFeTransfSai", "Emissão de NF-e de transferência de SAÍDA", "55|N|001|A|1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        TAction* acao = MainFormController->Acao(QLatin1String(c.Acao));
        ASSERT_NE(acao, nullptr);
        ASSERT_TRUE(acao->Execute());
        std::unique_ptr<TfrmCustomEmiNotaFiscal> tela(Aberta(QLatin1String(c.Tela)));
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela->Caption(), QString::fromUtf8(c.Titulo));
        TDataSet& d = tela->Dados();
        QStringList nota;
        for (const char* campo : {"MODELO", "ESPECIE", "SERIE", "ASTATUS", "FIN_NFE"})
            nota << d.FieldByName(QLatin1String(campo)).AsString();
        EXPECT_EQ(nota.join(u'|'), QLatin1String(c.Nota));
        FotografarWidget(*tela, QLatin1String(c.Tela));
    }
}

// The demo's DAT to the Rio branch on the NF-e transfer: its line and the
// branch as participant; a second DAT refused.
TEST_F(TTelasFaturamentoOutrasTest, TheNFeTransferLoadsTheDemoDAT) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actEmiNFeTransfSai"))->Execute());
    std::unique_ptr<TfrmCustomEmiNotaFiscal> tela(Aberta(QStringLiteral("frmEmiNFeTransfSai")));
    ASSERT_NE(tela, nullptr);
    TDataSet& d = tela->Dados();
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("6152"));
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(16201);
    EXPECT_EQ(d.FieldByName(QStringLiteral("PEDIDO_ID")).AsInteger(), 16201);
    EXPECT_EQ(d.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger(), 16200);
    EXPECT_EQ(d.FieldByName(QStringLiteral("AUF")).AsString(), QStringLiteral("RJ"));
    EXPECT_EQ(tela->Itens().RecordCount(), 1);
    QString erro;
    try {
        d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(16201);
    } catch (const Exception& e) {
        erro = e.Message();
    }
    EXPECT_EQ(erro, QString::fromUtf8("Não é possível carregar mais de um DAT."));
    tela->PageControl1->setCurrentWidget(tela->tsItens);
    FotografarWidget(*tela, QStringLiteral("fmEmiNFeTransfSai_dat"));
}

// The demo's order settled at the cashier copied into the special NF-e.
TEST_F(TTelasFaturamentoOutrasTest, TheSpecialNFeCopiesTheDemoOrder) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actEmiNFeSaiOutrasEsp"))->Execute());
    std::unique_ptr<TfrmCustomEmiNotaFiscal> tela(Aberta(QStringLiteral("frmEmiNFeSaiOutrasEspecial")));
    ASSERT_NE(tela, nullptr);
    TDataSet& d = tela->Dados();
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("5949"));
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(16200);
    EXPECT_EQ(d.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger(), 2);
    EXPECT_EQ(tela->Itens().RecordCount(), 2);
    EXPECT_EQ(d.FieldByName(QStringLiteral("AOBSERVACAO")).AsString(), QString::fromUtf8("RETIRADO NO BALCÃO"));
    FotografarWidget(*tela, QStringLiteral("fmEmiNFeSaiOutrasEspecial_demo"));
}

}  // namespace tst_uTelasRegistradasFaturamentoOutras_impl
