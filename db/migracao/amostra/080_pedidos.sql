-- Rows of an older installation, as a shop's database holds them.

-- The customers, supplier and products the orders and titles name.
update or insert into CLIENTE (ACODCLIENTE, ANOME, ACODEMPRESA)
values (950, 'JOSÉ D''ÁVILA', '1') matching (ACODCLIENTE);
update or insert into CLIENTE (ACODCLIENTE, ANOME, ACODEMPRESA)
values (951, 'MARIA DA CONCEIÇÃO', '2') matching (ACODCLIENTE);
update or insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, ACODEMPRESA)
values (950, 'DISTRIBUIDORA SANT''ANA DE PARAFUSOS LTDA', '1') matching (ACODFORNECEDOR);
update or insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, ACODEMPRESA)
values (951, 'LUBRIFICANTES JOÃO E FILHOS LTDA', '2') matching (ACODFORNECEDOR);
update or insert into PRODUTOS (ACODPRODUTO, ACODEMPRESA, ADESCRICAO, AUNIDADE)
values ('900150', '1', 'PARAFUSO SEXTAVADO 3/8"', 'CX') matching (ACODPRODUTO, ACODEMPRESA);
update or insert into PRODUTOS (ACODPRODUTO, ACODEMPRESA, ADESCRICAO, AUNIDADE)
values ('900151', '1', 'ARRUELA LISA 3/8"', 'PC') matching (ACODPRODUTO, ACODEMPRESA);
update or insert into PRODUTOS (ACODPRODUTO, ACODEMPRESA, ADESCRICAO, AUNIDADE)
values ('900152', '2', 'ÓLEO LUBRIFICANTE 1L', 'UN') matching (ACODPRODUTO, ACODEMPRESA);

-- The accounts whose balances the migration recomputes from the open titles.
update or insert into CONTAS (ID, NOME, TIPO, CLIENTE_ID, FORNECEDOR_ID, ACODEMPRESA)
values (950, 'JOSÉ D''ÁVILA', 'C', 950, null, '1') matching (ID);
update or insert into CONTAS (ID, NOME, TIPO, CLIENTE_ID, FORNECEDOR_ID, ACODEMPRESA)
values (951, 'MARIA DA CONCEIÇÃO', 'C', 951, null, '2') matching (ID);
update or insert into CONTAS (ID, NOME, TIPO, CLIENTE_ID, FORNECEDOR_ID, ACODEMPRESA)
values (960, 'DISTRIBUIDORA SANT''ANA', 'F', null, 950, '1') matching (ID);

-- A sale and a service order since the start date; an order of 2019 that
-- stays behind with its line.
insert into PEDIDOS (ID, NUMERO, TIPO, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO, STATUS, ACODEMPRESA, VALORPEDIDO,
                     VR_FRETE, FATURADO, FORMAPGTO, OBSERVACAO, CONDICOES_COMERCIALIZACAO)
values (95001, 1501, 'V', 950, 'JOSÉ D''ÁVILA', '2024-03-04 09:12:00', 'B', '1', 150.30,
        null, null, '01', 'Entregar na obra da Rua São Bento', 'Pagamento em 30/60 dias');
insert into PEDIDOS (ID, NUMERO, TIPO, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO, STATUS, ACODEMPRESA, VALORPEDIDO,
                     VR_FRETE, FATURADO, FORMAPGTO, OBSERVACAO, CONDICOES_COMERCIALIZACAO, PLACA, ODOMETRO)
values (95002, 77, 'S', 951, 'MARIA DA CONCEIÇÃO', '2024-05-10 14:40:00', 'A', '2', 89.90,
        0, 'F', '03', null, null, 'ABC1D23', 45210);
insert into PEDIDOS (ID, NUMERO, TIPO, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO, STATUS, ACODEMPRESA, VALORPEDIDO,
                     FATURADO)
values (95003, 1402, 'V', 950, 'JOSÉ D''ÁVILA', '2019-06-01 10:00:00', 'B', '1', 12.00, 'T');

insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, VALORUNIT, DESCONTO, VR_DESCONTO, ACODEMPRESA,
                         STATUS, DESCR_SERVICO)
values (95001, 1, '900150', 10, 12.5, 0, 0, '1', 'E', null);
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, VALORUNIT, DESCONTO, VR_DESCONTO, ACODEMPRESA,
                         STATUS, DESCR_SERVICO)
