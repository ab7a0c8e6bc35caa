// Unit repOcorrencias: "RELATÓRIO DE OCORRENCIAS DE ESTOQUE NO PERÍODO": the
// occurrences of a period one per row (with their lines when analytic), or
// their lines grouped by manufacturer.
#pragma once

#include <repGenHeader.h>

#include <IBQuery.h>

// What the report dialog asks; Status -1 is every state, a code 0 every one.
struct TFiltrosOcorrencias {
    TDateTime DataIni = 0, DataFin = 0;
    int Status = -1;
    int Codigo = 0;
    int Ordem = 0;  // NUMERO, DATA, CLIENTE
    bool Analitico = false;
};

class TqrOcorrencias : public TqrGenHeader {
public:
    TqrOcorrencias();
    ~TqrOcorrencias() override;
    void Preparar(const TFiltrosOcorrencias& Filtros);

    TIBQuery qryItens;

protected:
    TQRBand* qrbCabecalho{};
    TQRBand* qrbDetalhe{};
    TQRSubDetail* qrsItens{};

private:
    bool FAnalitico = false;
};

class TqrOcorrenciasFabr : public TqrGenHeader {
public:
    TqrOcorrenciasFabr();
    void Preparar(const TFiltrosOcorrencias& Filtros);

protected:
    TQRBand* qrbCabecalho{};
    TQRGroup* qrgFabricante{};
    TQRBand* qrbDetalhe{};
};
