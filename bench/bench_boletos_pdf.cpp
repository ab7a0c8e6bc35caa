// 500 boleto slips (--slips) to one PDF, pages per second. The titles are
// Banco do Brasil boletos of 50 customers, a quarter of them late (interest
// and fine in the instructions) and one in four with a PIX QR code; they are
// read once from the database into the boleto component.
//   slips:  the program's path, TBoletosKit::ImprimirBoletos(PDF): the
//           report built from the slip layout, prepared and written by the
//           report engine;
//   direct: the same layout calls for the same titles (bank computations,
//           barcode, typed line, QR code, texts, boxes, bars) drawn straight
//           on a QPdfWriter, as a hand-written slip printer would.
// Both PDFs go through pdftotext; each page's words, sorted (the reading
// order of text placed in boxes is pdftotext's choice, the words are what the
// payer reads), must be equal on both sides, page for page. The load from
// the database is timed apart.
#include <Barcode.h>
#include <KitBoleto.h>
#include <KitBoletoFCQR.h>
#include <QRPrntr.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmBoletos.h>
#include <dmConfig.h>
#include <dmConfigImpressoras.h>
#include <dmEmpresas.h>
#include <fbapi.h>
#include <uTelasContasReceber.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"
#include "PalavrasPdf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench_boletos_pdf_impl {

namespace fbc = ClienteFirebird;
using PalavrasPdf::PalavrasPorPagina;

void Povoar(const QString& Banco, int Boletos) {
    QStringList comandos;
    for (const char* sql : {
             "insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, aendereco, nnumero, abairro, acidade, "
             "auf, acep, afone) values ('1', 'LOJA EXEMPLO COMERCIO LTDA', 'LOJA EXEMPLO', '11222333000181', "
             "'RUA DAS FLORES', 100, 'CENTRO', 'FORTALEZA', 'CE', '60000000', '(85) 3333-4444')",
             "update or insert into tabparam (acodempresa, njurosmora, npercmulta) values ('1', 3, 2) "
             "matching (acodempresa)",
             "update or insert into bancos (acodbanco, adescricao) values ('001', 'BANCO DO BRASIL') "
             "matching (acodbanco)",
             "insert into agentes_cobranca (id, nome, cod_banco, agencia, dig_agencia, conta, dig_conta, convenio, "
             "carteira, qtde_dig_nosso_numero, local_pagamento, especie, acodempresa) values (11, 'BB COBRANCA', "
             "'001', '1021', '3', '87408966', '0', '909481', '11', 5, 'PAGAVEL EM QUALQUER BANCO', 'DM', '1')",
             R"(execute block as
declare i integer = 1;
begin
  while (i <= 50) do
  begin
    insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro, atipo, acgc, aendereco, nnumero, abairro,
                         acidade, auf, acep)
    values (:i, 'CLIENTE PAGADOR NUMERO ' || :i, '1', 'N', 'J', '11444777000161', 'AV. BEIRA MAR', 100 + :i,
            'MEIRELES', 'FORTALEZA', 'CE', '60165121');
    i = i + 1;
  end
end)"})
        comandos << QString::fromUtf8(sql);
    comandos << QStringLiteral(R"(execute block as
declare i integer = 1;
begin
  while (i <= %1) do
  begin
    insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, cliente_id, data_emissao,
                               data_vencto, data_vencto_real, status, situacao, valor_nominal, valor_original,
                               valor_pago, juros, multa, desconto, vr_abatimento, agente_cobranca_id, nosso_numero)
    values (:i, '1', lpad(cast(:i as varchar(6)), 6, '0'), 'A', 'B', mod(:i, 50) + 1, date '2026-11-01',
            dateadd(mod(:i, 40) - 10 day to date '2026-12-13'), dateadd(mod(:i, 40) - 10 day to date '2026-12-13'),
            'A', 'O', 100 + mod(:i * 37, 1900) + 0.25 * mod(:i, 4), 100 + mod(:i * 37, 1900) + 0.25 * mod(:i, 4),
            0, 0, 0, 0, 0, 11, 70000 + :i);
    i = i + 1;
  end
end)")
                    .arg(Boletos);
    BancoBench::Executar(Banco, comandos);
}

