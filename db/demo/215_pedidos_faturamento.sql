-- The sale orders a new user tries on "Emissão de NF-e de VENDA", one in each
-- state, beside DAV 16100 (161_emissao_saida.sql: settled at the cash
-- register, its goods valid for a note, ready to invoice):
--  - DAV 16103, open: it is settled at the cash register first (the screen
--    refuses an open order), then invoiced;
--  - DAV 16104, settled and already invoiced by the demo's NF-e 1400
--    (140_emissao_notas.sql), the screen says so.
-- They come last: their ids from the generator move no other file's.
-- DAV 16100 holds what the second counter reserved when it was settled: the
-- note releases that reservation as the goods go out.
insert into ESTOQ_RESERV (ACODEMPRESA, ACODPRODUTO, SESTACAO, QUANT, PEDIDO_ID)
select '1', '900001', 2, 20, p.ID from PEDIDOS p where p.NUMERO = 16100 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
insert into ESTOQ_RESERV (ACODEMPRESA, ACODPRODUTO, SESTACAO, QUANT, PEDIDO_ID)
select '1', '900002', 2, 1, p.ID from PEDIDOS p where p.NUMERO = 16100 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
update PRODUTOS_ESTOQUE set NESTOQRESERV = 20 where ACODEMPRESA = '1' and ACODPRODUTO = '900001' and SETOR_ID in (1, 1001);
update PRODUTOS_ESTOQUE set NESTOQRESERV = 1 where ACODEMPRESA = '1' and ACODPRODUTO = '900002' and SETOR_ID in (1, 1001);
update PRODUTOS set NESTOQRESERV = 20 where ACODEMPRESA = '1' and ACODPRODUTO = '900001';
update PRODUTOS set NESTOQRESERV = 1 where ACODEMPRESA = '1' and ACODPRODUTO = '900002';

insert into PEDIDOS (NUMERO, TIPO, STATUS, ACODEMPRESA, ESTACAO_ID, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO,
                     VALORPEDIDO, LFATURADO, LIMPRESSO, FORMAPGTO, VENDEDOR_ID, MODIFY, ACODNATOPE, TIPO_FRETE,
                     VR_FRETE, VOLUME, ESPECIE_NOTA, PESO_BRUTO, PESO_LIQ, NVALORDESC, IND_PRES, OBSERVACAO)
values (16103, 'V', 'A', '1', 1, 2, 'MARIA APARECIDA DOS SANTOS', '2026-12-12 10:05:00', 293.40, 'F', 'F',
        '01', 1, 0, '5102', '9', 0, 1, 'CAIXA', 18.5, 18.0, 0, 1, 'PAGAR NO CAIXA');
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, QUANT_ATEND, VALORUNIT, DESCONTO, NPERCIPI, STATUS,
                         ACODEMPRESA, SERVICO_TERC, DESCR_SERVICO)
select p.ID, 1, '900001', 10, 0, 0.35, 0, 0, 'E', '1', 'F', 'PARAFUSO SEXTAVADO 1/4'
from PEDIDOS p where p.NUMERO = 16103 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, QUANT_ATEND, VALORUNIT, DESCONTO, NPERCIPI, STATUS,
                         ACODEMPRESA, SERVICO_TERC, DESCR_SERVICO)
select p.ID, 2, '900002', 1, 0, 289.90, 0, 0, 'E', '1', 'F', 'TINTA ACRILICA BRANCA 18L'
from PEDIDOS p where p.NUMERO = 16103 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
insert into PEDIDOS_PGTOS (PEDIDO_ID, PGTO_ID, VALOR, ACODEMPRESA)
select p.ID, '01', 293.40, '1'
from PEDIDOS p where p.NUMERO = 16103 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
insert into PEDIDOS_HIST (PEDIDO_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
select p.ID, '2026-12-12 10:05:10', 'DAV EMITIDO', 'A', 0
from PEDIDOS p where p.NUMERO = 16103 and p.TIPO = 'V' and p.ACODEMPRESA = '1';

insert into PEDIDOS (NUMERO, TIPO, STATUS, ACODEMPRESA, ESTACAO_ID, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO,
                     VALORPEDIDO, LFATURADO, LIMPRESSO, FORMAPGTO, VENDEDOR_ID, MODIFY, ACODNATOPE, TIPO_FRETE,
                     VR_FRETE, VOLUME, ESPECIE_NOTA, PESO_BRUTO, PESO_LIQ, NVALORDESC, IND_PRES, OBSERVACAO)
values (16104, 'V', 'B', '1', 1, 2, 'MARIA APARECIDA DOS SANTOS', '2026-11-10 14:05:00', 296.90, 'T', 'T',
        '01', 1, 1, '5102', '9', 0, 1, 'CAIXA', 19.0, 18.0, 0, 1, 'FATURADO NA NF-E 1400');
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, QUANT_ATEND, VALORUNIT, DESCONTO, NPERCIPI, STATUS,
                         ACODEMPRESA, SERVICO_TERC, DESCR_SERVICO)
select p.ID, 1, '900001', 20, 20, 0.35, 0, 0, 'E', '1', 'F', 'PARAFUSO SEXTAVADO 1/4'
from PEDIDOS p where p.NUMERO = 16104 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, QUANT_ATEND, VALORUNIT, DESCONTO, NPERCIPI, STATUS,
                         ACODEMPRESA, SERVICO_TERC, DESCR_SERVICO)
