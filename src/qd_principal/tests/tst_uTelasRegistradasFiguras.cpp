#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <fmDlgEstatisticaProduto.h>
#include <repAuditoria.h>
#include <repFichaProduto.h>

#include <QDir>
#include <QProgressBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasFiguras_impl {

// The product figures on the demo database, as user 0 sees them once the
// program started: a year of purchases, sales and movements of the demo
// catalogue.
class TProdutosDemoTest : public TEstacaoDemo {
protected:
    TProdutosDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) { Previstos << Relatorio.Prepare(); });
    }
    ~TProdutosDemoTest() override {
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }
    static QString Pdf(const TQRPreparedReport& Relatorio, const QString& Arquivo) {
        Relatorio.ExportToPdf(Arquivo);
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Arquivo, QStringLiteral("-")});
        texto.waitForFinished(30000);
        return QString::fromUtf8(texto.readAllStandardOutput());
    }
    static void Foto(const TQRPreparedReport& Relatorio, const QString& Nome) {
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            Relatorio.ExportToPng(QDir(fotos).filePath(Nome + QStringLiteral(".png")), 0, 96);
    }

    std::unique_ptr<Tdm1> FDm;
    QList<TQRPreparedReport> Previstos;
    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_uTelasRegistradasFiguras_impl

using namespace tst_uTelasRegistradasFiguras_impl;

TEST_F(TProdutosDemoTest, StatisticsOfADemoProductFillEveryPage) {
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgEstatisticaProduto&>(Form);
        EXPECT_TRUE(QdTeste::EsperarAte([&] { return !f.pbCarregando->isVisible(); }));
        EXPECT_EQ(f.Contador, 12);
        EXPECT_FALSE(f.edtDataUltNFSaida->Text().isEmpty());
        EXPECT_FALSE(f.edtDataUltPedCompra->Text().isEmpty());
        EXPECT_EQ(f.cdsHistVendas.RecordCount(), 12);
        EXPECT_FALSE(f.qryEstoqueSetor->IsEmpty());
        EXPECT_FALSE(f.qryAguardandoChegada->IsEmpty());
        for (QWidget* pagina : {f.tabComprasVendas, f.tabHistPrecos, f.tabConsumo, f.tabEstoque,
                                f.tabCaracteristicas, f.tabUltimasComprasVendas}) {
            f.pgcEstatisticas->setCurrentWidget(pagina);
            FotografarWidget(f, QStringLiteral("demo_estatisticas_") + pagina->objectName());
        }
        return int(mrOk);
    });
    TfrmDlgEstatisticaProduto::Exibir(QStringLiteral("100001"));
    EXPECT_EQ(FModal.Executados(), 1);
}

// The audit since the first movement ends at the store's stock: every
// sector's difference is zero.
TEST_F(TProdutosDemoTest, AuditOfADemoProductMeetsItsStock) {
    TqrAuditoria::ImprimirDesdeImplantacao(QStringLiteral("100002"), QStringLiteral("1"));
    ASSERT_EQ(Previstos.size(), 1);
    const QString texto = Pdf(Previstos[0], Pasta.Arquivo(QStringLiteral("auditoria.pdf")));
    Foto(Previstos[0], QStringLiteral("demo_auditoria_estoque"));
    EXPECT_TRUE(texto.contains(QStringLiteral("AUDITORIA DO ESTOQUE (ANALITICO)")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ESTOQUE INICIAL")));
    EXPECT_TRUE(texto.contains(QStringLiteral("DIFERENÇA(=):")));
    EXPECT_FALSE(texto.contains(QRegularExpression(QStringLiteral("DIFERENÇA\\(=\\):\\s+-?[1-9]"))));
}

TEST_F(TProdutosDemoTest, CardOfADemoProductRendersToPdf) {
    TqrFichaProduto::Imprimir(QStringLiteral("100002"));
    ASSERT_EQ(Previstos.size(), 1);
    ASSERT_EQ(Previstos[0].PageCount(), 1);
    const QString texto = Pdf(Previstos[0], Pasta.Arquivo(QStringLiteral("ficha.pdf")));
    Foto(Previstos[0], QStringLiteral("demo_ficha_produto"));
    for (const char* esperado : {"FICHA DE PRODUTO", "CHAVE DE FENDA 3/16", "HISTÓRICO DE VENDAS", "PREÇO MÉDIO: R$",
                                 "SETOR", "QT VENDA MÉDIA:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
}