// The station's one printer, where the boletos go.
class TImpressoraBoletos : public IPrintDialogs {
public:
    TImpressoraBoletos() { FAnterior = TServicos::SetImpressao(this); }
    ~TImpressoraBoletos() override { TServicos::SetImpressao(FAnterior); }
    bool EscolherImpressora(QPrinter&) override { return false; }
    QStringList Impressoras() override { return {QStringLiteral("Laser Boletos")}; }
    QString ImpressoraPadrao() override { return QStringLiteral("Laser Boletos"); }

private:
    IPrintDialogs* FAnterior;
};

// The slip drawn straight on a painter at the engine's PDF resolution, the
// page's margins as the engine's slip report sets them (10 mm left, 8 top).
class TDesenhoDireto : public TDesenhoBoleto {
public:
    static constexpr qreal Dpi = 1200;
    explicit TDesenhoDireto(QPainter& P) : FP(P) {}
    void Texto(const QString& Texto, qreal X, qreal Y, qreal W, qreal Pontos, bool Negrito,
               Qt::Alignment Alinhamento) override {
        const QFont fonte = Fonte(Pontos, Negrito);
        const int recorte = QRTextFits(fonte, Texto, MmToPx(W)) ? int(Qt::TextDontClip) : 0;
        FP.setFont(QRDrawingFont(fonte));
        FP.setPen(Qt::black);
        FP.drawText(Retangulo(X, Y, W, QRTextHeight(fonte)),
                    int(Alinhamento | Qt::AlignTop | Qt::TextSingleLine) | recorte, Texto);
    }
    void Paragrafos(const QStringList& Linhas, qreal X, qreal Y, qreal W, qreal H, qreal Pontos) override {
        FP.setFont(QRDrawingFont(Fonte(Pontos, false)));
        FP.setPen(Qt::black);
        const QRectF r = Retangulo(X, Y, W, MmToPx(H));
        FP.drawText(r, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), Linhas.join(u'\n'));
    }
    void Traco(TTraco Tipo, qreal X, qreal Y, qreal W, qreal H, qreal Espessura, Qt::PenStyle Estilo) override {
        QPen caneta(Qt::black, Espessura * F);
        caneta.setStyle(Estilo);
        FP.setPen(caneta);
        FP.setBrush(Qt::NoBrush);
        const QRectF r = Retangulo(X, Y, W, MmToPx(H));
        if (Tipo == tcCaixa)
            FP.drawRect(r);
        else if (Tipo == tcHorizontal)
            FP.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        else
            FP.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    }
    void Imagem(const QImage& Imagem, qreal X, qreal Y, qreal W, qreal H) override {
        FP.drawImage(Retangulo(X, Y, W, MmToPx(H)), Imagem);
    }
    void Preenchido(const QRectF& Quadrado) override {
        FP.fillRect(QRectF((Quadrado.left() + MmToPx(10)) * F, (Quadrado.top() + MmToPx(8)) * F, Quadrado.width() * F,
                           Quadrado.height() * F),
                    Qt::black);
    }

private:
    static constexpr qreal F = Dpi / 96;
    static QFont Fonte(qreal Pontos, bool Negrito) {
        QFont f(QStringLiteral("Arial"), 1);
        f.setPointSizeF(Pontos);
        f.setBold(Negrito);
        return f;
    }
    // Millimetres across, the height already in 1/96 inch.
    static QRectF Retangulo(qreal X, qreal Y, qreal W, qreal Altura) {
        return QRectF(MmToPx(10 + X) * F, MmToPx(8 + Y) * F, MmToPx(W) * F, Altura * F);
    }
    QPainter& FP;
};

void PdfDireto(TKitBoletoFCQR& Layout, int Boletos, const QString& Arquivo) {
    QPdfWriter pdf(Arquivo);
    pdf.setResolution(int(TDesenhoDireto::Dpi));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    QPainter p(&pdf);
    TDesenhoDireto desenho(p);
    for (int i = 0; i < Boletos; ++i) {
        if (i > 0) pdf.newPage();
        Layout.DesenharBoleto(desenho, i);
    }
}

}  // namespace bench_boletos_pdf_impl

