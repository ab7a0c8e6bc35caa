-- Service invoices the demo store took: the accountant's monthly fee from the
-- distributor's accounting arm and the repair of the shop's scale by Marcos,
-- with one invoice still waiting for its values; the generator continues
-- after them. Two more brokers beside Helena, one whose name holds an
-- apostrophe, and a seller born in December.
insert into NOTAS_SERV_TOMADO (ID, ACODEMPRESA, PARTICIPANTE_ID, DOCUMENTO, DT_EMISSAO, COD_ATIV_SERV, DESCRICAO,
                               ALIQ_ISS, VR_BASE_ISS, VR_ISS, VR_TOTAL, OBSERVACOES, USUARIO_ID)
values (1, '1', 1, '00004521', '2026-12-02 11:00:00', '17.19', 'ASSESSORIA CONTABIL DE NOVEMBRO',
        2.00, 950.00, 19.00, 950.00, 'VENCE DIA 10', 0);
insert into NOTAS_SERV_TOMADO (ID, ACODEMPRESA, PARTICIPANTE_ID, DOCUMENTO, DT_EMISSAO, COD_ATIV_SERV, DESCRICAO,
                               ALIQ_ISS, VR_BASE_ISS, VR_ISS, VR_TOTAL, OBSERVACOES, USUARIO_ID)
values (2, '1', 1501, '00000123', '2026-12-11 15:30:00', '14.01', 'CONSERTO DA BALANCA DO BALCAO',
        5.00, 380.00, 19.00, 380.00, null, 0);
insert into NOTAS_SERV_TOMADO (ID, ACODEMPRESA, PARTICIPANTE_ID, DOCUMENTO, DT_EMISSAO, USUARIO_ID)
values (3, '1', 1500, '00000077', '2026-12-14 08:45:00', 0);
set generator GEN_NOTAS_SERV_TOMADO_ID to 3;

insert into VENDEDORES (ACODVENDEDOR, ANOME, AAPELIDO, ATIPO_VENDEDOR, ATIPO, ABAIRRO, ACIDADE, AUF, AFONE,
                        DATA_NASC, DCADASTRO, INATIVO, ACODEMPRESA, COD_MUNICIPIO)
values (1501, 'JOAO D''AVILA NETO', 'JOAO', 'C', 'F', 'CAMBUI', 'CAMPINAS', 'SP', '19988776655', '1980-04-22',
        '2026-02-01', 'F', '1', '3509502');
insert into VENDEDORES (ACODVENDEDOR, ANOME, AAPELIDO, ATIPO_VENDEDOR, ATIPO, ABAIRRO, ACIDADE, AUF, AFONE,
                        DATA_NASC, DCADASTRO, INATIVO, ACODEMPRESA, COD_MUNICIPIO)
values (1502, 'ROBERTA LIMA IMOVEIS', 'ROBERTA', 'C', 'F', 'CENTRO', 'CAMPINAS', 'SP', '19977665544', '1975-12-16',
        '2026-03-10', 'F', '1', '3509502');
insert into VENDEDORES (ACODVENDEDOR, ANOME, AAPELIDO, ATIPO_VENDEDOR, ATIPO, ABAIRRO, ACIDADE, AUF, AFONE,
                        DATA_NASC, DCADASTRO, INATIVO, ACODEMPRESA, COD_MUNICIPIO)
values (1503, 'RAFAEL OLIVEIRA', 'RAFA', 'V', 'F', 'CENTRO', 'CAMPINAS', 'SP', '19966554433', '1992-12-03',
        '2026-03-10', 'F', '1', '3509502');
