-- The production queries on the demo: beside the orders of 230, an order of
-- company '1' of high priority whose requisition was refused (status N,
-- attended by JOAO for MARIA), and a finished order of company '2' with its
-- served requisition, so both companies have orders and requisitions in
-- more than one situation. Ids from 3101; the order and lot numbers go on
-- from the companies' last ones.
insert into PRODUTOS_LOTES (ID, ACODPRODUTO, LOTE, DATA_FABRIC, DATA_VENCTO, LCONTROLAR_VALIDADE_LOTE)
values (3101, '230011', '6', null, null, 'F');
insert into PRODUTOS_LOTES (ID, ACODPRODUTO, LOTE, DATA_FABRIC, DATA_VENCTO, LCONTROLAR_VALIDADE_LOTE)
values (3102, '230010', '2', '2026-12-04', null, 'F');

insert into PCP_REQUISICOES (ID, SETOR_ID, REQUISITANTE_ID, STATUS, ACODEMPRESA, OBSERVACOES, DH_LANC, DH_ATEND, TIPO,
                             ATENDENTE_ID, DH_CANC)
values (3101, 6, 11, 'N', '1', 'MESA PARA EXPOSIÇÃO NA FEIRA', '2026-12-11 10:00:00', '2026-12-11 11:30:00', 1, 12,
        null);
insert into PCP_REQUISICOES (ID, SETOR_ID, REQUISITANTE_ID, STATUS, ACODEMPRESA, OBSERVACOES, DH_LANC, DH_ATEND, TIPO,
                             ATENDENTE_ID, DH_CANC)
values (3102, 6, 11, 'T', '2', 'BANCOS DA VITRINE', '2026-12-03 08:00:00', '2026-12-03 09:00:00', 1, 12, null);
insert into PCP_REQUISICOES_ITEMS (REQUISICAO_ID, ITEM_ID, ACODPRODUTO, QTDE, QTDE_ATENDIDA, UN)
values (3101, 1, '230001', 12, 0, 'UN');
insert into PCP_REQUISICOES_ITEMS (REQUISICAO_ID, ITEM_ID, ACODPRODUTO, QTDE, QTDE_ATENDIDA, UN)
values (3101, 2, '230002', 48, 0, 'UN');
insert into PCP_REQUISICOES_ITEMS (REQUISICAO_ID, ITEM_ID, ACODPRODUTO, QTDE, QTDE_ATENDIDA, UN)
values (3102, 1, '230001', 8, 8, 'UN');

insert into PCP_ORDEM (ID, COD_ORDEM, ACODPRODUTO, LINHA_ID, LOTE_ID, QTDE_PRODUZIR, QTDE_PRODUZIDA, QTDE_NAO_PRODUZIDA,
                       DT_LANCAMENTO, DT_PREV_INICIO, DT_PREV_FIM, DT_INICIO, DT_FIM, PRIORIDADE, STATUS, FASE,
                       SITUACAO_ID, OBSERVACAO, REQUISICAO_ID, ACODEMPRESA)
values (3101, '6', '230011', 1, 3101, 3, 1, 0, '2026-12-11 10:00:00', '2026-12-11 13:00:00', '2026-12-16 17:00:00',
        '2026-12-11 13:20:00', null, '1', 'AB', 'EP', 2, 'MESA PARA A FEIRA DE MÓVEIS', 3101, '1');
insert into PCP_ORDEM (ID, COD_ORDEM, ACODPRODUTO, LINHA_ID, LOTE_ID, QTDE_PRODUZIR, QTDE_PRODUZIDA, QTDE_NAO_PRODUZIDA,
                       DT_LANCAMENTO, DT_PREV_INICIO, DT_PREV_FIM, DT_INICIO, DT_FIM, PRIORIDADE, STATUS, FASE,
                       SITUACAO_ID, OBSERVACAO, REQUISICAO_ID, ACODEMPRESA)
values (3102, '2', '230010', 1, 3102, 4, 3, 1, '2026-12-03 08:00:00', '2026-12-03 09:00:00', '2026-12-04 17:00:00',
        '2026-12-03 09:10:00', '2026-12-04 16:00:00', '3', 'FE', 'FI', 5, 'BANCOS PARA A VITRINE', 3102, '2');

update ULTIMOS_NUMEROS set ULT_ORDEM_PRODUCAO = maxvalue(coalesce(ULT_ORDEM_PRODUCAO, 0), 6),
                           ULT_LOTE_ORDEM_PRODUCAO = maxvalue(coalesce(ULT_LOTE_ORDEM_PRODUCAO, 0), 6)
where ACODEMPRESA = '1';
update ULTIMOS_NUMEROS set ULT_ORDEM_PRODUCAO = maxvalue(coalesce(ULT_ORDEM_PRODUCAO, 0), 2),
                           ULT_LOTE_ORDEM_PRODUCAO = maxvalue(coalesce(ULT_LOTE_ORDEM_PRODUCAO, 0), 2)
where ACODEMPRESA = '2';
