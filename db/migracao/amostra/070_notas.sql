-- Rows of an older installation, as a shop's database holds them.
-- Fiscal notes of both companies: an authorised NF-e, a cancelled one with
-- its XML, an NF-e of the branch and one of 1999 (before the notes window),
-- with their lines, payments (method 11 of the older program among them)
-- and a cheque. Customers 900-901 and products 900100-900101 are this
-- file's own.
update or insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME)
values (900, '1', 'JOSÉ D''ÁVILA CONCEIÇÃO') matching (ACODCLIENTE);
update or insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME)
values (901, '2', 'MADEIREIRA SÃO JOÃO D''OESTE LTDA') matching (ACODCLIENTE);

update or insert into PRODUTOS (ACODEMPRESA, ACODPRODUTO, ADESCRICAO, AUNIDADE)
values ('1', '900100', 'PARAFUSO SEXTAVADO 1/4 ZINCADO', 'UN') matching (ACODEMPRESA, ACODPRODUTO);
update or insert into PRODUTOS (ACODEMPRESA, ACODPRODUTO, ADESCRICAO, AUNIDADE)
values ('1', '900101', 'SERVIÇO DE INSTALAÇÃO', 'UN') matching (ACODEMPRESA, ACODPRODUTO);
update or insert into PRODUTOS (ACODEMPRESA, ACODPRODUTO, ADESCRICAO, AUNIDADE)
values ('2', '900100', 'PARAFUSO SEXTAVADO 1/4 ZINCADO', 'UN') matching (ACODEMPRESA, ACODPRODUTO);

-- Authorised NF-e of the shop.
insert into NOTAS (ID, ACODEMPRESA, TIPO, MODELO, SERIE, DOCUMENTO, ASTATUS, DVENDA, DENTSAID, ACODCLIENTE,
                   ANOMECLIENTE, AENDERECO, ABAIRRO, ACIDADE, AUF, ACEP, ACGC, CFOP, EMITIDA, IS_VENDA, FIN_NFE,
                   NTOTAL, VALOR_CONTABIL, NVALORDESC, AOBSERVACAO, CHAVE_ACESSO, NUM_LOTE, NUM_RECIBO,
                   NUM_PROTOCOLO, AMBIENTE, NFE_XML, AUT_XML)
values (900001, '1', 'S', '55', '90', 1, 'E', '2023-03-14 10:20:00', '2023-03-14 10:20:00', 900,
        'JOSÉ D''ÁVILA CONCEIÇÃO', 'RUA DR. QUIRINO', 'CENTRO', 'CAMPINAS', 'SP', '13015081', '12345678909', '5102',
        'T', 'T', '1', 250.00, 250.00, 0, 'Entregar após as 18h; falar com Sr. D''Ávila.',
        '35230311222333000181550900000000011000000019', 41, '351000012345678', '135230000111111', 1,
        '<NFe><infNFe Id="NFe35230311222333000181550900000000011000000019"><dest><xNome>JOSÉ D''ÁVILA CONCEIÇÃO</xNome></dest></infNFe></NFe>',
        '<protNFe versao="4.00"><infProt><chNFe>35230311222333000181550900000000011000000019</chNFe><nProt>135230000111111</nProt><cStat>100</cStat></infProt></protNFe>');

-- NF-e of the shop, authorised and then cancelled.
insert into NOTAS (ID, ACODEMPRESA, TIPO, MODELO, SERIE, DOCUMENTO, ASTATUS, CAN_CANCEL, DVENDA, ACODCLIENTE,
                   ANOMECLIENTE, AUF, CFOP, EMITIDA, IS_VENDA, FIN_NFE, NTOTAL, VALOR_CONTABIL, CHAVE_ACESSO,
                   NUM_PROTOCOLO, AMBIENTE, NFE_XML, AUT_XML, DATAHORA_CANC, NUM_PROTOCOLO_CANC,
                   JUSTIFICATIVA_CANC, PED_CANC_XML, CANC_XML)
