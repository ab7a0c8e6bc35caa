-- Budget models: a named list of products and quantities a budget starts
-- from. The older installations kept them; the migration carries them here
-- with the numbers they had, so a model's items still point at it.
create table ORCAMENTOS_MODELOS (
  ID         integer       not null,
  ADESCRICAO varchar(60)   character set ISO8859_1,
  constraint PK_ORCAMENTOS_MODELOS primary key (ID)
);

create table ORCAMENTOS_MODELOS_ITEMS (
  ID                   integer        not null,
  ORCAMENTO_MODELO_ID  integer,
  ACODPRODUTO          varchar(14)    character set ISO8859_1,
  ACODEMPRESA          char(2)        character set ISO8859_1,
  NQTDE                numeric(15,4),
  constraint PK_ORCAMENTOS_MODELOS_ITEMS primary key (ID)
);
create index IX_ORCAMENTOS_MODELOS_ITEMS_MOD on ORCAMENTOS_MODELOS_ITEMS (ORCAMENTO_MODELO_ID);
