// The purchase reports of the hub on the demo database: the purchase-order
// listing through its dialog and the purchases by product subgroup through
// the period dialog, each previewed and written to a PDF.
#include "EstacaoDemo.h"

#include <DateUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgParamRelListagemPedidosCompra.h>
#include <frPeriodo.h>
#include <repCustomResumoCompras.h>
#include <ztButton.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasRelatoriosCompras_impl {

class TRelatoriosComprasTest : public TEstacaoDemo {
protected:
    TRelatoriosComprasTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            Previstos << Relatorio.Prepare();
            if (auto* resumo = dynamic_cast<TqrCustomResumoCompras*>(&Relatorio)) Grafico = resumo->Grafico();
            Relatorio.ExportToPdf(FPdf);
        });
    }
    ~TRelatoriosComprasTest() override {
        // The PDF to be looked at, beside the screens' pictures.
        const QString fotos = qEnvironmentVariable("QD_FOTOS");
        if (!fotos.isEmpty() && !FPdf.isEmpty()) QFile::copy(FPdf, fotos + u'/' + QFileInfo(FPdf).fileName());
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }
    bool ExecutarAcao(const char* Acao) { return MainFormController->Acao(QString::fromLatin1(Acao))->Execute(); }
    static void Periodo(TForm& Dialogo, TDateTime Inicio, TDateTime Fim) {
        auto* periodo = Dialogo.findChild<TfmePeriodo*>();
        periodo->SetDataInicial(QVariant::fromValue(Inicio));
        periodo->SetDataFinal(QVariant::fromValue(Fim));
        Dialogo.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
    }
    QString ArquivoPdf(const char* Nome) {
        FPdf = Pasta.Arquivo(QString::fromLatin1(Nome));
        return FPdf;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    QList<TQRPreparedReport> Previstos;
    TChartDescription Grafico;
    QString FPdf;
};

}  // namespace tst_uTelasRegistradasRelatoriosCompras_impl

using namespace tst_uTelasRegistradasRelatoriosCompras_impl;

// Without "Status" ticked every order of the year is listed, the cancelled
// ones too, and the line of filters says so.
TEST_F(TRelatoriosComprasTest, TheOrderListingOfTheYearListsEveryStatus) {
    ArquivoPdf("pedidos.pdf");
    Modais.Esperar([](TForm& Dialogo) {
        EXPECT_EQ(Dialogo.Caption(), QStringLiteral("Listagem de Pedidos de Compra"));
        FotografarWidget(Dialogo, QStringLiteral("fmDlgParamRelListagemPedidosCompra"));
        Periodo(Dialogo, EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31));
        return int(mrCancel);
    });
    ASSERT_TRUE(ExecutarAcao("actRelPedidoCompra"));
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = QdTeste::TextoDoPdf(FPdf);
    for (const char* t : {"Listagem de Pedidos de Compra", "Período de 01/01/26 a 31/12/26",
                          "Status: Todos, Ordenado por: Número, Fornecedor: Todos", "00000001490", "00000001492",
                          "00000001630", "Total:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

// The purchase note of 14/12/2026: three lines of "CHAVES" count 3, one of
// "ALICATES" 1; the cancelled note and the cancelled line are left out.
TEST_F(TRelatoriosComprasTest, ThePurchasesBySubgroupCountTheNoteLines) {
    ArquivoPdf("subgrupos.pdf");
    Modais.Esperar([](TForm& Dialogo) {
        Periodo(Dialogo, EncodeDate(2026, 12, 14), EncodeDate(2026, 12, 14));
        return int(mrCancel);
    });
    ASSERT_TRUE(ExecutarAcao("actRelResumoComprasPorSubclasse"));
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = QdTeste::TextoDoPdf(FPdf);
    for (const char* t : {"RESUMO DE COMPRAS NO PERIODO POR SUBGRUPO DE PRODUTO", "CHAVES", "ALICATES", "123,45",
                          "60,00", "183,45", "67,3", "32,7"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("101\\s+CHAVES\\s+3\\s+123,45\\s+67,3"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("102\\s+ALICATES\\s+1\\s+60,00\\s+32,7"))))
        << texto.toStdString();
    ASSERT_EQ(Grafico.Series.size(), 2u);
    ASSERT_EQ(Grafico.Series[0].Points.size(), 2u);
    EXPECT_EQ(Grafico.Series[0].Points[0].Label, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Grafico.Series[0].Points[0].Value, 123.45);
}
