-- The digest of the permission catalogue last merged into CADPROG. A start-up
-- whose catalogue has the same digest leaves CADPROG alone, reading one row
-- instead of the whole list and writing nothing.
create table CATALOGO_PROGRAMAS (
  ID    smallint     not null,
  SOMA  varchar(64)  character set ISO8859_1 not null,
  constraint PK_CATALOGO_PROGRAMAS primary key (ID)
);
