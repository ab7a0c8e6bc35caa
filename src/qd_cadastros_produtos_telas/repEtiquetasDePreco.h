// Unit repEtiquetasDePreco: the price labels of the price-label dialog on an
// ordinary printer, one product per sheet row printed across the row: the
// models "Normal", "Tag (Confecção)", "Simples" and "Pequena". Each item of
// the strings band is the barcode typed for its row; an empty item or an
// unknown barcode leaves the row empty.
#pragma once

#include <repGenerico.h>

#include <QList>

class TProdutos;

class TqrEtiquetasDePrecoLinha : public TqrGenerico {
public:
    // The barcodes, one per sheet row.
    TQRStringsBand* QRStringsBand1{};
    // Prices not printed: the price labels off, the "Preço:" captions emptied.
    void OcultarPrecos();

    QList<TQRCustomLabel*> qrlDescricao, qrlNumero, qrlPreco, qrlEntrada, qrlEmpresa, qrlTroca;
    QList<TQRLabel*> qrlCaptionPreco;
    QList<TQRImage*> imgBarras;

protected:
    enum TModelo { Normal, Tag, Simples, Pequena };
    explicit TqrEtiquetasDePrecoLinha(TModelo Modelo);

private:
    void Criar();
    void LinhaBeforePrint();
    void Limpar();
    // Entry "@...;barcode" of the normal model is looked up by the barcode after the ";".
    QString ChaveDaEntrada(const QString& Entrada) const;

    TModelo FModelo;
};

// "Normal": three across, description, barcode, its number and the price.
class TqrEtiquetasDePreco1 : public TqrEtiquetasDePrecoLinha {
public:
    TqrEtiquetasDePreco1() : TqrEtiquetasDePrecoLinha(Normal) {}
};

// "Tag (Confecção)": four tags across, each an upper half kept by the shop
// (exchange note) and a lower half with the price.
class TqrEtiquetasDePreco2 : public TqrEtiquetasDePrecoLinha {
public:
    TqrEtiquetasDePreco2() : TqrEtiquetasDePrecoLinha(Tag) {}
};

// "Simples": three across, the description and the price in large type, no barcode.
class TqrEtiquetasDePreco3 : public TqrEtiquetasDePrecoLinha {
public:
    TqrEtiquetasDePreco3() : TqrEtiquetasDePrecoLinha(Simples) {}
};

// "Pequena": five small labels across.
class TqrEtiquetasDePrecoPeq : public TqrEtiquetasDePrecoLinha {
public:
    TqrEtiquetasDePrecoPeq() : TqrEtiquetasDePrecoLinha(Pequena) {}
};
