-- Rows of an older installation, as a shop's database holds them.

-- The settings of both companies: the head office kept its printed texts,
-- its NF-e mail account and a few switches; the branch left most unset.
update or insert into TABPARAM (ACODEMPRESA, ARAZAOSOCIAL, AENDERECO, ABAIRRO, ACIDADE, AUF, ACEP, AFONE, ACGC,
                                ACGF, AEMAIL, ALINHACOM1, ALINHACOM2, ALINHACOMV1, LTAB_ENTER, LVENDERSEMESTOQUE,
                                NPERCMULTA, NJUROSMORA, NMAIORDESCUNIT, UF, CFOVENDA_DENTROESTADO,
                                CFOVENDA_FORAESTADO, AMBIENTE, SERIE_NFE, EMAIL_NFE, SMTPSERVER_NFE,
                                USUARIOEMAIL_NFE, SMTPSERVERPORT_NFE, OBS_DEFAULT_NF_SAIDA, COBRANCA_1,
                                COND_PGTO_DEFAULT_ORCAMENTO, OBSGARANTIA_OS, PERMITE_FZ_DAV, TEF_HABILITADO)
values ('1', 'COMERCIAL DE FERRAGENS SÃO JOÃO LTDA', 'RUA BARÃO DE JAGUARA, 1250', 'CENTRO', 'CAMPINAS', 'SP',
        '13015-001', '(19) 3234-5678', '11.222.333/0001-81', '244.123.456.117', 'contato@ferragenssaojoao.com.br',
        'Ferragens São João - obrigado pela preferência!', 'Trocas em até 7 dias c/ nota', 'Volte sempre!',
        'T', 'F', 2, 1, 10, 'SP', '5102', '6102', 2, 1, 'nfe@ferragenssaojoao.com.br',
        'smtp.ferragenssaojoao.com.br', 'nfe@ferragenssaojoao.com.br', 587,
        '  Não aceitamos devolução após 7 dias d''entrega.  ', '   ', ' 30/60/90 dias ',
        'Garantia de 90 dias para peças e mão de obra.', 'F', 'T')
matching (ACODEMPRESA);

update or insert into TABPARAM (ACODEMPRESA, ARAZAOSOCIAL, ACIDADE, AUF, ALINHACOM1, LTAB_ENTER, UF, AMBIENTE,
                                EMAIL_NFE, COBRANCA_1)
values ('2', 'COMERCIAL DE FERRAGENS SÃO JOÃO LTDA', 'VALINHOS', 'SP', 'Filial Valinhos d''Oeste', null, null, 2,
        null, 'Pagável em qualquer banco até o vencimento.')
matching (ACODEMPRESA);
-- Every settings row carries the installation's version.
update TABPARAM set VER_MAJOR = (select VER_MAJOR from TABPARAM where ACODEMPRESA = '1'),
                    VER_MINOR = (select VER_MINOR from TABPARAM where ACODEMPRESA = '1')
where ACODEMPRESA = '2';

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

-- Two fiscal printers of the shop and the Z reductions of their days: a
-- full one, and one whose totals the printer left empty.
update or insert into ECF (ID, MARCA, MODELO, TIPO, NUM_SERIE)
values (50, 'EPSON', 'TM-T81 FBIII', 'ECF-IF', 'EP071100000000050050')
matching (ID);
update or insert into ECF (ID, MARCA, MODELO, TIPO, NUM_SERIE)
values (51, 'ELGIN', 'FIT LOGGER', 'ECF-IF', 'EL031300000000051051')
matching (ID);

insert into ECF_RZ (ID, ECF_ID, NUM_USUARIO, CONT_REDUCAO_Z, CONT_REINICIO_OP, CONT_ORDEM_OP, DT_MOV, DT_RZ,
                    INCIDE_ISSQN, VR_VENDA_BRUTA_DIA, VR_GT, VR_SANGRIAS, VR_SUPRIMENTOS, VR_CANCELAMENTOS_ICMS,
                    VR_DESCONTOS_ICMS, VR_ACRESCIMOS_ICMS, VR_ISENTAS_ICMS, VR_NAO_INCIDENCIA_ICMS,
                    VR_SUBST_TRIB_ICMS, CONT_CUPONS_FISCAIS, CONT_GERAL_RELAT_GER, CONT_FITA_DET,
                    CONT_ESPEC_REL_GER, CONT_COMP_DEB_CRED, CONT_COMP_DEB_CRED_CANC, CONT_COMP_DEB_CRED_NAO_EMIT,
                    MD5, CONT_ORDEM_OP_INI, CONT_ORDEM_OP_FIN)
values (6001, 50, 1, 412, 3, 18734, '2019-11-29', '2019-11-29 21:47:12', 'F', 4821.3500, 1284312.8800, 300,
        150, 35.9000, 12.4000, 0, 310.2000, 0, 1890.5500, 87, 2, 0, 1, 5, 1, 0,
        '9b2f4c1e7a3d5b6c8e0f1a2b3c4d5e6f', 18644, 18734);
insert into ECF_RZ (ID, ECF_ID, NUM_USUARIO, CONT_REDUCAO_Z, CONT_REINICIO_OP, CONT_ORDEM_OP, DT_MOV, DT_RZ,
                    VR_VENDA_BRUTA_DIA, VR_GT, MD5)
values (6002, 50, 1, 413, 3, 18790, '2019-11-30', '2019-11-30 20:05:40', 2210.0000, 1286522.8800, null);
insert into ECF_RZ (ID, ECF_ID, NUM_USUARIO, CONT_REDUCAO_Z, CONT_REINICIO_OP, CONT_ORDEM_OP, DT_MOV, DT_RZ,
                    VR_VENDA_BRUTA_DIA, VR_GT, VR_SANGRIAS, MD5)
values (6003, 51, 2, 97, 1, 5521, '2019-11-30', '2019-11-30 19:58:03', 987.6500, 402118.1000, 100,
        'c0ffee00deadbeef0123456789abcdef');
