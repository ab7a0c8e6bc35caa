// Unit repHistoricoTitulo: the printed history of a receivable title: the
// root title of a customer's document and instalment, then every title of the
// chain that continued it after partial payments, each with its interest,
// fine, amount to receive, received and still open (an open title's as of
// today, in red once its effective due date has passed).
#pragma once

#include <repCustomListagem.h>

#include <IBQuery.h>

#include <QString>

class TqrHistoricoTitulo : public TqrCustomListagem {
public:
    TqrHistoricoTitulo();
    ~TqrHistoricoTitulo() override;

    // The root title of the customer's document and instalment.
    void DefinirTitulo(int ClienteId, const QString& Documento, const QString& Desdobramento);

    // Previews the history on the station's report printer and frees the report.
    static void Imprimir(int ClienteId, const QString& Documento, const QString& Desdobramento);

    TIBQuery qryDetalhes;

protected:
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    void CriarComponentes();
    void qrsdDetalhesBeforePrint();

    TQRBand* qrbCabecalhoDetalhes{};
    TQRSubDetail* qrsdDetalhes{};
    // The computed columns of the chain's line, in print order.
    TQRLabel* qrlStatus{};
    TQRLabel* qrlJuros{};
    TQRLabel* qrlMulta{};
    TQRLabel* qrlReceber{};
    TQRLabel* qrlAberto{};
    std::vector<TQRCustomLabel*> FLinha;  // every control of the line, coloured together
};
