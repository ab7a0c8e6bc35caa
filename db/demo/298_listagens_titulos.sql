-- A payable of the branch (company 2) settled in the month, for the launches
-- listing: the head office's listings never show it. Dated from the day the
-- demo is built; the head office has titles of every status already, and the
-- branch its open payables and receivables.
insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO,
                         DATA_VENCTO_REAL, DATA_PGTO, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO,
                         JUROS, MULTA, DESCONTO, VR_ABATIMENTO, OBSERVACAO, CATEGORIA_ID, PRIORIDADE, ACODEMPRESA,
                         LENVIARCONTA, DATA_HORA_ATUAL, LANC_AUTOM)
values (gen_id(CP_IDGEN, 1), 'VAL-2983', 'A', 'B', 3, dateadd(-25 day to current_date),
        dateadd(-5 day to current_date), dateadd(-5 day to current_date), dateadd(-5 day to current_date), 'B', 'O',
        480.00, 480.00, 480.00, 0, 0, 0, 0, 'AÇÚCAR CRISTAL - FILIAL VALINHOS', 4, '3', '2', 'T',
        current_timestamp, 'F');
