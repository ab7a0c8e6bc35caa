// The slips drawn as reports: the delivery-note set (the slip twice and the
// receipt stub, one A4 job, read back from its PDF), the inkjet outbound slip
// in the preview, and the mark on the note, set only when the report went out.
#include "../../qd_entregas/tests_sem_tela/BancoRomaneios.h"

#include <QuickRpt.h>
#include <Servicos.h>
#include <uNotasRomaneios.h>
#include <uServicosRomaneio.h>
#include <repRomaneio.h>
#include <repRomaneioSaidaVantreck.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

// The station's installed printers; the slip printer is one of them.
class TImpressorasEstacao : public IPrintDialogs {
public:
    TImpressorasEstacao() { FAnterior = TServicos::SetImpressao(this); }
    ~TImpressorasEstacao() override { TServicos::SetImpressao(FAnterior); }
    bool EscolherImpressora(QPrinter&) override { return false; }
    QStringList Impressoras() override { return {QStringLiteral("Laser Escritório"), QStringLiteral("Jato Balcão")}; }
    QString ImpressoraPadrao() override { return QStringLiteral("Laser Escritório"); }

private:
    IPrintDialogs* FAnterior;
};

class TServicosRomaneioTest : public TBancoRomaneios {
protected:
    TServicosRomaneioTest() {
        RegistrarServicosRomaneio();
        Estacao(QStringLiteral("Jato Balcão"));
        DestinoNotaEntrega() = [this](QPrinter& P, const QString& Nome) {
            Impressoras << Nome;
            Paginas << P.pageLayout().pageSize().id();
            P.setOutputFormat(QPrinter::PdfFormat);
            P.setOutputFileName(Pdf);
        };
    }
    ~TServicosRomaneioTest() override {
        DestinoNotaEntrega() = nullptr;
        QRSetPreviewInterface(nullptr);
        RemoverServicosRomaneio();
    }

    static QString Texto(const QString& Arquivo) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Arquivo, QStringLiteral("-")});
        p.waitForFinished(60000);
        // The moment of printing and the program's version change between runs.
        return QString::fromUtf8(p.readAllStandardOutput())
            .replace(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d(:\\d\\d)?")),
                     QStringLiteral("<agora>"))
            .replace(QRegularExpression(QStringLiteral("Quindora(?: [0-9.]+)?(?= {2,}|$)"),
                                        QRegularExpression::MultilineOption),
                     QStringLiteral("Quindora <versão>"))
            .replace(QRegularExpression(QStringLiteral("© \\d{4}")), QStringLiteral("© <ano>"))
            // pdftotext places the columns by the widths of the whole page, the
            // moment printed included: runs of blanks say only "next column".
            .replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral("  "));
    }

    TImpressorasEstacao Estacao_;
    QString Pdf = Pasta.Arquivo(QStringLiteral("conjunto.pdf"));
    QStringList Impressoras;
    QList<QPageSize::PageSizeId> Paginas;
};

TEST_F(TServicosRomaneioTest, NotaDeEntregaSaiEmUmTrabalhoA4ComDuasViasEOCanhoto) {
    Nota(1, 3);
    Executar(QStringLiteral("update notas set ntotdescit = 3.75 where id = 1"));
    Executar(QStringLiteral("update notas_items set nvalorliquido = nqtde * 12.5 * 0.9, nvaloripi = nqtde * 12.5 * 0.05 "
                            "where nota_id = 1"));
    for (const int cliente : {0, 21}) {
        SCOPED_TRACE(cliente);
        Parametro(QStringLiteral("cod_cliente = %1").arg(cliente));
        Executar(QStringLiteral("update notas set lromaneio_impresso = 'F'"));
        QFile::remove(Pdf);
        Impressoras.clear();
        TRomaneioNota::ImprimirRomaneio(1, cliente == 21 ? 1 : 3);
        ASSERT_EQ(Impressoras, QStringList{QStringLiteral("Jato Balcão")});
        EXPECT_EQ(Paginas.last(), QPageSize::A4);
        const QStringList paginas = Texto(Pdf).split(u'\f', Qt::SkipEmptyParts);
        ASSERT_EQ(paginas.size(), 3);
        EXPECT_EQ(paginas[0], paginas[1]);
        EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("nota_entrega_via.txt"), paginas[0].toUtf8()));
        EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("nota_entrega_canhoto.txt"), paginas[2].toUtf8()));
        EXPECT_TRUE(Marcada(1));
        // The set's pages, for a person to look at.
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty() && cliente == 0)
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), Pdf,
                               fotos + QStringLiteral("/nota_entrega")});
    }
    EXPECT_EQ(Logs(), 2);
}

