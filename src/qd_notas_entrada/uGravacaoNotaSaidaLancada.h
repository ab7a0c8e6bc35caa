// Unit uGravacaoNotaSaidaLancada: the save of an outbound note issued outside
// the system (a sale note typed afterwards, a return to a supplier): the
// customer as participant, the outbound header insert, the receivables of
// the titles grid with the customer's account credited, and the items out of
// stock. The steps and their order are TGravacaoNotaLancada's.
#pragma once

#include "uGravacaoNotaEntrada.h"

class TGravacaoNotaSaidaLancada : public TGravacaoNotaLancada {
public:
    // Direito is the sale note's launch (NOTASSAIDA) unless the screen names
    // its own.
    TGravacaoNotaSaidaLancada(IConnectionSession& Sessao, TClientDataSet& Dados, TClientDataSet& Itens,
                              TClientDataSet& Pgtos, TClientDataSet& Titulos, TClientDataSet& GerarContas,
                              TClientDataSet& NotasRef);

    // The receivables' bank and financial category, and the accounting
    // account the company of profile 4 gives them (Null: none).
    QVariant Banco, Categoria, ContaContabil;
    // A sale note typed afterwards: its items leave the station's sector
    // (BaixarEstoqueDaEstacao), not the note's.
    bool BaixarDaEstacao = false;

    QString GetSQLInsertNota() override;
    void PreencherParametrosNota(TIBSQL& Comando, TDataSet& Dados) override;
    // Receivables from the titles grid, and the customer's account credited
    // with their total.
    void GerarTitulos(TClientDataSet& Titulos, int NotaId) override;
    // Each item's quantity times its unit factor out of the note's sector (or
    // the station's, BaixarDaEstacao).
    void DoBaixarEstoque(int NotaId) override;
    // An outbound note serves no purchase order.
    void ConferirPedidoCompra(int NotaId) override { (void)NotaId; }
    // The sale screens' stock step: each item's quantity out of the station's
    // sector (the company's default when the station has none).
    void BaixarEstoqueDaEstacao(int NotaId);
};
