// A 300-item receipt's ESC/POS bytes to PDF (--items, default 300; --rounds,
// default 9; --receipts, the PDFs each side writes in a round, default 10,
// since one takes a few milliseconds): the parser driving the PDF device (parse and draw) against the
// same device calls replayed from a list recorded beforehand (draw only), so
// the ratio is what reading the bytes adds to drawing them. The stream is
// what the ELGIN driver writes for a receipt: centred bold header, one line
// per item, the total right-aligned, a Code 128 and the QR code's functions,
// the cut. Both files go through pdftotext and must give the same text.
// Target: parsing adds at most 5 % to the drawing (ratio at least 0.95).
#include <Classes.h>
#include <uEscPosPdfDevice.h>

#include "Comparacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace bench_recibo_pdf_impl {

QByteArray Recibo(int Itens) {
    QByteArray b = "\x1B\x40\x1B\x61\x31\x1B\x45\x31QUINDORA MERCADO\x1B\x45\x30\r\n";
    b += "\x1B\x4D\x31"
         "CNPJ 11.222.333/0001-81\r\n\x1B\x4D\x30\x1B\x61\x30";
    qint64 total = 0;
    for (int i = 1; i <= Itens; ++i) {
        const int centavos = 99 + 37 * i;
        total += 2 * centavos;
        b += QStringLiteral("%1 PRODUTO DE TESTE %2  2 x %3,%4\r\n")
                 .arg(i, 3, 10, QLatin1Char('0'))
                 .arg(i, -6)
                 .arg(centavos / 100)
                 .arg(centavos % 100, 2, 10, QLatin1Char('0'))
                 .toLatin1();
    }
    b += QStringLiteral("\x1B\x61\x32\x1B\x45\x31TOTAL R$ %1,%2\x1B\x45\x30\r\n\x1B\x61\x31")
             .arg(total / 100)
             .arg(total % 100, 2, 10, QLatin1Char('0'))
             .toLatin1();
    b += QByteArrayLiteral("\x1D\x68\x32\x1D\x6B\x49\x08{C\x0C\x22\x38\x4E\x05\x63\r\n");
    const QByteArray qr =
        "1P0https://www.fazenda.sp.gov.br/sat/consulta?chave=35261211222333000181590000000010000012345678";
    b += QByteArrayLiteral("\x1D\x28\x6B\x03\x00\x31\x43\x04\x1D\x28\x6B") + char(qr.size()) + '\0' + qr;
    b += QByteArrayLiteral("\x1D\x28\x6B\x03\x00\x31\x51\x30\r\nVOLTE SEMPRE\r\n\x1D\x56\x31");
    return b;
}

using TChamada = std::function<void(TCustomEscPosVirtualDevice&)>;

// Keeps every call the parser makes, to be made again on another device.
class TGravador : public TCustomEscPosVirtualDevice {
public:
    void BeginDocument() override {
        Add([](auto& d) { d.BeginDocument(); });
    }
    void EndDocument() override {
        Add([](auto& d) { d.EndDocument(); });
    }
    void ResetPrinter() override {
        Add([](auto& d) { d.ResetPrinter(); });
    }
    void PrintText(const QString& T) override {
        Add([T](auto& d) { d.PrintText(T); });
    }
    void SetCondensed(bool On) override {
        Add([On](auto& d) { d.SetCondensed(On); });
    }
    void SetBold(bool On) override {
        Add([On](auto& d) { d.SetBold(On); });
    }
    void SelectFont(quint8 F) override {
        Add([F](auto& d) { d.SelectFont(F); });
    }
    void SelectAlignment(quint8 A) override {
        Add([A](auto& d) { d.SelectAlignment(A); });
    }
    void LineFeed() override {
        Add([](auto& d) { d.LineFeed(); });
    }
    void CarriageReturn() override {
        Add([](auto& d) { d.CarriageReturn(); });
    }
    void DrawQRCode(const QByteArray& D, quint8 S, int P1, int P2) override {
        Add([=](auto& d) { d.DrawQRCode(D, S, P1, P2); });
    }
    void DrawBarcode(quint8 T, const QString& D) override {
        Add([=](auto& d) { d.DrawBarcode(T, D); });
    }
    void SetBarcodeHeight(quint8 H) override {
        Add([H](auto& d) { d.SetBarcodeHeight(H); });
    }

    std::vector<TChamada> Chamadas;

private:
    void Add(TChamada C) { Chamadas.push_back(std::move(C)); }
};

QByteArray TextoDoPdf(const QString& Arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Arquivo, QStringLiteral("-")});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return {};
    return Comparacao::Resumo(p.readAllStandardOutput());
}

Comparacao::TRodada Medir(const QString& Arquivo, int Recibos, const std::function<void(TEscPosPdfDevice&)>& Desenhar) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < Recibos; ++i) {
        TEscPosPdfDevice d(Arquivo, 226, 842, 9);
        Desenhar(d);
    }
    return {t.nsecsElapsed() / 1e9, TextoDoPdf(Arquivo)};
}

}  // namespace bench_recibo_pdf_impl

using namespace bench_recibo_pdf_impl;

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int itens = int(Comparacao::Argumento(args, "--items", 300));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 9));
    const int recibos = int(Comparacao::Argumento(args, "--receipts", 10));
    QTemporaryDir pasta;
    const QByteArray bytes = Recibo(itens);
    TGravador gravador;
    {
        TMemoryStream s(bytes);
        TEscPosParser(s, gravador).Execute();
    }
    QElapsedTimer soParse;
    soParse.start();
    for (int i = 0; i < 100; ++i) {
        TGravador g;
        TMemoryStream s(bytes);
        TEscPosParser(s, g).Execute();
    }
    std::printf("receipt of %d items: %lld bytes, %zu device calls; the parse alone (calls recorded): %.3f ms\n", itens,
                qint64(bytes.size()), gravador.Chamadas.size(), soParse.nsecsElapsed() / 1e6 / 100);
    const Comparacao::TLado analisar{"parse+draw", [&] {
                                         return Medir(pasta.filePath(QStringLiteral("a.pdf")), recibos,
                                                      [&](TEscPosPdfDevice& d) {
                                                          TMemoryStream s(bytes);
                                                          TEscPosParser(s, d).Execute();
                                                      });
                                     }};
    const Comparacao::TLado repetir{"draw only", [&] {
                                        return Medir(pasta.filePath(QStringLiteral("b.pdf")), recibos,
                                                     [&](TEscPosPdfDevice& d) {
                                                         for (const TChamada& c : gravador.Chamadas) c(d);
                                                     });
                                    }};
    const bool ok = Comparacao::Comparar("ESC/POS receipt to PDF", analisar, repetir, rodadas,
                                         "target: at least 0.95, parsing adds at most 5 % to the drawing");
    return ok ? 0 : 1;
}
