-- Banrisul collection agents of both companies. The beneficiary code is the
-- 7-digit code and its two check digits (1234567-42, 7654321-46): the agent's
-- screen records it as the account and its digit (12345674 and 2), so the
-- slip's code holds all nine and the CNAB 240 header keeps a one-character
-- account digit. Branch of 4 digits, no branch digit; the wallet is not used.
insert into BANCOS (ACODBANCO, ADIGITOBANCO, ADESCRICAO, ACODEMPRESA) values ('041', '8', 'BANRISUL', '1');

insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO, ACODEMPRESA,
                              CONVENIO, CARTEIRA, TIPO_CARTEIRA, MODALIDADE, ESPECIE, QTDE_DIG_NOSSO_NUMERO,
                              LOCAL_PAGAMENTO, DIAS_PROTESTO, TIPO_DIAS_PROTESTO, EMITE_BOLETO, TIPO_IMPRESSAO_BOLETO,
                              LOCAL_ARQ_REMESSA, NUM_ULT_LOTE)
values (2821, 'BANRISUL - COBRANÇA', '041', '0100', null, '12345674', '2', 100, '1', '1234567', '1', 1, null, 'DM', 8,
        'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO', 0, 0, 'T', 'L', 'remessas', 0);
insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO, ACODEMPRESA,
                              CONVENIO, CARTEIRA, TIPO_CARTEIRA, MODALIDADE, ESPECIE, QTDE_DIG_NOSSO_NUMERO,
                              LOCAL_PAGAMENTO, DIAS_PROTESTO, TIPO_DIAS_PROTESTO, EMITE_BOLETO, TIPO_IMPRESSAO_BOLETO,
                              LOCAL_ARQ_REMESSA, NUM_ULT_LOTE)
values (2822, 'BANRISUL - COBRANÇA VALINHOS', '041', '0200', null, '76543214', '6', 200, '2', '7654321', '1', 1, null,
        'DM', 8, 'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO', 0, 0, 'T', 'L', 'remessas', 0);
