-- Rows that a naive sum gets wrong, for the branch as well as the shop, in
-- the last weeks so that every report of "the last twelve months" reads them:
--   * an open payable of each company whose rebate was left empty, as the
--     older imports wrote it: its line is lost where the rebate is not taken
--     as zero;
--   * a sale of the branch cancelled out of time (status M) and one denied
--     at SEFAZ (status D), neither a sale, each with its line: a report
--     that takes every status counts them;
--   * the branch's own seller and a regular sale of hers paid in cash, so
--     that the branch's commission report has someone to list.
-- Ids from 425001.
insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO,
                         DATA_VENCTO_REAL, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO, JUROS, MULTA,
                         DESCONTO, VR_ABATIMENTO, OBSERVACAO, CATEGORIA_ID, PRIORIDADE, ACODEMPRESA, LENVIARCONTA,
                         DATA_HORA_ATUAL, LANC_AUTOM)
values (425001, 'IMP-4251', 'A', 'B', 1, dateadd(-20 day to current_date), dateadd(-4 day to current_date),
        dateadd(-4 day to current_date), 'A', 'O', 137.45, 137.45, 0, 0, 0, 0, null, 'IMPORTADO SEM ABATIMENTO', 4,
        '3', '1', 'F', current_timestamp, 'F');
insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO,
                         DATA_VENCTO_REAL, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO, JUROS, MULTA,
                         DESCONTO, VR_ABATIMENTO, OBSERVACAO, CATEGORIA_ID, PRIORIDADE, ACODEMPRESA, LENVIARCONTA,
                         DATA_HORA_ATUAL, LANC_AUTOM)
values (425002, 'IMP-4252', 'A', 'D', 3, dateadd(-18 day to current_date), dateadd(-3 day to current_date),
        dateadd(-3 day to current_date), 'A', 'O', 211.30, 211.30, 0, 0, 0, 0, null,
        'IMPORTADO SEM ABATIMENTO - FILIAL VALINHOS', 4, '3', '2', 'F', current_timestamp, 'F');

insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, ESPECIE, SERIE, DOCUMENTO, SESTACAO, ASTATUS, EMITIDA,
                   FIN_NFE, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, ACIDADE, CFOP, VALOR_CONTABIL, NTOTAL,
                   NVALORDESC, NTOTDESCIT, ACODVENDEDOR, AG_MARC_PRECO, AOBSERVACAO)
values (425011, '2', 'S', 1, '55', 'N', '003', '000425011', 1, 'M', 'T', '1', dateadd(-12 day to current_date),
        dateadd(-12 day to current_date), 1, 'CONSUMIDOR FILIAL', 'SP', 'VALINHOS', '5102', 333.00, 333.00, 0, 0, 5,
        'F', 'CANCELADA FORA DO PRAZO');
insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, ESPECIE, SERIE, DOCUMENTO, SESTACAO, ASTATUS, EMITIDA,
                   FIN_NFE, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, ACIDADE, CFOP, VALOR_CONTABIL, NTOTAL,
                   NVALORDESC, NTOTDESCIT, ACODVENDEDOR, AG_MARC_PRECO, AOBSERVACAO)
values (425012, '2', 'S', 1, '55', 'N', '003', '000425012', 1, 'D', 'T', '1', dateadd(-11 day to current_date),
        dateadd(-11 day to current_date), 1, 'CONSUMIDOR FILIAL', 'SP', 'VALINHOS', '5102', 444.00, 444.00, 0, 0, 5,
        'F', 'DENEGADA');
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, NPERCDESC, NVALORDESC, NSUBTOTAL, NVALORLIQUIDO, VR_LIQ, NPERCICMS, VR_BASE_ICMS,
                         VR_ICMS, VR_BASE_ISENTAS_ICMS, VR_BASE_OUTRAS_ICMS)
values (425011, 1, '2', '900001', 'UN', 1, 'E', '5102', '000', 3, 111.00, 0, 0, 333.00, 333.00, 333.00, 18, 333.00,
        59.94, 0, 0);
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, NPERCDESC, NVALORDESC, NSUBTOTAL, NVALORLIQUIDO, VR_LIQ, NPERCICMS, VR_BASE_ICMS,
                         VR_ICMS, VR_BASE_ISENTAS_ICMS, VR_BASE_OUTRAS_ICMS)
values (425012, 1, '2', '900001', 'UN', 1, 'E', '5102', '000', 4, 111.00, 0, 0, 444.00, 444.00, 444.00, 18, 444.00,
        79.92, 0, 0);

insert into VENDEDORES (ACODVENDEDOR, ANOME, AAPELIDO, ATIPO_VENDEDOR, ATIPO, ACIDADE, AUF, AFONE, DCADASTRO,
                        NCOMISSAO, NCOMISSAO_PRAZO, FREQ_PGTO_FATURA, INATIVO, ACODEMPRESA, COD_MUNICIPIO)
values (4251, 'VERA LUCIA DA FILIAL', 'VERA', 'V', 'F', 'VALINHOS', 'SP', '19977776666', '2026-01-02', 2, 2, 'I', 'F',
        '2', '3556206');
insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, ESPECIE, SERIE, DOCUMENTO, SESTACAO, ASTATUS, EMITIDA,
                   FIN_NFE, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, ACIDADE, CFOP, VALOR_CONTABIL, NTOTAL,
                   NVALORDESC, NTOTDESCIT, ACODVENDEDOR, AG_MARC_PRECO, AOBSERVACAO)
values (425013, '2', 'S', 1, '55', 'N', '003', '000425013', 1, 'E', 'T', '1', dateadd(-9 day to current_date),
        dateadd(-9 day to current_date), 1, 'CONSUMIDOR FILIAL', 'SP', 'VALINHOS', '5102', 222.00, 222.00, 0, 0, 4251,
        'F', 'VENDA DA VERA');
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, NPERCDESC, NVALORDESC, NSUBTOTAL, NVALORLIQUIDO, VR_LIQ, NPERCICMS, VR_BASE_ICMS,
                         VR_ICMS, VR_BASE_ISENTAS_ICMS, VR_BASE_OUTRAS_ICMS)
values (425013, 1, '2', '900001', 'UN', 1, 'E', '5102', '000', 2, 111.00, 0, 0, 222.00, 222.00, 222.00, 18, 222.00,
        39.96, 0, 0);
insert into NOTAS_PGTOS (ID, NOTA_ID, PGTO_ID, VALOR)
values (425013, 425013, '01', 222.00);
