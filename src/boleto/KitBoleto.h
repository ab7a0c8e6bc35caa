// The boleto component, so far only what titles and bank layouts read of it:
// the titles list, the bank selector, the assignor and the remittance and
// return settings. Remittance, return reading, printing and e-mail come with
// the CNAB records and the layout printer.
#pragma once

#include "KitBanco.h"
#include "KitBoletoTitulo.h"

#include <functional>

class TKitBoleto {
public:
    TKitBoleto();
    ~TKitBoleto();
    TKitBoleto(const TKitBoleto&) = delete;
    TKitBoleto& operator=(const TKitBoleto&) = delete;

    QString NomeArqRemessa;   // inside DirArqRemessa; empty: the layout's default name
    QString DirArqRemessa;
    bool LeCedenteRetorno = false;
    TKitLayoutRemessa LayoutRemessa = c400;
    bool LerNossoNumeroCompleto = false;
    std::function<void(TKitBanco* Sender)> OnQuandoAlterarBanco;

    // The selector is built first and the titles freed first: titles and the
    // assignor read the layout while they live.
    TKitBanco& Banco() { return FBanco; }
    TKitCedente& Cedente() { return FCedente; }
    TListadeBoletos& ListadeBoletos() { return FListadeBoletos; }

    // The title's defaults come from the assignor and the bank selector now.
    TKitTitulo& CriarTituloNaLista();

private:
    TKitBanco FBanco{this};
    TKitCedente FCedente{this};
    TListadeBoletos FListadeBoletos;
};
