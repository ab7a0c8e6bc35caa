-- The counter's card means are paid by the first administrator on the VISA
-- table: the sale posts the card part as his receivable, less his fee, and
-- only the cash into the cash box.
update FORMAS_PGTO set ADM_CARTAO_ID = 15600, BANDEIRA_ID = 15600, TIPO_DOC = 'T', A_VISTA = 'T', CARTAO = 'T'
where CODIGO = '03';
update FORMAS_PGTO set ADM_CARTAO_ID = 15600, BANDEIRA_ID = 15600, TIPO_DOC = 'T', A_VISTA = 'T', CARTAO = 'T',
                       DEBITO = 'T', FLAGS = 52
where CODIGO = '04';
