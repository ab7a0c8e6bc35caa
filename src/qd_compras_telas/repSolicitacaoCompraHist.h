// Unit repSolicitacaoCompraHist: the printed history of one purchase request,
// its notes oldest first, landscape.
#pragma once

#include <repGenHeader.h>

class TqrSolicitacaoCompraHist : public TqrGenHeader {
public:
    TqrSolicitacaoCompraHist();

    // Opens the request's notes (the title set) for Prepare or a preview.
    void Abrir(int SolicitacaoId);
    // Previews the request's history modally; the report is freed afterwards.
    static void Visualizar(int SolicitacaoId);

protected:
    TQRBand* qrbSolicitacao{};
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRDBText* qrdbObservacoes{};
};
