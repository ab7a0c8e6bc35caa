// Unit repFichaKardex: "FICHA KARDEX": the entries and exits of one product's
// regular fiscal documents in a period, with the running quantity and value
// balances (from zero: the card has no opening balance).
#pragma once

#include <Currency.h>
#include <repCustomListagemPeriodo.h>
#include <uAppCoreValores.h>

class TqrFichaKardex : public TqrCustomListagemPeriodo {
public:
    TqrFichaKardex();

    // Produto of the current company from the period's start to its end,
    // both taken as they are.
    void Preparar(const IPeriodo& Periodo, const QString& Produto);

    // The caller supplies period and products; the first product is listed.
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Produtos);

    double SaldoQuantidade() const { return FSaldoQtd; }
    Currency SaldoValor() const { return FSaldoValor; }

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

    TQRGroup* qrgProduto{};

private:
    double FSaldoQtd = 0;
    Currency FSaldoValor;
};
