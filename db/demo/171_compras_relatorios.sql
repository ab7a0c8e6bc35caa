-- A purchase note of 14/12/2026 for the purchases-by-subgroup summary: three
-- lines of screwdrivers and wrenches (subgroup 101 "CHAVES") and one of pliers
-- (102), freight and IPI on some lines; a cancelled note of the same day that
-- the summary leaves out, and a cancelled purchase line of the valid note.
insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, SERIE, DOCUMENTO, ASTATUS, FIN_NFE, DENTSAID, DVENDA,
                   ACODFORNECEDOR)
values (17100, '1', 'E', 2, '55', '1', 90171, 'E', '1', '2026-12-14 10:00', '2026-12-14 10:00', 1);
insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, SERIE, DOCUMENTO, ASTATUS, FIN_NFE, DENTSAID, DVENDA,
                   ACODFORNECEDOR)
values (17101, '1', 'E', 2, '55', '1', 90172, 'C', '1', '2026-12-14 11:00', '2026-12-14 11:00', 1);

insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, VR_LIQ, VR_FRETE, VR_SEGURO, VR_DESPESAS, VR_ICMS_ST, VR_IPI, NVALORIPI)
values (17100, 17100, 1, '1', '100001', 'UN', 1, 'E', '1102', '000', 10, 4.10, 41.00, 2.00, 0, 0, 0, 0, 0);
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, VR_LIQ, VR_FRETE, VR_SEGURO, VR_DESPESAS, VR_ICMS_ST, VR_IPI, NVALORIPI)
values (17101, 17100, 2, '1', '100002', 'UN', 1, 'E', '1102', '000', 10, 4.90, 49.00, 0, 0, 0, 0, 2.45, 0);
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, VR_LIQ, VR_FRETE, VR_SEGURO, VR_DESPESAS, VR_ICMS_ST, VR_IPI, NVALORIPI)
values (17102, 17100, 3, '1', '100003', 'UN', 1, 'E', '1102', '000', 5, 5.80, 29.00, 0, 0, 0, 0, 0, 0);
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, VR_LIQ, VR_FRETE, VR_SEGURO, VR_DESPESAS, VR_ICMS_ST, VR_IPI, NVALORIPI)
values (17103, 17100, 4, '1', '100009', 'UN', 1, 'E', '1102', '000', 4, 15.00, 60.00, 0, 0, 0, 0, 0, 0);
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, VR_LIQ, VR_FRETE, VR_SEGURO, VR_DESPESAS, VR_ICMS_ST, VR_IPI, NVALORIPI)
values (17104, 17100, 5, '1', '100004', 'UN', 1, 'C', '1102', '000', 1, 4.30, 4.30, 0, 0, 0, 0, 0, 0);
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, VR_LIQ, VR_FRETE, VR_SEGURO, VR_DESPESAS, VR_ICMS_ST, VR_IPI, NVALORIPI)
values (17105, 17101, 1, '1', '100001', 'UN', 1, 'E', '1102', '000', 100, 4.10, 410.00, 0, 0, 0, 0, 0, 0);
