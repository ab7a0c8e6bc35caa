-- The older installation's two companies: the same shop as the demo's, so a
-- migration into the demo database finds its own company.
insert into CADEMP (ACODEMP, ARAZAOSOCIAL, ANOMEFANTASIA, SIGLA, ACGC, ACGF,
                    AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF, ACEP, COD_MUNICIPIO,
                    AFONE, AEMAIL, CRT)
values ('1', 'COMERCIAL DE FERRAGENS SÃO JOÃO LTDA', 'FERRAGENS SÃO JOÃO', 'SÃO JOÃO',
        '11222333000181', '244123456117',
        'RUA BARÃO DE JAGUARA', 1250, 'CENTRO', 'CAMPINAS', 'SP', '13015001', 3509502,
        '1932345678', 'contato@ferragenssaojoao.com.br', '1');

insert into CADEMP (ACODEMP, ARAZAOSOCIAL, ANOMEFANTASIA, SIGLA, ACGC, ACGF,
                    AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF, ACEP, COD_MUNICIPIO,
                    AFONE, AEMAIL, CRT)
values ('2', 'COMERCIAL DE FERRAGENS SÃO JOÃO LTDA', 'FERRAGENS SÃO JOÃO VALINHOS', 'VALINHOS',
        '11222333000262', '244123466117',
        'AVENIDA DOS ESPORTES', 480, 'CENTRO', 'VALINHOS', 'SP', '13270000', 3556206,
        '1938691234', 'valinhos@ferragenssaojoao.com.br', '1');
