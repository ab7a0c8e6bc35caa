-- Rows of an older installation, as a shop's database holds them.

-- CFOP operations of its own.
insert into OPERACOES (ACODNATOPE, ADESCNATOPE, NICMSVENDA, APLICACAO, CALC_ICMS_INTER)
values ('5.101', 'Venda de produção do estabelecimento', 18, 'Indústria', 'T');
insert into OPERACOES (ACODNATOPE, ADESCNATOPE, NICMSVENDA, APLICACAO, CALC_ICMS_INTER)
values ('6.101', 'Venda de produção p/ fora do estado', 12, null, 'T');
insert into OPERACOES (ACODNATOPE, ADESCNATOPE, NICMSVENDA)
values ('5.910', 'Remessa em bonificação, doação ou brinde', null);
insert into OPERACOES (ACODNATOPE, ADESCNATOPE, NICMSVENDA)
values ('1.910', 'Entrada de bonificação d''fornecedor', 0);

-- Note types and the CFOPs each accepts.
insert into TIPOS_NOTA (ID, ATIPO, ADESCRICAO, LBAIXA_ESTOQUE, LATLZ_PRECOCOMPRA, LIMPRIME_NOBS, LATLZ_FRETE,
                        LATLZ_ICMS, LATLZ_IPI, SERIE_DEFAULT_NFE, CST_PIS, CST_COFINS, CST_IPI,
                        EMITIR_DEV_PROPRIO_NOME)
values (6001, '01', 'VENDA DE MERCADORIAS À VISTA', 'T', 'F', 'T', 'F', 'F', 'F', 1, '01', '01', '53', 'F');
insert into TIPOS_NOTA (ID, ATIPO, ADESCRICAO, LBAIXA_ESTOQUE, LATLZ_PRECOCOMPRA, LIMPRIME_NOBS, LATLZ_FRETE,
                        LATLZ_ICMS, LATLZ_IPI)
values (6002, '03', 'DEVOLUÇÃO DE VENDA AO CONSUMIDOR', 'T', 'F', 'T', 'F', 'F', 'F');
insert into TIPOS_NOTA (ID, ATIPO, ADESCRICAO, LBAIXA_ESTOQUE, LATLZ_PRECOCOMPRA, LIMPRIME_NOBS, LATLZ_FRETE,
                        LATLZ_ICMS, LATLZ_IPI)
values (6003, '02', 'COMPRA P/ REVENDA D''ATACADO', 'T', 'T', 'F', 'T', 'T', 'T');
insert into TIPOS_NOTA (ID, ATIPO, ADESCRICAO, LBAIXA_ESTOQUE)
values (6004, '08', 'REMESSA P/ CONSERTO', null);

insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (6001, '5101');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (6001, '6101');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (6003, '1102');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (6004, '5915');
