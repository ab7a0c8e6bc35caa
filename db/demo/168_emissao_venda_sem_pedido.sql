-- The sale typed without an order: the shop's cash drawer for notes (a debit
-- account, the kind the payment page sends cash to), and the document types
-- the instalment frame takes from the term means (cheques, bank slips).
insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, DATA_ULT_MOV, TIPO, PERMITE_SALDO_NEGAT,
                    LIMITE, CHECK_LIMITE, BLOQUEADA, ACODEMPRESA, GRUPO_ID)
values (1680, 'CAIXA DE NOTAS FISCAIS', '002', 0, 0, '2026-12-01 08:00', '2026-12-01 08:00', 'D', 'T', 0, 'F', 'F',
        '1', 1);
update FORMAS_PGTO set TIPO_DOC = 'C' where CODIGO = '02';
update FORMAS_PGTO set TIPO_DOC = 'B' where CODIGO = '05';
