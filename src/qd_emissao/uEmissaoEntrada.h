// Unit uEmissaoEntrada: the rules of the inbound emission screens that do not
// need a screen: where the goods of an inbound note enter (available or
// blocked stock, and which sector), the commission a returned quantity takes
// back, the CFOP lists of sales returns and inbound transfers, the CFOP of a
// return derived from the sold document's, and the quantity a returned line
// may still take.
#pragma once

#include <Dinheiro.h>

#include <QString>

namespace EmissaoEntrada {

// Where one item of an inbound note enters stock.
struct TEntradaItem {
    bool Bloqueada = false;  // blocked until the prices are marked
    int Setor = 0;
};

// Bloqueio is the company setting bloq_estoq_marc_prc; ATipo the note type's
// code; SetorNota the header's sector. Purchases ("02") and inbound
// transfers ("06") enter blocked under the setting; use-and-consumption
// goods go to sector 4 and fixed assets to sector 5, never blocked.
TEntradaItem DecidirEntrada(bool Bloqueio, const QString& ATipo, const QString& CFOP, int SetorNota);

// Whether a note of this type waits for its prices to be marked.
bool AguardaMarcacaoPrecos(bool Bloqueio, const QString& ATipo);

// The commission of Qtde units of a line that sold QtdeVendida units and
// paid ComissaoLinha for all of them; 0 when nothing was sold or returned.
Currency ComissaoDevolvida(double Qtde, double QtdeVendida, Currency ComissaoLinha);

bool EhCFOPDevolucaoVenda(const QString& CFOP);
bool EhCFOPTransferenciaEntrada(const QString& CFOP);

// The return CFOP of a sale CFOP: the first digit lowered by 4 and "202"
// (5102 gives 1202, 6102 gives 2202, 7102 gives 3202). A blank CFOP or one
// that is not outbound cannot be returned: EValidationError.
QString CFOPDevolucaoVenda(const QString& CFOPDocumento);

// Whether Qtde may be returned of a line sold Vendida of which Devolvida came
// back already (a tolerance of 0,001 over the rest).
bool QuantidadeDevolvivel(double Qtde, double Vendida, double Devolvida);
// The refusal of QuantidadeDevolvivel, naming the quantity available.
QString MensagemQuantidadeInvalida(double Vendida, double Devolvida);

}  // namespace EmissaoEntrada
