-- Rows of an older installation, as a shop's database holds them.

-- Sellers of both companies; the second without a company, notes or state.
insert into VENDEDORES (ACODVENDEDOR, ANOME, AAPELIDO, ATIPO, ATIPO_VENDEDOR, ACPF, AENDERECO, NNUMERO, ABAIRRO,
                        ACIDADE, AUF, ACEP, AFONE, AEMAIL, NCOMISSAO, NCOMISSAO_PRAZO, SEXO, FREQ_PGTO_FATURA,
                        OBSERVACOES, INATIVO, ACODEMPRESA)
values (21, 'JOSÉ D''ÁVILA', 'ZÉ', 'F', 'V', '12345678909', 'RUA DAS AÇUCENAS', 45, 'TAQUARAL', 'CAMPINAS', 'SP',
        '13076000', '1932221100', 'jose@ferragenssaojoao.com.br', 3, 2.5, 'M', 'I',
        'Atende o balcão e as obras da região', 'F', '1');
insert into VENDEDORES (ACODVENDEDOR, ANOME, AAPELIDO, ATIPO, ATIPO_VENDEDOR, NCOMISSAO, INATIVO, ACODEMPRESA)
values (22, 'CONCEIÇÃO MARTINS', 'CONCEIÇÃO', 'F', 'V', 2, null, null);
insert into VENDEDORES (ACODVENDEDOR, ANOME, AAPELIDO, ATIPO, ATIPO_VENDEDOR, AUF, NCOMISSAO, INATIVO, ACODEMPRESA)
values (23, 'REPRESENTAÇÕES D''OESTE', 'OESTE', 'J', 'C', 'MG', 1.5, 'T', '2');

-- Users; their passwords in the older program's scrambled form.
insert into USUARIOS (ACODUSUARIO, ANOMEUSUARIO, AUF, ACIDADE, ASENHA, LSUPERVISOR, LSUPERVISORDECX, ACODEMPRESA,
                      INATIVO, PROTEGIDO, TIPO)
values (21, 'ANTÔNIO', 'SP', 'CAMPINAS', ',A9b]', 'T', 'T', '1', 'F', 'F', 'U');
insert into USUARIOS (ACODUSUARIO, ANOMEUSUARIO, AUF, ASENHA, LSUPERVISOR, LSUPERVISORDECX, ACODEMPRESA, INATIVO,
                      OBSERVACOES)
values (22, 'JOANA D''ARC', 'MG', 'nY=rY', 'F', 'F', '2', null, 'Caixa da loja de Valinhos');

update or insert into TABPERM (ACODUSUARIO, ACODPROGRAMA, LACESSAR, LINCLUIR, LGRAVAR, LEXCLUIR, LCONSULTAR, LIMPRIMIR)
values (21, 'CADCLIENTES', 'T', 'T', 'T', 'T', 'T', 'T') matching (ACODUSUARIO, ACODPROGRAMA);
update or insert into TABPERM (ACODUSUARIO, ACODPROGRAMA, LACESSAR, LINCLUIR, LGRAVAR, LEXCLUIR, LCONSULTAR, LIMPRIMIR)
values (21, 'CAD_ECF', 'T', 'T', 'T', 'T', 'T', 'T') matching (ACODUSUARIO, ACODPROGRAMA);
update or insert into TABPERM (ACODUSUARIO, ACODPROGRAMA, LACESSAR, LINCLUIR, LGRAVAR, LEXCLUIR, LCONSULTAR, LIMPRIMIR)
values (22, 'CADCLIENTES', 'T', 'F', 'F', 'F', 'T', 'F') matching (ACODUSUARIO, ACODPROGRAMA);
update or insert into TABPERM (ACODUSUARIO, ACODPROGRAMA, LACESSAR, LINCLUIR, LGRAVAR, LEXCLUIR, LCONSULTAR, LIMPRIMIR)
values (22, 'FAZERSANGRIA', 'T', 'T', 'T', 'T', 'T', 'T') matching (ACODUSUARIO, ACODPROGRAMA);

-- Stations of both companies, one with the cash desk never opened.
insert into ESTACOES (ID, ACODEMPRESA, NOME_DESC, COMPUTER_NAME, TIPO, STATUS, SETOR_ID, TIPO_ECF, ULT_CUPOM_NF,
                      ESTAGIO_ABERT_CX, ESTAGIO_FECHAM_CX, VR_SUPRIM_CX, OBSERVACOES)
