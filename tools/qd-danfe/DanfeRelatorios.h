// The DANFE of an NF-e (A4 portrait or landscape, the layouts of the NF-e
// manual's annex), the DANFE NFC-e (an 80 mm receipt column with its QR code)
// and the printed correction letter, as reports of the report engine.
#pragma once

#include "DanfeDados.h"

#include <DBClient.h>
#include <QuickRpt.h>

#include <memory>

class TqrDANFE : public TQuickRep {
public:
    // Landscape when the note asks for it (tpImp 2): the receipt stub runs up
    // the first page's left edge and the portrait's blocks, in their order,
    // stretch over the width beside it on every page.
    explicit TqrDANFE(const TDanfeNota& Nota);

private:
    void CriarCanhoto(TQRBand& Banda);
    // Each returns the bottom of what it drew, in millimetres.
    qreal CriarCabecalho(TQRBand& Banda, qreal Y);
    qreal CriarQuadros(TQRBand& Banda, qreal Y);
    void CriarItens();
    TDanfeNota FNota;
    TClientDataSet FItens;
    // The blocks are laid out in the portrait's millimetres; across the sheet
    // they start FEsquerda from the margin and stretch by FEscala.
    qreal FEsquerda = 0, FEscala = 1;
    // Landscape: the stub as the portrait draws it, printed turned by the
    // title band (never by the report itself).
    std::unique_ptr<TQRBand> FCanhoto;
};

class TqrDANFCe : public TQuickRep {
public:
    explicit TqrDANFCe(const TDanfeNota& Nota);

private:
    TDanfeNota FNota;
    TClientDataSet FItens;
};

class TqrCartaCorrecao : public TQuickRep {
public:
    TqrCartaCorrecao(const TDanfeCartaCorrecao& Carta, const TDanfeNota& Nota);
};

// The note's access key as the DANFE's Code 128 (set C throughout for a
// key of digits), each bar a filled rectangle of the band, Largura wide at most.
void AdicionarCodigoBarrasChave(TQRBand& Banda, const QString& Chave, qreal Left, qreal Top, qreal Largura,
                                qreal Altura);
// The QR code of Texto as a picture of the band, Lado × Lado.
void AdicionarQRCode(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Lado);
