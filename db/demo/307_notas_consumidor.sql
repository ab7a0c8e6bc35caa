-- Consumer notes of December for the EFD: a model 02 note from the counter
-- book, and a note the shop wrote by hand on a pre-printed form while the
-- system was down (typed in afterwards as a model 1 note, the form's number
-- beside the system's). The model 02 note goes to C350 under its number; the
-- model 1 note, as the Guia Prático keeps C350 for model 02, to C100 under
-- the form's number. The branch wrote one by hand that same day: it belongs
-- to its own file only.
insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, ESPECIE, SERIE, DOCUMENTO, SESTACAO, ASTATUS,
                   EMITIDA, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, CFOP, SETOR_ID, VALOR_CONTABIL, NTOTAL)
values (30701, '1', 'S', 1, '02', 'N', 'D', 412, 1, 'E', 'T', '2026-12-16 09:30:00', '2026-12-16 09:30:00', 1,
        'CONSUMIDOR FINAL', 'SP', '5102', 1, 36.90, 36.90);
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST,
                         NQTDE, NPRECO, NPERCDESC, NVALORDESC, NSUBTOTAL, NVALORLIQUIDO, VR_LIQ, VR_BASE_ICMS,
                         NPERCICMS, VR_ICMS, DESCR_SERVICO)
values (30701, 1, '1', '100002', 'UN', 1, 'E', '5102', '000', 2, 18.45, 0, 0, 36.90, 36.90, 36.90, 36.90, 18, 6.64,
        'CHAVE DE FENDA 3/16" X 5"');

insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, ESPECIE, SERIE, DOCUMENTO, NUM_NF_MANUAL, SESTACAO,
                   ASTATUS, EMITIDA, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, CFOP, SETOR_ID,
                   VALOR_CONTABIL, NTOTAL, AIDF)
values (30702, '1', 'S', 1, '01', 'N', '1', 30702, 158, 1, 'E', 'T', '2026-12-16 11:15:00', '2026-12-16 11:15:00', 1,
        'CONSUMIDOR FINAL', 'SP', '5102', 1, 55.35, 55.35, '2026000123');
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST,
                         NQTDE, NPRECO, NPERCDESC, NVALORDESC, NSUBTOTAL, NVALORLIQUIDO, VR_LIQ, VR_BASE_ICMS,
                         NPERCICMS, VR_ICMS, DESCR_SERVICO)
values (30702, 1, '1', '100001', 'UN', 1, 'E', '5102', '000', 3, 18.45, 0, 0, 55.35, 55.35, 55.35, 55.35, 18, 9.96,
        'CHAVE DE FENDA 1/8" X 4"');

insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, ESPECIE, SERIE, DOCUMENTO, NUM_NF_MANUAL, SESTACAO,
                   ASTATUS, EMITIDA, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, CFOP, SETOR_ID,
                   VALOR_CONTABIL, NTOTAL, AIDF)
values (30703, '2', 'S', 1, '01', 'N', '1', 30703, 159, 1, 'E', 'T', '2026-12-16 15:40:00', '2026-12-16 15:40:00', 1,
        'CONSUMIDOR FINAL', 'SP', '5102', 21, 129.80, 129.80, '2026000456');
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST,
                         NQTDE, NPRECO, NPERCDESC, NVALORDESC, NSUBTOTAL, NVALORLIQUIDO, VR_LIQ, VR_BASE_ICMS,
                         NPERCICMS, VR_ICMS, DESCR_SERVICO)
values (30703, 1, '2', '950002', 'UN', 1, 'E', '5102', '000', 2, 64.90, 0, 0, 129.80, 129.80, 129.80, 129.80, 18,
        23.36, 'MANGUEIRA DE JARDIM 15M');
