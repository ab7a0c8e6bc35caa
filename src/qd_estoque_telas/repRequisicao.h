// Unit repRequisicao: the printouts of one stock requisition: the printed
// requisition with its lines and signature lines ("REQUISIÇÃO DE ESTOQUE PARA
// USO/CONSUMO") and its history ("HISTÓRICO DA REQUISIÇÃO").
#pragma once

#include <repGenHeader.h>

#include <QVariant>

class TqrRequisicao : public TqrGenHeader {
public:
    TqrRequisicao();
    // Builds the report of requisition Id and previews it.
    static void Imprimir(int RequisicaoId);
    // The query of requisition Id: its header columns on each of its lines.
    void Preparar(int RequisicaoId);

protected:
    TQRBand* qrbRequisicao{};
    TQRBand* qrbCabecalho{};
    TQRBand* qrbDetalhe{};
    TQRBand* qrbResumo{};
};

class TqrRequisicoesHist : public TqrGenHeader {
public:
    TqrRequisicoesHist();
    static void Visualizar(int RequisicaoId);
    // What the hub hands the report: [Numero].
    static void Executar(const QVariant& Parametros);
    void Preparar(int RequisicaoId);

protected:
    TQRBand* qrbRequisicao{};
    TQRBand* qrbCabecalho{};
    TQRBand* qrbDetalhe{};
};
