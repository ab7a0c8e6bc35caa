-- Product cost and price computation, similar products and the product
-- change audit: the working tables, the history and the columns of their
-- owners' tables these read (their owners add the rest).

-- Stock counts: a description for the settings screen; the counted cost is
-- the base of the average cost.
alter table INVENTARIOS add DESCRICAO varchar(60) character set ISO8859_1;
alter table INVENTARIOS_ITEMS add PRECO_CUSTO double precision;

-- Fiscal notes: entry or exit date, and the note type (TIPOS_NOTA.ID).
alter table NOTAS
  add DENTSAID      timestamp,
  add TIPO_NOTA_ID  integer;

-- Order lines: base units per unit sold or bought.
alter table ITEMSPEDIDO add NUNID_TRANS numeric(15,4) default 1;

-- Similar products: TIPO 'B' holds both ways, any other kind from
-- ACODPRODUTO to ACODPRODUTO_SEMELHANTE only.
create table PRODUTOS_SEMELHANTES (
  ACODPRODUTO             varchar(14)  character set ISO8859_1 not null,
  ACODPRODUTO_SEMELHANTE  varchar(14)  character set ISO8859_1 not null,
  TIPO                    char(1)      character set ISO8859_1,
  constraint PK_PRODUTOS_SEMELHANTES primary key (ACODPRODUTO, ACODPRODUTO_SEMELHANTE)
);
create index IX_PRODUTOS_SEMELHANTES_SEM on PRODUTOS_SEMELHANTES (ACODPRODUTO_SEMELHANTE);

-- Average sales per product (filled by the statistics).
create table TBL_MEDIA_VENDAS_PROD (
  ACODPRODUTO  varchar(14)  character set ISO8859_1 not null,
  MEDIA        double precision,
  constraint PK_TBL_MEDIA_VENDAS_PROD primary key (ACODPRODUTO)
);

-- Working tables are private to each connection: a shared table emptied by
-- one station's "delete from" lost the rows another station was computing.
-- The quantities still to arrive on open purchase orders stay for the
-- connection's later reads; the stock card lives only within its transaction.
create global temporary table TBL_TMP_PROJ_ITENS_PED_COMPRA (
  ACODPRODUTO  varchar(14)  character set ISO8859_1 not null,
  QUANT        double precision,
  constraint PK_TBL_TMP_PROJ_ITENS_PED primary key (ACODPRODUTO)
) on commit preserve rows;

create generator GEN_TBL_TMP_FICHA_KARDEX_ID;
create global temporary table TBL_TMP_FICHA_KARDEX (
  ID              integer      not null,
  DH_MOV          date,
  NOTA_ITEM_ID    integer,
  ACODPRODUTO     varchar(14)  character set ISO8859_1,
  QTD_ENT         double precision default 0,
  VR_UNIT_ENT     double precision default 0,
  VR_TOT_ENT      double precision default 0,
  QTD_SAI         double precision default 0,
  VR_UNIT_SAI     double precision default 0,
  VR_TOT_SAI      double precision default 0,
  QTD_SALDO       double precision default 0,
  VR_CUSTO_MEDIO  double precision default 0,
  VR_SALDO        double precision default 0,
  constraint PK_TBL_TMP_FICHA_KARDEX primary key (ID)
) on commit delete rows;

set term ^ ;
create trigger TBL_TMP_FICHA_KARDEX_BI for TBL_TMP_FICHA_KARDEX
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(GEN_TBL_TMP_FICHA_KARDEX_ID, 1);
end^

-- A product's current sale price; E_TABELA 'T' when it comes from a price
-- table (none here: the registry's price).
create procedure SP_GET_PRECOS_PRODUTO (ACODPRODUTO varchar(14) character set ISO8859_1)
returns (NPRECOVENDA double precision, E_TABELA char(1) character set ISO8859_1)
as
begin
  NPRECOVENDA = 0;
  E_TABELA = 'F';
  select first 1 coalesce(nprecovenda, 0) from produtos where acodproduto = :acodproduto
    into :NPRECOVENDA;
  suspend;
end^
set term ; ^

-- One row per field changed in an existing product, when the company audits.
create generator GEN_PRODUTOS_HISTORICO_ID;
create table PRODUTOS_HISTORICO (
  ID            integer       not null,
  PRODUTO_ID    integer,
  DMODIFICACAO  timestamp,
  VR_ANTERIOR   double precision,
  CAMPO         varchar(31)   character set ISO8859_1,
  HORA          time,
  AOBSERVACAO   varchar(200)  character set ISO8859_1,
  ACODUSUARIO   integer,
  SESTACAO      integer,
  TIPO          smallint,
  constraint PK_PRODUTOS_HISTORICO primary key (ID)
);
create index IX_PRODUTOS_HISTORICO_PRODUTO on PRODUTOS_HISTORICO (PRODUTO_ID);
