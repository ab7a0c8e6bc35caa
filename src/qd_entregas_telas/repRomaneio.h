// Unit repRomaneio: "ROMANEIO DE ENTRADA DE MERCADORIAS", the inbound slip of
// a note: its lines received (status "E") with stock, location and class,
// rows in alternate shades, and the totals; shown in a preview.
#pragma once

#include <repGenHeader.h>

#include <Currency.h>

#include <functional>
#include <vector>

class TqrRomaneio : public TqrGenHeader {
public:
    TqrRomaneio();
    void SetNotaID(int Valor);
    // The report of note NotaID in a modal preview.
    static void Visualizar(int NotaID);

    // Field readers of the current line, for the columns.
    double Numero(const char* Campo);
    Currency Dinheiro(const char* Campo);
    QString Texto(const char* Campo);
    std::function<QString()> Num(const char* Campo, const char* Mascara);
    std::function<QString()> Txt(const char* Campo);

protected:
    struct TColuna {
        QString Titulo;
        qreal Left, Width;
        std::function<QString()> Valor;
        bool Direita;
    };
    // The layouts some shops asked for keep this page, heading and totals
    // and bring their own lines: the query (parameter :id, the note) and the
    // columns drawn from qryItens, in a smaller type when they are many.
    using TColunas = std::function<std::vector<TColuna>(TqrRomaneio&)>;
    TqrRomaneio(const QString& SqlItens, const TColunas& Colunas, int TamanhoLinhas = 10);

    void qrGenericoBeforePrint(bool& PrintReport) override;
    // Once per line printed, after the base's own sums.
    virtual void SomarLinha() {}
    // One more "label: value" under the totals, in the column at Left.
    void AdicionarTotal(const QString& Rotulo, qreal Left, qreal Top, std::function<QString()> Valor);

    TztIBQuery qryItens;
    TQRBand* FResumo{};

private:
    static std::vector<TColuna> ColunasPadrao(TqrRomaneio& R);

    int FLinhas = 0;
    double FVolumes = 0;
    Currency FTotal;
};

// The slip of customer personalisation 33: quantities and prices in the
// stock unit, brand and weights, lines in the order of their shelves, and the
// total weights for the carrier.
class TqrRomaneioEntPelmadra : public TqrRomaneio {
public:
    TqrRomaneioEntPelmadra();
    static void Visualizar(int NotaID);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void SomarLinha() override;

private:
    double FPesoBruto = 0, FPesoLiquido = 0;
};

// The slip of customer personalisation 6: barcode, conversion and the
// margin the purchase leaves against the sale price.
class TqrRomaneioPimbra : public TqrRomaneio {
public:
    TqrRomaneioPimbra();
    static void Visualizar(int NotaID);
    // "##0.00%" of the sale over the cost, "-----" without a cost.
    static QString Margem(double PrecoVenda, double PrecoCusto);
};
