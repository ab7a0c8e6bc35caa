-- Fixed receivables and payables: what a shop charges or pays every month on
-- the same day (rent, fees, contracts). The month's generation turns each
-- active row into a title of CONTASRECEBER or CONTASPAGAR.
create generator GEN_RECBTOS_FIXOS_ID;
create generator GEN_PGTOS_FIXOS_ID;

create table RECBTOS_FIXOS (
  ID            integer        not null,
  ACODEMPRESA   char(2)        character set ISO8859_1 not null,
  DESCRICAO     varchar(100)   character set ISO8859_1,
  CLIENTE_ID    integer        not null,
  VALOR         numeric(15,2)  not null,
  DIA_VENCTO    smallint       not null,
  LATIVO        bool_str       default 'T',
  TIPO_DOC      char(1)        character set ISO8859_1,
  CATEGORIA_ID  integer,
  CONTA_ID      integer,
  constraint PK_RECBTOS_FIXOS primary key (ID),
  constraint CK_RECBTOS_FIXOS_DIA check (DIA_VENCTO between 1 and 31)
);

create table PGTOS_FIXOS (
  ID             integer        not null,
  ACODEMPRESA    char(2)        character set ISO8859_1 not null,
  DESCRICAO      varchar(100)   character set ISO8859_1,
  FORNECEDOR_ID  integer        not null,
  VALOR          numeric(15,2)  not null,
  DIA_VENCTO     smallint       not null,
  LATIVO         bool_str       default 'T',
  TIPO_DOC       char(1)        character set ISO8859_1,
  CATEGORIA_ID   integer,
  CONTA_ID       integer,
  constraint PK_PGTOS_FIXOS primary key (ID),
  constraint CK_PGTOS_FIXOS_DIA check (DIA_VENCTO between 1 and 31)
);

-- FIXO_ID: the fixed row a title was generated from; a month that already
-- has that row's title is not generated again.
alter table CONTASRECEBER add FIXO_ID integer;
alter table CONTASPAGAR
  add FORNECEDOR_ID  integer,
  add FIXO_ID        integer;
create index IX_CONTASRECEBER_FIXO on CONTASRECEBER (FIXO_ID, DATA_VENCTO);
create index IX_CONTASPAGAR_FIXO on CONTASPAGAR (FIXO_ID, DATA_VENCTO);

set term ^ ;

create trigger RECBTOS_FIXOS_BI for RECBTOS_FIXOS
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_RECBTOS_FIXOS_ID, 1);
end^

create trigger PGTOS_FIXOS_BI for PGTOS_FIXOS
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_PGTOS_FIXOS_ID, 1);
end^

set term ; ^
