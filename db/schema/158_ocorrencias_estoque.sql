-- Stock occurrences: goods taken out of the available stock and held for a
-- customer (a warranty claim, typically) until they are invoiced, the problem
-- is solved or the occurrence is cancelled. While open, their quantities are
-- counted in PRODUTOS.NESTOQ_RMA.

create table ESTOQUE_RETIRADAS (
  ID             integer       not null,
  ACODUSUARIO    smallint,
  ACODEMPRESA    char(2)       character set ISO8859_1,
  DATA_LANC      timestamp,
  PREV_RETORNO   date,
  JUSTIFICATIVA  varchar(50)   character set ISO8859_1,
  OBSERVACOES    blob sub_type text character set ISO8859_1,
  STATUS         smallint      default 0,
  CLIENTE_ID     integer,
  TIPO           char(1)       character set ISO8859_1,
  constraint PK_ESTOQUE_RETIRADAS primary key (ID)
);
create index IX_ESTOQUE_RETIRADAS_DATA on ESTOQUE_RETIRADAS (DATA_LANC);

create generator ESTOQUE_RETIRADAS_IDGEN;

create table ESTOQUE_RETIRADAS_ITEMS (
  ID             integer        not null,
  RETIRADA_ID    integer        not null,
  ACODEMPRESA    char(2)        character set ISO8859_1,
  ACODPRODUTO    varchar(14)    character set ISO8859_1,
  QT_RETIRADA    numeric(18,3),
  NUM_SERIE      varchar(20)    character set ISO8859_1,
  FABRICANTE_ID  integer,
  PEDIDOID       integer,
  constraint PK_ESTOQUE_RETIRADAS_ITEMS primary key (ID),
  constraint FK_ESTOQUE_RETIRADAS_ITEMS foreign key (RETIRADA_ID) references ESTOQUE_RETIRADAS (ID)
);
create index IX_ESTOQUE_RETIRADAS_ITEMS_PROD on ESTOQUE_RETIRADAS_ITEMS (ACODPRODUTO);

create generator ESTOQUE_RETIRADAS_ITEMS_IDGEN;
