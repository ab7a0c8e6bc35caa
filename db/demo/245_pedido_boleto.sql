-- A sale on a bank slip, for the day a user follows a receivable to the bank:
-- DAV 16105 of Maria, settled at the cash register on a boleto of the Banco do
-- Brasil agent (own number 1802, due 12/01/2027), its goods reserved by the
-- counter, ready for its NF-e. The note links the title; the title goes to
-- the slip, the remittance and, paid, comes back in the bank's return file.
-- Last of the demo: its ids from the generators move no other file's.
insert into PEDIDOS (NUMERO, TIPO, STATUS, ACODEMPRESA, ESTACAO_ID, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO,
                     VALORPEDIDO, LFATURADO, LIMPRESSO, FORMAPGTO, VENDEDOR_ID, MODIFY, ACODNATOPE, TIPO_FRETE,
                     VR_FRETE, VOLUME, ESPECIE_NOTA, PESO_BRUTO, PESO_LIQ, NVALORDESC, IND_PRES, OBSERVACAO)
values (16105, 'V', 'B', '1', 1, 2, 'MARIA APARECIDA DOS SANTOS', '2026-12-12 11:20:00', 293.40, 'F', 'F',
        '05', 1, 0, '5102', '9', 0, 1, 'CAIXA', 18.5, 18.0, 0, 1, 'PAGAMENTO NO BOLETO');
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, QUANT_ATEND, VALORUNIT, DESCONTO, NPERCIPI, STATUS,
                         ACODEMPRESA, SERVICO_TERC, DESCR_SERVICO)
select p.ID, 1, '900001', 10, 0, 0.35, 0, 0, 'E', '1', 'F', 'PARAFUSO SEXTAVADO 1/4'
from PEDIDOS p where p.NUMERO = 16105 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, QUANT_ATEND, VALORUNIT, DESCONTO, NPERCIPI, STATUS,
                         ACODEMPRESA, SERVICO_TERC, DESCR_SERVICO)
select p.ID, 2, '900002', 1, 0, 289.90, 0, 0, 'E', '1', 'F', 'TINTA ACRILICA BRANCA 18L'
from PEDIDOS p where p.NUMERO = 16105 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
insert into PEDIDOS_PGTOS (PEDIDO_ID, PGTO_ID, VALOR, ACODEMPRESA)
select p.ID, '05', 293.40, '1'
from PEDIDOS p where p.NUMERO = 16105 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
insert into PEDIDOS_HIST (PEDIDO_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
select p.ID, '2026-12-12 11:25:00', 'DAV (PEDIDO) BAIXADO(A)', 'B', 0
from PEDIDOS p where p.NUMERO = 16105 and p.TIPO = 'V' and p.ACODEMPRESA = '1';

insert into ESTOQ_RESERV (ACODEMPRESA, ACODPRODUTO, SESTACAO, QUANT, PEDIDO_ID)
select '1', '900001', 2, 10, p.ID from PEDIDOS p where p.NUMERO = 16105 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
insert into ESTOQ_RESERV (ACODEMPRESA, ACODPRODUTO, SESTACAO, QUANT, PEDIDO_ID)
select '1', '900002', 2, 1, p.ID from PEDIDOS p where p.NUMERO = 16105 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
update PRODUTOS_ESTOQUE set NESTOQRESERV = NESTOQRESERV + 10
where ACODEMPRESA = '1' and ACODPRODUTO = '900001' and SETOR_ID in (1, 1001);
update PRODUTOS_ESTOQUE set NESTOQRESERV = NESTOQRESERV + 1
where ACODEMPRESA = '1' and ACODPRODUTO = '900002' and SETOR_ID in (1, 1001);
update PRODUTOS set NESTOQRESERV = NESTOQRESERV + 10 where ACODEMPRESA = '1' and ACODPRODUTO = '900001';
update PRODUTOS set NESTOQRESERV = NESTOQRESERV + 1 where ACODEMPRESA = '1' and ACODPRODUTO = '900002';

insert into CONTASRECEBER (ACODEMPRESA, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, CLIENTE_ID, DATA_EMISSAO, DATA_VENCTO,
                           DATA_VENCTO_REAL, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, JUROS, MULTA, DESCONTO,
                           VR_ABATIMENTO, VALOR_PAGO, OBSERVACAO, CATEGORIA_ID, LENVIARCONTA, LANC_AUTOM, BANCO,
                           AGENCIA, CONTA_NO, AGENTE_COBRANCA_ID, NOSSO_NUMERO, PEDIDO_ID, DATA_HORA_ATUAL)
select '1', 'DAV16105', 'A', 'B', 2, '2026-12-12', '2027-01-12', '2027-01-12', 'A', 'E', 293.40, 293.40, 0, 0, 0, 0,
       0, 'BOLETO DO DAV 16105', 1, 'T', 'F', '001', '33581', '123456', 1, 1802, p.ID, '2026-12-12 11:25:00'
from PEDIDOS p where p.NUMERO = 16105 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
update AGENTES_COBRANCA set NOSSO_NUMERO = 1802 where ID = 1;
