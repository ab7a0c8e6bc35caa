-- The reference codes the statements laid out for customer 4 read: the
-- means-of-payment accounts under "DISPONÍVEL" (cheques at sight, the
-- receivables with the cards of two VISA administrators and a MASTERCARD
-- one, post-dated cheques, bank slips, deposits) and an expense account for
-- each management line (6.1 to 6.41), a tree of its own so the expense
-- group keeps its figures. Each month of the two years of 311, in the head
-- office only (the branch's cash stays as the transfer screens know it),
-- the sales come in by every means, some money moves between the cash and
-- the cheques at sight, the deposits clear into the bank, a title is
-- settled in cash and the management expenses are paid. Ids from 31601 and
-- 3160001.

insert into TABELA_CICC (CODIGO, DESCRICAO) values ('1.1.01.04', 'Recebíveis');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('1.1.01.04.01', 'Cartões a receber');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('1.1.01.04.02', 'Cheques a prazo');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('1.1.01.04.03', 'Boletos a receber');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('1.1.01.05', 'Cheques à vista');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('1.1.01.07', 'Depósitos em conta');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.1', 'Icms apuração mensal');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.2', 'Icms antecipado/substituição');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.3', 'Iss');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.4', 'Nota de entrada estoque');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.5', 'Frete contratado');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.6', 'Devoluções/cancelamento de mercadoria');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.7', 'Nota de industrialização');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.8', 'Comissão de vendedor');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.9', 'Despesa de venda');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.10', 'Oficina/retífica');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.11', 'Usinagem');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.12', 'Despesas fixas');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.13', 'Material escritório/limpeza');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.14', 'Salários/benefícios - administrativo');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.15', 'Refeições');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.16', 'Manutenção (reforma/conserto)');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.17', 'Farmácia');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.18', 'Serviço especializado');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.19', 'Salários/benefícios - comercial');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.20', 'Salários/benefícios - operacional');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.21', 'Ipva');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.22', 'Iptu');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.23', 'Taxas sefaz');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.24', 'Multas/obrigações acessórias');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.25', 'Inss');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.26', 'Irrf');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.27', 'Vales-transporte');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.28', 'Fgts');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.29', 'Contribuição sindical');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.30', 'Aplicações financeiras');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.31', 'Empréstimos');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.32', 'Custo cartão/cobrança');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.33', 'Despesa bancária');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.34', 'Irpj');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.35', 'Pis');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.36', 'Cofins');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.37', 'Csll');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.38', 'Cheque devolvido (cliente)');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.40', 'Pró-labore');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('6.41', 'Imobilizado');

insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31601, '1.1.01.005', 'CHEQUES À VISTA', '2024-01-01', 'D', 'A', 3, '1.1.01.05');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31602, '1.1.01.006', 'RECEBÍVEIS', '2024-01-01', 'D', 'S', 3, '1.1.01.04');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31603, '1.1.01.006.01', 'CARTÕES A RECEBER', '2024-01-01', 'D', 'S', 31602, '1.1.01.04.01');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31604, '1.1.01.006.01.01', 'CARTÃO VISA - CIELO', '2024-01-01', 'D', 'A', 31603, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31605, '1.1.01.006.01.02', 'CARTÃO VISA - REDE', '2024-01-01', 'D', 'A', 31603, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31606, '1.1.01.006.01.03', 'CARTÃO MASTERCARD', '2024-01-01', 'D', 'A', 31603, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31607, '1.1.01.006.02', 'CHEQUES PRÉ-DATADOS', '2024-01-01', 'D', 'A', 31602, '1.1.01.04.02');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31608, '1.1.01.006.03', 'BOLETOS A RECEBER', '2024-01-01', 'D', 'A', 31602, '1.1.01.04.03');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31609, '1.1.01.007', 'DEPÓSITOS EM CONTA', '2024-01-01', 'D', 'A', 3, '1.1.01.07');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31610, '6', 'DESPESAS GERENCIAIS', '2024-01-01', 'D', 'S', null, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31611, '6.01', 'ICMS APURAÇÃO MENSAL', '2024-01-01', 'D', 'A', 31610, '6.1');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31612, '6.02', 'ICMS ANTECIPADO/SUBSTITUIÇÃO', '2024-01-01', 'D', 'A', 31610, '6.2');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31613, '6.03', 'ISS', '2024-01-01', 'D', 'A', 31610, '6.3');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31614, '6.04', 'NOTA DE ENTRADA ESTOQUE', '2024-01-01', 'D', 'A', 31610, '6.4');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31615, '6.05', 'FRETE CONTRATADO', '2024-01-01', 'D', 'A', 31610, '6.5');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31616, '6.06', 'DEVOLUÇÕES/CANCELAMENTO DE MERCADORIA', '2024-01-01', 'D', 'A', 31610, '6.6');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31617, '6.07', 'NOTA DE INDUSTRIALIZAÇÃO', '2024-01-01', 'D', 'A', 31610, '6.7');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31618, '6.08', 'COMISSÃO DE VENDEDOR', '2024-01-01', 'D', 'A', 31610, '6.8');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31619, '6.09', 'DESPESA DE VENDA', '2024-01-01', 'D', 'A', 31610, '6.9');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31620, '6.10', 'OFICINA/RETÍFICA', '2024-01-01', 'D', 'A', 31610, '6.10');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31621, '6.11', 'USINAGEM', '2024-01-01', 'D', 'A', 31610, '6.11');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31622, '6.12', 'DESPESAS FIXAS', '2024-01-01', 'D', 'A', 31610, '6.12');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31623, '6.13', 'MATERIAL ESCRITÓRIO/LIMPEZA', '2024-01-01', 'D', 'A', 31610, '6.13');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31624, '6.14', 'SALÁRIOS/BENEFÍCIOS - ADMINISTRATIVO', '2024-01-01', 'D', 'A', 31610, '6.14');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31625, '6.15', 'REFEIÇÕES', '2024-01-01', 'D', 'A', 31610, '6.15');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31626, '6.16', 'MANUTENÇÃO (REFORMA/CONSERTO)', '2024-01-01', 'D', 'A', 31610, '6.16');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31627, '6.17', 'FARMÁCIA', '2024-01-01', 'D', 'A', 31610, '6.17');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31628, '6.18', 'SERVIÇO ESPECIALIZADO', '2024-01-01', 'D', 'A', 31610, '6.18');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31629, '6.19', 'SALÁRIOS/BENEFÍCIOS - COMERCIAL', '2024-01-01', 'D', 'A', 31610, '6.19');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31630, '6.20', 'SALÁRIOS/BENEFÍCIOS - OPERACIONAL', '2024-01-01', 'D', 'A', 31610, '6.20');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31631, '6.21', 'IPVA', '2024-01-01', 'D', 'A', 31610, '6.21');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31632, '6.22', 'IPTU', '2024-01-01', 'D', 'A', 31610, '6.22');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31633, '6.23', 'TAXAS SEFAZ', '2024-01-01', 'D', 'A', 31610, '6.23');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31634, '6.24', 'MULTAS/OBRIGAÇÕES ACESSÓRIAS', '2024-01-01', 'D', 'A', 31610, '6.24');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31635, '6.25', 'INSS', '2024-01-01', 'D', 'A', 31610, '6.25');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31636, '6.26', 'IRRF', '2024-01-01', 'D', 'A', 31610, '6.26');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31637, '6.27', 'VALES-TRANSPORTE', '2024-01-01', 'D', 'A', 31610, '6.27');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31638, '6.28', 'FGTS', '2024-01-01', 'D', 'A', 31610, '6.28');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31639, '6.29', 'CONTRIBUIÇÃO SINDICAL', '2024-01-01', 'D', 'A', 31610, '6.29');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31640, '6.30', 'APLICAÇÕES FINANCEIRAS', '2024-01-01', 'D', 'A', 31610, '6.30');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31641, '6.31', 'EMPRÉSTIMOS', '2024-01-01', 'D', 'A', 31610, '6.31');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31642, '6.32', 'CUSTO CARTÃO/COBRANÇA', '2024-01-01', 'D', 'A', 31610, '6.32');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31643, '6.33', 'DESPESA BANCÁRIA', '2024-01-01', 'D', 'A', 31610, '6.33');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31644, '6.34', 'IRPJ', '2024-01-01', 'D', 'A', 31610, '6.34');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31645, '6.35', 'PIS', '2024-01-01', 'D', 'A', 31610, '6.35');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31646, '6.36', 'COFINS', '2024-01-01', 'D', 'A', 31610, '6.36');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31647, '6.37', 'CSLL', '2024-01-01', 'D', 'A', 31610, '6.37');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31648, '6.38', 'CHEQUE DEVOLVIDO (CLIENTE)', '2024-01-01', 'D', 'A', 31610, '6.38');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31649, '6.39', 'PRÓ-LABORE', '2024-01-01', 'D', 'A', 31610, '6.40');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31650, '6.40', 'IMOBILIZADO', '2024-01-01', 'D', 'A', 31610, '6.41');

