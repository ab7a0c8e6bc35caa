-- Payables: the two goods suppliers with their financial accounts ("F/" and
-- the code), payables of every status (open, overdue, settled, settled in
-- part with its remainder, cancelled) and two supplier invoices grouping
-- inbound notes of DISPAFER (1) and its open titles. Each supplier account
-- holds what its open titles owe. Dates follow the day the demo is built.

update FORNECEDOR set ACODBANCO = '001', AAGENCIA = '1234-5', ACONTA = '56789-0' where ACODFORNECEDOR = 1;

insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, DATA_ULT_MOV, TIPO, PERMITE_SALDO_NEGAT,
                    LIMITE, CHECK_LIMITE, BLOQUEADA, ACODEMPRESA, FORNECEDOR_ID)
values (19501, 'F/0001', '1', 3430.00, 0, '2026-01-02 08:00', '2026-01-02 08:00', 'C', 'F', 0, 'F', 'F', '1', 1);
insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, DATA_ULT_MOV, TIPO, PERMITE_SALDO_NEGAT,
                    LIMITE, CHECK_LIMITE, BLOQUEADA, ACODEMPRESA, FORNECEDOR_ID)
values (19503, 'F/0003', '3', 760.00, 0, '2026-01-02 08:00', '2026-01-02 08:00', 'C', 'F', 0, 'F', 'F', '1', 3);

set term ^ ;
execute block
as
  declare variable hoje date;
  declare variable aberto integer;
  declare variable vencido integer;
  declare variable baixado integer;
  declare variable parcial integer;
  declare variable resto integer;
  declare variable fatura integer;
