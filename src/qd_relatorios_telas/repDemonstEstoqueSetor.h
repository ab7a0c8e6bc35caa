// Unit repDemonstEstoqueSetor: the stock reports by sector of the current
// company over the statements of uDemonstrativosSetor: "DEMONSTRATIVO DO
// ESTOQUE POR SETOR" (optionally by product group within the sector), "GIRO
// E COBERTURA DO ESTOQUE", "LISTAGEM DAS DIFERENÇAS DE ESTOQUE", the
// adjustments of a period and the stock the period's orders keep reserved. Each
// Executar is the executor the hub gives the sector dialog (or the plain
// period dialog, for the turnover).
#pragma once

#include "repComprasVendas.h"

#include <uAppCoreValores.h>
#include <uDemonstrativosSetor.h>

class TqrDemonstEstoquePorSetor : public TqrListagemContinuada {
public:
    explicit TqrDemonstEstoquePorSetor(bool AgruparPorClasse);
    uDemonstrativosSetor::TFiltrosSetor Setor;
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

class TqrGiroECoberturaEstoque : public TqrListagemVendas {
public:
    TqrGiroECoberturaEstoque();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

class TqrListagemDiferencasEstoque : public TqrListagemVendas {
public:
    TqrListagemDiferencasEstoque();
    uDemonstrativosSetor::TFiltrosSetor Setor;
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

// A product's code, reference, description and unit print once over its run
// of adjustments.
class TqrListagemAjustesEstoque : public TqrListagemVendas {
public:
    TqrListagemAjustesEstoque();
    uDemonstrativosSetor::TFiltrosSetor Setor;
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    QString FUltimoProduto;
    bool FRepetido = false;
};

class TqrEstoqueParadoReservas : public TqrListagemVendas {
public:
    TqrEstoqueParadoReservas();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};
