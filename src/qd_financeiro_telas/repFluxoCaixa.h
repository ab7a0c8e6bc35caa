// Unit repFluxoCaixa: the cash-flow reports. From an initial balance the
// user types, every open title due in the period (analytic, grouped by day)
// or each day's totals (synthetic) carries a running balance; printing
// again from the preview starts it over from the initial balance.
#pragma once

#include <repGenHeader.h>
#include <uFluxoCaixa.h>

class TQRBand;
class TQRLabel;

class TqrFluxoCaixa : public TqrGenHeader {
public:
    TqrFluxoCaixa(TTipoFluxoCaixa Tipo, Currency SaldoInicial, TDateTime DataIni, TDateTime DataFin);

    // The preview, or the PDF file Pdf when given.
    void Mostrar(const QString& Pdf = {});
    Currency Saldo() const { return FSaldo; }

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    void MontarAnalitico();
    void MontarSintetico();
    // The initial balance on the first page only, the period on every one.
    void LigarCabecalho(TQRBand* Cabecalho);
    Currency Valor(const char* Campo);
    // Blank when not above zero.
    static QString Dinheiro(Currency Valor);
    static QColor Cor(Currency Valor) { return Valor.ToDouble() < 0 ? QColor(Qt::red) : QColor(Qt::black); }

    TTipoFluxoCaixa FTipo;
    Currency FSaldo, FSaldoInicial, FEntDia, FSaiDia, FEntTotal, FSaiTotal;
    TDateTime FDataIni, FDataFin;
    TQRLabel* qrlSaldoInicial{};
    TQRLabel* qrlPeriodo{};
};

class TqrFluxoCxAnalitico : public TqrFluxoCaixa {
public:
    TqrFluxoCxAnalitico(Currency SaldoInicial, TDateTime DataIni, TDateTime DataFin)
        : TqrFluxoCaixa(TTipoFluxoCaixa::Analitico, SaldoInicial, DataIni, DataFin) {}
    static void Executar(Currency SaldoInicial, TDateTime DataFin, TDateTime DataIni);
};

class TqrFluxoCxSintetico : public TqrFluxoCaixa {
public:
    TqrFluxoCxSintetico(Currency SaldoInicial, TDateTime DataIni, TDateTime DataFin)
        : TqrFluxoCaixa(TTipoFluxoCaixa::Sintetico, SaldoInicial, DataIni, DataFin) {}
    static void Executar(Currency SaldoInicial, TDateTime DataFin, TDateTime DataIni);
};
