-- The consumer-receipt registration on the demo: the sale CFOP as a CF-e
-- writes it (without the dot), listed under the sale note type; the CFOP of
-- sales under tax substitution the recorded lines of legend F take; and DAV
-- 456, the order the demo receipt db/demo/cfe/cfe_000123_dav.xml settles,
-- with its goods reserved and their stock started, as a saved DAV leaves them.
insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('5102', 'VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS', 'F');
insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('5405', 'VENDA DE MERCADORIA SUJEITA A ST, COMO CONTRIBUINTE SUBSTITUÍDO', 'F');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (1, '5102');
update TABPARAM set CFOP_VENDA_CONS_ST = '5405' where ACODEMPRESA = '1' and CFOP_VENDA_CONS_ST is null;

insert into PEDIDOS (ID, NUMERO, TIPO, STATUS, ACODEMPRESA, ESTACAO_ID, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO,
                     VALORPEDIDO, LFATURADO, LIMPRESSO, FORMAPGTO, VENDEDOR_ID, MODIFY)
values (18900, 456, 'V', 'A', '1', 1, 1, 'CONSUMIDOR FINAL', '2026-12-10 10:20:00', 87.50, 'F', 'F', '01', 1, 0);
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, VALORUNIT, VR_DESCONTO, STATUS, ACODEMPRESA, SERVICO_TERC)
values (18900, 1, '900001', 50, 0.35, 0, 'E', '1', 'F');
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, VALORUNIT, VR_DESCONTO, STATUS, ACODEMPRESA, SERVICO_TERC)
values (18900, 2, '900002', 0.25, 280.00, 0, 'E', '1', 'F');
insert into ESTOQ_RESERV (ACODEMPRESA, ACODPRODUTO, SESTACAO, QUANT, PEDIDO_ID) values ('1', '900001', 1, 50, 18900);
insert into ESTOQ_RESERV (ACODEMPRESA, ACODPRODUTO, SESTACAO, QUANT, PEDIDO_ID) values ('1', '900002', 1, 0.25, 18900);
-- The demo company keeps fiscal and physical stock apart: reservations live in
-- the physical twin of sector 1 (1001), which mirrors its stock.
update or insert into PRODUTOS_ESTOQUE (ACODEMPRESA, ACODPRODUTO, SETOR_ID, NESTOQATUAL, NESTOQRESERV)
values ('1', '900001', 1001, 500, 50) matching (ACODEMPRESA, ACODPRODUTO, SETOR_ID);
update or insert into PRODUTOS_ESTOQUE (ACODEMPRESA, ACODPRODUTO, SETOR_ID, NESTOQATUAL, NESTOQRESERV)
values ('1', '900002', 1001, 12, 0.25) matching (ACODEMPRESA, ACODPRODUTO, SETOR_ID);
update PRODUTOS set NESTOQRESERV = coalesce(NESTOQRESERV, 0) + 50 where ACODEMPRESA = '1' and ACODPRODUTO = '900001';
update PRODUTOS set NESTOQRESERV = coalesce(NESTOQRESERV, 0) + 0.25 where ACODEMPRESA = '1' and ACODPRODUTO = '900002';
insert into MOVESTOQ (DIMPLANTACAO, ACODEMPRESA, ACODPRODUTO, NQTDEMOV, AOBSERVACAO, ACODUSUARIO, ATIPOMOV,
                      ESTOQUEATUAL, SETOR_ID, AJUSTE)
select '2026-12-01 08:00:00', '1', e.ACODPRODUTO, 0, 'ESTOQUE INICIAL', 1, 'I', 0, e.SETOR_ID, 'F'
  from PRODUTOS_ESTOQUE e
 where e.ACODEMPRESA = '1' and e.ACODPRODUTO in ('900001', '900002') and e.SETOR_ID in (1, 1001)
   and not exists (select 1 from MOVESTOQ m
                    where m.ACODPRODUTO = e.ACODPRODUTO and m.ATIPOMOV = 'I' and m.SETOR_ID = e.SETOR_ID);
