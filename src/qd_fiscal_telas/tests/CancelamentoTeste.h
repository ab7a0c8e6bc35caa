// What the cancellation tests share: the emission fixture (company "1" in
// SP, customer 1, product "0001" with 1 000 in sector 1, user 8 logged on),
// the stock counted last month so that movements post against it, and a
// sale order invoiced by a note, with its seller's commission account.
#pragma once

#include "../../qd_emissao_telas/tests/EmissaoFormTeste.h"

class TCancelamentoTeste : public TEmissaoFormTeste {
protected:
    TCancelamentoTeste() {
        EstoqueContadoHaUmMes();
        Conceder(8, QStringLiteral("CANC_NF"));
        Logar(8);
    }

    // Commissions registered; seller 10 with account 610 of kind Tipo ("C"
    // credit, "D" debit); order 700 of customer 1 sold by him, invoiced by
    // note NotaId: Qtde units of "0001", all of them attended.
    void PedidoFaturado(int NotaId, const char* Tipo, double Qtde) {
        Parametro(QStringLiteral("registrar_comissoes = 'T'"));
        NovoVendedor(10, "V");
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, acodempresa, permite_saldo_negat) "
                                "values (610, 'VENDEDOR 10', '10', 0, :t, '1', 'T')"),
                 {{QStringLiteral("t"), QLatin1String(Tipo)}});
        Executar(QStringLiteral("update vendedores set conta_id = 610 where acodvendedor = 10"));
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, vendedor_id, "
                                "lfaturado, nota_id) values (700, 700, 'V', 'B', '1', 1, 10, 'T', :n)"),
                 {{QStringLiteral("n"), NotaId}});
        Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, "
                                "qtde_atend, valorunit, desconto, npercipi, status, acodempresa) values (700, 1, '0001', "
                                ":q, :q, :q, 50, 0, 0, 'E', '1')"),
                 {{QStringLiteral("q"), Qtde}});
    }
};
