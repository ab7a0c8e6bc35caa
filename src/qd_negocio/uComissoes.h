// Unit uComissoes (what the receivables use of it): a seller's commission
// invoice. Every commission a seller earns is a launch (TBL_COMISSOES_LANC)
// of one invoice (TBL_COMISSOES_FATURA) of that seller and company; the
// launches of a sale wait in the seller's holding invoice ("vvv-000000/A")
// until the title that pays them is settled.
#pragma once

#include <dmConnection.h>

#include <QString>

#include <memory>

class TFaturaComissoes {
public:
    // The invoice numbered Numero ("999-999999/A": seller, year and month or
    // "000000" for the holding invoice, period letter A, B, C, D or I), read
    // in Ctx's transaction. An invalid or unknown number raises
    // Exception("Número da fatura inválido: %s").
    static std::unique_ptr<TFaturaComissoes> CreatePorNumero(TDBContext Ctx, const QString& Numero);

    int GetId() const { return FId; }
    QString GetNumero() const { return FNumero; }
    int GetVendedor() const { return FVendedor; }
    QString GetEmpresa() const { return FEmpresa; }

    // Moves the launches of title ContasReceberId into the seller's current
    // open invoice of the same company, opened first (numbered for this
    // month, open-ended, "I") when the seller has none.
    void MoverLancamentosTitulo(int ContasReceberId);

private:
    TFaturaComissoes(TDBContext Ctx) : FCtx(Ctx) {}
    int FaturaAberta();

    TDBContext FCtx;
    int FId = 0;
    QString FNumero;
    int FVendedor = 0;
    QString FEmpresa;
};

// The number's form and its period (rules of the commission invoices).
bool NumeroFaturaComissoesValido(const QString& Numero);