-- Card administrators of both companies: two of the VISA brand, each with
-- its own account, and the MASTERCARD one, its name kept with a trailing
-- blank as typed.
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, AAPELIDO, ATIPO, DCADASTRO, TIPO_CADASTRO, CONTA_ADM_CARTAO_ID)
values (3161, '1', 'VISA', 'CIELO', 'J', '2024-01-02', 'A', 31604);
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, AAPELIDO, ATIPO, DCADASTRO, TIPO_CADASTRO, CONTA_ADM_CARTAO_ID)
values (3162, '1', 'VISA', 'REDE', 'J', '2024-01-02', 'A', 31605);
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, AAPELIDO, ATIPO, DCADASTRO, TIPO_CADASTRO, CONTA_ADM_CARTAO_ID)
values (3163, '1', 'MASTERCARD ', 'MASTERCARD', 'J', '2024-01-02', 'A', 31606);
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, AAPELIDO, ATIPO, DCADASTRO, TIPO_CADASTRO, CONTA_ADM_CARTAO_ID)
values (3164, '2', 'VISA', 'CIELO FILIAL', 'J', '2024-01-02', 'A', 31604);
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, AAPELIDO, ATIPO, DCADASTRO, TIPO_CADASTRO, CONTA_ADM_CARTAO_ID)
values (3165, '2', 'VISA', 'REDE FILIAL', 'J', '2024-01-02', 'A', 31605);
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, AAPELIDO, ATIPO, DCADASTRO, TIPO_CADASTRO, CONTA_ADM_CARTAO_ID)
values (3166, '2', 'MASTERCARD ', 'MASTERCARD FILIAL', 'J', '2024-01-02', 'A', 31606);

set term ^ ;
execute block as
  declare variable m integer;
  declare variable e integer;
  declare variable f numeric(9,4);
  declare variable k numeric(9,4);
  declare variable inicio date;
  declare variable dia integer;
  declare variable id integer = 3160000;
  declare variable i integer;
  declare variable deb integer;
  declare variable cred integer;
  declare variable valor numeric(15,2);
  declare variable texto varchar(60);
  declare variable cartao varchar(20);
  declare variable baixa char(1);
