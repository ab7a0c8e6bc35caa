-- Two years of the demo store's expenses (the whole of last year and this year
-- up to the day the database is made) with their monthly budgets, for the
-- expense screen, the dashboard and the expense reports:
--   * five expense categories and two cost centres more, one of them
--     ("MARKETING E EVENTOS") without any budget;
--   * two accounts that pay expenses at once (type 'D'), each expense paid
--     from them debiting the account with its history line "DESP Nº ...";
--   * the forklift maintenance every other month scheduled in two boleto
--     instalments for the workshop (supplier 1451), each a payable title of
--     the workshop's account: settled when due before today, open otherwise;
--   * budgets per cost centre and per category for both years.
-- Ids come from the generators, so the rows stay clear of the other files.

set term ^ ;
execute block
as
  declare variable ano0 integer;
  declare variable hoje date;
  declare variable cat_salarios integer;
  declare variable cat_material integer;
  declare variable cat_telefone integer;
  declare variable cat_manutencao integer;
  declare variable cat_impostos integer;
  declare variable cc_comercial integer;
  declare variable cc_marketing integer;
  declare variable cod_cc integer;
  declare variable caixa integer;
  declare variable banco integer;
  declare variable conta_forn integer;
  declare variable numero integer = 0;
  declare variable a integer;
  declare variable m integer;
  declare variable k integer;
  declare variable p integer;
  declare variable mes date;
  declare variable dia timestamp;
  declare variable vencto date;
  declare variable descricao varchar(60) character set ISO8859_1;
  declare variable categoria integer;
  declare variable centro integer;
  declare variable valor numeric(18,2);
  declare variable parcela numeric(18,2);
  declare variable conta integer;
  declare variable despesa integer;
  declare variable titulo integer;
  declare variable status char(1) character set ISO8859_1;
  declare variable vencto_real date;
