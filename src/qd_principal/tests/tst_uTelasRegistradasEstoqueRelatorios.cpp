// The stock reports of the hub on the demo database: the audit, the count aid,
// the consumption listing and the fiscal statement open from their actions
// and preview the demo's rows; the sold-stock summary's dialog opens with the
// station's last recipient.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmConfig.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgParamRelAuditoria.h>
#include <fmDlgParamRelAuxBalanco.h>
#include <fmDlgParamRelResumoEstoqueVendido.h>
#include <frPeriodo.h>
#include <repFichaKardex.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasEstoqueRelatorios_impl {

class TRelatoriosEstoqueTest : public TEstacaoDemo {
protected:
    TRelatoriosEstoqueTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            Previstos << Relatorio.Prepare();
            if (!FPdf.isEmpty()) Relatorio.ExportToPdf(FPdf);
        });
    }
    ~TRelatoriosEstoqueTest() override {
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }
    bool ExecutarAcao(const char* Acao) { return MainFormController->Acao(QString::fromLatin1(Acao))->Execute(); }
    // The period dialog set to December 2026 and confirmed once.
    static int Dezembro(TForm& Dialogo) {
        auto* periodo = Dialogo.findChild<TfmePeriodo*>();
        periodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
        periodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        Dialogo.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(mrCancel);
    }
    QString ArquivoPdf(const char* Nome) {
        FPdf = Pasta.Arquivo(QString::fromLatin1(Nome));
        return FPdf;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    QList<TQRPreparedReport> Previstos;
    QString FPdf;
};

}  // namespace tst_uTelasRegistradasEstoqueRelatorios_impl

using namespace tst_uTelasRegistradasEstoqueRelatorios_impl;

TEST_F(TRelatoriosEstoqueTest, AuditoriaDoProdutoPeloMenu) {
    Modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgParamRelAuditoria&>(Form);
        d.edtCodigo->SetText(QStringLiteral("100001"));
        d.edtCodigoExit();
        FotografarWidget(d, QStringLiteral("fmDlgParamRelAuditoria_demo"));
        d.btnOkClick();
        return int(d.ModalResult());
    });
    ASSERT_TRUE(ExecutarAcao("actRelAuditoriaProduto"));
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = Previstos[0].DumpText();
    EXPECT_TRUE(texto.contains(QStringLiteral("CHAVE DE FENDA 1/8"))) << texto.toStdString();
}

// The demo's tools, put in a stock count, against their first count.
TEST_F(TRelatoriosEstoqueTest, AuxilioAoBalancoPeloMenu) {
    ArquivoPdf("auxilio.pdf");
    Executar(QStringLiteral("update produtos set lbalanco = 'T' where acodempresa = '1' and acodproduto in "
                            "('100001', '100002', '100003', '100004', '100005', '100009', '100010', '100011')"));
    Modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgParamRelAuxBalanco&>(Form);
        // The demo's counts are in the packing-slip twin of the shop's sector.
        d.cbxSetor->setCurrentIndex(d.cbxSetor->findData(1001));
        d.rbConferencia->setChecked(true);
        d.chkEstoque->setChecked(true);
        d.chkDiferencas->setChecked(true);
        FotografarWidget(d, QStringLiteral("fmDlgParamRelAuxBalanco_demo"));
        d.btnOkClick();
        return int(d.ModalResult());
    });
    ASSERT_TRUE(ExecutarAcao("actRelAuxilioBalanco"));
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = QdTeste::TextoDoPdf(FPdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Relatório de Auxílio ao Balanço (Conferência)"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("CHAVE DE FENDA 3/16"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("ALICATE DE CORTE DIAGONAL"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("CHAVE DE FENDA 1/8"))) << texto.toStdString();
}

TEST_F(TRelatoriosEstoqueTest, ConsumoDoEstoquePeloMenu) {
    ArquivoPdf("consumo.pdf");
    Modais.Esperar(&TRelatoriosEstoqueTest::Dezembro);
    ASSERT_TRUE(ExecutarAcao("actRelListagemConsumoEstoque"));
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = QdTeste::TextoDoPdf(FPdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("CONSUMO DO ESTOQUE DE MERCADORIAS/PRODUTOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("CHAVE DE FENDA 3/16"))) << texto.toStdString();
}

// The hub's table hides the action, as the old menu did; shown, it runs.
TEST_F(TRelatoriosEstoqueTest, DemonstrativoFiscalPelaAcao) {
    ArquivoPdf("demonstrativo.pdf");
    MainFormController->Acao(QStringLiteral("actRelDemonstrativoFiscalEstoque"))->SetVisible(true);
    Modais.Esperar([](TForm& Dialogo) {
        EXPECT_EQ(Dialogo.Caption(), QStringLiteral("Demonstrativo Fiscal do Estoque"));
        return Dezembro(Dialogo);
    });
    ASSERT_TRUE(ExecutarAcao("actRelDemonstrativoFiscalEstoque"));
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = QdTeste::TextoDoPdf(FPdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("DEMONSTRATIVO FISCAL DO ESTOQUE"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("CHAVE DE FENDA 1/8"))) << texto.toStdString();
}

// The stock card has no dialog of its own: its caller hands it period and
// products; the demo's year of one screwdriver, with both returns.
TEST_F(TRelatoriosEstoqueTest, FichaKardexDoAnoDemo) {
    ArquivoPdf("kardex.pdf");
    TqrFichaKardex::Imprimir(std::make_shared<TPeriodo>(QVariant::fromValue(EncodeDate(2025, 12, 1)),
                                                        QVariant::fromValue(EndOfTheDay(EncodeDate(2026, 12, 31)))),
                             QVariantList{QStringLiteral("100001")});
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = QdTeste::TextoDoPdf(FPdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("FICHA KARDEX"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Devolução de compra"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Devolução de venda"))) << texto.toStdString();
}

TEST_F(TRelatoriosEstoqueTest, ResumoDoEstoqueVendidoPeloMenu) {
    GetLocalConfig().GravarString(TfrmDlgParamRelResumoEstoqueVendido::ChaveDestinatario(),
                                  QStringLiteral("estoque@loja.com.br"));
    Modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgParamRelResumoEstoqueVendido&>(Form);
        EXPECT_EQ(d.edtEmail->Text(), QStringLiteral("estoque@loja.com.br"));
        FotografarWidget(d, QStringLiteral("fmDlgParamRelResumoEstoqueVendido_demo"));
        return int(mrCancel);
    });
    ASSERT_TRUE(ExecutarAcao("actRelResumoEstoqueVendido"));
    EXPECT_EQ(Modais.Executados(), 1);
}
