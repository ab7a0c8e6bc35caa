-- Collection instructions of Itaú beside those of Banco do Brasil, named by
-- the Itaú agents of both companies for their remittances; and open payables
-- of the branch (company 2) of D'ÁVILA AÇÚCAR, due around the day the demo
-- is built, which the head office's payables reports never list.
insert into INSTRUCOES_COBRANCA (ACODBANCO, CODIGO, DESCRICAO) values ('341', '09', 'PROTESTAR');
insert into INSTRUCOES_COBRANCA (ACODBANCO, CODIGO, DESCRICAO) values ('341', '10', 'NÃO PROTESTAR');
insert into INSTRUCOES_COBRANCA (ACODBANCO, CODIGO, DESCRICAO)
values ('341', '43', 'SUJEITO A PROTESTO SE NÃO FOR PAGO NO VENCIMENTO');
update AGENTES_COBRANCA set COD_INSTR_COB1 = '09', COD_INSTR_COB2 = '10' where ID in (2871, 2872);

insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO,
                         DATA_VENCTO_REAL, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO, JUROS, MULTA,
                         DESCONTO, VR_ABATIMENTO, OBSERVACAO, CATEGORIA_ID, PRIORIDADE, ACODEMPRESA, LENVIARCONTA,
                         DATA_HORA_ATUAL, LANC_AUTOM)
select gen_id(CP_IDGEN, 1), t.DOC, 'A', 'B', 3, dateadd(-20 day to current_date), dateadd(t.DIAS day to current_date),
       dateadd(t.DIAS day to current_date), 'A', 'O', t.VALOR, t.VALOR, 0, 0, 0, 0, 0, t.OBS, 4, '2', '2', 'T',
       current_timestamp, 'F'
  from (
  select 'VAL-2931', -3, cast(640.00 as numeric(15,2)), 'AÇÚCAR CRISTAL - FILIAL VALINHOS' from RDB$DATABASE
  union all
  select 'VAL-2932', 12, cast(815.30 as numeric(15,2)), 'AÇÚCAR REFINADO - FILIAL VALINHOS' from RDB$DATABASE
  ) t (DOC, DIAS, VALOR, OBS);
