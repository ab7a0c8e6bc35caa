// Unit repDemonstrativoDespesasCentroCusto: per cost centre, the expenses of
// a month, a quarter or a year beside the same period of the year before,
// with the variation. Parametros: [year, month or quarter] ([year] for the
// yearly statement).
#pragma once

#include <repGenHeader.h>

#include <uAppCoreValores.h>

class TqrCustomDemonstrativoDespesas : public TqrGenHeader {
public:
    enum TPeriodicidade { pdMes, pdTrimestre, pdAno };
    // Builds the statement of the year and the month or quarter (Parte).
    void Preencher(int Ano, int Parte);

protected:
    explicit TqrCustomDemonstrativoDespesas(TPeriodicidade Periodicidade);
    template <class T>
    static void Rodar(const QVariant& Parametros);
    void qrlPercVariancaoPrint(TQRCustomLabel& Sender, QString& Value);

    TQRLabel* qrlFiltros{};
    TQRLabel* qrlAnterior{};
    TQRLabel* qrlCorrente{};
    TQRDBText* qrdbAnterior{};
    TQRDBText* qrdbCorrente{};
    TQRExpr* qrxTotalAnterior{};
    TQRBand* qrbSummary{};
    TQRExpr* qrxTotalCorrente{};

private:
    void CriarComponentes();
    void Apontar(const QString& Anterior, const QString& Corrente);
    TPeriodicidade FPeriodicidade;
};

class TqrDemonstrativoDespesasCentroCustoPorMes : public TqrCustomDemonstrativoDespesas {
public:
    TqrDemonstrativoDespesasCentroCustoPorMes();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrDemonstrativoDespesasCentroCustoPorTrimestre : public TqrCustomDemonstrativoDespesas {
public:
    TqrDemonstrativoDespesasCentroCustoPorTrimestre();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrDemonstrativoDespesasCentroCustoPorAno : public TqrCustomDemonstrativoDespesas {
public:
    TqrDemonstrativoDespesasCentroCustoPorAno();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};
