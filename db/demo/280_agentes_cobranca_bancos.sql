-- Collection agents of the banks with a boleto layout of their own beyond the
-- first ones, one per company, so a slip and a remittance of each can be
-- made on the demo: Santander (beneficiary code 1234567, the account and its
-- digit, as the agent's screen records it; transmission code of 20 digits for
-- CNAB 400 at the first company, of 15 for CNAB 240 at the second); BRB
-- (branch of 3 digits, account of 6, modality 2: the own number goes in the
-- ASBACE key); Safra (branch of 5 digits, account of 8 and its digit, wallet 1).
insert into BANCOS (ACODBANCO, ADIGITOBANCO, ADESCRICAO, ACODEMPRESA) values ('033', '7', 'BANCO SANTANDER', '1');

insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO, ACODEMPRESA,
                              CONVENIO, CARTEIRA, TIPO_CARTEIRA, MODALIDADE, ESPECIE, QTDE_DIG_NOSSO_NUMERO,
                              LOCAL_PAGAMENTO, DIAS_PROTESTO, TIPO_DIAS_PROTESTO, EMITE_BOLETO, TIPO_IMPRESSAO_BOLETO,
                              LOCAL_ARQ_REMESSA, NUM_ULT_LOTE, CODIGO_TRANSMISSAO)
values (2801, 'SANTANDER - COBRANÇA', '033', '3456', '7', '123456', '7', 100, '1', '', '101', 1, '101', 'DM', 12,
        'PAGÁVEL PREFERENCIALMENTE NO BANCO SANTANDER', 0, 0, 'T', 'L', 'remessas', 0, '34560123456701234567');
insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO, ACODEMPRESA,
                              CONVENIO, CARTEIRA, TIPO_CARTEIRA, MODALIDADE, ESPECIE, QTDE_DIG_NOSSO_NUMERO,
                              LOCAL_PAGAMENTO, DIAS_PROTESTO, TIPO_DIAS_PROTESTO, EMITE_BOLETO, TIPO_IMPRESSAO_BOLETO,
                              LOCAL_ARQ_REMESSA, NUM_ULT_LOTE, CODIGO_TRANSMISSAO)
values (2802, 'SANTANDER - COBRANÇA VALINHOS', '033', '3457', '5', '765432', '1', 200, '2', '', '101', 1, '101', 'DM',
        12, 'PAGÁVEL PREFERENCIALMENTE NO BANCO SANTANDER', 0, 0, 'T', 'L', 'remessas', 0, '345707654321012');

insert into BANCOS (ACODBANCO, ADIGITOBANCO, ADESCRICAO, ACODEMPRESA) values ('070', '1', 'BRB', '1');

insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO, ACODEMPRESA,
                              CONVENIO, CARTEIRA, TIPO_CARTEIRA, MODALIDADE, ESPECIE, QTDE_DIG_NOSSO_NUMERO,
                              LOCAL_PAGAMENTO, DIAS_PROTESTO, TIPO_DIAS_PROTESTO, EMITE_BOLETO, TIPO_IMPRESSAO_BOLETO,
                              LOCAL_ARQ_REMESSA, NUM_ULT_LOTE)
values (2803, 'BRB - COBRANÇA', '070', '058', '0', '600351', '1', 100, '1', '0050', '', 1, '2', 'DM', 6,
        'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO', 0, 0, 'T', 'L', 'remessas', 0);
insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO, ACODEMPRESA,
                              CONVENIO, CARTEIRA, TIPO_CARTEIRA, MODALIDADE, ESPECIE, QTDE_DIG_NOSSO_NUMERO,
                              LOCAL_PAGAMENTO, DIAS_PROTESTO, TIPO_DIAS_PROTESTO, EMITE_BOLETO, TIPO_IMPRESSAO_BOLETO,
                              LOCAL_ARQ_REMESSA, NUM_ULT_LOTE)
values (2804, 'BRB - COBRANÇA VALINHOS', '070', '059', '0', '700123', '4', 200, '2', '0050', '', 1, '2', 'DM', 6,
        'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO', 0, 0, 'T', 'L', 'remessas', 0);

insert into BANCOS (ACODBANCO, ADIGITOBANCO, ADESCRICAO, ACODEMPRESA) values ('422', '7', 'BANCO SAFRA', '1');

insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO, ACODEMPRESA,
                              CONVENIO, CARTEIRA, TIPO_CARTEIRA, MODALIDADE, ESPECIE, QTDE_DIG_NOSSO_NUMERO,
                              LOCAL_PAGAMENTO, DIAS_PROTESTO, TIPO_DIAS_PROTESTO, EMITE_BOLETO, TIPO_IMPRESSAO_BOLETO,
                              LOCAL_ARQ_REMESSA, NUM_ULT_LOTE)
values (2805, 'SAFRA - COBRANÇA', '422', '01234', '0', '1234567', '8', 100, '1', '', '1', 1, '', 'DM', 9,
        'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO', 0, 0, 'T', 'L', 'remessas', 0);
insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO, ACODEMPRESA,
                              CONVENIO, CARTEIRA, TIPO_CARTEIRA, MODALIDADE, ESPECIE, QTDE_DIG_NOSSO_NUMERO,
                              LOCAL_PAGAMENTO, DIAS_PROTESTO, TIPO_DIAS_PROTESTO, EMITE_BOLETO, TIPO_IMPRESSAO_BOLETO,
                              LOCAL_ARQ_REMESSA, NUM_ULT_LOTE)
values (2806, 'SAFRA - COBRANÇA VALINHOS', '422', '01235', '0', '7654321', '0', 200, '2', '', '1', 1, '', 'DM', 9,
        'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO', 0, 0, 'T', 'L', 'remessas', 0);
