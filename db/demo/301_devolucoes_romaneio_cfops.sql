-- What a sales return checks before it is written: the return CFOPs the
-- reasons name are registered (taxed and under tax substitution, in and out
-- of the state), every reason that issues a note has a note type, and the
-- branch's reason has its substitution CFOPs. A packing slip of Maria's,
-- issued at cash desk 2, can be returned by its number, series and desk.
update or insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('2.202', 'DEVOLUÇÃO DE VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS', 'F') matching (ACODNATOPE);
update or insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('1.411', 'DEVOLUÇÃO DE VENDA DE MERCADORIA EM OPERAÇÃO COM SUBSTITUIÇÃO TRIBUTÁRIA', 'F') matching (ACODNATOPE);
update or insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('2.411', 'DEVOLUÇÃO DE VENDA DE MERCADORIA EM OPERAÇÃO COM SUBSTITUIÇÃO TRIBUTÁRIA', 'F') matching (ACODNATOPE);

update MOTIVOS_DEVOLUCOES set CFOP_DENTRO_SUBST = '1411', CFOP_FORA_SUBST = '2411' where ID = 2880;
update MOTIVOS_DEVOLUCOES set TIPO_NOTA_ID = 3 where EMITE_NFE = 'T' and TIPO_NOTA_ID is null;

set term ^ ;
execute block
as
  declare variable k integer;
begin
  k = gen_id(NOTAS_IDGEN, 1);
  insert into NOTAS (ID, ACODEMPRESA, TIPO, ESPECIE, MODELO, DOCUMENTO, SERIE, SESTACAO, ASTATUS, FIN_CUPOM, DVENDA,
                     ACODCLIENTE, ANOMECLIENTE, ACGC, AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF, ACEP, COD_MUNICIPIO,
                     VALOR_CONTABIL)
  values (:k, '1', 'S', 'N', '00', 3011, '1', 2, 'E', '1', '2026-12-11 16:40:00', 2, 'MARIA APARECIDA DOS SANTOS',
          '52998224725', 'AVENIDA JOSÉ DE SOUZA CAMPOS', 455, 'CAMBUÍ', 'CAMPINAS', 'SP', '13025320', 3509502, 35.00);
  insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, AUNIDADE, ASTATUS, CFOP, CST,
                           COD_NCM, NQTDE, NPRECO, NSUBTOTAL, NVALORDESC, VR_FRETE, NVALORLIQUIDO, QTDE_DEV)
  values (:k, 1, '1', '900001', 'PARAFUSO SEXTAVADO 1/4', 'UN', 'E', '5102', '060', '73181500', 100, 0.35, 35.00, 0, 0,
          35.00, 0);
  insert into NOTAS_PGTOS (NOTA_ID, PGTO_ID, VALOR) values (:k, '00', 35.00);
end^
set term ; ^
