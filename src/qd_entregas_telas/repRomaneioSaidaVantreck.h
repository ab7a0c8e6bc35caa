// Unit repRomaneioSaidaVantreck: "ROMANEIO DE SAÍDA DE MERCADORIAS", the slip
// of the delivery-note set: the note with its customer, address, route and
// seller, its lines with supplier, the totals, the customer's debt and
// credit, and the receiver's declaration above a cut line.
#pragma once

#include <Currency.h>
#include <repGenHeader.h>

class TqrRomaneioSaidaVantreck : public TqrGenHeader {
public:
    TqrRomaneioSaidaVantreck();

    // The note the slip prints; both queries take it.
    void SetNotaID(int Valor);
    int NotaID() const { return FNotaID; }
    // The customer's account as the set found it.
    void SetSaldoLimite(Currency Saldo, Currency Limite);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    void CriarNota();
    void CriarItens();
    void CriarResumo();

    TztIBQuery qryItens;
    int FNotaID = 0;
    Currency FSaldo, FLimite;
    int FItens = 0;
    double FQtde = 0;
};

// The customer's document as the slip shows it: the CPF when there is one,
// else the CNPJ, each with its mask; neither, empty.
QString CpfOuCnpjRomaneio(const QString& Cpf, const QString& Cnpj);
