-- The demo customers' details: a few countries, two delivery routes, two
-- customer groups, the payment forms' kinds (4 cash, 16 card), more payment
-- forms, and for Maria and D'Ávila their other addresses, employer,
-- references, attachments and approved payment forms.

insert into PAISES (CODIGO, NOME) values ('1058', 'BRASIL');
insert into PAISES (CODIGO, NOME) values ('0639', 'ARGENTINA');
insert into PAISES (CODIGO, NOME) values ('5860', 'PARAGUAI');
insert into PAISES (CODIGO, NOME) values ('8451', 'URUGUAI');
insert into PAISES (CODIGO, NOME) values ('2496', 'ESTADOS UNIDOS');
insert into PAISES (CODIGO, NOME) values ('6076', 'PORTUGAL');

-- The postal codes of the demo customers' own addresses, so they save as they are.
insert into BAIRRO (BAIRRO_ID, BAIRRO_DESCRICAO, CIDADE_COD_IBGE) values (5, 'JARDIM SANTA MÔNICA', '3509502');
set generator BAIRRO_GEN to 5;
insert into CEPS (ACEP, TIPO_ID, ALOGRADOURO, AUF, BAIRRO_ID, CIDADE_ID, AVISO_DESATIVADO)
values ('13025320', 1, 'JOSÉ DE SOUZA CAMPOS', 'SP', 2, 1, 'F');
insert into CEPS (ACEP, TIPO_ID, ALOGRADOURO, AUF, BAIRRO_ID, CIDADE_ID, AVISO_DESATIVADO)
values ('13082600', 6, 'DOM PEDRO I', 'SP', 5, 1, 'F');

insert into CADROTAS (ROTA_ID, DESCRICAO) values (1, 'CENTRO / CAMBUÍ');
insert into CADROTAS (ROTA_ID, DESCRICAO) values (2, 'RODOVIA DOM PEDRO');

insert into GRUPOS_CLIENTES (CODIGO, ACODEMPRESA, DESCRICAO) values (1, '1', 'VAREJO');
insert into GRUPOS_CLIENTES (CODIGO, ACODEMPRESA, DESCRICAO) values (2, '1', 'ATACADO');
set generator GEN_GRUPOS_CLIENTES_ID to 2;

-- The payment forms themselves (flags, the inactive and the system ones) are seeded with
-- the payment profiles in 119.

update CLIENTE set GRUPO_ID = 1, ROTA_ID = 1 where ACODCLIENTE = 2;
update CLIENTE set GRUPO_ID = 2, ROTA_ID = 2 where ACODCLIENTE = 3;

insert into CLIENTES_ENDERECOS (ID, CLIENTE_ID, TIPO, DESCRICAO, PRINCIPAL, AENDERECO, NNUMERO, ABAIRRO, ACIDADE,
                                AUF, ACEP, COD_MUNICIPIO, COD_PAIS, APONTO_REFERENCIA)
values (1, 2, 'R', 'CASA', 'T', 'RUA BARÃO DE JAGUARA', 310, 'CENTRO', 'CAMPINAS', 'SP', '13015001', '3509502',
        '1058', 'PRÓXIMO À CATEDRAL');
insert into CLIENTES_ENDERECOS (ID, CLIENTE_ID, TIPO, DESCRICAO, PRINCIPAL, AENDERECO, NNUMERO, ABAIRRO, ACIDADE,
                                AUF, ACEP, COD_MUNICIPIO, COD_PAIS, APONTO_REFERENCIA)
values (2, 2, 'C', 'LOJA DA FILHA', 'F', 'AVENIDA PAULISTA', 1000, 'BELA VISTA', 'SÃO PAULO', 'SP', '01310100',
        '3550308', '1058', null);
insert into CLIENTES_ENDERECOS (ID, CLIENTE_ID, TIPO, DESCRICAO, PRINCIPAL, AENDERECO, NNUMERO, ABAIRRO, ACIDADE,
                                AUF, ACEP, COD_MUNICIPIO, COD_PAIS, APONTO_REFERENCIA)
values (3, 3, 'F', 'DEPÓSITO', 'T', 'AVENIDA JÚLIO DE MESQUITA', 88, 'CAMBUÍ', 'CAMPINAS', 'SP', '13024001',
        '3509502', '1058', 'PORTÃO AZUL');