begin
  m = 0;
  while (m < 24) do
  begin
    inicio = dateadd(m month to date '2024-12-01');
    k = 1 + mod(m, 4) / 10.0;
    e = 1;
    while (e <= 1) do
    begin
      f = iif(e = 1, 1, 0.4);
      i = 1;
      while (i <= 25) do
      begin
        -- The round: day, debit, credit, the head office's value, text,
        -- card operation, whether a title's settlement posted it.
        deb = null;
        if (i = 1) then select 2, 4, 25, 3000 * :k, 'VENDAS À VISTA EM DINHEIRO', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 2) then select 4, 31604, 25, 1800 * :k, 'VENDAS NO CARTÃO VISA (CIELO)', 'C', 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 3) then select 6, 31605, 25, 1200, 'VENDAS NO CARTÃO VISA (REDE)', 'D', 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 4) then select 7, 31606, 25, 900 * :k, 'VENDAS NO CARTÃO MASTERCARD', 'C', 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 5) then select 9, 31601, 25, 700, 'VENDAS EM CHEQUE À VISTA', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 6) then select 11, 31607, 25, 1100 * :k, 'VENDAS EM CHEQUE PRÉ-DATADO', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 7) then select 13, 31608, 25, 1500, 'VENDAS EM BOLETO', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 8) then select 14, 31609, 25, 800 * :k, 'VENDAS COM DEPÓSITO EM CONTA', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 9) then select 17, 4, 31601, 500, 'CHEQUES À VISTA TROCADOS NO CAIXA', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 10) then select 19, 31102, 31609, 800 * :k, 'DEPÓSITOS COMPENSADOS NO BANCO', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 11) then select 21, 4, 31101, 400, 'BAIXA DE TÍTULO EM DINHEIRO', null, 'T' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 12) then select 5, 31611, 31102, 450 * :k, 'ICMS DO MÊS', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 13) then select 10, 31622, 31102, 600, 'ALUGUEL E CONDOMÍNIO', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 14) then select 10, 31624, 31102, 2200, 'FOLHA ADMINISTRATIVA', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 15) then select 10, 31629, 31102, 1800, 'FOLHA COMERCIAL', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 16) then select 10, 31630, 31102, 1600, 'FOLHA OPERACIONAL', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 17) then select 15, 31614, 31102, 2500 * :k, 'NOTAS DE ENTRADA DE ESTOQUE', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 18) then select 15, 31623, 4, 120, 'MATERIAL DE LIMPEZA', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 19) then select 23, 31643, 31102, 60, 'TARIFAS BANCÁRIAS', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 20) then select 23, 31642, 31102, 90 * :k, 'TAXAS DAS ADMINISTRADORAS DE CARTÃO', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 21 and mod(m, 3) = 0) then select 24, 31102, 31640, 1000, 'APLICAÇÃO FINANCEIRA', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 22 and mod(m, 3) = 1) then select 26, 31640, 31102, 1000, 'RESGATE DE APLICAÇÃO', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 23 and mod(m, 4) = 0) then select 27, 31648, 31601, 150, 'CHEQUE DEVOLVIDO', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 24) then select 28, 31649, 31102, 3000, 'PRÓ-LABORE DOS SÓCIOS', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (i = 25) then select 28, 31626, 4, 200, 'CONSERTO DA VITRINE', null, 'F' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao, :baixa;
        if (deb is not null) then
        begin
          id = id + 1;
          valor = cast(valor * f as numeric(15,2));
          insert into CONTAS_CONTABEIS_TRANS (ROW_ID, DESCRICAO, DT_OCORRENCIA, DT_TRANSACAO, USUARIO_ID, EMPRESA_ID)
          values (:id, :texto, dateadd(540 minute to cast(dateadd(:dia - 1 day to :inicio) as timestamp)),
                  dateadd(560 minute to cast(dateadd(:dia - 1 day to :inicio) as timestamp)), 0, :e);
          insert into CONTAS_CONTABEIS_LANC (ROW_ID, CODEMPRESA, DATA, VALOR, CONTA_DEB_ID, CONTA_CRED_ID, TRANSACAO_ID,
                                             TIPO_OPERACAO_CARTAO, LANCADO_POR_BAIXA_TITULO, STATUS)
          values (:id, :e, dateadd(:dia - 1 day to :inicio), :valor, :deb, :cred, :id, :cartao, :baixa, null);
        end
        i = i + 1;
      end
      e = e + 1;
    end
    m = m + 1;
  end
end^
set term ; ^
