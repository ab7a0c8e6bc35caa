// Unit repListagemFaturas: the invoices of a period, opened or closed in it,
// one block per invoice with the notes it groups, the invoice's total and the
// running total of the listing. Every filter reaches the query bound.
#pragma once

#include <repCustomListagem.h>

#include <IBQuery.h>

#include <Currency.h>
#include <System.h>

class TqrListagemFaturas : public TqrCustomListagem {
public:
    TqrListagemFaturas();
    ~TqrListagemFaturas() override;

    enum TStatusListagem { stAbertas = 0, stFinalizadas = 1, stAmbas = 2 };
    enum TDataListagem { dtAbertura = 0, dtFinalizacao = 1 };

    // Set by the dialog before printing.
    TStatusListagem Status = stAbertas;
    TDataListagem FiltrarPor = dtAbertura;
    int ClienteId = 0;   // 0: every customer
    int VendedorId = 0;  // 0: every seller
    bool OrdenarPorVendedor = false;
    TDateTime DataIni;
    TDateTime DataFin;

    // The listing query from the properties above.
    void MontarConsulta();

    TIBQuery qryNotas;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    void CriarComponentes();

    TQRSubDetail* qrsdNotas{};
    TQRLabel* qrlStatusListagem{};
    TQRLabel* qrlPeriodo{};
    TQRLabel* qrlStatusFatura{};
    TQRLabel* qrlTotal{};
    TQRLabel* qrlAcumulado{};
    Currency FTotalFatura;
    Currency FAcumulado;
};
