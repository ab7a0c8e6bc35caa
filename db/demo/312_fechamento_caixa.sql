-- Register sessions of three stations of the head office and one of the
-- branch, as the closing reports print them: days of their own with an
-- opening, sales with and without a fiscal document, a change given, a
-- receipt, a payment (and its partial reversal), a supply, a withdrawal, an
-- expense, an advance paid by card and what each drawer held per form.

insert into ESTACOES (ID, ACODEMPRESA, COMPUTER_NAME, NOME_DESC, SETOR_ID, STATUS, TIPO, ULT_CUPOM_NF)
values (21, '2', 'CAIXAFILIAL', 'CAIXA FILIAL', 1, 'A', 'C', 0);

-- Every session here is closed: an open one would take part in what the
-- running registers do (a new payment form is opened in each).
insert into CAIXA (PK_ID, ID, ACODEMPRESA, STATUS, DATA, DH_ABERTURA, DATAHORA_FECHAMENTO, COD_OPERADOR, VR_FECHAMENTO)
values (3121, 1, '1', 0, current_date - 2, current_date - 2, current_date - 1, 0, 220.00);
insert into CAIXA (PK_ID, ID, ACODEMPRESA, STATUS, DATA, DH_ABERTURA, DATAHORA_FECHAMENTO, COD_OPERADOR, VR_FECHAMENTO)
values (3122, 1, '1', 0, current_date - 1, current_date - 1, current_date, 10, 135.00);
insert into CAIXA (PK_ID, ID, ACODEMPRESA, STATUS, DATA, DH_ABERTURA, DATAHORA_FECHAMENTO, COD_OPERADOR, VR_FECHAMENTO)
values (3123, 2, '1', 0, current_date - 2, current_date - 2, current_date - 1, 10, 90.00);
insert into CAIXA (PK_ID, ID, ACODEMPRESA, STATUS, DATA, DH_ABERTURA, DATAHORA_FECHAMENTO, COD_OPERADOR)
values (3124, 3, '1', 0, current_date - 1, current_date - 1, current_date, 0);
insert into CAIXA (PK_ID, ID, ACODEMPRESA, STATUS, DATA, DH_ABERTURA, DATAHORA_FECHAMENTO, COD_OPERADOR, VR_FECHAMENTO)
values (3125, 21, '2', 0, current_date - 2, current_date - 2, current_date - 1, 0, 70.00);

insert into CAIXA_SESSAO_REC (ID, NUMERO, CLIENTE_ID, DH_PGTO, VR_PAGO) values (3121, 15, 1, current_date - 2, 120.00);
insert into CAIXA_SESSAO_PAG (ID, NUMERO, CONTAS_PAGAR_ID, DH_PGTO, VR_PAGO)
values (3121, 8, 19303, current_date - 2, 75.00);
insert into ADIANTAMENTOS (ID, NUMERO, CLIENTE_ID) values (3121, 3, 1);
insert into ADIANTAMENTOS_PGTOS (ID, ADIANTAMENTO_ID, PGTO_ID, VALOR, NSU, NUM_AUT, QTD_PARC, POS_ID)
values (3121, 3121, '04', 100.00, '000731', 'A8812', 1, 15600);

-- Station 1, the day before yesterday.
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO)
values (31201, '1', 1, 3121, current_date - 2, '08:00:00', '00', 'ABERTURA DE CAIXA', 200.00, 'E', '01', 0);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO, NOTA_ID)
values (31202, '1', 1, 3121, current_date - 2, '09:12:40', '00', 'VENDA CF-E 101', 40.00, 'E', '10', 0, 9001);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO, NOTA_ID)
values (31203, '1', 1, 3121, current_date - 2, '09:12:40', '00', 'TROCO CF-E 101', 1.70, 'S', '11', 0, 9001);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO, NOTA_ID)
values (31204, '1', 1, 3121, current_date - 2, '16:12:40', '04', 'VENDA CF-E 102', 319.90, 'E', '10', 0, 9002);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO, PEDIDO_ID)
values (31205, '1', 1, 3121, current_date - 2, '10:30:00', '00', 'PAGAMENTO PEDIDO 28502', 57.98, 'E', '10', 0, 28502);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO, RECEBIMENTO_ID)
values (31206, '1', 1, 3121, current_date - 2, '11:00:00', '00', 'RECEBIMENTO 000000015', 120.00, 'E', '40', 0, 3121);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO, PAGAMENTO_ID)
values (31207, '1', 1, 3121, current_date - 2, '11:30:00', '00', 'PAGAMENTO 000000008', 80.00, 'S', '81', 0, 3121);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO, PAGAMENTO_ID)
values (31208, '1', 1, 3121, current_date - 2, '11:35:00', '00', 'ESTORNO PARCIAL PAGAMENTO 000000008', 5.00, 'E',
        '81', 0, 3121);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO)
