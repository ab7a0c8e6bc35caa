-- Two years of the shop's books (December 2024 to November 2026) in both
-- companies, so the income statement, the indicators, the trial balance
-- and the ledger extract have a period to show: every role of the income
-- statement gets its account, stock, customers, suppliers and the costs
-- their reference codes, and each month the same round of sales,
-- purchases, costs and expenses posts, the branch at four tenths of the
-- head office. "RECEITAS FINANCEIRAS" held the role of the financial
-- expenses; it takes its own and a new account the expenses'.
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('3.1', 'Custo dos produtos vendidos');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('3.2', 'Custo das mercadorias vendidas');

insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31101, '1.1.02.001', 'CLIENTES DIVERSOS', '2024-01-01', 'D', 'A', 6, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31102, '1.1.01.004', 'BANCO ITAÚ C/C', '2024-01-01', 'D', 'A', 3, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31103, '1.2', 'ATIVO NÃO CIRCULANTE', '2024-01-01', 'D', 'S', 1, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31104, '1.2.01', 'IMOBILIZADO', '2024-01-01', 'D', 'A', 31103, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31105, '2.1.01.001', 'FORNECEDORES DIVERSOS', '2024-01-01', 'C', 'A', 9, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31106, '2.1.02', 'IMPOSTOS E CONTRIBUIÇÕES A RECOLHER', '2024-01-01', 'C', 'A', 8, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31107, '3.3', 'DEDUÇÕES DA RECEITA BRUTA', '2024-01-01', 'D', 'S', 18, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31108, '3.3.01', 'DEVOLUÇÕES DE VENDAS', '2024-01-01', 'D', 'A', 31107, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31109, '3.3.02', 'DESCONTOS SOBRE VENDAS', '2024-01-01', 'D', 'A', 31107, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31110, '3.3.03', 'IMPOSTOS SOBRE VENDAS', '2024-01-01', 'D', 'A', 31107, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31111, '3.4', 'CUSTOS DAS VENDAS', '2024-01-01', 'D', 'S', 18, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31112, '3.4.01', 'CUSTO DOS PRODUTOS VENDIDOS', '2024-01-01', 'D', 'A', 31111, '3.1');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31113, '3.4.02', 'CUSTO DOS SERVIÇOS PRESTADOS', '2024-01-01', 'D', 'A', 31111, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31114, '3.5', 'OUTRAS DESPESAS', '2024-01-01', 'D', 'S', 18, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31115, '3.5.01', 'DESPESAS COM VENDAS', '2024-01-01', 'D', 'A', 31114, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31116, '3.5.02', 'OUTRAS DESPESAS OPERACIONAIS', '2024-01-01', 'D', 'A', 31114, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31117, '3.5.03', 'DESPESAS FINANCEIRAS', '2024-01-01', 'D', 'A', 31114, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31118, '3.5.04', 'DESPESAS NÃO OPERACIONAIS', '2024-01-01', 'D', 'A', 31114, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31119, '3.5.05', 'CUSTO DA VENDA DE BENS DO ATIVO NÃO CIRCULANTE', '2024-01-01', 'D', 'A', 31114, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31120, '3.5.06', 'PROVISÃO PARA IR E CSLL', '2024-01-01', 'D', 'A', 31114, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31121, '3.5.07', 'PARTICIPAÇÕES E CONTRIBUIÇÕES', '2024-01-01', 'D', 'A', 31114, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31122, '4.3', 'RECEITA DE VENDAS DE PRODUTOS', '2024-01-01', 'C', 'A', 24, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31123, '4.4', 'RECEITA DE SERVIÇOS', '2024-01-01', 'C', 'A', 24, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31124, '4.5', 'RECEITAS NÃO OPERACIONAIS', '2024-01-01', 'C', 'A', 24, null);
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC)
values (31125, '4.6', 'VENDA DE BENS DO ATIVO NÃO CIRCULANTE', '2024-01-01', 'C', 'A', 24, null);

