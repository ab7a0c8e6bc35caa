-- Service invoices the demo store provided: the installation of locks at
-- Maria's home and the maintenance of D'Ávila's shop door, issued by the
-- manager in December; the generator continues after them.
insert into NOTAS_SERV_PREST (ID, ACODEMPRESA, PARTICIPANTE_ID, DOCUMENTO, DT_EMISSAO, COD_ATIV_SERV, DESCRICAO,
                              ALIQ_ISS, VR_BASE_ISS, VR_ISS, VR_TOTAL, OBSERVACOES, USUARIO_ID)
values (1, '1', 2, '00000101', '2026-12-03 10:15:00', '14.01', 'INSTALACAO DE DUAS FECHADURAS NA RESIDENCIA',
        5.00, 170.00, 8.50, 170.00, 'PAGO EM DINHEIRO', 0);
insert into NOTAS_SERV_PREST (ID, ACODEMPRESA, PARTICIPANTE_ID, DOCUMENTO, DT_EMISSAO, COD_ATIV_SERV, DESCRICAO,
                              ALIQ_ISS, VR_BASE_ISS, VR_ISS, VR_TOTAL, OBSERVACOES, USUARIO_ID)
values (2, '1', 3, '00000102', '2026-12-09 16:40:00', '14.01', 'MANUTENCAO DA PORTA DE ACO DA LOJA',
        5.00, 640.00, 32.00, 640.00, null, 0);
insert into NOTAS_SERV_PREST (ID, ACODEMPRESA, PARTICIPANTE_ID, DOCUMENTO, DT_EMISSAO, COD_ATIV_SERV, DESCRICAO,
                              ALIQ_ISS, VR_BASE_ISS, VR_ISS, VR_TOTAL, OBSERVACOES, USUARIO_ID)
values (3, '1', 3, '00000103', '2026-12-14 09:05:00', '14.01', 'TROCA DO CILINDRO DA FECHADURA DO DEPOSITO',
        5.00, 95.00, 4.75, 95.00, null, 0);
set generator GEN_NOTAS_SERV_PREST_ID to 3;