set generator CLIENTES_ENDERECOS_IDGEN to 3;

insert into CLIENTE_EMPREGADOR (ID, CLIENTE_ID, ARAZAOSOCIAL, ANOMEFANTASIA, AENDERECO, NNUMERO, ACEP, ABAIRRO,
                                ACIDADE, AUF, AFONE, ACGC, AEMAIL, CARGO, DATA_HORA_ATUAL, USUARIO_ID)
values (1, 2, 'D''ÁVILA AÇÚCAR LTDA', 'DÁVILA AÇÚCAR', 'RODOVIA DOM PEDRO I', 3200, '13082600',
        'JARDIM SANTA MÔNICA', 'CAMPINAS', 'SP', '1932551234', '11222333000181', 'rh@davila.com.br',
        'ASSISTENTE ADMINISTRATIVA', '2026-03-02 09:15:00', 1);
set generator CLIENTE_EMPREGADOR_IDGEN to 1;

insert into CLIENTE_REF_COMERCIAIS (ID, CLIENTE_ID, NOME_EMPRESA, FONE, CLIENTE_DESDE, LIMITE_CREDITO, PRAZO_PGTO,
                                    DATA_ULT_COMPRA, VR_MAIOR_COMPRA, CONTATO, OBSERVACOES, DATA_HORA_ATUAL,
                                    USUARIO_ID)
values (1, 2, 'MAGAZINE CAMPINEIRO', '1932334455', '2019-05-10', 1500.00, '30/60 DIAS', '2026-01-20', 890.40,
        'SR. ANTÔNIO', 'Boa pagadora, nunca atrasou.', '2026-03-02 09:20:00', 1);
insert into CLIENTE_REF_COMERCIAIS (ID, CLIENTE_ID, NOME_EMPRESA, FONE, CLIENTE_DESDE, LIMITE_CREDITO, PRAZO_PGTO,
                                    DATA_ULT_COMPRA, VR_MAIOR_COMPRA, CONTATO, OBSERVACOES, DATA_HORA_ATUAL,
                                    USUARIO_ID)
values (2, 3, 'ATACADÃO DO INTERIOR', '1938887766', '2015-02-01', 25000.00, '28 DIAS', '2026-02-11', 12345.67,
        'DONA CLÉLIA', null, '2026-03-03 14:00:00', 1);
set generator CLIENTE_REF_COMERCIAIS_IDGEN to 2;

-- Small text files, so the demo rows stay readable.
insert into CLIENTE_ANEXOS (ID, CLIENTE_ID, USUARIO_ID, DESCRICAO, CONTEUDO, NOME_ARQUIVO, DATA_HORA)
values (1, 2, 1, 'COMPROVANTE DE RESIDÊNCIA', x'436f6e746120646520656e65726769612d20666576657265697261', 'comprovante.txt',
        '2026-03-02 09:30:00');
insert into CLIENTE_ANEXOS (ID, CLIENTE_ID, USUARIO_ID, DESCRICAO, CONTEUDO, NOME_ARQUIVO, DATA_HORA)
values (2, 3, 1, 'CONTRATO SOCIAL', x'436f6e747261746f20736f6369616c2064612065636f6e6f6d6961', 'contrato.txt',
        '2026-03-03 14:10:00');
set generator CLIENTE_ANEXOS_IDGEN to 2;

insert into CLIENTE_FORMAS_PGTO (ID, CLIENTE_ID, PGTO_ID) values (1, 2, '01');
insert into CLIENTE_FORMAS_PGTO (ID, CLIENTE_ID, PGTO_ID) values (2, 2, '03');
insert into CLIENTE_FORMAS_PGTO (ID, CLIENTE_ID, PGTO_ID) values (3, 3, '01');
insert into CLIENTE_FORMAS_PGTO (ID, CLIENTE_ID, PGTO_ID) values (4, 3, '02');
insert into CLIENTE_FORMAS_PGTO (ID, CLIENTE_ID, PGTO_ID) values (5, 3, '05');
set generator CLIENTE_FORMAS_PGTO_IDGEN to 5;