values (21, '1', 'CAIXA 1 - BALCÃO', 'CAIXA01', 'C', 'A', 3, 1, 1520, 2, 1, 150.00, 'Balcão d''entrada');
insert into ESTACOES (ID, ACODEMPRESA, NOME_DESC, COMPUTER_NAME, TIPO, STATUS)
values (22, '2', 'ESCRITÓRIO VALINHOS', 'ESCRITORIO', 'R', 'A');

-- Fiscal printers, one without its kind.
insert into ECF (ID, NUM_SERIE, NUM_SEQ, MARCA, MODELO, TIPO, MF_ADICIONAL, TIPO_ECF, VERSAO_SB, COD_NAC_ID_ECF)
values (21, 'BE091010100011223344', 1, 'BEMATECH', 'MP-4000 TH FI', 'ECF-IF', 0, 1, '01.01.01', 31402);
insert into ECF (ID, NUM_SERIE, NUM_SEQ, MARCA, MODELO)
values (22, 'EL0302100000556677', 2, 'ELGIN', 'FIT FISCAL');

-- The accountant (read only from sources newer than 6.109).
insert into CONTABILISTA (ROW_ID, CODIGO, ACODEMPRESA, NOME, CPF, CRC, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP,
                          FONE, EMAIL, COD_MUNICIPIO, OBSERVACOES)
values (21, 21, '1', 'ESCRITÓRIO CONTÁBIL D''ÁVILA', '98765432100', '1SP123456', 'RUA CONCEIÇÃO', 100, 'CENTRO',
        'CAMPINAS', 'SP', '13010000', '1932330000', 'contabil@davila.com.br', '3509502', null);

-- Accounts: a group, the cash of each company and a bank account under the group.
insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, TIPO, PERMITE_SALDO_NEGAT, ACODEMPRESA,
                    CONTA_MAIN)
values (21, 'CAIXAS E BANCOS', '1', 0, 0, '2019-01-02 08:00:00', 'G', 'F', '1', 'T');
insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, TIPO, PERMITE_SALDO_NEGAT, ACODEMPRESA,
                    GRUPO_ID)
values (22, 'CAIXA - SÃO JOÃO', '1.1', 1523.40, 200.00, '2019-01-02 08:00:00', 'D', 'F', '1', 21);
insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, TIPO, PERMITE_SALDO_NEGAT, ACODEMPRESA,
                    GRUPO_ID)
values (23, 'CAIXA - VALINHOS', '1.2', 310.00, 0, '2020-03-01 08:00:00', 'D', 'F', '2', 21);
insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, TIPO, PERMITE_SALDO_NEGAT, ACODEMPRESA,
                    MOTIVO, BLOQUEADA, GRUPO_ID)
values (24, 'BANCO DO BRASIL C/C', '1.3', 8200.15, 5000.00, '2019-01-02 08:00:00', 'D', 'T', '1',
        'Conta d''aplicação encerrada', 'T', 21);

-- Payment terms and a payment profile (its forms are the older installation's).
insert into PRAZOS (ACODPRAZO, ADESCRICAO, SPRAZO1, VR_MIN, PERC_DESC) values (21, 'À VISTA', 0, 0, 5);
insert into PRAZOS (ACODPRAZO, ADESCRICAO, SPRAZO1, SPRAZO2, SPRAZO3, VR_MIN, PERC_DESC)
values (22, '30/60/90 DIAS', 30, 60, 90, 150.00, null);
insert into PRAZOS (ACODPRAZO, ADESCRICAO, SPRAZO1, SPRAZO2) values (23, 'CONDIÇÃO D''OBRA', 15, 45);

insert into PERFIS_PGTO (ID, CODIGO, DESCRICAO) values (21, 21, 'CLIENTES DE BALCÃO');
insert into PERFIS_PGTO (ID, CODIGO, DESCRICAO) values (22, 22, 'CONSTRUTORAS');
insert into PERFIS_PGTO_ITEMS (ID, PERFIL_ID, FORMA_PGTO_ID, PRAZO_ID) values (21, 21, 1, 21);
insert into PERFIS_PGTO_ITEMS (ID, PERFIL_ID, FORMA_PGTO_ID, PRAZO_ID) values (22, 22, 1, 21);
insert into PERFIS_PGTO_ITEMS (ID, PERFIL_ID, FORMA_PGTO_ID, PRAZO_ID) values (23, 22, 3, 22);
