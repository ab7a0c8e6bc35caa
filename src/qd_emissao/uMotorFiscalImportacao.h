// Unit uMotorFiscalImportacao: the tax engine of the import note. The
// customs taxes go into the item's ICMS base by gross-up (the ICMS is inside
// its own base), an item's expenses follow its II, and the note's accounting
// total carries the import taxes.
#pragma once

#include "uMotorFiscalNota.h"

// V cut to cents as the import note does: trunc(V × 100 + 0,05) ÷ 100.
Currency CortarCentavosImportacao(double Valor);

class TMotorFiscalImportacao : public TMotorFiscalNota {
public:
    TMotorFiscalImportacao(TDataSet& Dados, TDataSet& Itens, const TParametrosFiscais& Parametros);
    // (VrLiquido + II + IOF + customs expenses + IPI + PIS- and
    // COFINS-importação) ÷ ((100 − ICMS rate) ÷ 100): LC 87/1996 art. 13, V
    // puts every tax and contribution of the clearance in the base. A rate of
    // 100 % or more is refused: the base would have no bound.
    Currency CalcularBaseICMS() override;
    // The customs value (goods, freight, insurance) plus the import tax, once
    // (RIPI art. 190, I, "b"): the line's expenses hold the II again.
    Currency CalcularBaseIPI() override;

protected:
    bool BaseICMSComContribuicoes() const override { return true; }

public:
    Currency CalcularBaseICMSST() override;
    // The base's total plus the header's II, ICMS, PIS and COFINS.
    Currency CalcularValorContabil() override;
    // An item's expenses after its II changed: customs expenses + II + IOF.
    void AtualizarDespesasImportacao();
};
