-- The demo store's fixed monthly entries: rent received from a tenant, a
-- maintenance contract charged by boleto through the Banco do Brasil agent,
-- a paused monthly fee; a carrier's monthly freight, the distributor's supply
-- contract and the DAS tax guide paid every month.
insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO)
values (1, 'BANCO DO BRASIL - COBRANÇA', '001', '3358', '1', '12345', '6', 0);

insert into RECBTOS_FIXOS (ID, ACODEMPRESA, DESCRICAO, DOCUMENTO, CLIENTE_ID, VALOR, DIA_VENCTO, TIPO_DOC, INATIVO,
                           ACODBANCO, AGENTE_COBRANCA_ID)
values (1, '1', 'ALUGUEL DA SALA 2', 'ALUGUEL', 2, 1500, 10, 'O', 'F', null, null);
insert into RECBTOS_FIXOS (ID, ACODEMPRESA, DESCRICAO, DOCUMENTO, CLIENTE_ID, VALOR, DIA_VENCTO, TIPO_DOC, INATIVO,
                           ACODBANCO, AGENTE_COBRANCA_ID)
values (2, '1', 'CONTRATO DE MANUTENÇÃO', 'MANUT', 3, 890, 5, 'B', 'F', '001', 1);
insert into RECBTOS_FIXOS (ID, ACODEMPRESA, DESCRICAO, DOCUMENTO, CLIENTE_ID, VALOR, DIA_VENCTO, TIPO_DOC, INATIVO,
                           ACODBANCO, AGENTE_COBRANCA_ID)
values (3, '1', 'MENSALIDADE DO SISTEMA', 'MENSAL', 3, 120, 20, 'D', 'T', null, null);
set generator RECBTOS_FIXOS_IDGEN to 3;

insert into PGTOS_FIXOS (ID, ACODEMPRESA, DESCRICAO, DOCUMENTO, FORNECEDOR_ID, VALOR, DIA_VENCTO, TIPO_DOC, INATIVO,
                         PRIORIDADE, ACODBANCO)
values (1, '1', 'FRETE MENSAL', 'FRETE', 2, 650, 15, '0', 'F', '2', null);
insert into PGTOS_FIXOS (ID, ACODEMPRESA, DESCRICAO, DOCUMENTO, FORNECEDOR_ID, VALOR, DIA_VENCTO, TIPO_DOC, INATIVO,
                         PRIORIDADE, ACODBANCO)
values (2, '1', 'CONTRATO DE FORNECIMENTO', 'FORNEC', 1, 2300, 28, 'B', 'F', '1', '237');
insert into PGTOS_FIXOS (ID, ACODEMPRESA, DESCRICAO, DOCUMENTO, FORNECEDOR_ID, VALOR, DIA_VENCTO, TIPO_DOC, INATIVO,
                         PRIORIDADE, ACODBANCO)
values (3, '1', 'DAS SIMPLES NACIONAL', 'DAS', 3, 1234.5678, 20, '3', 'F', '1', null);
set generator PGTOS_FIXOS_IDGEN to 3;
