-- HSBC's CNR wallet (collection without registration) for both companies: the
-- bank names the assignor by a 7-digit CNR code of its own, kept as the
-- agent's agreement; the own number has up to 13 digits. CNR titles are
-- never sent in a remittance, so there is no remittance folder.
insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO, ACODEMPRESA,
                              CONVENIO, CARTEIRA, TIPO_CARTEIRA, MODALIDADE, ESPECIE, QTDE_DIG_NOSSO_NUMERO,
                              LOCAL_PAGAMENTO, EMITE_BOLETO, TIPO_IMPRESSAO_BOLETO, CODIGO_TRANSMISSAO)
values (2901, 'HSBC - COBRANÇA CNR', '399', '0123', null, '12345', '04', 0, '1', '1234567', 'CNR', 0, null, 'DM', 13,
        'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO', 'T', 'L', null);
insert into AGENTES_COBRANCA (ID, NOME, COD_BANCO, AGENCIA, DIG_AGENCIA, CONTA, DIG_CONTA, NOSSO_NUMERO, ACODEMPRESA,
                              CONVENIO, CARTEIRA, TIPO_CARTEIRA, MODALIDADE, ESPECIE, QTDE_DIG_NOSSO_NUMERO,
                              LOCAL_PAGAMENTO, EMITE_BOLETO, TIPO_IMPRESSAO_BOLETO, CODIGO_TRANSMISSAO)
values (2902, 'HSBC - COBRANÇA CNR VALINHOS', '399', '0456', null, '54321', '07', 0, '2', '7654321', 'CNR', 0, null,
        'DM', 13, 'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO', 'T', 'L', null);
