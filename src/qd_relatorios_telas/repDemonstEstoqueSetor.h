// Unit repDemonstEstoqueSetor: the stock reports by sector of the current
// company over the statements of uDemonstrativosSetor: "DEMONSTRATIVO DO
// ESTOQUE POR SETOR" (optionally by product group within the sector), "GIRO
// E COBERTURA DO ESTOQUE" and "LISTAGEM DAS DIFERENÇAS DE ESTOQUE". Each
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
