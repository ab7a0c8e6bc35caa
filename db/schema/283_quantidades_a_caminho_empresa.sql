-- The quantities still to arrive on open purchase orders, per company: two
-- companies may register one product code, and each waits for its own orders.
alter table TBL_TMP_PROJ_ITENS_PED_COMPRA drop constraint PK_TBL_TMP_PROJ_ITENS_PED;
alter table TBL_TMP_PROJ_ITENS_PED_COMPRA add ACODEMPRESA char(2) character set ISO8859_1 default '' not null;
alter table TBL_TMP_PROJ_ITENS_PED_COMPRA
  add constraint PK_TBL_TMP_PROJ_ITENS_PED primary key (ACODEMPRESA, ACODPRODUTO);
