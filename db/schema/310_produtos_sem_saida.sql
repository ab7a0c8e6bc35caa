-- The work rows of the products-without-sales query: the products it found
-- with their last sale, purchase and counted order line. They live for one
-- transaction only: each search starts from an empty table.
create global temporary table TBL_TMP_PROD_SEM_SAIDA (
  ACODPRODUTO    integer  not null,
  DT_ULT_VENDA   date,
  DT_ULT_COMPRA  date,
  DT_ULT_PEDIDO  date,
  constraint PK_TBL_TMP_PROD_SEM_SAIDA primary key (ACODPRODUTO)
) on commit delete rows;
