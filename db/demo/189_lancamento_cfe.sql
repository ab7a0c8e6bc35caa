-- The consumer-receipt registration on the demo: the sale CFOP as a CF-e
-- writes it (without the dot) and a sale note type for receipts that lists
-- it; the CFOP of sales under tax substitution that recorded lines of legend
-- F take; and the physical twin sector (1001) of the two products the demo
-- receipt db/demo/cfe/cfe_000123_dav.xml sells, mirroring sector 1, with
-- their stock started, so the receipt's write-off finds both sectors.
insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('5102', 'VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS', 'F');
insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('5405', 'VENDA DE MERCADORIA SUJEITA A ST, COMO CONTRIBUINTE SUBSTITUÍDO', 'F');
insert into TIPOS_NOTA (ID, ADESCRICAO, ATIPO, LBAIXA_ESTOQUE, LIMPRIME_NOBS)
values (18900, 'VENDA POR CUPOM FISCAL ELETRÔNICO', '01', 'T', 'F');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (18900, '5102');
update TABPARAM set CFOP_VENDA_CONS_ST = '5405' where ACODEMPRESA = '1' and CFOP_VENDA_CONS_ST is null;

insert into PRODUTOS_ESTOQUE (ACODEMPRESA, ACODPRODUTO, SETOR_ID, NESTOQATUAL) values ('1', '900001', 1001, 500);
insert into PRODUTOS_ESTOQUE (ACODEMPRESA, ACODPRODUTO, SETOR_ID, NESTOQATUAL) values ('1', '900002', 1001, 12);
update PRODUTOS set NESTOQATUAL = 500 where ACODEMPRESA = '1' and ACODPRODUTO = '900001';
update PRODUTOS set NESTOQATUAL = 12 where ACODEMPRESA = '1' and ACODPRODUTO = '900002';
insert into MOVESTOQ (DIMPLANTACAO, ACODEMPRESA, ACODPRODUTO, NQTDEMOV, AOBSERVACAO, ACODUSUARIO, ATIPOMOV,
                      ESTOQUEATUAL, SETOR_ID, AJUSTE)
select '2026-12-01 08:00:00', '1', e.ACODPRODUTO, 0, 'ESTOQUE INICIAL', 1, 'I', 0, e.SETOR_ID, 'F'
  from PRODUTOS_ESTOQUE e
 where e.ACODEMPRESA = '1' and e.ACODPRODUTO in ('900001', '900002') and e.SETOR_ID in (1, 1001)
   and not exists (select 1 from MOVESTOQ m
                    where m.ACODPRODUTO = e.ACODPRODUTO and m.ATIPOMOV = 'I' and m.SETOR_ID = e.SETOR_ID);
