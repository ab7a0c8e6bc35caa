-- Product groups and subgroups as their registries keep them, the units of
-- measure and the ANP fuel and lubricant codes.

-- A group also carries the commissions and discount limits that sales use,
-- and a picture sales screens may show instead of the product's own.
alter table CLASSES
  add ACODEMPRESA         char(2)     character set ISO8859_1,
  add GFOTO               blob sub_type 0,
  add NCOMISSAO_VEND      double precision default 0,
  add NCOMISSAO_CORRETOR  double precision default 0,
  add NCOMISSAO_GERENTE   double precision default 0,
  add NDESCONTO_MAX       double precision default 0,
  add NDESCONTO_MAX_AP    double precision default 0;

alter table SUBCLASSES
  add ACODEMPRESA  char(2)     character set ISO8859_1;

create unique index IDX_SUBCLASSES_DESC_UNQ on SUBCLASSES (ADESCRICAO);

-- Codes of groups and subgroups posted without one, when the company numbers
-- them automatically.
create generator CLASSESIDGEN;
create generator SUBCLASSESIDGEN;

create generator GEN_UNIDADES_MEDIDA_ID;

create table UNIDADES_MEDIDA (
  ID                integer      not null,
  UNIDADE           varchar(6)   character set ISO8859_1 not null,
  DESCRICAO         varchar(60)  character set ISO8859_1,
  VENDA_FRACIONADA  BOOL_STR     default 'F',
  constraint PK_UNIDADES_MEDIDA primary key (ID),
  constraint UQ_UNIDADES_MEDIDA_UNIDADE unique (UNIDADE)
);

-- Descriptions of the ANP table run past a few hundred characters.
create table ANP (
  ID         integer        not null,
  CODIGO     integer        not null,
  DESCRICAO  varchar(5000)  character set ISO8859_1,
  constraint PK_ANP primary key (ID)
);
create index IDX_ANP_CODIGO on ANP (CODIGO);
