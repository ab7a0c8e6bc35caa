-- The demo store's sales floor and the one workstation of the run command
-- ("Estacao.ID" absent from qd_config.ini reads as 1).
insert into SETORES_EMP (ID, NOME, ACODEMPRESA, SIGLA, TIPO)
values (1, 'LOJA', '1', 'LJ', '01');

insert into ESTACOES (ID, ACODEMPRESA, COMPUTER_NAME, NOME_DESC, SETOR_ID, STATUS, TIPO, ULT_CUPOM_NF)
values (1, '1', 'CAIXA01', 'CAIXA 01', 1, 'A', 'C', 0);