// Joined into one job, each report keeps its own margins: the slip's 7 mm,
// the stub's 10 mm (its frame starts at the margin).
TEST_F(TServicosRomaneioTest, CanhotoGuardaSuasMargensNoTrabalhoUnico) {
    Nota(1, 1);
    TRomaneioNota::ImprimirRomaneio(1, 3);
    // The first column with ink of a printed page, in millimetres.
    const auto margem = [&](int Pagina) {
        const QString base = Pasta.Arquivo(QStringLiteral("pagina"));
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                      QStringLiteral("254"), QStringLiteral("-singlefile"),
                                                      QStringLiteral("-f"), QString::number(Pagina),
                                                      QStringLiteral("-l"), QString::number(Pagina), Pdf, base});
        const QImage img(base + QStringLiteral(".png"));
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (qGray(img.pixel(x, y)) < 128) return x / 10.0;
        return -1.0;
    };
    EXPECT_NEAR(margem(3), 10.0, 0.3);
    EXPECT_LT(margem(1), 8.0);
}

// The slip printer not installed: the station's default printer.
TEST_F(TServicosRomaneioTest, ImpressoraDeRomaneioAusenteUsaAPadrao) {
    Nota(1, 1);
    Estacao(QStringLiteral("Matricial Antiga"));
    TRomaneioNota::ImprimirRomaneio(1, 3);
    EXPECT_EQ(Impressoras, QStringList{QStringLiteral("Laser Escritório")});
}

// A refused or failed set leaves the note unmarked and prints nothing; the
// failure still leaves its audit line, as someone saw the note's data.
TEST_F(TServicosRomaneioTest, NotaRecusadaOuFalhaNaoFicaMarcada) {
    struct Caso {
        const char* Nome;
        std::function<void()> Preparar;
        QString Erro;  // the message begins so
        int Logs;
    };
    const QList<Caso> casos = {
        {"nota de entrada sem cliente", [this] {
             Executar(QStringLiteral("update notas set acodcliente = null, tipo = 'E', acodfornecedor = 5 where id = 1"));
         }, QStringLiteral("A nota de entrega exige uma nota com cliente."), 0},
        {"nota ao consumidor", [this] { Executar(QStringLiteral("update notas set acodcliente = null where id = 1")); },
         QStringLiteral("Não é possível imprimir romaneio de uma NOTA AO CONSUMIDOR"), 0},
        {"impressora recusa", [this] {
             DestinoNotaEntrega() = [this](QPrinter& P, const QString&) {
                 P.setOutputFormat(QPrinter::PdfFormat);
                 P.setOutputFileName(Pasta.Arquivo(QStringLiteral("nao/existe/conjunto.pdf")));
             };
         }, QStringLiteral("Não foi possível imprimir em"), 1},
    };
    int logs = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("delete from notas_items"));
        Executar(QStringLiteral("delete from notas"));
        Nota(1, 2);
        c.Preparar();
        QString erro;
        try {
            TRomaneioNota::ImprimirRomaneio(1, 3);
        } catch (const Exception& e) {
            erro = e.Message();
        }
        EXPECT_TRUE(erro.startsWith(c.Erro)) << erro.toStdString();
        EXPECT_FALSE(QFile::exists(Pdf));
        EXPECT_FALSE(Marcada(1));
        logs += c.Logs;
        EXPECT_EQ(Logs(), logs);
    }
}

// Layout 1 shows the inkjet outbound slip in the preview.
TEST_F(TServicosRomaneioTest, RomaneioJatoVaiParaAPrevia) {
    Nota(1, 3);
    QStringList textos;
    QRSetPreviewInterface([&](TQuickRep& R, bool Modal) {
        EXPECT_TRUE(Modal);
        const QString pdf = Pasta.Arquivo(QStringLiteral("previa.pdf"));
        R.ExportToPdf(pdf);
        textos << Texto(pdf);
    });
    TRomaneioNota::ImprimirRomaneio(1, 1);
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("romaneio_jato.txt"), textos[0].toUtf8()));
    EXPECT_TRUE(Marcada(1));
    EXPECT_EQ(Logs(), 1);
}