int main(int argc, char** argv) {
    using namespace bench_boletos_pdf_impl;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const QStringList args = app.arguments();
    const int boletos = int(Comparacao::Argumento(args, "--slips", 500));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 5));

    QTemporaryDir pasta;
    // --keep: both PDFs of the last round stay, to be opened and compared by eye.
    if (args.contains(QStringLiteral("--keep"))) {
        pasta.setAutoRemove(false);
        std::printf("PDFs kept in %s\n", qPrintable(pasta.path()));
    }
    const QString banco = pasta.filePath(QStringLiteral("boletos.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    Povoar(banco, boletos);
    QDir(pasta.path()).mkpath(QStringLiteral("logos"));
    {
        QImage logo(380, 80, QImage::Format_RGB32);
        logo.fill(QColor(250, 220, 0));
        QPainter p(&logo);
        p.setPen(QColor(0, 50, 130));
        p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("BANCO DO BRASIL"));
        p.end();
        logo.save(pasta.filePath(QStringLiteral("logos/001.png")));
    }

    TEstacaoBench estacao(pasta.path(), banco);
    TImpressoraBoletos impressora;
    RegistrarTelasContasReceber();
    auto empresas = std::make_unique<TEmpresas>();
    empresas->FindByKey(QStringLiteral("1"));
    EmpresaAtual = empresas.get();
    const TConfigBench config;
    GetLocalConfig().ImpressoraBloquetos().SetNomeImpPadrao(QStringLiteral("Laser Boletos"));
    GetLocalConfig().ImpressoraBloquetos().SetPreVisualizar(false);
    int resultado = 1;
    {
        TBoletosKit kit;
        kit.PastaLogos = pasta.filePath(QStringLiteral("logos"));
        kit.PastaArquivos = pasta.path();
        QElapsedTimer carga;
        carga.start();
        for (int id = 1; id <= boletos; ++id) kit.AdicionarBoleto(id);
        const double segundosCarga = Comparacao::Segundos(carga);
        TListadeBoletos& lista = kit.KitBoleto().ListadeBoletos();
        for (int i = 0; i < lista.Count(); i += 4) {
            TKitTitulo& t = lista.Items(i);
            const QString txid = QStringLiteral("%1").arg(i + 1, 32, 10, QLatin1Char('0'));
            t.QrCode().GerarQRCodeDinamico(QStringLiteral("pix.bb.com.br/qr/v2/cobv/") + txid, txid, t);
        }
        std::printf("slips: %d, read from the database in %.3f s (%.0f a second)\n\n", lista.Count(), segundosCarga,
                    segundosCarga > 0 ? lista.Count() / segundosCarga : 0.0);
        const QString direto = pasta.filePath(QStringLiteral("direto.pdf"));
        std::vector<double> tempos;
        int paginas = 0;
        const bool ok = Comparacao::Comparar(
            "slips to PDF: the report engine against the same slips drawn straight on the PDF writer",
            {"slips",
             [&] {
                 QElapsedTimer t;
                 t.start();
                 if (!kit.ImprimirBoletos(TBoletosKit::mePDF)) return Comparacao::TRodada{};
                 const double s = Comparacao::Segundos(t);
                 tempos.push_back(s);
                 return Comparacao::TRodada{s, PalavrasPorPagina(kit.ArquivoGerado(), &paginas)};
             }},
            {"direct",
             [&] {
                 QElapsedTimer t;
                 t.start();
                 PdfDireto(dynamic_cast<TKitBoletoFCQR&>(kit.Layout()), lista.Count(), direto);
                 const double s = Comparacao::Segundos(t);
                 int n = 0;
                 return Comparacao::TRodada{s, PalavrasPorPagina(direto, &n)};
             }},
            rodadas, "the engine's cost over drawing the slips by hand");
        const double mediana = Comparacao::Mediana(tempos);
        std::printf("slips to PDF: %d pages, median %.3f s, %.0f pages a second\n", paginas, mediana,
                    mediana > 0 ? paginas / mediana : 0.0);
        resultado = ok && paginas == lista.Count() ? 0 : 1;
    }
    EmpresaAtual = nullptr;
    return resultado;
}
