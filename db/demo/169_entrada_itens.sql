-- A purchase recorded from the demo company's hardware supplier (note 4711,
-- series 1), to look at how each item's cost is built: 10 boxes of 12 screws
-- at 24,00 with 12 % ICMS, freight, IPI and an additional cost (239,76 in
-- all, 1,998 a screw); a can of paint sent free of charge (quantity 0, its ST
-- only); and a hundred imported screws whose ICMS of situation 10 is owed.
insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, ESPECIE, MODELO, SERIE, DOCUMENTO, ASTATUS, EMITIDA, FIN_NFE,
                   DVENDA, DENTSAID, ACODFORNECEDOR, ANOMECLIENTE, AUF, CFOP, NTOTAL, VALOR_FRETE, VALOR_IPI,
                   VR_ICMS_SUBST, VALOR_CONTABIL, VR_CUSTO_ADIC)
values (16901, '1', 'E', 2, 'N', '55', '1', 4711, 'E', 'F', '1', '2026-12-01 10:00', '2026-12-02 08:30', 1,
        'DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA', 'SP', '1102', 340.00, 17.00, 15.00, 4.50, 376.50, 6.00);
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, AUNIDADE, NUNID_TRANS, ASTATUS,
                         CFOP, CST, CST_A_NF, CST_B_NF, CST_IPI, NQTDE, NPRECO, NPERCDESC, NVALORDESC, NSUBTOTAL,
                         NVALORLIQUIDO, VR_LIQ, NPERCICMS, NFATOR_RED, VR_BASE_ICMS, VR_ICMS, VR_FRETE, NPERCFRETE,
                         NPERCIPI, NVALORIPI, VR_CUSTO_ADIC, NPERCCUSTOADIC, COD_NCM)
values (16901, 1, '1', '900001', 'PARAFUSO SEXTAVADO 1/4', 'CX', 12, 'E', '1102', '000', '0', '00', '00', 10, 24,
        0, 0, 240, 240, 240, 12, 1, 252, 30.24, 12, 5, 5, 12, 6, 2.5, '73181500');
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, AUNIDADE, NUNID_TRANS, ASTATUS,
                         CFOP, CST, CST_A_NF, CST_B_NF, NQTDE, NPRECO, NPERCDESC, NVALORDESC, NSUBTOTAL,
                         NVALORLIQUIDO, VR_LIQ, VR_ICMS_ST, COD_NCM)
values (16901, 2, '1', '900002', 'TINTA ACRILICA BRANCA 18L', 'LT', 1, 'E', '1403', '060', '0', '60', 0, 0, 0, 0, 0,
        0, 0, 4.50, '32091010');
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, AUNIDADE, NUNID_TRANS, ASTATUS,
                         CFOP, CST, CST_A_NF, CST_B_NF, NQTDE, NPRECO, NPERCDESC, NVALORDESC, NSUBTOTAL,
                         NVALORLIQUIDO, VR_LIQ, NPERCICMS, NFATOR_RED, VR_BASE_ICMS, VR_ICMS, VR_FRETE, NVALORIPI,
                         COD_NCM)
values (16901, 3, '1', '900001', 'PARAFUSO SEXTAVADO 1/4', 'UN', null, 'E', '1102', '110', '1', '10', 100, 1, 0, 0,
        100, 100, 100, 12, 1, 105, 12.60, 5, 3, '73181500');
