-- The demo company: a hardware store in Campinas under Simples Nacional.
insert into CADEMP (ACODEMP, ARAZAOSOCIAL, ANOMEFANTASIA, SIGLA, ACGC, ACGF,
                    AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF, ACEP, COD_MUNICIPIO,
                    AFONE, AEMAIL, CRT)
values ('1', 'COMERCIAL DE FERRAGENS SÃO JOÃO LTDA', 'FERRAGENS SÃO JOÃO', 'SÃO JOÃO',
        '11222333000181', '244123457116',
        'RUA BARÃO DE JAGUARA', 1250, 'CENTRO', 'CAMPINAS', 'SP', '13015001', 3509502,
        '1932345678', 'contato@ferragenssaojoao.com.br', '1');
