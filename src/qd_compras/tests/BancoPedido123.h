// The printed order of the purchasing tests: order 123 (id 50) of ACME LTDA,
// 3 x 10,00 of 0001 at 10 % off with IPI 5 %, its stored value 28,35,
// delivery in 5 days, freight "3" (no text), payment form "01".
#pragma once

#include "BancoCotacao.h"

// Builds on the supplier 1 and product 0001 that TBancoCotacao has already inserted, and completes
// them with updates; an update that matches no row would change nothing.
class TBancoPedido123 : public TBancoCotacao {
protected:
    TBancoPedido123() {
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, linativo, flags) values (1, '01', "
                                "'BOLETO 28 DIAS', 'F', 0)"));
        Executar(QStringLiteral("update fornecedor set aendereco = 'RUA DAS FLORES', nnumero = 45, abairro = 'CENTRO', "
                                "acidade = 'VITORIA', auf = 'ES', acep = '29000000', afone = '2733334444', "
                                "acgf = '081234567' where acodfornecedor = 1"));
        Executar(QStringLiteral("update produtos set areferencia = 'REF-9', marca = 'TRAMONTINA', acodbarras = "
                                "'7891234567895' where acodproduto = '0001'"));
        // The order refers to the payment form by its codigo '01', not its id. The value is a
        // literal that must follow the item below: 3 x 10 = 30, less 10 % = 27, plus 5 % IPI =
        // 28.35.
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, "
                                "acodempresa, formapgto, tipo_frete, dataemissao, data_entrega, valorpedido, "
                                "acondicao_pgto, acontato) values (50, 123, 'C', 'P', 'A', 1, '1', '01', '3', "
                                "'2026-12-10 09:30', '2026-12-15', 28.35, 'ENTRADA + 28 DIAS', 'JOAO')"));
        // The item hangs on the order's id 50, not its number 123. Its unit 'CX' differs from the
        // product's own 'UN'.
        Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, valorunit, desconto, "
                                "npercipi, aunidade, areferencia2, status, acodempresa) values (50, 1, '0001', 3, 10, "
                                "10, 5, 'CX', 'AC-77', 'E', '1')"));
    }
};
