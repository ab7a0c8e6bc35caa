-- The notes a warranty authorisation (RMA) goes through: the goods entry from
-- the customer, the shipment to the manufacturer, the return from it and the
-- delivery back to the customer; STATUS follows them (1 open, 2 goods in,
-- 3 shipped, 8 back from the manufacturer, 9 delivered). Cancelling one of
-- those notes unlinks it and steps the status back, with a history line.
create generator GEN_RMA_HIST_ID;

alter table RMA
  add STATUS           smallint default 1,
  add NOTA_ENTRADA_ID  integer,
  add NOTA_REMESSA_ID  integer,
  add NOTA_RETORNO_ID  integer,
  add NOTA_SAIDA_ID    integer;

create index IX_RMA_NOTA_ENTRADA on RMA (NOTA_ENTRADA_ID);
create index IX_RMA_NOTA_REMESSA on RMA (NOTA_REMESSA_ID);
create index IX_RMA_NOTA_RETORNO on RMA (NOTA_RETORNO_ID);
create index IX_RMA_NOTA_SAIDA on RMA (NOTA_SAIDA_ID);

create table RMA_HIST (
  ID          integer        not null,
  RMA_ID      integer        not null,
  DATA_HORA   timestamp      default current_timestamp,
  USUARIO_ID  integer,
  STATUS      smallint,
  DESCRICAO   varchar(200)   character set ISO8859_1,
  constraint PK_RMA_HIST primary key (ID)
);
create index IX_RMA_HIST_RMA on RMA_HIST (RMA_ID);
