-- Orders of the last days in several statuses for the summaries by status
-- and by product: one awaiting picking with 10 % on the line and 10 % on
-- the order (19 % combined), one awaiting unification, one cancelled, a
-- quotation (never listed) and the branch's pre-sale (company 2, never in
-- company 1's summaries).
insert into PEDIDOS (ID, NUMERO, TIPO, STATUS, ACODEMPRESA, ESTACAO_ID, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO,
                     VALORPEDIDO, PERCENTUALDESCONTO, LFATURADO, LIMPRESSO, FORMAPGTO, VENDEDOR_ID, MODIFY, OBSERVACAO)
values (28501, 28501, 'V', 'S', '1', 1, 1451, 'CLIENTE SEPARACAO', current_date - 2, 81.00, 10, 'F', 'F', '01', 1, 0,
        'ENTREGAR PELA MANHA');
insert into PEDIDOS (ID, NUMERO, TIPO, STATUS, ACODEMPRESA, ESTACAO_ID, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO,
                     VALORPEDIDO, PERCENTUALDESCONTO, LFATURADO, LIMPRESSO, FORMAPGTO, VENDEDOR_ID, MODIFY)
values (28502, 28502, 'P', 'U', '1', 2, 2, 'CLIENTE UNIFICACAO', current_date - 3, 57.98, 0, 'F', 'F', '01', 1, 0);
insert into PEDIDOS (ID, NUMERO, TIPO, STATUS, ACODEMPRESA, ESTACAO_ID, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO,
                     VALORPEDIDO, PERCENTUALDESCONTO, LFATURADO, LIMPRESSO, FORMAPGTO, VENDEDOR_ID, MODIFY)
values (28503, 28503, 'V', 'C', '1', 1, 2, 'CLIENTE CANCELADO', current_date - 4, 300.00, 0, 'F', 'F', '01', 1, 0);
insert into PEDIDOS (ID, NUMERO, TIPO, STATUS, ACODEMPRESA, ESTACAO_ID, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO,
                     VALORPEDIDO, PERCENTUALDESCONTO, LFATURADO, LIMPRESSO, FORMAPGTO, VENDEDOR_ID, MODIFY)
values (28504, 28504, 'O', 'A', '1', 1, 2, 'CLIENTE ORCAMENTO', current_date - 2, 999.00, 0, 'F', 'F', '01', 1, 0);
insert into PEDIDOS (ID, NUMERO, TIPO, STATUS, ACODEMPRESA, ESTACAO_ID, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO,
                     VALORPEDIDO, PERCENTUALDESCONTO, LFATURADO, LIMPRESSO, FORMAPGTO, VENDEDOR_ID, MODIFY)
values (28505, 28505, 'P', 'P', '2', 1, 3, 'FILIAL AG. PAGAMENTO', current_date - 2, 555.00, 0, 'F', 'F', '01', 1, 0);

insert into ITEMSPEDIDO (ID, PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, VALORUNIT, DESCONTO, VR_DESCONTO, STATUS, ACODEMPRESA,
                         SERVICO_TERC)
values (2850101, 28501, 1, '100001', 2, 50.00, 10, 10.00, 'E', '1', 'F');
insert into ITEMSPEDIDO (ID, PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, VALORUNIT, DESCONTO, VR_DESCONTO, STATUS, ACODEMPRESA,
                         SERVICO_TERC)
values (2850201, 28502, 1, '100002', 2, 28.99, 0, 0, 'E', '1', 'F');
-- A line taken off the order: never listed.
insert into ITEMSPEDIDO (ID, PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, VALORUNIT, DESCONTO, VR_DESCONTO, STATUS, ACODEMPRESA,
                         SERVICO_TERC)
values (2850202, 28502, 2, '100001', 7, 70.00, 0, 0, 'C', '1', 'F');
insert into ITEMSPEDIDO (ID, PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, VALORUNIT, DESCONTO, VR_DESCONTO, STATUS, ACODEMPRESA,
                         SERVICO_TERC)
values (2850301, 28503, 1, '100001', 6, 50.00, 0, 0, 'E', '1', 'F');
insert into ITEMSPEDIDO (ID, PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, VALORUNIT, DESCONTO, VR_DESCONTO, STATUS, ACODEMPRESA,
                         SERVICO_TERC)
values (2850401, 28504, 1, '100001', 9, 111.00, 0, 0, 'E', '1', 'F');
insert into ITEMSPEDIDO (ID, PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, VALORUNIT, DESCONTO, VR_DESCONTO, STATUS, ACODEMPRESA,
                         SERVICO_TERC)
values (2850501, 28505, 1, '100001', 5, 111.00, 0, 0, 'E', '2', 'F');

-- Opening and cash supply count under form "00". The cash desk moves them on
-- its own: no sale is paid by them, so no list offers them.
insert into FORMAS_PGTO (ID, CODIGO, DESCRICAO, FLAGS, LINATIVO) values (1900, '00', 'ABERTURA/SUPRIMENTO', 0, 'T');
insert into FORMAS_PGTO (ID, CODIGO, DESCRICAO, FLAGS, LINATIVO) values (1992, '92', 'ABERTURA DE CAIXA', 0, 'T');
insert into FORMAS_PGTO (ID, CODIGO, DESCRICAO, FLAGS, LINATIVO) values (1995, '95', 'SUPRIMENTO DE CAIXA', 0, 'T');

-- Cash movements of the points of sale: the opening, a supply, sales in
-- cash and by card, a change given, the closing (never counted), a form the
-- registry lacks (left out) and the branch's own movement at its register.
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO, OPERACAO, COD_OP)
values (28501, '1', 1, 1, current_date - 5, '92', 'ABERTURA', 100.00, 'E', '01');
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO, OPERACAO, COD_OP)
values (28502, '1', 1, 1, current_date - 5, '95', 'SUPRIMENTO', 50.00, 'E', '49');
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO, OPERACAO, COD_OP)
values (28503, '1', 1, 1, current_date - 5, '01', 'VENDA', 320.50, 'E', '10');
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO, OPERACAO, COD_OP)
values (28504, '1', 1, 1, current_date - 5, '01', 'TROCO', 20.50, 'S', '11');
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO, OPERACAO, COD_OP)
values (28505, '1', 1, 1, current_date - 5, '03', 'VENDA', 1210.00, 'E', '10');
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO, OPERACAO, COD_OP)
values (28506, '1', 1, 1, current_date - 5, '01', 'FECHAMENTO', 450.00, 'S', '98');
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO, OPERACAO, COD_OP)
values (28507, '1', 1, 1, current_date - 5, '77', 'FORMA SEM CADASTRO', 999.00, 'E', '10');
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO, OPERACAO, COD_OP)
values (28508, '1', 2, 1, current_date - 4, '92', 'ABERTURA', 80.00, 'E', '01');
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO, OPERACAO, COD_OP)
values (28509, '1', 2, 1, current_date - 4, '04', 'VENDA', 64.90, 'E', '10');
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO, OPERACAO, COD_OP)
values (28510, '2', 1, 1, current_date - 4, '01', 'VENDA FILIAL', 5000.00, 'E', '10');