update CONTAS_CONTABEIS set CODIGO_CICC = '3.2' where ROW_ID = 23;
update CONTAS_CONTABEIS set UID = '{EB2CE1DD-E7A8-45E9-B9DF-D3CC96CA112C}' where ROW_ID = 26;
update CONTAS_CONTABEIS set UID = '{CAC69C46-36D9-477A-9671-59526001A656}' where ROW_ID = 31117;
update CONTAS_CONTABEIS set UID = '{8977721F-E338-4F9E-8A60-ED8DB393C844}' where ROW_ID = 31122;
update CONTAS_CONTABEIS set UID = '{B8AA9669-120C-44B0-9B39-F808BF1A3433}' where ROW_ID = 31123;
update CONTAS_CONTABEIS set UID = '{381B05DE-E177-4DC9-A290-F34C823DA63C}' where ROW_ID = 31108;
update CONTAS_CONTABEIS set UID = '{F738F3FC-C9A0-41CD-BA47-F204F40FFBAD}' where ROW_ID = 31109;
update CONTAS_CONTABEIS set UID = '{F01E9F47-48EC-47BD-BBB8-CDFF962C3856}' where ROW_ID = 31110;
update CONTAS_CONTABEIS set UID = '{757E414E-EDCC-4F3C-BF22-BA53C65FCF42}' where ROW_ID = 31112;
update CONTAS_CONTABEIS set UID = '{32CAEBCA-99BB-4A62-A013-B3BC07764CCC}' where ROW_ID = 31113;
update CONTAS_CONTABEIS set UID = '{9C8DD302-7822-463B-952A-5BF959F8E467}' where ROW_ID = 31115;
update CONTAS_CONTABEIS set UID = '{1FB593AA-4A95-40E9-A1CD-B8BEA8348312}' where ROW_ID = 31116;
update CONTAS_CONTABEIS set UID = '{6A7664AF-41F7-4F58-B67D-3E493FA36C1C}' where ROW_ID = 31124;
update CONTAS_CONTABEIS set UID = '{CB9DC4A6-EC89-4687-8A48-F006C779BECB}' where ROW_ID = 31118;
update CONTAS_CONTABEIS set UID = '{FD75F4E6-778F-4C4E-A774-28388433AC78}' where ROW_ID = 31125;
update CONTAS_CONTABEIS set UID = '{7C16F72F-7FCE-4A77-B922-2EA87F7474FA}' where ROW_ID = 31119;
update CONTAS_CONTABEIS set UID = '{3A12F3B7-9CE8-4195-A539-54E3D7FA1233}' where ROW_ID = 31120;
update CONTAS_CONTABEIS set UID = '{DEB5E772-C535-4189-831D-BCFDF4CF75C1}' where ROW_ID = 31121;

-- Each month of each company: a transaction per line of the round, dated
-- on its day at 10:00, posted on the same day. Ids from 3110001.
set term ^ ;
execute block as
  declare variable m integer;
  declare variable e integer;
  declare variable f numeric(9,4);
  declare variable k numeric(9,4);
  declare variable inicio date;
  declare variable dia integer;
  declare variable id integer = 3110000;
  declare variable i integer;
  declare variable n integer;
  declare variable deb integer;
  declare variable cred integer;
  declare variable valor numeric(15,2);
  declare variable texto varchar(60);
