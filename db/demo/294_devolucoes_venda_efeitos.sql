-- What a return of Maria's sales gives back besides the credit: Carlos sold
-- the NF-e (2,5 % of 150,00 in commission, taken back from his account),
-- the order billed as NFC-e went out by delivery, now finished, and an RMA
-- of the paint of that NF-e awaits the goods, so the return form can load
-- the sale and its line from the RMA's number.
update NOTAS set ACODVENDEDOR = 1 where ID = 28801;
update NOTAS_ITEMS set NVR_COMISSAO_VEND = 3.75 where NOTA_ID = 28801;

insert into ENTREGAS (ID, NUMERO, STATUS, PEDIDO_ID, NOTA_ID, CAIXA_ID, DH_CRIACAO, DH_SAIDA, DH_CONCLUSAO)
values (2941, 2941, 'F', 28803, 28803, 1, '2026-12-09 15:20:00', '2026-12-09 15:40:00', '2026-12-09 16:30:00');

insert into RMA (ID, NUMERO, ACODEMPRESA, STATUS, FINALIDADE, MOTIVO_ID, CLIENTE_ID, ACODPRODUTO, NUM_SERIE,
                 DESCRICAO, CHAVE_ACESSO_VENDA, DT_EMISSAO_VENDA, NOTA_VENDA_ID, DH_ABERTURA)
values (2941, 2941, '1', '1', '2', 2351, 2, '900002', 'TA-18-0941', 'LATA VAZANDO PELA TAMPA',
        '35261211222333000181550010000028811000028810', '2026-12-10', 28801, '2026-12-15 10:00');
