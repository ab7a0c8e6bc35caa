-- The correction letters, the history and the cancellation XML of the
-- console's demo notes: the authorised NF-e 20501 with one correction
-- registered at SEFAZ and one written and not yet sent; history entries of
-- the sale and of the cancelled NF-e 20502 by the users of the demo; and the
-- cancellation event of 20502 with SEFAZ's answer, which the XML export
-- writes as procEventoNFe.
insert into NOTAS_EVENTOS (NOTA_ID, SEQUENCIAL, TIPO_EVENTO, DREGISTRO, CORRECAO, PROTOCOLO, ASTATUS, AMBIENTE, AUT_XML)
values (20501, 1, '110110', '2026-12-13 09:15:00',
        'ONDE SE LE "ENTREGA NO PERIODO DA MANHA", LEIA-SE "ENTREGA NO PERIODO DA TARDE"',
        '135260000205011', 'R', '2',
        '<retEvento versao="1.00" xmlns="http://www.portalfiscal.inf.br/nfe"><infEvento><tpAmb>2</tpAmb><verAplic>SP_EVENTOS_PL_100</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>35261211222333000181550010000205011123456715</chNFe><tpEvento>110110</tpEvento><xEvento>Carta de Correcao registrada</xEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2026-12-13T09:15:00-03:00</dhRegEvento><nProt>135260000205011</nProt></infEvento></retEvento>');
insert into NOTAS_EVENTOS (NOTA_ID, SEQUENCIAL, TIPO_EVENTO, CORRECAO, ASTATUS)
values (20501, 2, '110110', 'QUANTIDADE DE VOLUMES: ONDE SE LE 1, LEIA-SE 2', 'A');

insert into NOTAS_HIST (NOTA_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
values (20501, '2026-12-13 08:40:00', 'NOTA FISCAL EMITIDA VIA EMISSAO DE NOTAS FISCAIS', 'E', 10);
insert into NOTAS_HIST (NOTA_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
values (20501, '2026-12-13 09:20:00', 'CLIENTE PEDIU A ENTREGA NO PERIODO DA TARDE; CARTA DE CORRECAO REGISTRADA', 'E', 11);
insert into NOTAS_HIST (NOTA_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
values (20502, '2026-12-13 09:05:00', 'NOTA FISCAL EMITIDA VIA EMISSAO DE NOTAS FISCAIS', 'E', 10);
insert into NOTAS_HIST (NOTA_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
values (20502, '2026-12-13 09:40:00', 'NOTA FISCAL CANCELADA: VENDA DESFEITA PELO CLIENTE', 'C', 11);

update NOTAS set
  PED_CANC_XML = '<evento versao="1.00" xmlns="http://www.portalfiscal.inf.br/nfe"><infEvento Id="ID1101113526121122233300018155001000020502123456782201"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>35261211222333000181550010000205021234567822</chNFe><dhEvento>2026-12-13T09:38:00-03:00</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao="1.00"><descEvento>Cancelamento</descEvento><nProt>135260000205021</nProt><xJust>VENDA DESFEITA PELO CLIENTE</xJust></detEvento></infEvento></evento>',
  CANC_XML = '<retEnvEvento versao="1.00" xmlns="http://www.portalfiscal.inf.br/nfe"><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>SP_EVENTOS_PL_100</verAplic><cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo><retEvento versao="1.00"><infEvento><tpAmb>2</tpAmb><verAplic>SP_EVENTOS_PL_100</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>35261211222333000181550010000205021234567822</chNFe><tpEvento>110111</tpEvento><xEvento>Cancelamento registrado</xEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2026-12-13T09:38:30-03:00</dhRegEvento><nProt>135260000205022</nProt></infEvento></retEvento></retEnvEvento>'
where ID = 20502;