begin
  n = 19;
  m = 0;
  while (m < 24) do
  begin
    inicio = dateadd(m month to date '2024-12-01');
    k = 1 + mod(m, 6) / 10.0;
    e = 1;
    while (e <= 2) do
    begin
      f = iif(e = 1, 1, 0.4);
      i = 1;
      while (i <= n) do
      begin
        -- The round: day, debit, credit, the head office's value, text.
        deb = null;
        if (i = 1) then select 3, 14, 31105, 6000 * :k, 'COMPRA DE MERCADORIAS' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 2) then select 5, 31101, 25, 8000 * :k, 'VENDAS DE MERCADORIAS A PRAZO' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 3) then select 8, 31102, 31122, 2000 * :k, 'VENDAS DE PRODUTOS' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 4) then select 12, 31102, 31123, 1000, 'SERVIÇOS PRESTADOS' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 5) then select 20, 31102, 31101, 7500 * :k, 'RECEBIMENTO DE CLIENTES' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 6) then select 22, 31108, 31101, 200, 'DEVOLUÇÕES DE VENDAS' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 7) then select 22, 31109, 31102, 100, 'DESCONTOS CONCEDIDOS' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 8) then select 15, 31110, 31106, 900 * :k, 'IMPOSTOS SOBRE AS VENDAS DO MÊS' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 9) then select 25, 31105, 31102, 5800 * :k, 'PAGAMENTO A FORNECEDORES' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 10) then select 28, 23, 14, 5000 * :k, 'CUSTO DAS MERCADORIAS VENDIDAS' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 11) then select 28, 31112, 14, 800 * :k, 'CUSTO DOS PRODUTOS VENDIDOS' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 12) then select 28, 31113, 31102, 300, 'CUSTO DOS SERVIÇOS PRESTADOS' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 13) then select 18, 31115, 31102, 400, 'PROPAGANDA E COMISSÕES' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 14) then select 26, 31116, 31102, 250, 'MANUTENÇÃO E LIMPEZA' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 15) then select 27, 31117, 31102, 150, 'JUROS E TARIFAS BANCÁRIAS' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 16) then select 16, 31106, 31102, 900 * :k, 'RECOLHIMENTO DE IMPOSTOS' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 17 and mod(m, 3) = 2) then select 28, 31120, 31106, 600, 'PROVISÃO TRIMESTRAL DE IR E CSLL' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 18 and mod(m, 6) = 3) then select 10, 31102, 31124, 350, 'VENDA DE SUCATA' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (i = 19 and mod(m, 12) = 6) then select 11, 31102, 31125, 1500, 'VENDA DE EQUIPAMENTO USADO' from rdb$database into :dia, :deb, :cred, :valor, :texto;
        if (deb is not null) then
        begin
          id = id + 1;
          valor = cast(valor * f as numeric(15,2));
          insert into CONTAS_CONTABEIS_TRANS (ROW_ID, DESCRICAO, DT_OCORRENCIA, DT_TRANSACAO, USUARIO_ID, EMPRESA_ID)
          values (:id, :texto, dateadd(600 minute to cast(dateadd(:dia - 1 day to :inicio) as timestamp)),
                  dateadd(660 minute to cast(dateadd(:dia - 1 day to :inicio) as timestamp)), 0, :e);
          insert into CONTAS_CONTABEIS_LANC (ROW_ID, CODEMPRESA, DATA, VALOR, CONTA_DEB_ID, CONTA_CRED_ID, TRANSACAO_ID, LANCADO_POR_BAIXA_TITULO, STATUS)
          values (:id, :e, dateadd(:dia - 1 day to :inicio), :valor, :deb, :cred, :id, 'F', 'M');
        end
        i = i + 1;
      end
      e = e + 1;
    end
    m = m + 1;
  end
  -- The equipment the shop bought at the start, and what the used one cost.
  insert into CONTAS_CONTABEIS_TRANS (ROW_ID, DESCRICAO, DT_OCORRENCIA, DT_TRANSACAO, USUARIO_ID, EMPRESA_ID)
  values (3119001, 'COMPRA DE EQUIPAMENTOS', '2024-12-02 10:00:00', '2024-12-02 11:00:00', 0, 1);
  insert into CONTAS_CONTABEIS_LANC (ROW_ID, CODEMPRESA, DATA, VALOR, CONTA_DEB_ID, CONTA_CRED_ID, TRANSACAO_ID, LANCADO_POR_BAIXA_TITULO, STATUS)
  values (3119001, 1, '2024-12-02', 12000.00, 31104, 31102, 3119001, 'F', 'M');
  insert into CONTAS_CONTABEIS_TRANS (ROW_ID, DESCRICAO, DT_OCORRENCIA, DT_TRANSACAO, USUARIO_ID, EMPRESA_ID)
  values (3119002, 'BAIXA DO EQUIPAMENTO VENDIDO', '2025-06-11 10:30:00', '2025-06-11 11:30:00', 0, 1);
  insert into CONTAS_CONTABEIS_LANC (ROW_ID, CODEMPRESA, DATA, VALOR, CONTA_DEB_ID, CONTA_CRED_ID, TRANSACAO_ID, LANCADO_POR_BAIXA_TITULO, STATUS)
  values (3119002, 1, '2025-06-11', 1000.00, 31119, 31104, 3119002, 'F', 'M');
  insert into CONTAS_CONTABEIS_TRANS (ROW_ID, DESCRICAO, DT_OCORRENCIA, DT_TRANSACAO, USUARIO_ID, EMPRESA_ID)
  values (3119003, 'PARTICIPAÇÃO DOS EMPREGADOS NOS LUCROS', '2025-12-20 10:00:00', '2025-12-20 11:00:00', 0, 1);
  insert into CONTAS_CONTABEIS_LANC (ROW_ID, CODEMPRESA, DATA, VALOR, CONTA_DEB_ID, CONTA_CRED_ID, TRANSACAO_ID, LANCADO_POR_BAIXA_TITULO, STATUS)
  values (3119003, 1, '2025-12-20', 1500.00, 31121, 31106, 3119003, 'F', 'M');
end^
set term ; ^
