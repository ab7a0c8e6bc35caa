-- Rows of an older installation, as a shop's database holds them.

-- Suppliers: a firm with its representative (a later code), a person typed
-- with few columns filled, and the representative, linked to a customer.
insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, AFANTASIA, ATIPO, ATIPOCADASTRO, ACGC, ACGF,
                        AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF, ACEP, COD_MUNICIPIO, AFONE, AEMAIL,
                        ACONTATO, PRZ_ENTRG, ACODEMPRESA, REPRESENTANTE_ID, NCOMISSAO_VAREJO, OBSERVACOES)
values (1, 'FERRAGENS D''ÁVILA DISTRIBUIÇÃO LTDA', 'D''ÁVILA FERRAGENS', 'J', 'F', '44555666000177',
        '123456789110', 'RUA DA CONCEIÇÃO', 310, 'CENTRO', 'SÃO PAULO', 'SP', '01014000', '3550308',
        '1133445566', 'vendas@davila.com.br', 'MÁRCIA', 10, '1', 3, 2.5,
        '  Entrega só às terças.  ');
insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, ATIPO, ATIPOCADASTRO, ACPF, AUF, ACODEMPRESA)
values (2, 'JOÃO BATISTA D''OLIVEIRA', 'F', 'F', '52998224725', ' sp ', null);
insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, ATIPO, ATIPOCADASTRO, ACPF, AUF, ACODEMPRESA, CLIENTE_ID,
                        NCOMISSAO_VAREJO, NCOMISSAO_ATACADO)
values (3, 'ANTÔNIO REPRESENTAÇÕES', 'F', 'R', '11144477735', 'MG', '2', 2, 3, 1.5);

insert into FORNECEDORES_CLASSES (ID, FORNECEDOR_ID, CLASSE_ID, SUBCLASSE_ID) values (1, 1, 1, null);
insert into FORNECEDORES_CLASSES (ID, FORNECEDOR_ID, CLASSE_ID, SUBCLASSE_ID) values (2, 1, 2, 3);

-- Customers: a person (CPF) with her state typed with dots, a firm (CNPJ)
-- of the second company, and the agreement the person belongs to.
insert into CLIENTE (ACODCLIENTE, ANOME, AAPELIDO, ATIPO, ACPF, ARG, AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF,
                     ACEP, COD_MUNICIPIO, AFONE, ACELULAR, AEMAIL, DNASCIMENTO, DCADASTRO, NLIMITECREDITO,
                     ACODEMPRESA, TIPO_CADASTRO, PARENT_ID, OBSERVACOES)
values (1, 'MARIA DA CONCEIÇÃO D''ABREU', 'DONA MARIA', 'F', '39053344705', '283976541', 'RUA SÃO BENTO', 45,
        'JARDIM SANTA GENEBRA', 'CAMPINAS', 'S.P.', '13084000', '3509502', '1932221100', '19988776655',
        'maria.abreu@exemplo.com.br', '1961-03-19', '2009-05-04', 1500, '1', 'N', 3, 'Cliente desde a inauguração.');
insert into CLIENTE (ACODCLIENTE, ANOME, AAPELIDO, ATIPO, ACGC, ACGF, AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF,
                     ACEP, COD_MUNICIPIO, AENDERECO2, ACIDADE2, AUF2, AFONE, AEMAIL, EMAIL_NFE, DCADASTRO,
                     NLIMITECREDITO, ACODEMPRESA, TIPO_CADASTRO, LINATIVO, DIA_PGTO)
values (2, 'PANIFICADORA SÃO JOSÉ D''OESTE LTDA', 'PADARIA SÃO JOSÉ', 'J', '66777888000199', '244555666119',
        'AVENIDA DOS ESPORTES', 1200, 'CENTRO', 'VALINHOS', 'SP', '13270000', '3556206', 'RUA DO DEPÓSITO, 12',
        'VALINHOS', 'sp', '1938695544', 'compras@padariasaojose.com.br', 'nfe@padariasaojose.com.br',
        '2012-08-01', 8000, '2', 'N', 'F', 10);
insert into CLIENTE (ACODCLIENTE, ANOME, ATIPO, ACGC, AUF, ACODEMPRESA, TIPO_CADASTRO)
values (3, 'CONVÊNIO DOS SERVIDORES MUNICIPAIS', 'J', '77888999000100', 'SP', '1', 'C');

-- The workshop: two mechanics, vehicle types, a customer's car and the
-- situations of a service order.
insert into MECANICOS (ACODMECANICO, ANOME, AAPELIDO, AUF, ATIPO, ACODEMPRESA, NCOMISSAO, INATIVO, ACPF, OBSERVACOES)
values (1, 'SEBASTIÃO D''AMATO', 'TIÃO', '-SP-', 'M', '1', 5, 'F', '71428793860', 'Especialista em freios.');
insert into MECANICOS (ACODMECANICO, ANOME, AAPELIDO, AUF, ATIPO, ACODEMPRESA, NCOMISSAO, INATIVO)
values (2, 'JOSÉ LUÍS', 'ZÉ', null, 'M', '2', null, null);

insert into VEICULOS_TIPOS (ID, ADESCRICAO) values (1, 'AUTOMÓVEL');
insert into VEICULOS_TIPOS (ID, ADESCRICAO, OBSERVACOES) values (2, 'CAMINHÃO', 'Até 8 toneladas.');

insert into VEICULOS (ID, PLACA, TIPO_ID, MODELO, ANO, CLIENTE_ID, COR, DESCR_VEICULO, TIPO_COMBUSTIVEL)
values (1, 'BRA2E19', 1, 'GOL 1.0', '2015', 1, 'PRATA', 'GOL DA DONA MARIA', 'F');
insert into VEICULOS (ID, PLACA, TIPO_ID, MODELO, ANO, CLIENTE_ID, PESO_SUPORTADO)
values (2, 'CAM4B21', 2, 'ACCELO 815', '2011', 2, 8000);

insert into SITUACOES (ID, DESCRICAO) values (1, 'AGUARDANDO PEÇAS');
insert into SITUACOES (ID, DESCRICAO) values (2, 'EM SERVIÇO');
insert into SITUACOES (ID, DESCRICAO) values (3, 'PRONTO P/ RETIRADA');
