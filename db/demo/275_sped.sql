-- What the EFD ICMS/IPI export needs of the demo companies: the revenue code
-- their ICMS is paid under (E116; profile "A" refuses a run without one), a
-- profile for the second shop, and its accountant (record 0100).
update CADEMP set COD_RECEITA_SPED = '046-2' where ACODEMP = '1';
update CADEMP set PERFIL_SPED = 'B', COD_RECEITA_SPED = '046-2' where ACODEMP = '2';

insert into CONTABILISTA (ROW_ID, CODIGO, ACODEMPRESA, NOME, CPF, CRC, FONE, EMAIL, CEP, ENDERECO, NUMERO, BAIRRO,
                          CIDADE, UF, COD_MUNICIPIO)
values (1601, 1601, '2', 'JOAO BATISTA FERREIRA', '52998224725', '1SP654321', '1938695566',
        'joao@contabilvalinhos.com.br', '13270000', 'RUA DOS CONTADORES', 12, 'CENTRO', 'VALINHOS', 'SP', '3556206');
set generator GEN_CONTABILISTA_ID to 1601;

-- Block D of the month's file: the demo freight bill as rendered on a day of
-- December (the file takes a bill by that day), and a CT-e the second shop took.
update CONHECIMENTO_TRANSP set DT_PREST_SERVICO = '2026-12-10' where ID = 1;
insert into CONHECIMENTO_TRANSP (ID, ACODEMPRESA, DOCUMENTO, TRANSPORTADORA_ID, CFOP, FRETE, MODELO, SERIE, MODAL,
                                 TIPO, TIPO_SERVICO, SITUACAO, CST, CHAVE_ACESSO, DT_EMISSAO, DT_ATUAL,
                                 DT_PREST_SERVICO, VR_FRETE, VR_SUBTOTAL, VR_BASE_CALCULO, ALIQUOTA_ICMS, VR_ICMS,
                                 VR_TOTAL)
values (2, '2', '7791', 2, '1353', 1, '57', '1', '01', '0', '0', '00', '000',
        '35261204252011000110570010000077911000077915', '2026-12-16 14:00', '2026-12-16 14:00', '2026-12-17',
        85.00, 85.00, 85.00, 12.00, 10.20, 85.00);
set generator GEN_CONHECIMENTO_TRANSP_ID to 2;
