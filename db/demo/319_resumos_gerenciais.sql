-- The purchase summaries read the accounting value and the state of the
-- purchase note of 14/12/2026: the sum of its valid lines (freight and IPI
-- included), from a supplier in SP. A second purchase of the month, from RS,
-- gives the state, region and supplier summaries a second row.
update NOTAS set VALOR_CONTABIL = 183.45, AUF = 'SP' where ID = 17100;
update NOTAS set VALOR_CONTABIL = 410.00, AUF = 'SP' where ID = 17101;

insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, SERIE, DOCUMENTO, ASTATUS, FIN_NFE, DENTSAID, DVENDA,
                   ACODFORNECEDOR, AUF, VALOR_CONTABIL)
values (31900, '1', 'E', 2, '55', '1', 90319, 'E', '1', '2026-12-15 09:30', '2026-12-15 09:30',
        (select min(ACODFORNECEDOR) from FORNECEDOR where ACODFORNECEDOR <> 1), 'RS', 96.00);
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, VR_LIQ, VR_FRETE, VR_SEGURO, VR_DESPESAS, VR_ICMS_ST, VR_IPI, NVALORIPI)
values (31900, 31900, 1, '1', '100009', 'UN', 1, 'E', '2102', '000', 6, 15.00, 90.00, 6.00, 0, 0, 0, 0, 0);