values (31209, '1', 1, 3121, current_date - 2, '13:00:00', '00', 'SUPRIMENTO', 50.00, 'E', '49', 0);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO)
values (31210, '1', 1, 3121, current_date - 2, '15:00:00', '00', 'SANGRIA', 150.00, 'S', '50', 0);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO)
values (31211, '1', 1, 3121, current_date - 2, '15:30:00', '00', 'DESPESA LANCHE', 22.50, 'S', '82', 0);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO, ADIANTAMENTO_ID)
values (31212, '1', 1, 3121, current_date - 2, '16:00:00', '04', 'ADIANTAMENTO 000000003', 100.00, 'E', '20', 0,
        3121);
insert into CAIXA_FP (ACODEMPRESA, CAIXA_ID, SESSAO_ID, PAGAMENTO, VALOR_EM_CX) values ('1', 1, 3121, '00', 218.78);
insert into CAIXA_FP (ACODEMPRESA, CAIXA_ID, SESSAO_ID, PAGAMENTO, VALOR_EM_CX) values ('1', 1, 3121, '04', 419.90);

-- Station 1, yesterday: an opening, a supply paid by cheque and a withdrawal.
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO)
values (31221, '1', 1, 3122, current_date - 1, '08:05:00', '00', 'ABERTURA DE CAIXA', 180.00, 'E', '01', 10);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO)
values (31222, '1', 1, 3122, current_date - 1, '12:00:00', '02', 'SUPRIMENTO EM CHEQUE', 35.00, 'E', '49', 10);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO)
values (31223, '1', 1, 3122, current_date - 1, '17:00:00', '00', 'SANGRIA', 45.00, 'S', '50', 10);
insert into CAIXA_FP (ACODEMPRESA, CAIXA_ID, SESSAO_ID, PAGAMENTO, VALOR_EM_CX) values ('1', 1, 3122, '00', 135.00);
insert into CAIXA_FP (ACODEMPRESA, CAIXA_ID, SESSAO_ID, PAGAMENTO, VALOR_EM_CX) values ('1', 1, 3122, '02', 35.00);

-- Station 2, the day before yesterday, and station 3, yesterday.
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO)
values (31231, '1', 2, 3123, current_date - 2, '08:10:00', '00', 'ABERTURA DE CAIXA', 90.00, 'E', '01', 10);
insert into CAIXA_FP (ACODEMPRESA, CAIXA_ID, SESSAO_ID, PAGAMENTO, VALOR_EM_CX) values ('1', 2, 3123, '00', 90.00);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO)
values (31241, '1', 3, 3124, current_date - 1, '08:20:00', '00', 'ABERTURA DE CAIXA', 60.00, 'E', '01', 0);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO)
values (31242, '1', 3, 3124, current_date - 1, '14:00:00', '00', 'DESPESA CORREIO', 12.40, 'S', '82', 0);
insert into CAIXA_FP (ACODEMPRESA, CAIXA_ID, SESSAO_ID, PAGAMENTO, VALOR_EM_CX) values ('1', 3, 3124, '00', 47.60);

-- The branch's register.
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO)
values (31251, '2', 21, 3125, current_date - 2, '08:00:00', '00', 'ABERTURA DE CAIXA', 100.00, 'E', '01', 0);
insert into MOVCAIXA (ID, ACODEMPRESA, CXID, SESSAO_ID, DATACAIXA, HORA, PAGAMENTO, DESCRICAO, NVALORRECEBIDO,
                      OPERACAO, COD_OP, ICODUSUARIO)
values (31252, '2', 21, 3125, current_date - 2, '18:00:00', '00', 'SANGRIA FILIAL', 30.00, 'S', '50', 0);
insert into CAIXA_FP (ACODEMPRESA, CAIXA_ID, SESSAO_ID, PAGAMENTO, VALOR_EM_CX) values ('2', 21, 3125, '00', 70.00);
