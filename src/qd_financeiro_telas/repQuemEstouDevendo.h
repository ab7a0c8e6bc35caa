// Unit repQuemEstouDevendo: "CONTAS A PAGAR NO PERÍODO": the open payables of
// the current company due from a date on (up to another when given),
// optionally of one supplier, grouped by supplier, each with the days it is
// late (negative while not yet due). The period line is the one of the
// settled-payables report.
#pragma once

#include <repOndeIndoDinheiro.h>

class TqrQuemEstouDevendo : public TqrOndeIndoDinheiro {
public:
    TqrQuemEstouDevendo();

    // Fornecedor and DataFin may be Null (every supplier; no end).
    static void Executar(const QVariant& Fornecedor, const QVariant& DataFin, TDateTime DataIni);

    // Today less the due date in whole days.
    static int DiasAtraso(TDateTime Vencimento, TDateTime Hoje);

protected:
    void MontarConsulta() override;

private:
    void CriarComponentes();
};
