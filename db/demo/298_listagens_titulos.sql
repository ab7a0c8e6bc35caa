-- Titles of the branch (company 2) for the receivable and payable listings,
-- dated from the day the demo is built (the head office has titles of every
-- status already): a category of its own, receivables of D'ÁVILA AÇÚCAR (3)
-- open, settled with interest and fine, and cancelled, and a settled payable,
-- which the head office's listings never show.
set term ^ ;
execute block
as
  declare variable k integer;
  declare variable categoria integer;
begin
  select coalesce(max(ACODCATEGORIA), 0) from CATEGORIA into :k;
  k = gen_id(CATEGORIAIDGEN, maxvalue(k - gen_id(CATEGORIAIDGEN, 0), 0));
  categoria = gen_id(CATEGORIAIDGEN, 1);
  insert into CATEGORIA (ACODCATEGORIA, ACODEMPRESA, ADESCRICAO, DESCRICAO_CURTA, CONSTAR_DRE)
  values (:categoria, '2', 'VENDAS DA FILIAL', 'VENDAS FILIAL', 'T');

  insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO,
                           DATA_VENCTO_REAL, DATA_PGTO, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO,
                           JUROS, MULTA, DESCONTO, VR_ABATIMENTO, OBSERVACAO, CATEGORIA_ID, PRIORIDADE, ACODEMPRESA,
                           LENVIARCONTA, DATA_HORA_ATUAL, LANC_AUTOM)
  values (gen_id(CP_IDGEN, 1), 'VAL-2983', 'A', 'B', 3, dateadd(-25 day to current_date),
          dateadd(-5 day to current_date), dateadd(-5 day to current_date), dateadd(-5 day to current_date), 'B', 'O',
          480.00, 480.00, 480.00, 0, 0, 0, 0, 'AÇÚCAR CRISTAL - FILIAL VALINHOS', 4, '3', '2', 'T',
          current_timestamp, 'F');

  insert into CONTASRECEBER (ID, ACODEMPRESA, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, CLIENTE_ID, DATA_EMISSAO,
                             DATA_VENCTO, DATA_VENCTO_REAL, DATA_PGTO, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL,
                             JUROS, MULTA, DESCONTO, VR_ABATIMENTO, VALOR_PAGO, OBSERVACAO, CATEGORIA_ID,
                             LENVIARCONTA, LANC_AUTOM, DATA_HORA_ATUAL)
  select gen_id(CR_IDGEN, 1), t.EMPRESA, t.DOC, '1', t.TIPO, 3,
         dateadd(t.EMISSAO day to current_date),
         dateadd(t.VENCTO day to current_date), dateadd(t.VENCTO day to current_date),
         case when t.STATUS = 'B' then dateadd(t.VENCTO + 3 day to current_date) end, t.STATUS, 'O', t.VALOR,
         t.VALOR, t.JUROS, t.MULTA, 0, 0, case when t.STATUS = 'B' then t.VALOR + t.JUROS + t.MULTA else 0 end,
         t.OBS, :categoria, 'T', 'F', current_timestamp
    from (
    select '2', 'VAL-2985', 'B', -15, 10, 'A', cast(740.00 as numeric(15,2)), cast(0 as numeric(15,2)),
           cast(0 as numeric(15,2)), 'BOLETO - FILIAL VALINHOS' from RDB$DATABASE
    union all
    select '2', 'VAL-2986', 'D', -40, -10, 'B', 520.00, 3.90, 10.40, 'DUPLICATA PAGA COM ATRASO - FILIAL'
      from RDB$DATABASE
    union all
    select '2', 'VAL-2987', 'D', -8, 22, 'C', 310.00, 0, 0, 'DUPLICATA CANCELADA - FILIAL' from RDB$DATABASE
    ) t (EMPRESA, DOC, TIPO, EMISSAO, VENCTO, STATUS, VALOR, JUROS, MULTA, OBS);
end^
set term ; ^
