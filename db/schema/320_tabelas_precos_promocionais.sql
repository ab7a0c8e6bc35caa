-- Promotional price tables: a described validity period and, per product,
-- a discount percentage and the promotional price of each of the six sale
-- prices. Products belong to a company, so a table does too: a promotion of
-- one company never changes what the other sells for.
create generator GEN_TABELA_PRECOS_ID;
create generator GEN_TABELA_PRECOS_IT_ID;

create table TABELA_PRECOS (
  ID            integer       not null,
  ACODEMPRESA   char(2)       character set ISO8859_1 default '1' not null,
  DESCRICAO     varchar(100)  character set ISO8859_1,
  DH_INICIO     timestamp     not null,
  DH_FIM        timestamp     not null,
  constraint PK_TABELA_PRECOS primary key (ID)
);
create index IX_TABELA_PRECOS_VIGENCIA on TABELA_PRECOS (ACODEMPRESA, DH_INICIO, DH_FIM);

-- desc_aplicado: 'T' once a discount was applied to the item.
create table TABELA_PRECOS_IT (
  ID                    integer      not null,
  TABELA_ID             integer      not null,
  ACODPRODUTO           varchar(14)  character set ISO8859_1 not null,
  NPRECOVENDALIQ        double precision default 0,
  NPRECOVENDA           double precision default 0,
  NPRECOATACADO_AV      double precision default 0,
  NPRECOATACADO_AP      double precision default 0,
  NPRECO_A              double precision default 0,
  NPRECO_B              double precision default 0,
  PERC_DESC_VENDALIQ    double precision default 0,
  PERC_DESC_VENDA       double precision default 0,
  PERC_DESC_ATACADO_AV  double precision default 0,
  PERC_DESC_ATACADO_AP  double precision default 0,
  PERC_DESC_PRECO_A     double precision default 0,
  PERC_DESC_PRECO_B     double precision default 0,
  DESC_APLICADO         char(1)      character set ISO8859_1 default 'F',
  constraint PK_TABELA_PRECOS_IT primary key (ID),
  constraint FK_TABELA_PRECOS_IT_TABELA foreign key (TABELA_ID) references TABELA_PRECOS (ID)
);
create index IX_TABELA_PRECOS_IT_PRODUTO on TABELA_PRECOS_IT (ACODPRODUTO);
