// The CF-e mirror from the demo receipts of db/demo/cfe, prepared as the
// preview would show it and read back as texts, as PDF and as a picture.
#include "BancoCFe.h"

#include <LeitorZbar.h>
#include <QuickRpt.h>
#include <dmEmpresas.h>
#include <repEspelhoCFe.h>
#include <uCFe.h>

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace tst_repEspelhoCFe_impl {

class TqrEspelhoCFeTest : public TBancoCFe {
protected:
    TqrEspelhoCFeTest() {
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            Preparado = Relatorio.Prepare();
            FPdf = FPasta.Arquivo(QStringLiteral("espelho.pdf"));
            Relatorio.ExportToPdf(FPdf);
        });
    }
    ~TqrEspelhoCFeTest() override {
        QRSetPreviewInterface(nullptr);
    }

    static std::unique_ptr<uCFe::TCFe> Demo(const char* Arquivo) {
        auto cfe = uCFe::TCFeFactory::CriarCFe(QStringLiteral("0.08"), QString(), QString(), false);
        const QString caminho =
            qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/cfe/") + QLatin1String(Arquivo);
        EXPECT_TRUE(cfe->LerArquivo(caminho)) << caminho.toStdString();
        return cfe;
    }

    QStringList Textos() const {
        QStringList textos;
        for (const TQRPreparedPage& p : Preparado.Pages)
            for (const TQRBandInstance& b : p.Bands)
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text) textos << i.Text;
        return textos;
    }
    const TQRPrimitive* Texto(const QString& Conteudo) const {
        for (const TQRPreparedPage& p : Preparado.Pages)
            for (const TQRBandInstance& b : p.Bands)
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text && i.Text == Conteudo) return &i;
        return nullptr;
    }
    QString TextoDoPdf() const {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), FPdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    TQRPreparedReport Preparado;
    QString FPdf;
};

}  // namespace tst_repEspelhoCFe_impl

using namespace tst_repEspelhoCFe_impl;

// The delivery receipt: no consumer, an observation joined by a literal
// backslash-n, 1,5 rolls, a 14-character code, a bank deposit and cash with
// change, a delivery address and the tax line.
TEST_F(TqrEspelhoCFeTest, DeliveryReceiptPrintsWhatItsXmlHolds) {
    const auto cfe = Demo("cfe_000125_entrega.xml");
    TqrEspelhoCFe::Imprimir(*cfe, false);
    const QStringList textos = Textos();
    const struct {
        const char* Texto;
    } esperados[] = {
        {"COMERCIAL DE FERRAGENS SAO JOAO LTDA"},
        {"Endereço: Rua Barao de Jaguara, 1250 - Centro - Campinas-SP"},
        {"CNPJ: 11.222.333/0001-81  IE: 244123457116"},
        {"Extrato No. 000125"},
        {"CUPOM FISCAL ELETRÔNICO"},
        {"789123"},  // the code cut to 6
        {"2"},       // 1,5 rolls
        {"145,00"},
        {"-5,00"},
        {"150,00"},
        {"DADOS PARA ENTREGA:"},
        {"Endereço: Rua Doutor Quirino, 55 - Cambui - Campinas-SP"},
        {"Destinatário: CONSUMIDOR"},
        {"      165,80"},
        {"       -5,00"},
        {"      160,80"},
        {"Entrega agendada para sexta; Receber com documento"},
        {"Valor aproximado dos tributos deste cupom R$ 22,25 (conforme Lei Fed. 12.741/2012)"},
        {"MF-e No.: 900.004.019"},
        {"13/12/2026 11:45:00"},
        {"3526 1211 2223 3300 0181 5990 0004 0190 0012 5571 2041"},
    };
    for (const auto& e : esperados) EXPECT_TRUE(textos.contains(QString::fromUtf8(e.Texto))) << e.Texto;
    EXPECT_FALSE(textos.join(QLatin1Char('|')).contains(QStringLiteral("CPF/CNPJ do consumidor")));
    // Description right-aligned in 30 characters, two blanks, the value in 12; change last.
    const int deposito = textos.indexOf(QStringLiteral("             Depósito Bancário        100,00"));
    EXPECT_GE(deposito, 0);
    EXPECT_EQ(textos.mid(deposito + 1, 2), (QStringList{QStringLiteral("                      Dinheiro         70,00"),
                                                         QStringLiteral("                      Troco R$          9,20")}));
    EXPECT_EQ(Texto(QStringLiteral("CUPOM FISCAL ELETRÔNICO"))->Color, QColor(Qt::black));
    // The PDF holds the same texts a person reads.
    const QString pdf = TextoDoPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Destinatário: CONSUMIDOR")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Depósito Bancário")));
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        Preparado.ExportToPng(fotos + QStringLiteral("/espelho_cfe.png"), 0, 96);
}

