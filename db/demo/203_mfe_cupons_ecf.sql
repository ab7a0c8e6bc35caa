-- Two more MF-e devices of the cash stations and a retired one (inactive,
-- shown in red by the search); the active ones sort below the device of
-- station 3, which the receipt-linked notes offer first. Then the coupons
-- of the shop's two fiscal printers (ECF 1 and ECF 7) for the coupon query:
-- December sales with their Z reductions, one cancelled and one for a
-- customer's order.
insert into MFE (ID, NUM_SERIE, ESTACAO_ID, INATIVO) values (2, '900003877', 1, 'F');
insert into MFE (ID, NUM_SERIE, ESTACAO_ID, INATIVO) values (3, '900001502', null, 'F');
insert into MFE (ID, NUM_SERIE, ESTACAO_ID, INATIVO) values (4, '900009911', null, 'T');
set generator GEN_MFE_ID to 4;

insert into ECF_RZ (ID, CONT_REINICIO_OP, CONT_REDUCAO_Z) values (1, 2, 311);
insert into ECF_RZ (ID, CONT_REINICIO_OP, CONT_REDUCAO_Z) values (2, 2, 312);
insert into ECF_RZ (ID, CONT_REINICIO_OP, CONT_REDUCAO_Z) values (3, 1, 87);

insert into NOTAS (ID, ACODEMPRESA, TIPO, ESPECIE, MODELO, DOCUMENTO, NUM_ECF, CCF, RZ_ID, SESTACAO, CFOP, ASTATUS,
                   EMITIDA, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, NTOTAL, VALOR_CONTABIL)
values (20301, '1', 'S', 'C', '37', 1234, 1, '001101', 1, 1, '5102', 'E', 'T', '2026-12-14 09:05', '2026-12-14',
        null, 'CONSUMIDOR', 'SP', 37.45, 37.45);
insert into NOTAS (ID, ACODEMPRESA, TIPO, ESPECIE, MODELO, DOCUMENTO, NUM_ECF, CCF, RZ_ID, SESTACAO, CFOP, ASTATUS,
                   EMITIDA, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, NTOTAL, VALOR_CONTABIL)
values (20302, '1', 'S', 'C', '37', 1235, 1, '001102', 1, 1, '5102', 'C', 'T', '2026-12-14 10:40', '2026-12-14',
        null, 'CONSUMIDOR', 'SP', 9.89, 9.89);
insert into NOTAS (ID, ACODEMPRESA, TIPO, ESPECIE, MODELO, DOCUMENTO, NUM_ECF, CCF, RZ_ID, SESTACAO, CFOP, ASTATUS,
                   EMITIDA, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, NTOTAL, VALOR_CONTABIL, PEDIDO_ID)
values (20303, '1', 'S', 'C', '37', 1236, 1, '001103', 1, 1, '5102', 'E', 'T', '2026-12-14 15:22', '2026-12-14',
        2, 'MARIA APARECIDA DOS SANTOS', 'SP', 87.50, 87.50, 1001);
insert into NOTAS (ID, ACODEMPRESA, TIPO, ESPECIE, MODELO, DOCUMENTO, NUM_ECF, CCF, RZ_ID, SESTACAO, CFOP, ASTATUS,
                   EMITIDA, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, NTOTAL, VALOR_CONTABIL)
values (20304, '1', 'S', 'C', '37', 1237, 1, '001104', 2, 1, '5102', 'E', 'T', '2026-12-15 08:58', '2026-12-15',
        null, 'CONSUMIDOR', 'SP', 1249.90, 1249.90);
insert into NOTAS (ID, ACODEMPRESA, TIPO, ESPECIE, MODELO, DOCUMENTO, NUM_ECF, CCF, RZ_ID, SESTACAO, CFOP, ASTATUS,
                   EMITIDA, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, NTOTAL, VALOR_CONTABIL)
values (20305, '1', 'S', 'C', '37', 562, 7, '000403', 3, 2, '5405', 'E', 'T', '2026-12-15 11:31', '2026-12-15',
        1, 'CONSUMIDOR FINAL', 'SP', 23.70, 23.70);
insert into NOTAS (ID, ACODEMPRESA, TIPO, ESPECIE, MODELO, DOCUMENTO, NUM_ECF, CCF, RZ_ID, SESTACAO, CFOP, ASTATUS,
                   EMITIDA, DVENDA, DENTSAID, ACODCLIENTE, ANOMECLIENTE, AUF, NTOTAL, VALOR_CONTABIL)
values (20306, '1', 'S', 'C', '37', 563, 7, '000404', 3, 2, '5102', 'E', 'T', '2026-12-15 17:46', '2026-12-15',
        null, 'CONSUMIDOR', 'SP', 156.00, 156.00);