// Layout 2 previews the inbound slip: only the lines received (status "E"),
// rows in alternate shades, the supplier in the audit line.
TEST_F(TServicosRomaneioTest, RomaneioDeEntradaMostraSoAsLinhasRecebidas) {
    Nota(1, 3, 0, "E");
    Executar(QStringLiteral("update notas set acodfornecedor = 5, anomecliente = 'PARAFUSOS DO SUL LTDA', "
                            "cfop = '1102' where id = 1"));
    Executar(QStringLiteral("update notas_items set astatus = 'C' where nota_id = 1 and item_id = 2"));
    Executar(QStringLiteral("update notas_items set vr_liq = nqtde * 11.25, nvaloripi = 0 where nota_id = 1"));
    Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('1102', 'COMPRA PARA COMERCIALIZAÇÃO')"));
    QStringList textos;
    QRSetPreviewInterface([&](TQuickRep& R, bool Modal) {
        EXPECT_TRUE(Modal);
        const QString pdf = Pasta.Arquivo(QStringLiteral("entrada.pdf"));
        R.ExportToPdf(pdf);
        textos << Texto(pdf);
        const TQRPreparedReport p = R.Prepare();
        QList<QColor> cores;
        for (const TQRBandInstance& b : p.Pages[0].Bands)
            if (b.BandType == rbSubDetail) cores << b.Color;
        EXPECT_EQ(cores, (QList<QColor>{Qt::white, QColor(0xE2, 0xE2, 0xE2)}));
    });
    TRomaneioNota::ImprimirRomaneio(1, 2);
    ASSERT_EQ(textos.size(), 1);
    const QString t = textos[0].simplified();
    for (const char* esperado : {"ROMANEIO DE ENTRADA DE MERCADORIAS", "Fornecedor: 00005 PARAFUSOS DO SUL LTDA",
                                 "CFOP: 1102-COMPRA PARA COMERCIALIZAÇÃO", "PARAFUSO SEXTAVADO Nº 1",
                                 "PARAFUSO SEXTAVADO Nº 3", "Qtde Itens : 2", "Qtde Volumes : 3",
                                 "Vr Total dos Produtos: 33,75", "Valor Total da Nota: 1.234,50"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Nº 2 ")));
    EXPECT_TRUE(Marcada(1));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from log_sys where observacoes starting with "
                                       "'Romaneio Entrada Visualizado e/ou Impresso: ID: 4001  /  Cliente: 00005-PARAFUSOS'"))
                  .value(0)[0]
                  .toInt(),
              1);
}

