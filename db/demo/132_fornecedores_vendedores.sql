-- The demo store's other parties and the purchases of its hardware
-- distributor: a manufacturer and the representative of the distributor, the
-- groups the distributor supplies, a second contact, and purchase notes of the
-- last months for its record sheet; a broker beside the seller; the CFOPs of
-- purchases for resale and of returns with their application texts.
insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, AFANTASIA, ATIPO, ATIPOCADASTRO, ACODEMPRESA, COD_PAIS, IND_IE,
                        NNUMERO, PRZ_ENTRG, NCOMISSAO_VAREJO, NCOMISSAO_ATACADO, DCADASTRO, LINATIVO,
                        NAO_DESTAC_REF_PROD_NFE, ACIDADE, AUF, COD_MUNICIPIO)
values (1500, 'FERRAMENTAS TUPÃ INDÚSTRIA E COMÉRCIO LTDA', 'TUPÃ FERRAMENTAS', 'J', 'B', '1', '1058', '9', 0, 1, 0,
        0, '2025-02-10', 'F', 'T', 'SÃO PAULO', 'SP', '3550308');
insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, AFANTASIA, ATIPO, ATIPOCADASTRO, ACPF, ACODEMPRESA, COD_PAIS,
                        IND_IE, NNUMERO, PRZ_ENTRG, NCOMISSAO_VAREJO, NCOMISSAO_ATACADO, AFONE, DCADASTRO, LINATIVO,
                        NAO_DESTAC_REF_PROD_NFE)
values (1501, 'MARCOS VINÍCIUS PRADO', 'MARCOS REPRESENTAÇÕES', 'F', 'R', '52998224725', '1', '1058', '9', 0, 1, 0,
        0, '19991234567', '2025-03-01', 'F', 'T');
insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, AFANTASIA, ATIPO, ATIPOCADASTRO, DOC_ESTRANGEIRO, ACODEMPRESA,
                        COD_PAIS, AUF, IND_IE, NNUMERO, PRZ_ENTRG, NCOMISSAO_VAREJO, NCOMISSAO_ATACADO, DCADASTRO,
                        LINATIVO, NAO_DESTAC_REF_PROD_NFE)
values (1502, 'HERRAMIENTAS DEL PLATA S.A.', 'DEL PLATA', 'J', 'F', '30712345671', '1', '0639', 'EX', '9', 0, 30, 0,
        0, '2025-04-15', 'T', 'T');
-- The distributor's state registration with the check digits São Paulo's rule
-- gives, so saving it asks no question.
update FORNECEDOR set REPRESENTANTE_ID = 1501, ACGF = '114567899112' where ACODFORNECEDOR = 1;

insert into FORNECEDORES_CLASSES (ID, FORNECEDOR_ID, CLASSE_ID, SUBCLASSE_ID) values (1500, 1, 1, 101);
insert into FORNECEDORES_CLASSES (ID, FORNECEDOR_ID, CLASSE_ID, SUBCLASSE_ID) values (1501, 1, 1, 102);
insert into FORNECEDORES_CLASSES (ID, FORNECEDOR_ID, CLASSE_ID, SUBCLASSE_ID) values (1502, 1, 3, null);
insert into FORNECEDORES_CLASSES (ID, FORNECEDOR_ID, CLASSE_ID, SUBCLASSE_ID) values (1503, 1500, 2, null);
set generator GEN_FORNECEDORES_CLASSES_ID to 1503;
insert into FORNECEDORES_CONTATOS (ID, FORNECEDOR_ID, NOME, CARGO, SETOR, FONE, CELULAR, EMAIL)
values (1500, 1, 'PATRÍCIA SOUZA', 'ANALISTA', 'FINANCEIRO', '1133214460', null, 'financeiro@dispafer.example.com.br');
set generator GEN_FORNECEDORES_CONTATOS_ID to 1500;

insert into NOTAS (ID, ACODEMPRESA, TIPO, MODELO, DOCUMENTO, ASTATUS, DVENDA, ACODFORNECEDOR, TIPO_NOTA_ID,
                   VALOR_CONTABIL)
values (1500, '1', 'E', '55', 88101, 'E', '2026-08-10 09:00', 1, 2, 12480.00);
insert into NOTAS (ID, ACODEMPRESA, TIPO, MODELO, DOCUMENTO, ASTATUS, DVENDA, ACODFORNECEDOR, TIPO_NOTA_ID,
                   VALOR_CONTABIL)
values (1501, '1', 'E', '55', 88342, 'E', '2026-10-05 14:00', 1, 2, 3275.40);
insert into NOTAS (ID, ACODEMPRESA, TIPO, MODELO, DOCUMENTO, ASTATUS, DVENDA, ACODFORNECEDOR, TIPO_NOTA_ID,
                   VALOR_CONTABIL)
values (1502, '1', 'E', '55', 88519, 'E', '2026-11-20 10:30', 1, 2, 1890.00);
insert into NOTAS (ID, ACODEMPRESA, TIPO, MODELO, DOCUMENTO, ASTATUS, DVENDA, ACODFORNECEDOR, TIPO_NOTA_ID,
                   VALOR_CONTABIL)
values (1503, '1', 'E', '55', 88601, 'E', '2026-11-28 16:10', 1, 2, 745.25);

insert into VENDEDORES (ACODVENDEDOR, ANOME, AAPELIDO, ATIPO_VENDEDOR, ATIPO, ACPF, AENDERECO, NNUMERO, ABAIRRO,
                        ACIDADE, AUF, ACEP, AFONE, AEMAIL, SEXO, DCADASTRO, NCOMISSAO, NCOMISSAO_PRAZO,
                        FREQ_PGTO_FATURA, INATIVO, ACODEMPRESA, COD_MUNICIPIO)
values (1500, 'HELENA MARTINS COSTA', 'HELENA', 'C', 'F', '11144477735', 'RUA BARÃO DE JAGUARA', 1200, 'CENTRO',
        'CAMPINAS', 'SP', '13015001', '19987651234', 'helena@example.com.br', 'F', '2025-05-02', 2.5, 1.5, 'Q',
        'F', '1', '3509502');

update OPERACOES set APLICACAO = 'Compras de mercadorias adquiridas ou recebidas para comercialização dentro do estado.'
where ACODNATOPE = '1.102';
insert into OPERACOES (ACODNATOPE, ADESCNATOPE, APLICACAO, CALC_ICMS_INTER)
values ('5949', 'OUTRA SAÍDA DE MERCADORIA OU PRESTAÇÃO DE SERVIÇO NÃO ESPECIFICADO',
        'Outras saídas de mercadorias ou prestações de serviços que não tenham sido especificados nos códigos anteriores.',
        'F');
