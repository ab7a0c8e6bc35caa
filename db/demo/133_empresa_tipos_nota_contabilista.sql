-- The demo company's accountant (the one the SPED export reads would be
-- code 1; the demo's keys start at 1600), the CFOPs its invoice types take,
-- and the tax-reform classification of the sales type.
insert into CONTABILISTA (ROW_ID, CODIGO, ACODEMPRESA, NOME, CPF, CNPJ, CRC, FONE, FAX, CELULAR, EMAIL,
                          OBSERVACOES, CEP, ENDERECO, NUMERO, ENDERECO_COMPL, BAIRRO, CIDADE, UF, COD_MUNICIPIO)
values (1600, 1600, '1', 'MARIA APARECIDA DOS SANTOS', '12345678909', null, '1SP123456', '1932221100', null,
        '19991234567', 'maria@contabilidadecampinas.com.br', 'ESCRITORIO ABERTO DE SEGUNDA A SEXTA',
        '13015001', 'RUA BARÃO DE JAGUARA', 980, 'SALA 12', 'CENTRO', 'CAMPINAS', 'SP', '3509502');
set generator GEN_CONTABILISTA_ID to 1600;

insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (1, '5.102');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (1, '6.102');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (2, '1.102');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (3, '1.202');

update TIPOS_NOTA set CST_IBS_CBS = '000', CLASS_TRIB_IBS_CBS = '000001', ATUALIZAR = 'F' where ID = 1;
