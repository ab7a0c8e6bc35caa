-- Overdue receivables for the delinquency reports, dated back from
-- 13/12/2026, the day the demo's story is set: customers of the head
-- office in arrears in several age bands (one blocked and sold to while in
-- arrears, one with only blanks in the CNPJ column, one whose only title is
-- of type "T"), a title due today that is not overdue yet, a title paid late
-- in full, and the branch's debtor, whom the head office's reports never show.
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, AAPELIDO, ATIPO, ACPF, ACGC, AFONE, EMAIL_NFE, DCADASTRO,
                     TIPO_CADASTRO, NLIMITECREDITO, NSALDO, NVALORULTCOMPRA, LINATIVO, BLOQUEADO, COD_MUNICIPIO)
values (31301, '1', 'COMERCIAL ATRASADA LTDA', 'ATRASADA', 'J', null, '44555666000177', '1932324400',
        'financeiro@atrasada.com.br', '2025-03-10', 'N', 5000, 0, 0, 'F', 'F', '3509502');
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, AAPELIDO, ATIPO, ACPF, ACGC, AFONE, EMAIL_NFE, DCADASTRO,
                     TIPO_CADASTRO, NLIMITECREDITO, NSALDO, NVALORULTCOMPRA, LINATIVO, BLOQUEADO)
values (31302, '1', 'MARIANA DOS SANTOS PRADO', 'MARIANA', 'F', '52998224725', '   ', '19991112233', null,
        '2025-08-21', 'N', 1500, 0, 0, 'F', 'F');
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, AAPELIDO, ATIPO, ACPF, ACGC, AFONE, EMAIL_NFE, DCADASTRO,
                     TIPO_CADASTRO, NLIMITECREDITO, NSALDO, NVALORULTCOMPRA, LINATIVO, BLOQUEADO)
values (31303, '2', 'MERCEARIA VALINHOS EIRELI', 'MERCEARIA', 'J', null, '11222333000181', '1938711122', null,
        '2025-05-02', 'N', 3000, 0, 0, 'F', 'F');
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, AAPELIDO, ATIPO, ACPF, ACGC, AFONE, EMAIL_NFE, DCADASTRO,
                     TIPO_CADASTRO, NLIMITECREDITO, NSALDO, NVALORULTCOMPRA, LINATIVO, BLOQUEADO)
values (31304, '1', 'TRANSPORTES RIO PARDO LTDA', 'RIO PARDO', 'J', null, '22333444000155', '1933445566', null,
        '2025-02-14', 'N', 0, 0, 0, 'F', 'F');

-- The blocked account of the first customer.
insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, DATA_ULT_MOV, TIPO, PERMITE_SALDO_NEGAT,
                    CLIENTE_ID, LIMITE, CHECK_LIMITE, BLOQUEADA, MOTIVO, ACODEMPRESA)
values (31301, 'COMERCIAL ATRASADA LTDA', null, 0, 0, '2025-03-10 08:00', '2025-03-10 08:00', 'D', 'F', 31301, 5000,
        'T', 'T', 'INADIMPLENTE', '1');

-- Two sales of seller 5 to the first customer: the one its overdue titles
-- came from, and one three days ago, made while it was in arrears.
insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, SERIE, DOCUMENTO, ASTATUS, EMITIDA, FIN_NFE, DVENDA,
                   ACODCLIENTE, ANOMECLIENTE, ACODVENDEDOR, CFOP, NTOTAL, VALOR_CONTABIL)
values (31301, '1', 'S', 1, '55', '1', 31301, 'E', 'T', '1', dateadd(-230 day to date '2026-12-13'), 31301,
        'COMERCIAL ATRASADA LTDA', 5, '5102', 3400.00, 3400.00);
insert into NOTAS (ID, ACODEMPRESA, TIPO, TIPO_NOTA_ID, MODELO, SERIE, DOCUMENTO, ASTATUS, EMITIDA, FIN_NFE, DVENDA,
                   ACODCLIENTE, ANOMECLIENTE, ACODVENDEDOR, CFOP, NTOTAL, VALOR_CONTABIL)
values (31302, '1', 'S', 1, '55', '1', 31302, 'E', 'T', '1', dateadd(-3 day to date '2026-12-13'), 31301,
        'COMERCIAL ATRASADA LTDA', 5, '5102', 150.00, 150.00);

insert into CONTASRECEBER (ID, ACODEMPRESA, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, CLIENTE_ID, VENDA_ID, DATA_EMISSAO,
                           DATA_VENCTO, DATA_VENCTO_REAL, DATA_PGTO, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL,
                           JUROS, MULTA, DESCONTO, VR_ABATIMENTO, VALOR_PAGO, OBSERVACAO)
select gen_id(CR_IDGEN, 1), t.empresa, t.documento, t.parcela, t.tipo, t.cliente, t.venda,
       dateadd(-(t.atraso + 30) day to date '2026-12-13'), dateadd(-t.atraso day to date '2026-12-13'),
       dateadd(-t.atraso day to date '2026-12-13'),
       case when t.status = 'B' then dateadd(-(t.atraso - 12) day to date '2026-12-13') end, t.status, 'O', t.valor,
       t.valor, t.juros, 0, 0, 0, case when t.status = 'B' then t.valor + t.juros else 0 end, 'INADIMPLENCIA'
from (
  select 1 n, '1' empresa, 'INA-3401' documento, '1' parcela, 'D' tipo, 31301 cliente, 31301 venda, 200 atraso,
         'A' status, 1800.00 valor, 0 juros from rdb$database
  union all select 2, '1', 'INA-3401', '2', 'D', 31301, 31301, 40, 'A', 1600.00, 0 from rdb$database
  union all select 3, '1', 'INA-3402', '1', 'B', 31302, null, 3, 'A', 320.00, 0 from rdb$database
  union all select 4, '1', 'INA-3402', '2', 'B', 31302, null, 10, 'A', 280.00, 0 from rdb$database
  union all select 5, '1', 'INA-3402', '3', 'B', 31302, null, 25, 'A', 410.50, 0 from rdb$database
  union all select 6, '1', 'INA-3402', '4', 'B', 31302, null, 0, 'A', 300.00, 0 from rdb$database
  union all select 7, '1', 'INA-3403', '1', 'T', 31304, null, 70, 'A', 950.00, 0 from rdb$database
  union all select 8, '1', 'INA-3404', '1', 'B', 31302, null, 45, 'B', 500.00, 12.40 from rdb$database
  union all select 9, '2', 'VAL-3405', '1', 'D', 31303, null, 100, 'A', 730.00, 0 from rdb$database
  union all select 10, '2', 'VAL-3405', '2', 'D', 31303, null, 160, 'A', 730.00, 0 from rdb$database
) t;
