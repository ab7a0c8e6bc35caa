-- What the stock reports read beyond the year of notes already in the demo:
-- the first count of the storeroom's tools in the store (two counted short;
-- no count is left open, so the products are not marked in count here), a purchase return, a transfer to the other shop and a
-- sales return, with the document types they need.

insert into TIPOS_NOTA (ID, ATIPO, ADESCRICAO) values (1590, '04', 'DEVOLUCAO DE COMPRA');
insert into TIPOS_NOTA (ID, ATIPO, ADESCRICAO) values (1591, '05', 'TRANSFERENCIA DE SAIDA');

update PRODUTOS_ESTOQUE set QUANT_CONT = coalesce(NESTOQATUAL, 0) + coalesce(NESTOQRESERV, 0), DATA_CONT = '2026-12-12'
where ACODEMPRESA = '1' and SETOR_ID in (1, 1001)
  and ACODPRODUTO in ('100001', '100002', '100003', '100004', '100005', '100009', '100010', '100011');
update PRODUTOS_ESTOQUE set QUANT_CONT = QUANT_CONT - 2
where ACODEMPRESA = '1' and SETOR_ID in (1, 1001) and ACODPRODUTO in ('100002', '100010');

-- Two screwdrivers sent back to the supplier, five to the other shop, one
-- brought back by a customer.
insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, ASTATUS, DVENDA, DENTSAID, DOCUMENTO, SERIE, MODELO, ANOMECLIENTE)
values (15900, '1', 'S', 1590, 'E', '2026-11-25 15:00', '2026-11-25 15:00', 15900, '1', '55', 'FORTEX FERRAMENTAS LTDA');
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, VR_LIQ, NPRECOCUSTO)
values (15900, 15900, 1, '1', '100001', 'UN', 1, 'E', '5202', '000', 2, 4.10, 8.20, 8.20);
insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, ASTATUS, DVENDA, DENTSAID, DOCUMENTO, SERIE, MODELO, ANOMECLIENTE)
values (15901, '1', 'S', 1591, 'E', '2026-12-05 11:00', '2026-12-05 11:00', 15901, '1', '55', 'LOJA DOIS');
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, VR_LIQ, NPRECOCUSTO)
values (15901, 15901, 1, '1', '100002', 'UN', 1, 'E', '5152', '000', 5, 5.20, 26.00, 26.00);
insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, ASTATUS, DVENDA, DENTSAID, DOCUMENTO, SERIE, MODELO, ANOMECLIENTE)
values (15902, '1', 'E', 3, 'E', '2026-12-08 16:30', '2026-12-08 16:30', 15902, '1', '55', 'CONSUMIDOR');
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, VR_LIQ, NPRECOCUSTO)
values (15902, 15902, 1, '1', '100001', 'UN', 1, 'E', '1202', '000', 1, 9.90, 9.90, 4.10);
