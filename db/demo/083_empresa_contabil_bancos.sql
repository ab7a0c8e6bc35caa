-- The demo company's activities, a small chart of accounts mapped to the
-- reference chart, and the banks it works with.
update CADEMP set IM = '123456', AFAX = '1932345679', AENDERECOWEB = 'www.ferragenssaojoao.com.br',
                  ANOME_CONTATO = 'JOSÉ DE ARAÚJO', AFONE_CONTATO = '19987654321',
                  EQUIPARADA_INDUSTRIA = 'F', PERFIL_SPED = 'A', INCL_PRG_CONCESSAO_CRED = 'F'
 where ACODEMP = '1';

insert into CNAE (ID, CODIGO, DESCRICAO) values (1, '4744001', 'Comércio varejista de ferragens e ferramentas');
insert into CNAE (ID, CODIGO, DESCRICAO) values (2, '4744099', 'Comércio varejista de materiais de construção em geral');
insert into CNAE (ID, CODIGO, DESCRICAO) values (3, '4742300', 'Comércio varejista de material elétrico');
set generator GEN_CNAE_ID to 3;

insert into EMPRESAS_CNAE (ACODEMP, CNAE_ID, PRINCIPAL) values ('1', 1, 'T');
insert into EMPRESAS_CNAE (ACODEMP, CNAE_ID, PRINCIPAL) values ('1', 2, 'F');

insert into TABELA_CICC (CODIGO, DESCRICAO) values ('1', 'Ativo');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('1.1', 'Ativo circulante');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('1.1.01', 'Disponível');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('1.1.02', 'Clientes');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('2', 'Passivo');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('2.1', 'Passivo circulante');
insert into TABELA_CICC (CODIGO, DESCRICAO) values ('2.1.01', 'Fornecedores');

insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC, SISTEMA, INVISIVEL)
values (1, '1', 'ATIVO', '2024-01-01', 'D', 'S', null, '1', 'T', 'F');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC, SISTEMA, INVISIVEL)
values (2, '1.1', 'ATIVO CIRCULANTE', '2024-01-01', 'D', 'S', 1, '1.1', 'T', 'F');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC, SISTEMA, INVISIVEL)
values (3, '1.1.01', 'DISPONÍVEL', '2024-01-01', 'D', 'S', 2, '1.1.01', 'T', 'F');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC, SISTEMA, INVISIVEL)
values (4, '1.1.01.001', 'CAIXA', '2024-01-01', 'D', 'A', 3, null, 'F', 'F');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC, SISTEMA, INVISIVEL)
values (5, '1.1.01.002', 'BANCO DO BRASIL C/C', '2024-01-01', 'D', 'A', 3, null, 'F', 'F');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC, SISTEMA, INVISIVEL)
values (6, '1.1.02', 'CLIENTES', '2024-01-01', 'D', 'S', 2, '1.1.02', 'T', 'F');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC, SISTEMA, INVISIVEL)
values (7, '2', 'PASSIVO', '2024-01-01', 'C', 'S', null, '2', 'T', 'F');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC, SISTEMA, INVISIVEL)
values (8, '2.1', 'PASSIVO CIRCULANTE', '2024-01-01', 'C', 'S', 7, '2.1', 'T', 'F');
insert into CONTAS_CONTABEIS (ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, CODIGO_CICC, SISTEMA, INVISIVEL)
values (9, '2.1.01', 'FORNECEDORES', '2024-01-01', 'C', 'S', 8, '2.1.01', 'T', 'F');
set generator GEN_CONTAS_CTB_ID to 9;

insert into BANCOS (ACODBANCO, ADIGITOBANCO, ADESCRICAO, ACODEMPRESA, AGENCIA_CEDENTE, AGENCIA_DIGITO_CEDENTE,
                    CONTA_CEDENTE, CONTA_DIGITO_CEDENTE, CARTEIRA, ESPECIE, AESPDOCUMENTO,
                    ALOCALPAGTOBLOQ, AINSTBLOQ1, SLINDOCBLOQ, SCOLDOCBLOQ, SLINVENCBLOQ, SCOLVENCBLOQ,
                    SLINVALORBLOQ, SCOLVALORBLOQ)
values ('001', '9', 'BANCO DO BRASIL', '1', '3358', '1', '12345', '6', '17', 'R$', 'DM',
        'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO', 'NÃO RECEBER APÓS 30 DIAS DO VENCIMENTO',
        5, 2, 5, 60, 9, 60);
insert into BANCOS (ACODBANCO, ADIGITOBANCO, ADESCRICAO, ACODEMPRESA, AGENCIA_CEDENTE, CONTA_CEDENTE,
                    CONTA_DIGITO_CEDENTE, CARTEIRA, ESPECIE, AESPDOCUMENTO)
values ('237', '2', 'BRADESCO', '1', '0123', '98765', '4', '09', 'R$', 'DM');
