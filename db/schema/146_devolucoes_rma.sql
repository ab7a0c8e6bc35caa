-- What the returns search and the line check of an emission read besides the
-- returns themselves: a return's reason, the credit launched for it, and the
-- return authorisation (RMA) of a product a note may be issued for.

create table MOTIVOS_DEVOLUCOES (
  ID         integer       not null,
  CODIGO     varchar(10)   character set ISO8859_1,
  DESCRICAO  varchar(60)   character set ISO8859_1,
  constraint PK_MOTIVOS_DEVOLUCOES primary key (ID)
);

-- One credit per settled return at most; the search shows its id.
create table CREDITOS_LANC (
  ID            integer        not null,
  DEVOLUCAO_ID  integer,
  VALOR         numeric(15,4)  default 0,
  constraint PK_CREDITOS_LANC primary key (ID)
);
create index IX_CREDITOS_LANC_DEVOLUCAO on CREDITOS_LANC (DEVOLUCAO_ID);

-- NUMERO is what the user types; ACODPRODUTO the product authorised.
create table RMA (
  ID           integer       not null,
  NUMERO       integer       not null,
  ACODPRODUTO  varchar(14)   character set ISO8859_1,
  constraint PK_RMA primary key (ID)
);
create unique index UQ_RMA_NUMERO on RMA (NUMERO);
