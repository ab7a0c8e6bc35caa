-- Store credit as the point-of-sale program leaves it: Maria (CPF) got a
-- credit by hand, used part of it and had the use reversed at the cashier;
-- D'Ávila Açúcar (CNPJ) got a credit at the Valinhos branch and spent part
-- of it in Campinas, since credit belongs to the number, not to a company.
-- An open refund authorisation waits for Maria. The built-in "97" is the
-- store-credit payment those programs record.
insert into FORMAS_PGTO (ID, CODIGO, DESCRICAO, FLAGS, LINATIVO, TIPO_DOC, A_VISTA, SISTEMA, E_RESSARCIVEL)
values (197, '97', 'VALE CRÉDITO', 6, 'F', 'O', 'T', 'T', 'F');

insert into CREDITOS (ID, CPF_CNPJ, VR_SALDO, VR_RESSARCIVEL) values (2651, '52998224725', 150.00, 50.00);
insert into CREDITOS (ID, CPF_CNPJ, VR_SALDO, VR_RESSARCIVEL) values (2652, '11222333000181', 180.00, 0);

insert into CREDITOS_LANC (ID, CREDITO_ID, COD_OP, ACODEMPRESA, DH_LANC, VALOR, VR_RESSARCIVEL)
values (2651, 2651, '01', '1', '2026-12-01 10:15:00', 150.00, 50.00);
insert into CREDITOS_LANC (ID, CREDITO_ID, COD_OP, ACODEMPRESA, DH_LANC, VALOR, VR_RESSARCIVEL)
values (2652, 2651, '10', '1', '2026-12-04 16:40:00', -40.00, -40.00);
insert into CREDITOS_LANC (ID, CREDITO_ID, COD_OP, ACODEMPRESA, DH_LANC, VALOR, VR_RESSARCIVEL, LANC_ESTORNADO_ID)
values (2653, 2651, '20', '1', '2026-12-04 17:05:00', 40.00, 40.00, 2652);
insert into CREDITOS_LANC (ID, CREDITO_ID, COD_OP, ACODEMPRESA, DH_LANC, VALOR, VR_RESSARCIVEL)
values (2654, 2652, '01', '2', '2026-12-02 09:30:00', 300.00, 0);
insert into CREDITOS_LANC (ID, CREDITO_ID, COD_OP, ACODEMPRESA, DH_LANC, VALOR, VR_RESSARCIVEL)
values (2655, 2652, '10', '1', '2026-12-09 11:20:00', -120.00, 0);

insert into CREDITOS_AUTZ (ID, CPF_CNPJ, CODIGO, VALOR, STATUS, DH_AUTZ)
values (2651, '52998224725', 'RS-2651', 30.00, 'A', '2026-12-10 14:00:00');

set generator GEN_CREDITOS_ID to 2700;
set generator GEN_CREDITOS_LANC_ID to 2700;
set generator GEN_CREDITOS_AUTZ_ID to 2700;
