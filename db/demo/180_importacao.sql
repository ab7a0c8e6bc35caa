-- The import note on the demo: the Argentinian supplier at the address a
-- foreign party takes on an NF-e, the import CFOP of purchases for resale
-- and the state of foreign parties, so a note of goods bought abroad can be
-- typed, loaded from an items file or an XML, and issued.
update FORNECEDOR set AENDERECO = 'AV. CORRIENTES', NNUMERO = 1234, ABAIRRO = 'SAN NICOLAS', ACIDADE = 'EXTERIOR',
                      COD_MUNICIPIO = '9999999', AUF = 'EX', ACEP = null, ACGC = null, ACGF = null
where ACODFORNECEDOR = 1502;
update or insert into REGIOES (AUF, ANOMEUF, NICMSVENDA, NICMSVENDA_NC, NICMSVENDA_IMP, NICMSVENDA_IMP_NC, NICMSCOMPRA,
                               NICMSLOCAL, MVA, DESTACAIMPOSTOPRAFORA, CALC_DIFAL_POR_DENTRO)
values ('EX', 'EXTERIOR', 0, 0, 0, 0, 0, 18, 0, 'F', 'F') matching (AUF);
update or insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('3.102', 'COMPRA PARA COMERCIALIZAÇÃO - IMPORTAÇÃO', 'F') matching (ACODNATOPE);
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (2, '3.102');
