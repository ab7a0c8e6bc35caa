// Unit KitBoletoFCQR: the boleto component's layout drawn through the report
// engine: the FEBRABAN slip, one page per title, with the payer's receipt
// (and the PIX QR code when the title carries one) above the cut line, and
// the compensation form below it: the bank's logo and number, the typed
// line, the fields, the instructions and the interleaved 2 of 5 barcode of
// the 44 digits. It prints, previews, or writes PDF, HTML or JPG through the
// base's operations; the slip is drawn by the program, no template file.
#pragma once

#include <KitBoletoFCClass.h>

#include <QRectF>
#include <QString>
#include <QStringList>
#include <Qt>

#include <memory>

class QImage;
class TQuickRep;

// Where a slip is drawn: millimetres from the top left of the page's margins,
// except the filled squares of the barcode and the QR code, in the report's
// 1/96 inch as their generators give them.
class TDesenhoBoleto {
public:
    enum TTraco { tcCaixa, tcHorizontal, tcVertical };
    virtual ~TDesenhoBoleto() = default;
    // One line of Arial, cut at W when longer.
    virtual void Texto(const QString& Texto, qreal X, qreal Y, qreal W, qreal Pontos, bool Negrito,
                       Qt::Alignment Alinhamento) = 0;
    // Lines of Arial broken at W, what falls below H cut.
    virtual void Paragrafos(const QStringList& Linhas, qreal X, qreal Y, qreal W, qreal H, qreal Pontos) = 0;
    // A box, or a line through the middle of the box.
    virtual void Traco(TTraco Tipo, qreal X, qreal Y, qreal W, qreal H, qreal Espessura, Qt::PenStyle Estilo) = 0;
    virtual void Imagem(const QImage& Imagem, qreal X, qreal Y, qreal W, qreal H) = 0;
    virtual void Preenchido(const QRectF& Quadrado) = 0;
};

class TKitBoletoFCQR : public TKitBoletoFCClass {
public:
    TKitBoletoFCQR();
    ~TKitBoletoFCQR() override;

    // The printer Imprimir prints on (the base's PrinterName when empty).
    QString Impressora;

    void Imprimir() override;
    void ImprimirStream(TStream* Stream) override;

    // The report of the titles to print (every one, or the one of
    // IndiceImprimirIndividual), laid out by the caller.
    std::unique_ptr<TQuickRep> CriarRelatorio();

    // Title Indice of the component's list as one slip on Desenho (a band
    // of the report, or a page drawn straight).
    void DesenharBoleto(TDesenhoBoleto& Desenho, int Indice);
};