select p.ID, 2, '900002', 1, 1, 289.90, 0, 0, 'E', '1', 'F', 'TINTA ACRILICA BRANCA 18L'
from PEDIDOS p where p.NUMERO = 16104 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
insert into PEDIDOS_PGTOS (PEDIDO_ID, PGTO_ID, VALOR, ACODEMPRESA)
select p.ID, '01', 296.90, '1'
from PEDIDOS p where p.NUMERO = 16104 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
insert into PEDIDOS_HIST (PEDIDO_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
select p.ID, '2026-11-10 14:10:00', 'DAV (PEDIDO) BAIXADO(A)', 'B', 0
from PEDIDOS p where p.NUMERO = 16104 and p.TIPO = 'V' and p.ACODEMPRESA = '1';
update NOTAS set PEDIDO_ID = (select p.ID from PEDIDOS p where p.NUMERO = 16104 and p.TIPO = 'V' and p.ACODEMPRESA = '1')
where ID = 1400;

-- The units the catalogue sells in that the unit registry lacked: a note's
-- unit is the product's, and the registry is where a user reads what it means.
insert into UNIDADES_MEDIDA (ID, UNIDADE, DESCRICAO, VENDA_FRACIONADA) values (511, 'CT', 'CENTO', 'F');
insert into UNIDADES_MEDIDA (ID, UNIDADE, DESCRICAO, VENDA_FRACIONADA) values (512, 'BD', 'BALDE', 'F');
insert into UNIDADES_MEDIDA (ID, UNIDADE, DESCRICAO, VENDA_FRACIONADA) values (513, 'BR', 'BARRA', 'F');
insert into UNIDADES_MEDIDA (ID, UNIDADE, DESCRICAO, VENDA_FRACIONADA) values (514, 'KT', 'KIT', 'F');
insert into UNIDADES_MEDIDA (ID, UNIDADE, DESCRICAO, VENDA_FRACIONADA) values (515, 'FL', 'FOLHA', 'F');
set generator GEN_UNIDADES_MEDIDA_ID to 515;

-- Each demo payment form's means of payment on the NF-e and NFC-e (tPag of
-- the NF-e layout: 01 cash, 02 cheque, 03 credit card, 04 debit card, 10 food
-- voucher, 15 bank slip), which a note of the form cannot go without.
update FORMAS_PGTO set ACODNFCE = '01' where CODIGO = '01';
update FORMAS_PGTO set ACODNFCE = '02' where CODIGO = '02';
update FORMAS_PGTO set ACODNFCE = '03' where CODIGO = '03';
update FORMAS_PGTO set ACODNFCE = '04' where CODIGO = '04';
update FORMAS_PGTO set ACODNFCE = '15' where CODIGO = '05';
update FORMAS_PGTO set ACODNFCE = '10' where CODIGO = '06';

-- Goods of the later demo files with no NCM, classified with codes of the
-- TIPI: sandpaper 6805.20.00 (abrasive on a paper backing), the others with
-- codes the catalogue already uses. Services (types 2 and 3) and the
-- workshop's compressor (an asset, type 5) are left without one.
update or insert into TABELA_NCM (CODIGO, DESCRICAO)
values ('68052000', 'Abrasivos naturais ou artificiais com suporte de papel ou cartão') matching (CODIGO);
update or insert into TABELA_NCM (CODIGO, DESCRICAO)
values ('32149000', 'Outros mástiques e indutos') matching (CODIGO);
update PRODUTOS set CLASS_FISCAL = '32091010', ASITUACAOTRIB = '060' where ACODEMPRESA = '1' and ACODPRODUTO = '142001';
update PRODUTOS set CLASS_FISCAL = '96034090', ASITUACAOTRIB = '060' where ACODEMPRESA = '1' and ACODPRODUTO = '142002';
update PRODUTOS set CLASS_FISCAL = '68052000', ASITUACAOTRIB = '060' where ACODEMPRESA = '1' and ACODPRODUTO = '142003';
update PRODUTOS set CLASS_FISCAL = '68052000', ASITUACAOTRIB = '060' where ACODEMPRESA = '1' and ACODPRODUTO = '173001';
update PRODUTOS set CLASS_FISCAL = '39269090', ASITUACAOTRIB = '060' where ACODEMPRESA = '1' and ACODPRODUTO = '173002';
update PRODUTOS set CLASS_FISCAL = '32149000', ASITUACAOTRIB = '060' where ACODEMPRESA = '1' and ACODPRODUTO = '173003';
-- NCM rows added after the tax defaults (126_ncm_tributacao.sql) take them too.
update TABELA_NCM set
  CODIGO_CST_PIS = '49', CODIGO_CST_COFINS = '49',
  CODIGO_CST_PIS_ENTRADA = '98', CODIGO_CST_COFINS_ENTRADA = '98',
  PERC_PIS = 0, PERC_COFINS = 0, PERC_IPI = 0, PERC_MVA_ORIGINAL = 0, PERC_FCP = 0,
  CST_IBS_CBS = '000', CLASS_TRIB_IBS_CBS = '000001'
where CODIGO_CST_PIS is null;

-- The NCM codes of the demo catalogue as codes in force, so that loading an
-- order does not take them for misclassified. Not the IBPT's table: no
-- approximate tax rate is claimed (all zero), and the company's settings do not
-- point at it, so no note prints these figures. A real installation imports
-- the IBPT's file on the settings dialog.
insert into TABELA_IBPTAX (ID, VERSAO, DT_VIGENCIA_INI, DT_VIGENCIA_FIN, CHAVE, FONTE)
values (1, 'DEMO', '2026-01-01', '2027-12-31', null, 'DEMONSTRACAO: SEM ALIQUOTAS');
insert into TABELA_IBPTAX_ITEMS (TABELA_ID, CODIGO, EX, TABELA, ALIQ_NAC_FED, ALIQ_IMP_FED, ALIQ_EST, ALIQ_MUN)
select 1, CODIGO, null, '0', 0, 0, 0, 0 from TABELA_NCM;
set generator GEN_TABELA_IBPTAX_ID to 1;
