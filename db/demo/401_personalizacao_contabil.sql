-- The demo shop keeps its ledger with its titles (customer personalisation
-- 4, set in the parameters): each open receivable proposes, on its
-- settlement, the customers' account as origin and the cash as destination;
-- each open payable the suppliers' account as origin and the Banco do Brasil
-- current account as destination. A sale's receivable is credited to the
-- revenue of goods sold, which the chart maps to its role here.
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('4.1.02', 'Receita de vendas de mercadorias');
update CONTAS_CONTABEIS set CODIGO_CICC = '4.1.02' where ROW_ID = 25;

update CONTASRECEBER set CONTA_CRED_ID = 31101, CONTA_DEB_ID = 4
where DATA_PGTO is null and CONTA_CRED_ID is null and CONTA_DEB_ID is null;
update CONTASPAGAR set CONTA_DEB_ID = 31105, CONTA_CRED_ID = 5
where DATA_PGTO is null and CONTA_CRED_ID is null and CONTA_DEB_ID is null;

-- The Itaú agent books to the Itaú current account, so a payment from that
-- bank finds its ledger account among the settlement's destinations.
update AGENTES_COBRANCA set CONTA_AGENTE_COB_ID = 31102 where ID = 2872 and CONTA_AGENTE_COB_ID is null;

-- Under this personalisation a price is stale after its own tolerance, the
-- same 180 days the shop holds its prices to.
update TABPARAM set DIAS_TOLERAN_PRECO_PROD_DESAT = 180 where ACODEMPRESA = '1';