begin
  hoje = current_date;
  aberto = gen_id(CP_IDGEN, 1);
  insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, FORNECEDOR_ID, BANCO, AGENCIA, CONTA_NO,
                           DATA_EMISSAO, DATA_VENCTO, DATA_VENCTO_REAL, STATUS, SITUACAO, VALOR_NOMINAL,
                           VALOR_ORIGINAL, VALOR_PAGO, JUROS, MULTA, DESCONTO, VR_ABATIMENTO, OBSERVACAO,
                           CATEGORIA_ID, PRIORIDADE, CONTA_ID, NOTA_ID, ACODEMPRESA, LENVIARCONTA, DATA_HORA_ATUAL,
                           LANC_AUTOM, SUB_TIPO)
  values (:aberto, '60445', 'A', 'D', 1, '001', '1234-5', '56789-0', dateadd(-30 day to :hoje),
          dateadd(15 day to :hoje), dateadd(15 day to :hoje), 'A', 'E', 1980.00, 1980.00, 0, 0, 0, 0, 0,
          'Duplicata referente a NF No.: 60445', 4, '1', 19501, 160445, '1', 'T', current_timestamp, 'T', null);

  vencido = gen_id(CP_IDGEN, 1);
  insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO,
                           DATA_VENCTO_REAL, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO, JUROS,
                           MULTA, DESCONTO, VR_ABATIMENTO, OBSERVACAO, CATEGORIA_ID, PRIORIDADE, CONTA_ID,
                           ACODEMPRESA, LENVIARCONTA, DATA_HORA_ATUAL, LANC_AUTOM, SUB_TIPO)
  values (:vencido, 'BOL-7781', 'A', 'B', 1, dateadd(-60 day to :hoje), dateadd(-10 day to :hoje),
          dateadd(-10 day to :hoje), 'A', 'O', 450.00, 450.00, 0, 0, 0, 0, 0, 'FRETE DE REPOSIÇÃO', 4, '2', 19501,
          '1', 'T', current_timestamp, 'F', 'O');

  baixado = gen_id(CP_IDGEN, 1);
  insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO,
                           DATA_VENCTO_REAL, DATA_PGTO, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO,
                           JUROS, MULTA, DESCONTO, VR_ABATIMENTO, OBSERVACAO, CATEGORIA_ID, PRIORIDADE, CONTA_ID,
                           NOTA_ID, ACODEMPRESA, LENVIARCONTA, DATA_HORA_ATUAL, LANC_AUTOM)
  values (:baixado, '60452', 'A', 'D', 1, dateadd(-45 day to :hoje), dateadd(-5 day to :hoje),
          dateadd(-5 day to :hoje), dateadd(-5 day to :hoje), 'B', 'E', 1320.00, 1320.00, 1320.00, 0, 0, 0, 0,
          'Duplicata referente a NF No.: 60452', 4, '1', 5, 160452, '1', 'T', current_timestamp, 'T');

  parcial = gen_id(CP_IDGEN, 1);
  insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO,
                           DATA_VENCTO_REAL, DATA_PGTO, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO,
                           JUROS, MULTA, DESCONTO, VR_ABATIMENTO, OBSERVACAO, CATEGORIA_ID, PRIORIDADE, CONTA_ID,
                           NOTA_ID, ACODEMPRESA, LENVIARCONTA, DATA_HORA_ATUAL, LANC_AUTOM)
  values (:parcial, '60459', 'A', 'D', 1, dateadd(-20 day to :hoje), dateadd(10 day to :hoje),
          dateadd(10 day to :hoje), dateadd(-2 day to :hoje), 'B', 'E', 2310.00, 2310.00, 1310.00, 0, 0, 0, 0,
          'Duplicata referente a NF No.: 60459', 4, '1', 5, 160459, '1', 'T', current_timestamp, 'T');

  resto = gen_id(CP_IDGEN, 1);
  insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO,
                           DATA_VENCTO_REAL, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO, JUROS,
                           MULTA, DESCONTO, VR_ABATIMENTO, OBSERVACAO, CATEGORIA_ID, PRIORIDADE, CONTA_ID, PARENT_ID,
                           NOTA_ID, ACODEMPRESA, LENVIARCONTA, DATA_HORA_ATUAL, LANC_AUTOM)
  values (:resto, '60459', 'A', 'D', 1, dateadd(-2 day to :hoje), dateadd(10 day to :hoje),
          dateadd(10 day to :hoje), 'A', 'E', 1000.00, 2310.00, 0, 0, 0, 0, 0,
          'Duplicata referente a NF No.: 60459', 4, '1', 5, :parcial, 160459, '1', 'T', current_timestamp, 'T');

  insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO,
                           DATA_VENCTO_REAL, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO, JUROS,
                           MULTA, DESCONTO, VR_ABATIMENTO, OBSERVACAO, CATEGORIA_ID, PRIORIDADE, CONTA_ID,
                           ACODEMPRESA, LENVIARCONTA, DATA_HORA_ATUAL, LANC_AUTOM, SUB_TIPO)
  values (gen_id(CP_IDGEN, 1), 'BOL-7790', 'A', 'B', 1, dateadd(-40 day to :hoje), dateadd(-25 day to :hoje),
          dateadd(-25 day to :hoje), 'C', 'D', 300.00, 300.00, 0, 0, 0, 0, 0, 'LANÇADO EM DUPLICIDADE', 4, '3', 19501,
          '1', 'T', current_timestamp, 'F', 'O');

  insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, FORNECEDOR_ID, DATA_EMISSAO, DATA_VENCTO,
                           DATA_VENCTO_REAL, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, VALOR_PAGO, JUROS,
                           MULTA, DESCONTO, VR_ABATIMENTO, OBSERVACAO, CATEGORIA_ID, PRIORIDADE, CONTA_ID,
                           ACODEMPRESA, LENVIARCONTA, DATA_HORA_ATUAL, LANC_AUTOM, SUB_TIPO)
  values (gen_id(CP_IDGEN, 1), 'NF-8812', 'A', 'D', 3, dateadd(-3 day to :hoje), dateadd(30 day to :hoje),
          dateadd(30 day to :hoje), 'A', 'E', 760.00, 760.00, 0, 0, 0, 0, 0, 'AÇÚCAR CRISTAL 50 SACAS', 4, '2', 19503,
          '1', 'T', current_timestamp, 'F', 'O');

  -- 000101: notes 60445 and 60452 (3.366,00 with their freight, as the fiscal
  -- completion leaves them) less the open titles (2.430,00) leave 936,00.
  fatura = gen_id(FATURA_IDGEN, 1);
  insert into FATURAS (ID, DOCUMENTO, CLIENTE_ID, OBSERVACAO, DATA_EMISSAO, ACODEMPRESA, ACODUSUARIO, VR_ENTRADA,
                       TIPOFATURA)
  values (:fatura, '000101', 1, 'FECHAMENTO DISPAFER', dateadd(-10 day to :hoje), '1', 1, 0, 'P');
  insert into FATURAS_ITEMS (FATURA_ID, NOTA_ID, CR_ID, TIPO, TIPOFATURA) values (:fatura, 160445, null, 'N', 'P');
  insert into FATURAS_ITEMS (FATURA_ID, NOTA_ID, CR_ID, TIPO, TIPOFATURA) values (:fatura, 160452, null, 'N', 'P');
  insert into FATURAS_ITEMS (FATURA_ID, NOTA_ID, CR_ID, TIPO, TIPOFATURA) values (:fatura, null, :aberto, 'C', 'P');
  insert into FATURAS_ITEMS (FATURA_ID, NOTA_ID, CR_ID, TIPO, TIPOFATURA) values (:fatura, null, :vencido, 'C', 'P');

  -- 000102: note 60459 (2.310,00) less the remainder title (1.000,00) leaves 1.310,00.
  fatura = gen_id(FATURA_IDGEN, 1);
  insert into FATURAS (ID, DOCUMENTO, CLIENTE_ID, OBSERVACAO, DATA_EMISSAO, ACODEMPRESA, ACODUSUARIO, VR_ENTRADA,
                       TIPOFATURA)
  values (:fatura, '000102', 1, null, dateadd(-2 day to :hoje), '1', 1, 0, 'P');
  insert into FATURAS_ITEMS (FATURA_ID, NOTA_ID, CR_ID, TIPO, TIPOFATURA) values (:fatura, 160459, null, 'N', 'P');
  insert into FATURAS_ITEMS (FATURA_ID, NOTA_ID, CR_ID, TIPO, TIPOFATURA) values (:fatura, null, :resto, 'C', 'P');
end^
set term ; ^
