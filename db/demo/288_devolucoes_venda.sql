-- Sales a user can take through a return in both companies: Maria's NF-e,
-- NFC-e and an order billed as NFC-e in the head office, and an NFC-e of the
-- branch in Valinhos, each paid in cash (refundable) or card; a reason of the
-- branch that gives credit into its store and issues the return's note.
update MOTIVOS_DEVOLUCOES set CFOP_DENTRO_TRIB = '1202', CFOP_FORA_TRIB = '2202' where ACODEMPRESA = '1';
insert into MOTIVOS_DEVOLUCOES (ID, CODIGO, DESCRICAO, ACODEMPRESA, SETOR_ID, GERA_CREDITO, EMITE_NFE, EXIGE_RMA,
                                ESTORNA_COMISSAO, CANCELA_SOLICIT_COMPRA, CFOP_DENTRO_TRIB, CFOP_FORA_TRIB)
values (2880, '01', 'PRODUTO COM DEFEITO', '2', 21, 'T', 'T', 'F', 'F', 'F', '1202', '2202');

insert into PEDIDOS (ID, NUMERO, TIPO, STATUS, ACODEMPRESA, ESTACAO_ID, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO,
                     VALORPEDIDO, LFATURADO, FORMAPGTO)
values (28803, 28803, 'P', 'F', '1', 1, 2, 'MARIA APARECIDA DOS SANTOS', '2026-12-09 15:10:00', 70.00, 'T', '00');

set term ^ ;
execute block
as
  declare variable k integer;
  declare variable emp char(2);
  declare variable modelo char(2);
  declare variable doc integer;
  declare variable serie varchar(3);
  declare variable chave varchar(44);
  declare variable pedido integer;
  declare variable valor numeric(15,2);
begin
  -- Sale (id, company, model, number, series, key, order, value).
  for select id, emp, modelo, doc, serie, chave, pedido, valor from (
        select 28801 id, '1' emp, '55' modelo, 2881 doc, '1' serie,
               '35261211222333000181550010000028811000028811' chave, cast(null as integer) pedido, 150.00 valor
          from rdb$database
        union all select 28802, '1', '65', 2882, '1', '35261211222333000181650010000028821000028825', null, 89.80
          from rdb$database
        union all select 28803, '1', '65', 2883, '1', '35261211222333000181650010000028831000028830', 28803, 70.00
          from rdb$database
        union all select 28811, '2', '65', 2891, '1', '35261211222333000262650010000028911000028915', null, 129.80
          from rdb$database)
      into :k, :emp, :modelo, :doc, :serie, :chave, :pedido, :valor
  do
    insert into NOTAS (ID, ACODEMPRESA, TIPO, ESPECIE, MODELO, DOCUMENTO, SERIE, CHAVE_ACESSO, ASTATUS, EMITIDA,
                       FIN_NFE, DVENDA, ACODCLIENTE, ANOMECLIENTE, ACGC, AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF,
                       ACEP, COD_MUNICIPIO, VALOR_CONTABIL, PEDIDO_ID, CFOP, FRETE, IND_FINAL)
    values (:k, :emp, 'S', 'N', :modelo, :doc, :serie, :chave, 'E', 'T', '1', '2026-12-10 11:20:00', 2,
            'MARIA APARECIDA DOS SANTOS', '52998224725', 'AVENIDA JOSÉ DE SOUZA CAMPOS', 455, 'CAMBUÍ', 'CAMPINAS',
            'SP', '13025320', 3509502, :valor, :pedido, '5102', '9', 'T');

  -- Keep the generator above the rows written here.
  select coalesce(max(ID), 0) from NOTAS into :k;
  k = gen_id(NOTAS_IDGEN, maxvalue(k - gen_id(NOTAS_IDGEN, 0), 0));
end^
set term ; ^

insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, AUNIDADE, ASTATUS, CFOP, CST,
                         COD_NCM, NQTDE, NPRECO, NSUBTOTAL, NVALORDESC, VR_FRETE, NVALORLIQUIDO, QTDE_DEV)
values (28801, 1, '1', '900002', 'TINTA ACRILICA BRANCA 18L', 'UN', 'E', '5102', '060', '32091010', 1, 150.00, 150.00,
        0, 0, 150.00, 0);
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, AUNIDADE, ASTATUS, CFOP, CST,
                         COD_NCM, NQTDE, NPRECO, NSUBTOTAL, NVALORDESC, VR_FRETE, NVALORLIQUIDO, QTDE_DEV)
values (28802, 1, '1', '900001', 'PARAFUSO SEXTAVADO 1/4', 'UN', 'E', '5102', '060', '73181500', 100, 0.35, 35.00,
        3.50, 0, 31.50, 0);
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, AUNIDADE, ASTATUS, CFOP, CST,
                         COD_NCM, NQTDE, NPRECO, NSUBTOTAL, NVALORDESC, VR_FRETE, NVALORLIQUIDO, QTDE_DEV)
values (28802, 2, '1', '900002', 'TINTA ACRILICA BRANCA 18L', 'UN', 'E', '5102', '060', '32091010', 1, 64.78, 64.78,
        6.48, 0, 58.30, 0);
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, AUNIDADE, ASTATUS, CFOP, CST,
                         COD_NCM, NQTDE, NPRECO, NSUBTOTAL, NVALORDESC, VR_FRETE, NVALORLIQUIDO, QTDE_DEV)
values (28803, 1, '1', '900001', 'PARAFUSO SEXTAVADO 1/4', 'UN', 'E', '5102', '060', '73181500', 200, 0.35, 70.00,
        0, 0, 70.00, 0);
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, DESCR_SERVICO, AUNIDADE, ASTATUS, CFOP, CST,
                         COD_NCM, NQTDE, NPRECO, NSUBTOTAL, NVALORDESC, VR_FRETE, NVALORLIQUIDO, QTDE_DEV)
values (28811, 1, '2', '950002', 'MANGUEIRA DE JARDIM 15M', 'UN', 'E', '5102', '060', '40093100', 2, 64.90, 129.80,
        0, 0, 129.80, 0);

-- Cash is refundable, under either of its codes; Maria's NF-e was paid
-- part in cash and the rest on her credit card, in amounts that do not
-- split evenly; the NFC-e of the head office was half on a card.
update FORMAS_PGTO set E_RESSARCIVEL = 'T' where CODIGO = '01';
insert into NOTAS_PGTOS (NOTA_ID, PGTO_ID, VALOR) values (28801, '01', 49.99);
insert into NOTAS_PGTOS (NOTA_ID, PGTO_ID, VALOR) values (28801, '03', 100.01);
insert into NOTAS_PGTOS (NOTA_ID, PGTO_ID, VALOR) values (28802, '00', 44.90);
insert into NOTAS_PGTOS (NOTA_ID, PGTO_ID, VALOR) values (28802, '03', 44.90);
insert into NOTAS_PGTOS (NOTA_ID, PGTO_ID, VALOR) values (28803, '00', 70.00);
insert into NOTAS_PGTOS (NOTA_ID, PGTO_ID, VALOR) values (28811, '00', 129.80);
