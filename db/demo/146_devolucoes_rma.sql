-- The demo store's return reasons (the two returns of the NF-e sale to Maria
-- and the dented can of the Rio sale take the first: the return form never
-- saves a return without its reason), and a settled return of the screws, authorised by an RMA,
-- with its credit.
insert into MOTIVOS_DEVOLUCOES (ID, CODIGO, DESCRICAO) values (1460, '01', 'PRODUTO COM DEFEITO');
insert into MOTIVOS_DEVOLUCOES (ID, CODIGO, DESCRICAO) values (1461, '02', 'DESISTENCIA DA COMPRA');
insert into MOTIVOS_DEVOLUCOES (ID, CODIGO, DESCRICAO) values (1462, '03', 'ENTREGA ERRADA');
update DEVOLUCOES set MOTIVO_ID = 1460 where ID in (14000, 14001, 14500);

insert into RMA (ID, NUMERO, ACODPRODUTO) values (1460, 1460, '900001');

insert into DEVOLUCOES (ID, ACODEMPRESA, NUMERO, DH_EMISSAO, CLIENTE_ID, MOTIVO_ID, STATUS, VALOR, NOTA_ID, RMA_ID,
                        ESTOQUE_BAIXADO, OBSERVACAO)
values (1460, '1', 1460, '2026-11-25 10:05', 2, 1461, 'B', 7.00, null, 1460, 'T', 'CLIENTE DESISTIU DOS PARAFUSOS');
insert into DEVOLUCOES_ITEMS (ID, DEVOLUCAO_ID, ACODPRODUTO, NQTDE, NPRECO, NPERCDESC, NOTA_ID)
values (1460, 1460, '900001', 20, 0.35, 0, 1400);
insert into CREDITOS_LANC (ID, DEVOLUCAO_ID, VALOR) values (1460, 1460, 7.00);
