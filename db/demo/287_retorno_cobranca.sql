-- Boletos waiting for the bank's return: three of the Banco do Brasil agent
-- (own numbers 18101 to 18103, read back from a CNAB 240 return) and three of
-- an Itaú agent (CNAB 400, own numbers of 8 digits), all open, of customers
-- with a financial account; Itaú agents for both companies, so a return of
-- the branch's account is told from the head office's.
insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO, ACODEMPRESA,
                              CONVENIO, CARTEIRA, TIPO_CARTEIRA, MODALIDADE, ESPECIE, QTDE_DIG_NOSSO_NUMERO,
                              LOCAL_PAGAMENTO, DIAS_PROTESTO, TIPO_DIAS_PROTESTO, EMITE_BOLETO, TIPO_IMPRESSAO_BOLETO,
                              LOCAL_ARQ_REMESSA, NUM_ULT_LOTE)
values (2871, 'ITAÚ - COBRANÇA', '341', '1234', '0', '56789', '0', 28706, '1', '', '109', 1, '', 'DM', 8,
        'ATÉ O VENCIMENTO, PREFERENCIALMENTE NO ITAÚ', 0, 0, 'T', 'L', 'remessas', 0);
insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO, ACODEMPRESA,
                              CONVENIO, CARTEIRA, TIPO_CARTEIRA, MODALIDADE, ESPECIE, QTDE_DIG_NOSSO_NUMERO,
                              LOCAL_PAGAMENTO, DIAS_PROTESTO, TIPO_DIAS_PROTESTO, EMITE_BOLETO, TIPO_IMPRESSAO_BOLETO,
                              LOCAL_ARQ_REMESSA, NUM_ULT_LOTE)
values (2872, 'ITAÚ - COBRANÇA VALINHOS', '341', '1234', '0', '67890', '1', 0, '2', '', '109', 1, '', 'DM', 8,
        'ATÉ O VENCIMENTO, PREFERENCIALMENTE NO ITAÚ', 0, 0, 'T', 'L', 'remessas', 0);

insert into CONTASRECEBER (ID, ACODEMPRESA, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, CLIENTE_ID, DATA_EMISSAO, DATA_VENCTO,
                           DATA_VENCTO_REAL, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, JUROS, MULTA, DESCONTO,
                           VR_ABATIMENTO, VALOR_PAGO, OBSERVACAO, CATEGORIA_ID, LENVIARCONTA, LANC_AUTOM, BANCO,
                           AGENTE_COBRANCA_ID, NOSSO_NUMERO, DATA_HORA_ATUAL)
select t.ID, '1', t.DOC, t.PARC, 'B', t.CLIENTE, t.EMISSAO, t.VENCTO, t.VENCTO, 'A', 'E', t.VALOR, t.VALOR, 0, 0, 0, 0, 0,
       t.OBS, 1, 'T', 'F', t.BANCO, t.AGENTE, t.NN, dateadd(10 hour to cast(t.EMISSAO as timestamp))
  from (
  select 28701, '28701', '1', 2, date '2026-11-05', date '2026-12-05', cast(500.00 as numeric(15,2)), 'BOLETO MANUTENÇÃO DEZEMBRO', '001', 1, '18101'
    from RDB$DATABASE
  union all
  select 28702, '28702', '1', 3, date '2026-11-05', date '2026-12-08', cast(320.00 as numeric(15,2)), 'BOLETO PEÇAS', '001', 1, '18102'
    from RDB$DATABASE
  union all
  select 28703, '28703', '2', 2, date '2026-11-05', date '2026-12-10', cast(275.50 as numeric(15,2)), 'BOLETO SERVIÇOS PARCELA 2', '001', 1, '18103'
    from RDB$DATABASE
  union all
  select 28704, '28704', '1', 3, date '2026-11-10', date '2026-12-10', cast(410.00 as numeric(15,2)), 'BOLETO ITAÚ FERRAGENS', '341', 2871, '00028704'
    from RDB$DATABASE
  union all
  select 28705, '28705', '1', 2, date '2026-11-10', date '2026-12-12', cast(198.90 as numeric(15,2)), 'BOLETO ITAÚ TINTAS', '341', 2871, '00028705'
    from RDB$DATABASE
  union all
  select 28706, '28706', '1', 3, date '2026-11-10', date '2026-12-15', cast(1250.00 as numeric(15,2)), 'BOLETO ITAÚ OBRA', '341', 2871, '00028706'
    from RDB$DATABASE
  ) t (ID, DOC, PARC, CLIENTE, EMISSAO, VENCTO, VALOR, OBS, BANCO, AGENTE, NN);

-- The customers' accounts owe the boletos, as a launched title leaves them.
update CONTAS set SALDO = SALDO + 974.40 where ID = 15600;
update CONTAS set SALDO = SALDO + 1980.00 where ID = 8;