// A consumer with a CPF prints its line and name; no delivery, no delivery lines.
TEST_F(TqrEspelhoCFeTest, ConsumerWithDocumentAndNoDelivery) {
    auto cfe = Demo("cfe_000125_entrega.xml");
    cfe->dest.CNPJ = QStringLiteral("12345678909");
    cfe->dest.SetxNome(QStringLiteral("JOSE DA SILVA"));
    cfe->entrega.SetxLgr(QString());
    cfe->total.vCFeLei12741 = Currency();
    TqrEspelhoCFe::Imprimir(*cfe, false);
    const QStringList textos = Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("CPF/CNPJ do consumidor: 123.456.789-09")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Destinatário: JOSE DA SILVA")));
    EXPECT_FALSE(textos.contains(QStringLiteral("DADOS PARA ENTREGA:")));
    EXPECT_FALSE(textos.join(QLatin1Char('|')).contains(QStringLiteral("Valor aproximado")));
}

TEST_F(TqrEspelhoCFeTest, CancelledReceiptGetsTheRedCancelledTitle) {
    const auto cfe = Demo("cfe_000123_dav.xml");
    TqrEspelhoCFe::Imprimir(*cfe, true);
    const TQRPrimitive* titulo = Texto(QStringLiteral("CUPOM FISCAL ELETRÔNICO - CANCELADO"));
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->Color, QColor(Qt::red));
    EXPECT_EQ(Texto(QStringLiteral("CUPOM FISCAL ELETRÔNICO")), nullptr);
}

TEST_F(TqrEspelhoCFeTest, EveryPaymentMeansHasTheMirrorsWording) {

    const struct {
        TMeioPagamentoCFe Meio;
        const char* Descricao;
    } casos[] = {{mp01, "Dinheiro"},
                 {mp16, "Depósito Bancário"},
                 {mp17, "Pagamento Instantâneo (PIX)"},
                 {mp18, "Transf. Bancária, Cart. Dig."},
                 {mp19, "P.Fidel., CashBack, Cred.Virt"},
                 {mp90, "Sem Pagamento"},
                 {mp99, "Outros"}};
    for (const auto& c : casos)
        EXPECT_EQ(TqrEspelhoCFe::DescricaoPagamento(c.Meio), QString::fromUtf8(c.Descricao)) << c.Descricao;
}

// The key's barcode, drawn on the page, reads back as the 44 digits.
TEST_F(TqrEspelhoCFeTest, KeyBarcodeDecodesWithZbar) {
    const QString zbar = LeitorZbar::Programa();
    if (zbar.isEmpty()) GTEST_SKIP() << "zbarimg is not installed";
    const auto cfe = Demo("cfe_000125_entrega.xml");
    TqrEspelhoCFe::Imprimir(*cfe, false);
    const QString png = FPasta.Arquivo(QStringLiteral("espelho.png"));
    Preparado.ExportToPng(png, 0, 300);
    EXPECT_EQ(LeitorZbar::Ler(zbar, png, true), QStringList{QStringLiteral("35261211222333000181599000040190001255712041")});
}
