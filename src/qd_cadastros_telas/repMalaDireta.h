// Unit repMalaDireta: the collection letter, one per customer with overdue
// open receivables: each overdue title with its days late, interest, fine
// and total, the totals and the paragraph of the chosen collection level.
// Reads only.
#pragma once

#include <repGenHeader.h>

#include <Currency.h>

class TqrMalaDireta : public TqrGenHeader {
public:
    TqrMalaDireta();
    ~TqrMalaDireta() override;

    // One item per letter: the customer's code, in the order printed.
    TQRStringsBand* QRStringsBand1{};
    // The paragraph of the letter; the caller puts the collection text of
    // the chosen level in its place.
    TQRMemo* qrmObservacao{};
    // 1 prints the customer's main address, anything else the second one.
    int TipoEndereco = 1;

    // Previews the letters on the station's report printer.
    void Visualizar();

protected:
    void QRStringsBand1BeforePrint();

    // The customer's overdue open titles; rebuilt for each letter.
    TztIBQuery qryTitulos;

private:
    void CriarComponentes();
    void CriarCarta();
    void CriarTotais();
    void LimparCarta();
    void PreencherEndereco();
    void AcrescentarTitulo(int Ordem);

    TQRLabel* qrlData{};
    TQRLabel* qrlNomeSaudacao{};
    TQRLabel* qrlNome{};
    TQRLabel* qrlEndereco{};
    TQRLabel* qrlBairro{};
    TQRLabel* qrlCidade{};
    TQRLabel* qrlCEP{};
    TQRLabel* qrlUF{};
    TQRLabel* qrlFone{};
    // The title columns, one line per title.
    TQRMemo* qrmOrdem{};
    TQRMemo* qrmDocumento{};
    TQRMemo* qrmEmissao{};
    TQRMemo* qrmVencimento{};
    TQRMemo* qrmDiasAtraso{};
    TQRMemo* qrmValorNominal{};
    TQRMemo* qrmJuros{};
    TQRMemo* qrmMulta{};
    TQRMemo* qrmTotal{};
    TQRLabel* qrlTotalNominal{};
    TQRLabel* qrlTotalJuros{};
    TQRLabel* qrlTotalMulta{};
    TQRLabel* qrlTotalGeral{};
    TQRLabel* qrlNomeEmpresa{};  // the legal name, above "Departamento de cobrança"

    Currency FTotalNominal, FTotalJuros, FTotalMulta, FTotalGeral;
};
