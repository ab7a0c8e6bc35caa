-- Recording outbound notes issued elsewhere: the supplier DISPAFER also as a
-- customer (the emitter of a purchase returned to it and a buyer of our
-- goods), with its account for the receivables, the purchase-return CFOP
-- on the demo's purchase-return types, and a courier.

insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, AAPELIDO, ATIPO, ACPF, ACGC, ACGF, IND_IE, CRT,
                     AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF, ACEP, COD_MUNICIPIO, COD_PAIS, AFONE, DCADASTRO,
                     TIPO_CADASTRO, LINATIVO, BLOQUEADO, SEMPRE_DESTACA_IMPOSTO)
values (18800, '1', 'DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA', 'DISPAFER', 'J', null, '45678901000175',
        '114567899010', '1', '3', 'RUA DOS BANDEIRANTES', 820, 'BOM RETIRO', 'SÃO PAULO', 'SP', '01124010',
        '3550308', '1058', '1133214455', '2024-01-02', 'N', 'F', 'F', 'F');

insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, DATA_ULT_MOV, TIPO, PERMITE_SALDO_NEGAT,
                    LIMITE, CHECK_LIMITE, BLOQUEADA, ACODEMPRESA, GRUPO_ID, CLIENTE_ID)
values (18800, 'DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA', 'C/18800', 0, 0, '2026-01-02 08:00', '2026-01-02 08:00',
        'C', 'T', 0, 'F', 'F', '1', null, 18800);

update or insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (16200, '5202') matching (TIPO_ID, CFOP);
update or insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (1590, '5202') matching (TIPO_ID, CFOP);

update or insert into ENTREGADORES (ACODENTREGADOR, ANOME, ACODEMPRESA)
values (18800, 'JOÃO ENTREGAS RÁPIDAS', '1') matching (ACODENTREGADOR);

-- The can of paint the demo notes carry, in its own unit.
insert into PRODUTOS_UNIDADES (ID, ACODPRODUTO, UNIDADE, FATOR_CONV) values (18800, '100068', 'LT', 1);
