-- Store credit given by returns and paid back in money, one of each in both
-- companies: the Guanabara workshop returned 200,00 of goods at the head
-- office, took a credit voucher and was paid 50,00 of it back; the Rio branch
-- returned 80,00 of goods at the Valinhos company and was paid 30,00 back.
-- The balances below are what those movements leave.

insert into DEVOLUCOES (ID, ACODEMPRESA, NUMERO, DH_EMISSAO, CLIENTE_ID, MOTIVO_ID, STATUS, VALOR, ESTOQUE_BAIXADO,
                        OBSERVACAO, MD5, ATTACHMENT_ID)
values (2890, '1', 2890, '2026-12-11 10:20', 1451, 1460, 'B', 200.00, 'T', 'PECAS COM DEFEITO DE FABRICA',
        '5d41402abc4b2a76b9719d911017c592', null);
insert into DEVOLUCOES_ITEMS (ID, DEVOLUCAO_ID, ACODPRODUTO, NQTDE, NPRECO, NPERCDESC)
values (2890, 2890, '900001', 400, 0.50, 0);
insert into DEVOLUCOES (ID, ACODEMPRESA, NUMERO, DH_EMISSAO, CLIENTE_ID, MOTIVO_ID, STATUS, VALOR, ESTOQUE_BAIXADO,
                        OBSERVACAO, MD5, ATTACHMENT_ID)
values (2891, '2', 2891, '2026-12-12 15:40', 16200, 1462, 'B', 80.00, 'T', 'ENTREGA ERRADA NA FILIAL',
        '7d793037a0760186574b0282f2f435e7', null);

insert into CREDITOS (ID, CPF_CNPJ, VR_SALDO, VR_RESSARCIVEL) values (2891, '33000167000101', 150.00, 150.00);
insert into CREDITOS (ID, CPF_CNPJ, VR_SALDO, VR_RESSARCIVEL) values (2892, '11222333000262', 50.00, 50.00);

insert into CREDITOS_LANC (ID, CREDITO_ID, DEVOLUCAO_ID, COD_OP, ACODEMPRESA, DH_LANC, VALOR, VR_RESSARCIVEL,
                           ATTACHMENT_ID)
values (2891, 2891, 2890, '00', '1', '2026-12-11 10:20', 200.00, 200.00, null);
insert into CREDITOS_LANC (ID, CREDITO_ID, DEVOLUCAO_ID, COD_OP, ACODEMPRESA, DH_LANC, VALOR, VR_RESSARCIVEL,
                           ATTACHMENT_ID)
values (2893, 2892, 2891, '00', '2', '2026-12-12 15:40', 80.00, 80.00, null);

insert into RESSARCIMENTOS (ID, NUMERO, ACODEMPRESA, CLIENTE_ID, DH_LANC, OBSERVACOES, VALOR, CONTA_ID)
values (2890, 1, '1', 1451, '2026-12-14 11:05', 'DEVOLVIDO EM DINHEIRO NO CAIXA', 50.00, 4);
insert into RESSARCIMENTOS (ID, NUMERO, ACODEMPRESA, CLIENTE_ID, DH_LANC, OBSERVACOES, VALOR, CONTA_ID)
values (2891, 1, '2', 16200, '2026-12-15 16:30', 'DEVOLVIDO EM DINHEIRO NA FILIAL', 30.00, 4);

insert into CREDITOS_LANC (ID, CREDITO_ID, RESSARCIMENTO_ID, COD_OP, ACODEMPRESA, DH_LANC, VALOR, VR_RESSARCIVEL,
                           ATTACHMENT_ID)
values (2892, 2891, 2890, '31', '1', '2026-12-14 11:05', -50.00, -50.00, null);
insert into CREDITOS_LANC (ID, CREDITO_ID, RESSARCIMENTO_ID, COD_OP, ACODEMPRESA, DH_LANC, VALOR, VR_RESSARCIVEL,
                           ATTACHMENT_ID)
values (2894, 2892, 2891, '31', '2', '2026-12-15 16:30', -30.00, -30.00, null);

-- The refund numbers each company handed out.
insert into TBL_SEQUENCIAS (ACODEMPRESA, NOME, VALOR) values ('1', 'RESSARCIMENTO', 1);
insert into TBL_SEQUENCIAS (ACODEMPRESA, NOME, VALOR) values ('2', 'RESSARCIMENTO', 1);

set generator GEN_RESSARCIMENTOS_ID to 2900;
