// Unit repEtiquetasDePrecoRuvo: the sheet of price labels five across
// (Pimaco A4251 and alike) of the label chooser, one label per position of
// its list, looked up by the code the list holds. TqrEtiquetasDePrecoKTR is
// the same sheet with a smaller description and the barcode lower.
#pragma once

#include <repGenerico.h>

#include <Currency.h>

#include <QHash>
#include <QImage>
#include <QList>

class TqrEtiquetasDePrecoRuvo : public TqrGenerico {
public:
    TqrEtiquetasDePrecoRuvo();

    // Which code the list holds: 0 product code, 1 barcode, 2 reference.
    int TipoCodigo = 0;
    // 0 the company's trade name, 1 its corporate name.
    int TipoNomeEmpresa = 0;
    // What follows the description: 0 observation, 1 shelf location, 2 the supplier's trade name.
    int ComplementoDescricao = 0;
    bool ImprimirPreco = true;
    // Draws the barcodes (the five images follow it).
    void SetImprimirCodBarras(bool Valor);
    bool ImprimirCodBarras() const { return FImprimirCodBarras; }

    // One position of the sheet; a code longer than 13 keeps its first 13,
    // "-" is a blank position.
    void AdicionarEtiqueta(const QString& Codigo, Currency Preco);
    struct TEtiquetaFolha {
        QString Codigo;
        Currency Preco;
    };
    const QList<TEtiquetaFolha>& Etiquetas() const { return FEtiquetas; }

    // One item per sheet row.
    TQRStringsBand* QRStringsBand1{};

    static constexpr int Posicoes = 5;
    TQRLabel* qrlEmpresa[Posicoes]{};
    TQRMemo* qrmDescricao[Posicoes]{};
    TQRImage* imgBarras[Posicoes]{};
    TQRLabel* qrlCodigo[Posicoes]{};
    TQRLabel* qrlPreco[Posicoes]{};

protected:
    // Millimetres from the row's top.
    struct TGeometria {
        qreal DescricaoTop, DescricaoAltura, BarrasTop, BarrasAltura;
    };
    explicit TqrEtiquetasDePrecoRuvo(const TGeometria& Geometria);

private:
    void Criar(const TGeometria& Geometria);
    void LinhaBeforePrint();
    QString Complemento(class TProdutos& Produto);

    // What a code prints, found once per run: a list holds each product as
    // many times as its labels, one after another.
    struct TTextosEtiqueta {
        bool Achou = false;
        QString Empresa, Descricao, Codigo;
        QImage Barras;
    };
    const TTextosEtiqueta& TextosDoCodigo(const QString& Codigo, int Posicao);

    QList<TEtiquetaFolha> FEtiquetas;
    QHash<QString, TTextosEtiqueta> FTextos;
    int FProxima = 0;
    bool FImprimirCodBarras = true;
};

class TqrEtiquetasDePrecoKTR : public TqrEtiquetasDePrecoRuvo {
public:
    TqrEtiquetasDePrecoKTR();
};