begin
  hoje = current_date;
  ano0 = extract(year from hoje) - 1;
  -- Other files insert with fixed ids without moving the generators.
  select coalesce(max(ACODCATEGORIA), 0) from CATEGORIA into :k;
  k = gen_id(CATEGORIAIDGEN, maxvalue(k - gen_id(CATEGORIAIDGEN, 0), 0));
  select coalesce(max(ID), 0) from CENTRO_CUSTOS into :k;
  k = gen_id(GEN_CENTRO_CUSTOS_ID, maxvalue(k - gen_id(GEN_CENTRO_CUSTOS_ID, 0), 0));
  select coalesce(max(ID), 0) from CONTAS into :k;
  k = gen_id(CONTASIDGEN, maxvalue(k - gen_id(CONTASIDGEN, 0), 0));
  select coalesce(max(ID), 0) from CONTASPAGAR into :k;
  k = gen_id(CP_IDGEN, maxvalue(k - gen_id(CP_IDGEN, 0), 0));

  cat_salarios = gen_id(CATEGORIAIDGEN, 1);
  insert into CATEGORIA (ACODCATEGORIA, ACODEMPRESA, ADESCRICAO, DESCRICAO_CURTA, CONSTAR_DRE)
  values (:cat_salarios, '1', 'SALÁRIOS E ENCARGOS', 'SALÁRIOS', 'T');
  cat_material = gen_id(CATEGORIAIDGEN, 1);
  insert into CATEGORIA (ACODCATEGORIA, ACODEMPRESA, ADESCRICAO, DESCRICAO_CURTA, CONSTAR_DRE)
  values (:cat_material, '1', 'MATERIAL DE ESCRITÓRIO', 'MATERIAL', 'T');
  cat_telefone = gen_id(CATEGORIAIDGEN, 1);
  insert into CATEGORIA (ACODCATEGORIA, ACODEMPRESA, ADESCRICAO, DESCRICAO_CURTA, CONSTAR_DRE)
  values (:cat_telefone, '1', 'TELEFONE E INTERNET', 'TELEFONE', 'T');
  cat_manutencao = gen_id(CATEGORIAIDGEN, 1);
  insert into CATEGORIA (ACODCATEGORIA, ACODEMPRESA, ADESCRICAO, DESCRICAO_CURTA, CONSTAR_DRE)
  values (:cat_manutencao, '1', 'MANUTENÇÃO DE EQUIPAMENTOS', 'MANUTENÇÃO', 'T');
  cat_impostos = gen_id(CATEGORIAIDGEN, 1);
  insert into CATEGORIA (ACODCATEGORIA, ACODEMPRESA, ADESCRICAO, DESCRICAO_CURTA, CONSTAR_DRE)
  values (:cat_impostos, '1', 'IMPOSTOS E TAXAS', 'IMPOSTOS', 'T');

  update or insert into TBL_SEQUENCIAS (ACODEMPRESA, NOME, VALOR)
  values ('1', 'centro_custos', (select coalesce(max(CODIGO), 0) from CENTRO_CUSTOS where ACODEMPRESA = '1'))
  matching (ACODEMPRESA, NOME);
  cc_comercial = gen_id(GEN_CENTRO_CUSTOS_ID, 1);
  update TBL_SEQUENCIAS set VALOR = VALOR + 1 where ACODEMPRESA = '1' and NOME = 'centro_custos'
  returning VALOR into :cod_cc;
  insert into CENTRO_CUSTOS (ID, CODIGO, DESCRICAO, DESCRICAO_CURTA, ACODEMPRESA)
  values (:cc_comercial, :cod_cc, 'COMERCIAL E VENDAS EXTERNAS', 'COMERCIAL', '1');
  cc_marketing = gen_id(GEN_CENTRO_CUSTOS_ID, 1);
  update TBL_SEQUENCIAS set VALOR = VALOR + 1 where ACODEMPRESA = '1' and NOME = 'centro_custos'
  returning VALOR into :cod_cc;
  insert into CENTRO_CUSTOS (ID, CODIGO, DESCRICAO, DESCRICAO_CURTA, ACODEMPRESA)
  values (:cc_marketing, :cod_cc, 'MARKETING E EVENTOS', null, '1');

  caixa = gen_id(CONTASIDGEN, 1);
  insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, DATA_ULT_MOV, TIPO, PERMITE_SALDO_NEGAT,
                      LIMITE, CHECK_LIMITE, BLOQUEADA, ACODEMPRESA, GRUPO_ID)
  values (:caixa, 'CAIXA DE DESPESAS', '010', 60000.00, 60000.00, cast(:ano0 || '-01-02 08:00' as timestamp),
          cast(:ano0 || '-01-02 08:00' as timestamp), 'D', 'F', 0, 'F', 'F', '1', 1);
  banco = gen_id(CONTASIDGEN, 1);
  insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, DATA_ULT_MOV, TIPO, PERMITE_SALDO_NEGAT,
                      LIMITE, CHECK_LIMITE, BLOQUEADA, ACODEMPRESA, GRUPO_ID)
  values (:banco, 'BANCO ITAÚ C/C 98765-4 (PAGAMENTOS)', '98765-4', 600000.00, 600000.00,
          cast(:ano0 || '-01-02 08:00' as timestamp), cast(:ano0 || '-01-02 08:00' as timestamp), 'D', 'T', 0, 'F',
          'F', '1', 2);

  -- The workshop's account, unless the payables already gave it one.
  select first 1 ID from CONTAS where FORNECEDOR_ID = 1451 into :conta_forn;
  if (conta_forn is null) then
  begin
    conta_forn = gen_id(CONTASIDGEN, 1);
    insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, DATA_ULT_MOV, TIPO, PERMITE_SALDO_NEGAT,
                        LIMITE, CHECK_LIMITE, BLOQUEADA, ACODEMPRESA, FORNECEDOR_ID)
    values (:conta_forn, 'F/1451', '1451', 0, 0, cast(:ano0 || '-01-02 08:00' as timestamp),
            cast(:ano0 || '-01-02 08:00' as timestamp), 'C', 'F', 0, 'F', 'F', '1', 1451);
  end

  a = ano0;
  while (a <= ano0 + 1) do
  begin
    m = 1;
    while (m <= 12) do
    begin
      mes = cast(a || '-' || lpad(m, 2, '0') || '-01' as date);
      k = 1;
      while (k <= 8) do
      begin
        -- One template per k: description, category, cost centre, amount and
        -- day of the month; the amounts swing a little month to month, and
        -- this year runs some 8 % above last year.
        conta = caixa;
        if (k = 1) then
        begin
          descricao = 'ALUGUEL DO PRÉDIO DA LOJA'; categoria = 2; centro = 2; valor = 3500; dia = dateadd(4 day to mes);
          conta = banco;
        end
        else if (k = 2) then
        begin
          descricao = 'CONTA DE ENERGIA ELÉTRICA'; categoria = 3; centro = 2;
          valor = 620 + mod(m * 37, 9) * 31 + iif(m in (1, 2, 3, 12), 180, 0); dia = dateadd(9 day to mes);
          conta = banco;
        end
        else if (k = 3) then
        begin
          descricao = 'FOLHA DE PAGAMENTO DOS FUNCIONÁRIOS'; categoria = cat_salarios; centro = 1;
          valor = 12400 + iif(m = 12, 12400, 0); dia = dateadd(4 day to mes); conta = banco;
        end
        else if (k = 4) then
        begin
          descricao = 'MATERIAL DE ESCRITÓRIO E EXPEDIENTE'; categoria = cat_material; centro = 1;
          valor = 180 + mod(m * 53, 7) * 35.5; dia = dateadd(14 day to mes);
        end
        else if (k = 5) then
        begin
          descricao = 'TELEFONE E INTERNET DA LOJA'; categoria = cat_telefone; centro = 2; valor = 289.90;
          dia = dateadd(19 day to mes); conta = banco;
        end
        else if (k = 6) then
        begin
          descricao = 'DAS - SIMPLES NACIONAL'; categoria = cat_impostos; centro = 1;
          valor = 1850 + mod(m * 29, 11) * 42.75; dia = dateadd(19 day to mes); conta = banco;
        end
        else if (k = 7) then
        begin
          descricao = 'COMBUSTÍVEL DAS VISITAS A CLIENTES'; categoria = cat_material; centro = cc_comercial;
          valor = 410 + mod(m * 17, 5) * 48.3; dia = dateadd(24 day to mes);
        end
        else
        begin
          descricao = 'ANÚNCIOS EM RÁDIO E REDES SOCIAIS'; categoria = cat_material; centro = cc_marketing;
          valor = iif(mod(m, 3) = 0, 1200, 0); dia = dateadd(11 day to mes);
        end
        if (a > ano0) then valor = valor * 1.08;
        dia = dia + 0.375 + k * 0.01;
        if (valor > 0 and cast(dia as date) <= hoje) then
        begin
          numero = numero + 1;
          despesa = gen_id(GEN_DESPESAS_ID, 1);
          insert into DESPESAS (ID, NUMERO, DESCRICAO, OBSERVACOES, NUM_DOC, VALOR, DH_MOV, DH_LANC, DT_COMPETENCIA,
                                CATEGORIA_ID, CENTRO_CUSTO_ID, FORNECEDOR_ID, CONTA_ID, ACODEMPRESA)
          values (:despesa, :numero, :descricao, null, null, :valor, :dia, :dia, :mes, :categoria, :centro, null,
                  :conta, '1');
          update CONTAS set SALDO = SALDO - :valor where ID = :conta;
          insert into HISTORICOCONTAS (ACODEMPRESA, CONTA_ID, DATAHORA, DESCRICAO, VALOR, OPERACAO, ACODUSUARIO,
                                       ACODCATEGORIA)
          values ('1', :conta, :dia, 'DESP Nº ' || lpad(:numero, 10, '0'), -:valor, 'D', 1, :categoria);
        end
        k = k + 1;
      end

      -- The forklift maintenance, in two boleto instalments 30 and 60 days on.
      dia = dateadd(7 day to mes) + 0.4;
      if (mod(m, 2) = 0 and cast(dia as date) <= hoje) then
      begin
        numero = numero + 1;
        valor = 840 + mod(m * 13, 4) * 95;
        despesa = gen_id(GEN_DESPESAS_ID, 1);
        insert into DESPESAS (ID, NUMERO, DESCRICAO, OBSERVACOES, NUM_DOC, VALOR, DH_MOV, DH_LANC, DT_COMPETENCIA,
                              CATEGORIA_ID, CENTRO_CUSTO_ID, FORNECEDOR_ID, CONTA_ID, ACODEMPRESA)
        values (:despesa, :numero, 'MANUTENÇÃO DA EMPILHADEIRA DO DEPÓSITO', 'REVISÃO PREVENTIVA E TROCA DE ÓLEO',
                'NF ' || (5000 + :numero), :valor, :dia, :dia, :mes, :cat_manutencao, 3, 1451, null, '1');
        p = 1;
        while (p <= 2) do
        begin
          parcela = iif(p = 1, cast(valor / 2 as numeric(18,2)), valor - cast(valor / 2 as numeric(18,2)));
          vencto = dateadd(30 * p day to cast(dia as date));
          status = iif(vencto < hoje, 'B', 'A');
          -- Due on the first working day on or after the due date.
          vencto_real = vencto;
          while (extract(weekday from vencto_real) in (0, 6) or
                 exists(select 1 from FERIADOS where ACODEMPRESA = '1' and DATA = :vencto_real)) do
            vencto_real = dateadd(1 day to vencto_real);
          titulo = gen_id(CP_IDGEN, 1);
          insert into CONTASPAGAR (ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, BANCO, FORNECEDOR_ID, DATA_EMISSAO,
                                   DATA_VENCTO, DATA_VENCTO_REAL, DATA_PGTO, STATUS, STATUS_ANT, VALOR_NOMINAL,
                                   VALOR_ORIGINAL, VALOR_PAGO, JUROS, MULTA, DESCONTO, OBSERVACAO, CATEGORIA_ID,
                                   SITUACAO, DESPESA_ID, ACODEMPRESA, LENVIARCONTA, AOBS_ADICIONAL, DATA_HORA_ATUAL,
                                   LANC_AUTOM)
          values (:titulo, lpad(:numero, 10, '0'), iif(:p = 1, 'A', 'B'), 'B', '001', 1451, cast(:dia as date),
                  :vencto, :vencto_real, iif(:status = 'B', :vencto_real, null), :status, 'A', :parcela, :parcela,
                  iif(:status = 'B', :parcela, 0), 0, 0, 0, 'CP REF. DESP. No ' || lpad(:numero, 10, '0'),
                  :cat_manutencao, 'E', :despesa, '1', 'T', 'REVISÃO PREVENTIVA E TROCA DE ÓLEO', :dia, 'T');
          insert into DESPESAS_CHEQUES (ID, DESPESA_ID, CONTAS_PAGAR_ID, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, DIAS,
                                        DT_EMISSAO, DT_VENCTO, VALOR, ACODEMPRESA)
          values (gen_id(GEN_DESPESAS_CHEQUES_ID, 1), :despesa, :titulo, lpad(:numero, 10, '0'),
                  iif(:p = 1, 'A', 'B'), 'B', 30 * :p, cast(:dia as date), :vencto, :parcela, '1');
          -- The instalment credits the workshop's account; its settlement
          -- debits it again.
          update CONTAS set SALDO = SALDO + :parcela where ID = :conta_forn;
          insert into HISTORICOCONTAS (ACODEMPRESA, CONTA_ID, DATAHORA, DESCRICAO, VALOR, OPERACAO, ACODUSUARIO)
          values ('1', :conta_forn, :dia, 'CP DESP Nº ' || lpad(:numero, 10, '0') || '/' || iif(:p = 1, 'A', 'B'),
                  :parcela, 'R', 1);
          if (status = 'B') then
          begin
            update CONTAS set SALDO = SALDO - :parcela where ID = :conta_forn;
            insert into HISTORICOCONTAS (ACODEMPRESA, CONTA_ID, DATAHORA, DESCRICAO, VALOR, OPERACAO, ACODUSUARIO)
            values ('1', :conta_forn, cast(:vencto_real as timestamp) + 0.5,
                    'PGTO DOC ' || lpad(:numero, 10, '0') || '/' || iif(:p = 1, 'A', 'B'), -:parcela, 'D', 1);
          end
          p = p + 1;
        end
      end
      m = m + 1;
    end

    -- Budgets of the year: the cost centres but marketing, and the
    -- categories the expenses above use.
    insert into METAS_CENTRO_CUSTOS (ANO, CENTRO_CUSTO_ID, MES_01, MES_02, MES_03, MES_04, MES_05, MES_06, MES_07,
                                     MES_08, MES_09, MES_10, MES_11, MES_12, ACODEMPRESA)
    values (:a, 1, 14800, 14800, 14800, 14800, 14800, 14800, 14800, 14800, 14800, 14800, 14800, 27500, '1');
    insert into METAS_CENTRO_CUSTOS (ANO, CENTRO_CUSTO_ID, MES_01, MES_02, MES_03, MES_04, MES_05, MES_06, MES_07,
                                     MES_08, MES_09, MES_10, MES_11, MES_12, ACODEMPRESA)
    values (:a, 2, 4800, 4800, 4800, 4600, 4600, 4600, 4600, 4600, 4600, 4600, 4600, 4800, '1');
    insert into METAS_CENTRO_CUSTOS (ANO, CENTRO_CUSTO_ID, MES_01, MES_02, MES_03, MES_04, MES_05, MES_06, MES_07,
                                     MES_08, MES_09, MES_10, MES_11, MES_12, ACODEMPRESA)
    values (:a, 3, 0, 1000, 0, 1000, 0, 1000, 0, 1000, 0, 1000, 0, 1000, '1');
    insert into METAS_CENTRO_CUSTOS (ANO, CENTRO_CUSTO_ID, MES_01, MES_02, MES_03, MES_04, MES_05, MES_06, MES_07,
                                     MES_08, MES_09, MES_10, MES_11, MES_12, ACODEMPRESA)
    values (:a, :cc_comercial, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, '1');
    insert into METAS_CATEGORIA (ANO, CATEGORIA_ID, MES_01, MES_02, MES_03, MES_04, MES_05, MES_06, MES_07, MES_08,
                                 MES_09, MES_10, MES_11, MES_12, ACODEMPRESA)
    values (:a, 2, 3600, 3600, 3600, 3600, 3600, 3600, 3600, 3600, 3600, 3600, 3600, 3600, '1');
    insert into METAS_CATEGORIA (ANO, CATEGORIA_ID, MES_01, MES_02, MES_03, MES_04, MES_05, MES_06, MES_07, MES_08,
                                 MES_09, MES_10, MES_11, MES_12, ACODEMPRESA)
    values (:a, 3, 1000, 1000, 1000, 800, 800, 800, 800, 800, 800, 800, 800, 1000, '1');
    insert into METAS_CATEGORIA (ANO, CATEGORIA_ID, MES_01, MES_02, MES_03, MES_04, MES_05, MES_06, MES_07, MES_08,
                                 MES_09, MES_10, MES_11, MES_12, ACODEMPRESA)
    values (:a, :cat_salarios, 13000, 13000, 13000, 13000, 13000, 13000, 13000, 13000, 13000, 13000, 13000, 26000,
            '1');
    insert into METAS_CATEGORIA (ANO, CATEGORIA_ID, MES_01, MES_02, MES_03, MES_04, MES_05, MES_06, MES_07, MES_08,
                                 MES_09, MES_10, MES_11, MES_12, ACODEMPRESA)
    values (:a, :cat_material, 700, 700, 1900, 700, 700, 1900, 700, 700, 1900, 700, 700, 1900, '1');
    insert into METAS_CATEGORIA (ANO, CATEGORIA_ID, MES_01, MES_02, MES_03, MES_04, MES_05, MES_06, MES_07, MES_08,
                                 MES_09, MES_10, MES_11, MES_12, ACODEMPRESA)
    values (:a, :cat_telefone, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, '1');
    insert into METAS_CATEGORIA (ANO, CATEGORIA_ID, MES_01, MES_02, MES_03, MES_04, MES_05, MES_06, MES_07, MES_08,
                                 MES_09, MES_10, MES_11, MES_12, ACODEMPRESA)
    values (:a, :cat_impostos, 2100, 2100, 2100, 2100, 2100, 2100, 2100, 2100, 2100, 2100, 2100, 2100, '1');
    a = a + 1;
  end

  update or insert into TBL_SEQUENCIAS (ACODEMPRESA, NOME, VALOR) values ('1', 'DESPESAS', :numero)
  matching (ACODEMPRESA, NOME);
end^
set term ; ^