// The products' total is a sum of money to the centavo at any size: two lines
// of R$ 9.999.999.999.999,99 and their IPI make 39.999.999.999.999,96, where
// a double sum printed through fifteen digits showed 40.000.000.000.000,00.
TEST_F(TServicosRomaneioTest, RomaneioDeEntradaSomaOsProdutosAoCentavo) {
    Nota(1, 3, 0, "E");
    Executar(QStringLiteral("update notas set acodfornecedor = 5, anomecliente = 'PARAFUSOS DO SUL LTDA', "
                            "cfop = '1102' where id = 1"));
    Executar(QStringLiteral("update notas_items set astatus = 'C' where nota_id = 1 and item_id = 2"));
    Executar(QStringLiteral("update notas_items set vr_liq = 9999999999999.99, nvaloripi = 9999999999999.99 "
                            "where nota_id = 1"));
    Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('1102', 'COMPRA')"));
    QStringList textos;
    QRSetPreviewInterface([&](TQuickRep& R, bool) {
        const QString pdf = Pasta.Arquivo(QStringLiteral("entrada.pdf"));
        R.ExportToPdf(pdf);
        textos << Texto(pdf);
    });
    TRomaneioNota::ImprimirRomaneio(1, 2);
    ASSERT_EQ(textos.size(), 1);
    const QString t = textos[0].simplified();
    EXPECT_TRUE(t.contains(QStringLiteral("Vr Total dos Produtos: 39.999.999.999.999,96"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("19.999.999.999.999,98"))) << "a line's subtotal\n" << t.toStdString();
}

// Customer personalisations 33 and 6 preview their own inbound slip: 33 in
// the stock unit with weights, in the order of the shelves, a weight left to
// be written by hand; 6 with the barcode, the conversion and the margin over
// the cost, "-----" without a cost.
TEST_F(TServicosRomaneioTest, RomaneioDeEntradaDoClienteTemSeuLeiaute) {
    Nota(1, 3, 0, "E");
    Executar(QStringLiteral("update notas set acodfornecedor = 5, cfop = '1102' where id = 1"));
    Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('1102', 'COMPRA PARA COMERCIALIZAÇÃO')"));
    Executar(QStringLiteral("update notas_items set astatus = 'C' where nota_id = 1 and item_id = 2"));
    Executar(QStringLiteral("update notas_items set vr_liq = nqtde * 11.25, nvaloripi = 0, nunid_trans = "
                            "iif(item_id = 1, 12, null) where nota_id = 1"));
    Executar(QStringLiteral("update produtos set alocalizacao = 'B-02', marca = 'GERDAU', npeso_liq = 0.5, "
                            "npeso_bruto = 0.6, nprecocusto = 10, nprecovenda = 15, acodbarras = '7891234567895' "
                            "where acodproduto = '1'"));
    Executar(QStringLiteral("update produtos set alocalizacao = 'A-01', nprecocusto = 0, nprecovenda = 20 "
                            "where acodproduto = '3'"));
    const struct {
        int Cliente;
        std::vector<const char*> Contem, NaoContem;
    } casos[] = {
        {33,
         {"Local.", "Marca", "Peso Bt", "GERDAU", "18 UN", "1,04", "10,80", "_________", "Qtde Volumes : 19,5",
          "Peso Bruto Total: 10,80 KG", "Peso Liq. Total: 9,00 KG", "Vr Total dos Produtos: 33,75"},
         {"Nº 2 ", "%Margem"}},
        {6,
         {"Cód. Barras", "7891234567895", "Qt.Conv.", "0,94", "50,00%", "-----", "Qtde Itens : 2"},
         {"Nº 2 ", "Peso Bruto Total"}},
        {0, {"Localização", "Quant NF", "Qtde Volumes : 3"}, {"Peso Bruto Total", "%Margem", "Cód. Barras"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Cliente);
        Parametro(QStringLiteral("cod_cliente = %1").arg(c.Cliente));
        QString t;
        QRSetPreviewInterface([&](TQuickRep& R, bool) {
            const QString pdf = Pasta.Arquivo(QStringLiteral("entrada_%1.pdf").arg(c.Cliente));
            R.ExportToPdf(pdf);
            t = Texto(pdf).simplified();
            if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
                QProcess::execute(QStringLiteral("pdftoppm"),
                                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                                   fotos + QStringLiteral("/romaneio_entrada_%1").arg(c.Cliente)});
        });
        TRomaneioNota::ImprimirRomaneio(1, 2);
        for (const char* e : c.Contem) EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.toStdString();
        for (const char* e : c.NaoContem) EXPECT_FALSE(t.contains(QString::fromUtf8(e))) << e;
        if (c.Cliente == 33) { EXPECT_LT(t.indexOf(QStringLiteral("A-01")), t.indexOf(QStringLiteral("B-02"))); }
    }
}

TEST(MargemRomaneioEntrada, SobreOCustoOuTracosSemCusto) {
    EXPECT_EQ(TqrRomaneioPimbra::Margem(15, 10), QStringLiteral("50,00%"));
    EXPECT_EQ(TqrRomaneioPimbra::Margem(9, 10), QStringLiteral("-10,00%"));
    EXPECT_EQ(TqrRomaneioPimbra::Margem(15, 0.00005), QStringLiteral("-----"));
    EXPECT_EQ(TqrRomaneioPimbra::Margem(15, 0), QStringLiteral("-----"));
}

TEST(CpfOuCnpjRomaneio, CpfAntesDoCnpjEVazioSemNenhum) {
    const struct {
        const char *Cpf, *Cnpj, *Esperado;
    } casos[] = {{"12345678909", "11222333000181", "123.456.789-09"},
                 {"", "11222333000181", "11.222.333/0001-81"},
                 {"   ", "", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(CpfOuCnpjRomaneio(QString::fromLatin1(c.Cpf), QString::fromLatin1(c.Cnpj)), QString::fromLatin1(c.Esperado));
}

}  // namespace
