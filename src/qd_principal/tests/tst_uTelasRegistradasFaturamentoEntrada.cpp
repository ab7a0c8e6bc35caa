// The inbound emission screens open from their "Faturamento" actions on the
// demo database, each with its caption and the model, series, status and
// finality of a new note; the demo's sale to Maria Aparecida, 4 of its 10
// cans already back, loads into the NF-e sales return with the 6 left.
#include "EstacaoDemo.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCustomEmiNotaFiscalEnt.h>
#include <fmDlgCarregarDocFiscal.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasFaturamentoEntrada_impl {

class TTelasFaturamentoEntradaTest : public TEstacaoDemo {
protected:
    TTelasFaturamentoEntradaTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasFaturamentoEntradaTest() override {
        QdTeste::ApagarJanelas(QStringLiteral("frmEmi"));
        FDm.reset();
    }
    static TfrmCustomEmiNotaFiscalEnt* Aberta(const QString& Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == Nome) return dynamic_cast<TfrmCustomEmiNotaFiscalEnt*>(w);
        return nullptr;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

TEST_F(TTelasFaturamentoEntradaTest, EveryScreenOpensFromItsAction) {
    const struct {
        const char* Acao;
        const char* Tela;
        const char* Titulo;
        const char* Nota;  // modelo|especie|serie|astatus|fin_nfe
        bool CarregaDocumento;
    } casos[] = {
        {"actEmiNFeEntOutras", "frmEmiNFeEntOutras", "Emissão de NF-e de Entrada ", "55|N|001|A|1", false},
        {"actEmiNFeTransfEnt", "frmEmiNFeEntOutras", "Emissão de NF-e de Entrada ", "55|N|001|A|1", false},
        {"actEmiNFeDevVenda", "frmEmiNFeEntDevVenda", "Emissão de NF-e de devolução de Venda", "55|N|001|A|4", true},
        {"actEmiNF1EntOutras", "frmEmiNF1EntOutras", "Emissão de NF-1 de entrada", "01|N|1|E|1", false},
        {"actEmiNF1DevVenda", "frmEmiNF1EntDevVenda", "Emissão de NF1 de devolução de Venda", "01|N|1|E|4", true},
        {"actEmiNF1TransfEnt", "frmEmiNF1TransfEnt", "Emissão de NF-1 de transferência de ENTRADA", "01|N|1|E|1",
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        TAction* acao = MainFormController->Acao(QLatin1String(c.Acao));
        ASSERT_NE(acao, nullptr);
        ASSERT_TRUE(acao->Execute());
        std::unique_ptr<TfrmCustomEmiNotaFiscalEnt> tela(Aberta(QLatin1String(c.Tela)));
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela->Caption(), QString::fromUtf8(c.Titulo));
        TDataSet& d = tela->Dados();
        QStringList nota;
        for (const char* campo : {"MODELO", "ESPECIE", "SERIE", "ASTATUS", "FIN_NFE"})
            nota << d.FieldByName(QLatin1String(campo)).AsString();
        EXPECT_EQ(nota.join(u'|'), QLatin1String(c.Nota));
        EXPECT_EQ(tela->actCarregarDocumento->isVisible(), c.CarregaDocumento);
        FotografarWidget(*tela, QStringLiteral("%1_%2").arg(QLatin1String(c.Tela), QLatin1String(c.Acao)));
    }
}

TEST_F(TTelasFaturamentoEntradaTest, TheDemoSaleLoadsWithWhatIsLeftToReturn) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actEmiNFeDevVenda"))->Execute());
    std::unique_ptr<TfrmCustomEmiNotaFiscalEnt> tela(Aberta(QStringLiteral("frmEmiNFeEntDevVenda")));
    ASSERT_NE(tela, nullptr);
    // "Carregar Doc." with the user finding the sale by its number.
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& dlg = dynamic_cast<TfrmDlgCarregarDocFiscal&>(Form);
        dlg.edtNumDocumento->setText(QStringLiteral("17900"));
        dlg.edtNumSerieNF->setText(QStringLiteral("001"));
        dlg.cboNumCaixa->setCurrentText(QStringLiteral("1"));
        EXPECT_TRUE(dlg.AbrirDocumento());
        TDataSet& l = dlg.Linhas();
        EXPECT_EQ(l.FieldByName(QStringLiteral("qtde_vendida")).AsFloat(), 10);
        EXPECT_EQ(l.FieldByName(QStringLiteral("qtde_devolvida")).AsFloat(), 4);
        EXPECT_EQ(l.FieldByName(QStringLiteral("qtde_disponivel")).AsFloat(), 6);
        EXPECT_EQ(l.FieldByName(QStringLiteral("vr_comis_vend_calc")).AsCurrency(), Currency(30));
        FotografarWidget(dlg, QStringLiteral("fmDlgCarregarDocFiscal_demo"));
        dlg.ValidarOk();
        return int(mrOk);
    });
    // The loaded item still lacks its PIS and COFINS codes: the check says so.
    tela->actCarregarDocumento->Execute();
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("CST PIS inválido para emissão de nota fiscal eletrônica"));
    TDataSet& d = tela->Dados();
    EXPECT_EQ(d.FieldByName(QStringLiteral("CFOP")).AsString(), QStringLiteral("1202"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("ANOMECLIENTE")).AsString(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    EXPECT_EQ(tela->Itens().FieldByName(QStringLiteral("nqtde")).AsFloat(), 6);
    tela->PageControl1->setCurrentWidget(tela->tsItens);
    FotografarWidget(*tela, QStringLiteral("fmEmiNFeEntDevVenda_demo"));
}

}  // namespace tst_uTelasRegistradasFaturamentoEntrada_impl
