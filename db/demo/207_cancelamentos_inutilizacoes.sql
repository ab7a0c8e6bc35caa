-- What the cancellation of posted notes and the voiding of numbers show on
-- the demo company: a model-1 sale to the final consumer (number 2071,
-- series 1) with its receivable, a model-1 purchase recorded from the
-- hardware supplier (number 2072, series 1, CNPJ 45.678.901/0001-75), both
-- ready to be cancelled; and two NF-e number blocks of series 001 voided at
-- SEFAZ, for the listing.
insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, ESPECIE, MODELO, SERIE, DOCUMENTO, ASTATUS, EMITIDA,
                   CAN_CANCEL, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, CFOP, SETOR_ID, NTOTAL,
                   VALOR_CONTABIL, AG_MARC_PRECO)
values (20701, '1', 'S', 1, 'N', '01', '1', 2071, 'E', 'T', 'T', '2026-12-08 15:40', '2026-12-08 15:40', 1,
        'CONSUMIDOR FINAL', 'SP', '5102', 1, 48.00, 48.00, 'F');
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, AUNIDADE, NUNID_TRANS, ASTATUS,
                         CFOP, CST, NQTDE, NPRECO, NPERCDESC, NVALORDESC, NSUBTOTAL, NVALORLIQUIDO, NPERCICMS)
values (20701, 1, '1', '900001', 'PARAFUSO SEXTAVADO 1/4', 'CX', 1, 'E', '5102', '000', 2, 24, 0, 0, 48, 48, 18);
insert into CONTASRECEBER (DOCUMENTO, TIPO_DOC, CLIENTE_ID, DATA_EMISSAO, DATA_VENCTO, STATUS, VALOR_NOMINAL,
                           ACODEMPRESA, VENDA_ID)
values ('2071-1', 'D', 1, '2026-12-08', '2027-01-07', 'A', 48.00, '1', 20701);

insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, ESPECIE, MODELO, SERIE, DOCUMENTO, ASTATUS, EMITIDA,
                   CAN_CANCEL, DVENDA, DENTSAID, ACODFORNECEDOR, ANOMECLIENTE, ACGC, AUF, CFOP, SETOR_ID, NTOTAL,
                   VALOR_CONTABIL, AG_MARC_PRECO)
values (20702, '1', 'E', 2, 'N', '01', '1', 2072, 'E', 'F', 'T', '2026-12-09 09:00', '2026-12-10 08:15', 1,
        'DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA', '45678901000175', 'SP', '1102', 1, 240.00, 240.00, 'F');
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, AUNIDADE, NUNID_TRANS, ASTATUS,
                         CFOP, CST, NQTDE, NPRECO, NPERCDESC, NVALORDESC, NSUBTOTAL, NVALORLIQUIDO, NPERCICMS)
values (20702, 1, '1', '900001', 'PARAFUSO SEXTAVADO 1/4', 'CX', 12, 'E', '1102', '000', 10, 24, 0, 0, 240, 240, 12);

insert into NFE_INUTILIZADAS (ACODEMPRESA, DOC_INI, DOC_FIN, SERIE, MODELO, DH_INUT, JUST_INUT, XML_PED, XML_INUT,
                              ANO_INUT)
values ('1', '000001390', '000001392', '001', '55', '2026-11-05 17:12:40',
        'NUMERACAO SALTADA POR FALHA NO SISTEMA EMISSOR', null, null, '2026');
insert into NFE_INUTILIZADAS (ACODEMPRESA, DOC_INI, DOC_FIN, SERIE, MODELO, DH_INUT, JUST_INUT, XML_PED, XML_INUT,
                              ANO_INUT)
values ('1', '000001395', '000001395', '001', '55', '2026-11-21 10:03:11',
        'NOTA DESCARTADA ANTES DA TRANSMISSAO A SEFAZ', null, null, '2026');
