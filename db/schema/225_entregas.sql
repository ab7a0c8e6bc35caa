-- Delivery orders: the sales orders or issued notes one driver takes out in
-- one vehicle, optionally along one route (CADROTAS, with the places it
-- covers in CADROTAS_ITENS: TIPO 'C' city, 'B' neighbourhood).

alter table CADROTAS alter column DESCRICAO type varchar(100);
create generator CADROTAS_IDGEN;
set generator CADROTAS_IDGEN to 0;

create table CADROTAS_ITENS (
  ID         integer       not null,
  ROTA_ID    integer       not null,
  DESCRICAO  varchar(150)  character set ISO8859_1,
  TIPO       char(1)       character set ISO8859_1,
  constraint PK_CADROTAS_ITENS primary key (ID),
  constraint FK_CADROTAS_ITENS_ROTA foreign key (ROTA_ID) references CADROTAS (ROTA_ID)
);
create generator CADROTAS_ITENS_IDGEN;
set generator CADROTAS_ITENS_IDGEN to 0;
create index IX_CADROTAS_ITENS_ROTA on CADROTAS_ITENS (ROTA_ID);

-- Drivers; CODIGO always equals ID.
create table MOTORISTAS (
  ID                integer        not null,
  CODIGO            integer,
  NOME              varchar(60)    character set ISO8859_1,
  ENDERECO          varchar(60)    character set ISO8859_1,
  NUMERO            integer,
  BAIRRO            varchar(60)    character set ISO8859_1,
  CIDADE            varchar(60)    character set ISO8859_1,
  UF                char(2)        character set ISO8859_1,
  CEP               varchar(8)     character set ISO8859_1,
  COD_MUNICIPIO     varchar(7)     character set ISO8859_1,
  COD_PAIS          varchar(4)     character set ISO8859_1,
  PONTO_REFERENCIA  varchar(100)   character set ISO8859_1,
  FONE              varchar(20)    character set ISO8859_1,
  CELULAR           varchar(20)    character set ISO8859_1,
  OBSERVACOES       varchar(1000)  character set ISO8859_1,
  ACODEMPRESA       char(2)        character set ISO8859_1,
  constraint PK_MOTORISTAS primary key (ID)
);
create generator MOTORISTAS_IDGEN;
set generator MOTORISTAS_IDGEN to 0;
create index IX_MOTORISTAS_EMPRESA_CODIGO on MOTORISTAS (ACODEMPRESA, CODIGO);

-- The delivery fleet: the owner (a customer) and the load in kilograms the
-- delivery order weighs its items against. ANO is "9999" or "9999/9999".
alter table VEICULOS
  add CLIENTE_ID      integer,
  add PESO_SUPORTADO  integer default 0;
alter table VEICULOS alter column ANO type varchar(11);
create generator VEICULOS_TIPOS_IDGEN;
set generator VEICULOS_TIPOS_IDGEN to 0;
alter table VEICULOS_TIPOS
  add FABRICANTE_ID  integer,
  add OBSERVACOES    varchar(250)  character set ISO8859_1;

-- STATUS: A awaiting delivery, E being delivered, C concluded, N cancelled.
create table ORDENS_ENTREGA (
  ID                  integer        not null,
  CODIGO              integer,
  ADESCRICAO          varchar(100)   character set ISO8859_1,
  MOTORISTA_ID        integer,
  VEICULO_ID          integer,
  ROTA_ID             integer,
  STATUS              char(1)        character set ISO8859_1 default 'A',
  DATA_LANCAMENTO     timestamp,
  DATA_MAX_CONCLUSAO  date,
  DATA_CONCLUSAO      date,
  OBSERVACOES         varchar(1000)  character set ISO8859_1,
  ACODEMPRESA         char(2)        character set ISO8859_1,
  constraint PK_ORDENS_ENTREGA primary key (ID)
);
create generator ORDENS_ENTREGA_IDGEN;
set generator ORDENS_ENTREGA_IDGEN to 0;
create index IX_ORDENS_ENTREGA_EMPRESA on ORDENS_ENTREGA (ACODEMPRESA, CODIGO);

-- NOTA_ID holds a sales order's id (TIPO_ITEM 'P') or an issued note's id
-- ('N'). The unique key is what keeps two stations from putting one order or
-- note in two delivery orders: the check made while typing sees only what
-- was committed.
create table ORDENS_ENTREGA_ITEMS (
  ID         integer  not null,
  ORDEM_ID   integer  not null,
  NOTA_ID    integer  not null,
  TIPO_ITEM  char(1)  character set ISO8859_1 default 'P' not null,
  constraint PK_ORDENS_ENTREGA_ITEMS primary key (ID),
  constraint FK_ORDENS_ENTREGA_ITEMS_ORDEM foreign key (ORDEM_ID) references ORDENS_ENTREGA (ID),
  constraint UK_ORDENS_ENTREGA_ITEMS_NOTA unique (TIPO_ITEM, NOTA_ID)
);
create generator ORDENS_ENTREGA_ITEMS_IDGEN;
set generator ORDENS_ENTREGA_ITEMS_IDGEN to 0;
create index IX_ORDENS_ENTREGA_ITEMS_ORDEM on ORDENS_ENTREGA_ITEMS (ORDEM_ID);
