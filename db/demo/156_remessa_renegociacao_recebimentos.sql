-- The demo store's receivables launched from the console: the Banco do Brasil
-- agent's remittance folder and last batch, a second boleto ready to be sent,
-- a financial account for customer 2 (whose open titles can be renegotiated),
-- and the electronic receipts of the card and Pix titles with the card
-- administrator, its terminal and the brands.
update AGENTES_COBRANCA set LOCAL_ARQ_REMESSA = 'remessas', NUM_ULT_LOTE = 12 where ID = 1;

insert into CONTASRECEBER (ID, ACODEMPRESA, DOCUMENTO, DESDOBRAMENTO, TIPO_DOC, CLIENTE_ID, DATA_EMISSAO, DATA_VENCTO,
                           DATA_VENCTO_REAL, STATUS, SITUACAO, VALOR_NOMINAL, VALOR_ORIGINAL, JUROS, MULTA, DESCONTO,
                           VR_ABATIMENTO, VALOR_PAGO, OBSERVACAO, CATEGORIA_ID, LENVIARCONTA, LANC_AUTOM, BANCO,
                           AGENTE_COBRANCA_ID, NOSSO_NUMERO, DATA_HORA_ATUAL)
values (15600, '1', '18002', 'B', 'B', 2, '2026-12-01', '2027-02-10', '2027-02-10', 'A', 'E', 350.00, 350.00, 0, 0, 0,
        0, 0, 'BOLETO DA PARCELA B', 1, 'T', 'F', '001', 1, 1801, '2026-12-01 09:30');

insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, DATA_ULT_MOV, TIPO, PERMITE_SALDO_NEGAT,
                    LIMITE, CHECK_LIMITE, BLOQUEADA, ACODEMPRESA, GRUPO_ID, CLIENTE_ID)
values (15600, 'MARIA APARECIDA DOS SANTOS', 'C/00002', 0, 0, '2026-01-02 08:00', '2026-01-02 08:00', 'D', 'T', 0,
        'F', 'F', '1', null, 2);

insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, AAPELIDO, ATIPO, ACGC, TIPO_CADASTRO)
values (15600, '1', 'REDE CARTÕES DO BRASIL S.A.', 'REDE CARTÕES', 'J', '01425787000104', 'A');
insert into POS (ID, NOME, SERIAL, ADM_CARTAO_ID) values (15600, 'BALCÃO', 'PAX-A910-0042', 15600);
insert into CARTOES_BANDEIRAS (ID, DESCRICAO) values (15600, 'VISA');
insert into CARTOES_BANDEIRAS (ID, DESCRICAO) values (15601, 'MASTERCARD');

insert into RECBTO_ELETR (ID, DH_TRANSACAO, ADM_ID, CLIENTE_ID, NUM_AUT, NSU, TIPO, TIPO_PARCELAMENTO, NUM_PARCELAS,
                          STATUS, BANDEIRA_ID, VR_VENDA, PERC_TAXA_ADM, PERC_TAXA_ANTECIP, VR_LIQ, CAIXA_ID, SESSAO_ID)
values (15600, '2026-11-10 15:42:10', 15600, 2, '482913', '000918273', 'CC', 'A', 1, 'A', 15600, 259.90, 3.19, 0,
        251.61, 1, 412);
insert into RECBTO_ELETR (ID, DH_TRANSACAO, ADM_ID, CLIENTE_ID, NUM_AUT, NSU, TIPO, TIPO_PARCELAMENTO, NUM_PARCELAS,
                          STATUS, BANDEIRA_ID, VR_VENDA, PERC_TAXA_ADM, PERC_TAXA_ANTECIP, VR_LIQ, CAIXA_ID, SESSAO_ID)
values (15601, '2026-12-02 11:05:33', 15600, 2, 'E2E0042', '000918990', 'PX', 'L', 0, 'A', null, 120.00, 0.99, 0,
        118.81, 1, 419);
update CONTASRECEBER set RECBTO_ELETR_ID = 15600 where ID = 18004;
update CONTASRECEBER set RECBTO_ELETR_ID = 15601 where ID = 18005;
set generator GEN_RECBTO_ELETR_ID to 15601;