values (95001, 2, '900151', 40, 0.65, 0, 1.70, '1', 'E', null);
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, VALORUNIT, DESCONTO, VR_DESCONTO, ACODEMPRESA,
                         STATUS, DESCR_SERVICO)
values (95002, 1, '900152', 1, 89.90, 0, 0, '2', 'E', 'Troca de óleo d''motor');
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, VALORUNIT, DESCONTO, VR_DESCONTO, ACODEMPRESA,
                         STATUS, DESCR_SERVICO)
values (95003, 1, '900150', 1, 12, 0, 0, '1', 'E', null);

insert into PEDIDOS_CHEQUES (ID, PEDIDO_ID, DATA, VALOR, GERADO_CONTASRECEB)
values (95001, 95001, '2024-04-04', 75.15, 'T');
insert into PEDIDOS_PGTOS (PEDIDO_ID, PGTO_ID, VALOR) values (95001, '01', 150.30);
insert into PEDIDOS_PGTOS (PEDIDO_ID, PGTO_ID, VALOR) values (95002, '03', 89.90);
insert into PEDIDOS_UNIFICADOS (ID, PEDIDO_ID, PEDIDO_ID_ORIG) values (95001, 95002, 95001);
insert into PEDIDOS_HIST (ROW_ID, PEDIDO_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
values (95001, 95002, '2024-05-10 14:40:00', 'Veículo recebido com o tanque na reserva', 'A', null);
insert into PEDIDOS_HIST (ROW_ID, PEDIDO_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
values (95002, 95002, '2024-05-10 16:05:00', null, 'A', null);

-- Receivables: two open (one of the sale, one without a nosso número) and a
-- settled one the migration leaves behind.
insert into CONTASRECEBER (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, CLIENTE_ID, DATA_EMISSAO, DATA_VENCTO, STATUS,
                           VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO, PEDIDO_ID, ACODEMPRESA, NOSSO_NUMERO,
                           OBSERVACAO, LANC_AUTOM)
values (95001, '1501/1', '1/2', 'B', 950, '2024-03-04', '2024-04-06', 'A', 75.15, null, null, 95001, '1',
        123456, 'Cliente d''Ávila pediu boleto', 'T');
insert into CONTASRECEBER (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, CLIENTE_ID, DATA_EMISSAO, DATA_VENCTO, STATUS,
                           VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO, PEDIDO_ID, ACODEMPRESA, NOSSO_NUMERO,
                           OBSERVACAO, LANC_AUTOM)
values (95002, '77', null, null, 951, '2024-05-10', '2024-06-09', 'A', 89.90, 89.90, 0, null, '2', 0, null, 'T');
insert into CONTASRECEBER (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, CLIENTE_ID, DATA_EMISSAO, DATA_VENCTO, DATA_PGTO,
                           STATUS, VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO, PEDIDO_ID, ACODEMPRESA, LANC_AUTOM)
values (95003, '1501/2', '2/2', 'B', 950, '2024-03-04', '2024-05-06', '2024-05-06', 'B', 75.15, 75.15, 75.15,
        95001, '1', 'T');

-- Payables: an open and a settled one of company 1, an open one of company 2.
insert into CONTASPAGAR (ID, DOCUMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO, STATUS, VALOR_NOMINAL,
                         VALOR_PAGO, ACODEMPRESA, SITUACAO, OBSERVACAO, LANC_AUTOM)
values (95001, 'NF 88123', 'D', 950, '2024-02-20', '2024-03-21', 'A', 1234.56, null, '1', null,
        'Parafusos do pedido de fevereiro', 'T');
insert into CONTASPAGAR (ID, DOCUMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO, DATA_PGTO, STATUS,
                         VALOR_NOMINAL, VALOR_PAGO, ACODEMPRESA, SITUACAO, OBSERVACAO, LANC_AUTOM)
values (95002, 'NF 87990', 'D', 950, '2024-01-15', '2024-02-14', '2024-02-14', 'B', 640.00, 640.00, '1', 'Q',
        'Quitada no caixa', 'T');
insert into CONTASPAGAR (ID, DOCUMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO, STATUS, VALOR_NOMINAL,
                         VALOR_PAGO, ACODEMPRESA, LANC_AUTOM)
values (95003, 'NF 5521', null, 951, '2024-05-02', '2024-06-01', 'A', 310.00, 0, '2', 'T');
