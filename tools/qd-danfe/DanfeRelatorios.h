// The DANFE of an NF-e (A4 portrait, the layout of the NF-e manual's annex),
// the DANFE NFC-e (an 80 mm receipt column with its QR code) and the printed
// correction letter, as reports of the report engine.
#pragma once

#include "DanfeDados.h"

#include <DBClient.h>
#include <QuickRpt.h>

class TqrDANFE : public TQuickRep {
public:
    explicit TqrDANFE(const TDanfeNota& Nota);

private:
    void CriarCabecalho(TQRBand& Banda, bool Canhoto);
    void CriarQuadros(TQRBand& Banda);
    void CriarItens();
    TDanfeNota FNota;
    TClientDataSet FItens;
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