values (900002, '1', 'S', '55', '90', 2, 'X', 'F', '2023-03-15 09:00:00', 900,
        'JOSÉ D''ÁVILA CONCEIÇÃO', 'SP', '5102', 'T', 'T', '1', 80.00, 80.00,
        '35230311222333000181550900000000021000000024', '135230000222222', 1,
        '<NFe><infNFe Id="NFe35230311222333000181550900000000021000000024"><total><vNF>80.00</vNF></total></infNFe></NFe>',
        '<protNFe versao="4.00"><infProt><nProt>135230000222222</nProt><cStat>100</cStat></infProt></protNFe>',
        '2023-03-15 11:45:00', '135230000333333', 'Nota emitida com o valor errado, será reemitida',
        '<envEvento><evento><infEvento><tpEvento>110111</tpEvento><detEvento><nProt>135230000222222</nProt><xJust>Nota emitida com o valor errado, será reemitida</xJust></detEvento></infEvento></evento></envEvento>',
        '<retEnvEvento><retEvento><infEvento><cStat>135</cStat><nProt>135230000333333</nProt></infEvento></retEvento></retEnvEvento>');

-- NF-e of the branch, to a customer without an address on file.
insert into NOTAS (ID, ACODEMPRESA, TIPO, MODELO, SERIE, DOCUMENTO, ASTATUS, DVENDA, ACODCLIENTE, ANOMECLIENTE,
                   AENDERECO, CFOP, EMITIDA, IS_VENDA, FIN_NFE, NTOTAL, VALOR_CONTABIL, CHAVE_ACESSO, NUM_PROTOCOLO,
                   AMBIENTE)
values (900003, '2', 'S', '55', '90', 1, 'E', '2023-04-02 15:10:00', 901, 'MADEIREIRA SÃO JOÃO D''OESTE LTDA',
        null, '5102', 'T', 'T', '1', 42.50, 42.50, '35230411222333000262550900000000011000000037',
        '135230000444444', 1);

-- A note of 1999: outside the window, it stays behind.
insert into NOTAS (ID, ACODEMPRESA, TIPO, MODELO, SERIE, DOCUMENTO, ASTATUS, DVENDA, ACODCLIENTE, ANOMECLIENTE,
                   CFOP, NTOTAL, VALOR_CONTABIL)
values (900004, '1', 'S', '01', '90', 3, 'E', '1999-12-20 08:00:00', 900, 'JOSÉ D''ÁVILA CONCEIÇÃO', '5102',
        12.00, 12.00);

insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, NQTDE, NPRECO, NSUBTOTAL,
                         AUNIDADE, CFOP, CST, CST_IPI, CST_PIS, CST_COFINS, NPERCICMS, VR_BASE_ICMS, VR_ICMS)
values (900001, 900001, 1, '1', '900100', null, 100, 1.50, 150.00, 'UN', '5102', '000', '53', '01', '01', 18,
        150.00, 27.00);
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, NQTDE, NPRECO, NSUBTOTAL,
                         AUNIDADE, CFOP, CST, CST_IPI, CST_PIS, CST_COFINS, NPERCICMS, VR_BASE_ICMS, VR_ICMS)
values (900002, 900001, 2, '1', '900101', 'Instalação de caixa d''água', 1, 100.00, 100.00, 'UN', '5933', '',
        null, '4', '99', null, null, null);
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, NQTDE, NPRECO, NSUBTOTAL,
                         AUNIDADE, CFOP, CST, CST_IPI, CST_PIS, CST_COFINS)
values (900003, 900002, 1, '1', '900100', '   ', 50, 1.60, 80.00, 'UN', '5102', '000', '53', '01', '01');
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, NQTDE, NPRECO, NSUBTOTAL,
                         AUNIDADE, CFOP, CST, CST_IPI, CST_PIS, CST_COFINS)
values (900004, 900003, 1, '2', '900100', null, 25, 1.70, 42.50, 'UN', '5102', '000', '53', '01', '01');
insert into NOTAS_ITEMS (ID, NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, NQTDE, NPRECO, NSUBTOTAL)
values (900005, 900004, 1, '1', '900100', 8, 1.50, 12.00);

insert into NOTAS_PGTOS (ID, NOTA_ID, PGTO_ID, VALOR) values (900001, 900001, '01', 150.00);
insert into NOTAS_PGTOS (ID, NOTA_ID, PGTO_ID, VALOR) values (900002, 900001, '11', 100.00);
insert into NOTAS_PGTOS (ID, NOTA_ID, PGTO_ID, VALOR) values (900003, 900003, '01', 42.50);
insert into NOTAS_PGTOS (ID, NOTA_ID, PGTO_ID, VALOR) values (900004, 900004, '01', 12.00);

insert into NOTAS_CHEQUES (ID, NOTA_ID, DIAS, DOCUMENTO, DESDOBRAMENTO, DATAEMISSAO, DATAVENCIMENTO, VALORNOMINAL)
values (900001, 900001, 30, '000457', 'A', '2023-03-14', '2023-04-13', 100.00);
