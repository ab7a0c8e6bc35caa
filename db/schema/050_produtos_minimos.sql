-- Products: only the columns the settings and station code read so far.
-- The full catalogue extends this table when it is written.
create table PRODUTOS (
  ACODEMPRESA  char(2)        character set ISO8859_1 not null,
  ACODPRODUTO  integer        not null,
  TIPOPRODUTO  char(1)        character set ISO8859_1,
  AEMBALAGEM   numeric(15,4),
  constraint PK_PRODUTOS primary key (ACODEMPRESA, ACODPRODUTO)
);
