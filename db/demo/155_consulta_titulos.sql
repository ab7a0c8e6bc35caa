-- A saved filter of the titles consoles: the open boletos of any date.
insert into PERFIL_CON_CP_CR (ID, DESCRICAO, CON_DATAINI, CON_DATAFIN, CUSTOM_PERIODO, CON_TIPO_DOC, TIPO_DOC,
                              CON_STATUS, STATUS, CON_SITUACAO, SITUACAO, CON_PRIORIDADE, PRIORIDADE, TIPO_DATA)
values (15500, 'BOLETOS EM ABERTO', 'F', 'F', null, 'T', 'B', 'T', 'A', 'F', 'O', 'F', null, 'V');
set generator PERFIL_CON_IDGEN to 15500;
