// Unit repAcompProdutoEmRMA: "ACOMPANHAMENTO DO ANDAMENTO DOS PRODUTOS EM
// RMA": the current company's RMAs of the period grouped by purpose, status
// and customer, each once, with the days it has been open.
#pragma once

#include <repGenHeader.h>
#include <uRelatoriosDevolucoes.h>

class TqrAcompProdutoEmRMA : public TqrGenHeader {
public:
    TqrAcompProdutoEmRMA();

    // StatusTexto: the statuses' names for the heading ("Todos" for all).
    void Definir(const uRelatoriosDevolucoes::TFiltrosAcompanhamento& Filtros, const QString& StatusTexto,
                 bool ExibirDetalhes);
    static void Imprimir(const uRelatoriosDevolucoes::TFiltrosAcompanhamento& Filtros, const QString& StatusTexto,
                         bool ExibirDetalhes);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    uRelatoriosDevolucoes::TFiltrosAcompanhamento FFiltros;
    QString FStatusTexto;
    TQRLabel* qrlFiltros{};
    TQRLabel* qrlPeriodo{};
    TQRBand* qrbDetalhes{};
    int FTotal = 0, FFinalidade = 0, FStatus = 0, FCliente = 0;
};
