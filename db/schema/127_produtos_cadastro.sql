-- What the product registry edits beside the product row: the suppliers that
-- sell each product to a company. IDs come from the generator when a row is
-- saved; the registry keeps provisional negative ones until then.
create generator GEN_PRODUTOS_FORNECEDORES_ID;
create table PRODUTOS_FORNECEDORES (
  ID              integer      not null,
  ACODEMPRESA     char(2)      character set ISO8859_1,
  ACODPRODUTO     varchar(14)  character set ISO8859_1,
  ACODFORNECEDOR  integer,
  constraint PK_PRODUTOS_FORNECEDORES primary key (ID)
);
create index IX_PRODUTOS_FORNECEDORES_PROD on PRODUTOS_FORNECEDORES (ACODPRODUTO, ACODEMPRESA);
