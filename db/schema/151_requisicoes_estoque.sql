-- Stock requisitions: goods taken out of the stock for use and consumption,
-- for production or for the workshop, with their lines and history.

alter table REQUISICOES
  add TIPO             char(1)        character set ISO8859_1,
  add STATUS           char(1)        character set ISO8859_1,
  add REQUISITANTE_ID  smallint,
  add ATENDENTE_ID     smallint,
  add APROVADOR_ID     smallint,
  add DH_LANC          timestamp,
  add DH_ATEND         timestamp,
  add DH_CANC          timestamp,
  add OBSERVACOES      blob sub_type text character set ISO8859_1;

create generator REQUISICOES_IDGEN;
set generator REQUISICOES_IDGEN to 0;

create index IX_REQUISICOES_DH_LANC on REQUISICOES (DH_LANC);

-- Lines are known by requisition and line number; the row id stays for the
-- reservation reader, filled by the database when an insert leaves it out.
alter table REQUISICOES_ITEMS
  add ITEM_ID  integer,
  add QTDE     numeric(18,3);

create unique index UK_REQUISICOES_ITEMS on REQUISICOES_ITEMS (REQUISICAO_ID, ITEM_ID);

create generator REQUISICOES_ITEMS_IDGEN;

set term ^ ;
create trigger REQUISICOES_ITEMS_BI for REQUISICOES_ITEMS
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(REQUISICOES_ITEMS_IDGEN, 1);
end^
set term ; ^

create table REQUISICOES_HIST (
  ID             integer      not null,
  REQUISICAO_ID  integer      not null,
  DATA_HORA      timestamp,
  OBSERVACOES    blob sub_type text character set ISO8859_1,
  STATUS         char(1)      character set ISO8859_1,
  USUARIO_ID     smallint,
  constraint PK_REQUISICOES_HIST primary key (ID)
);
create index IX_REQUISICOES_HIST_REQ on REQUISICOES_HIST (REQUISICAO_ID);

create generator REQUISICOES_HIST_IDGEN;

set term ^ ;
create trigger REQUISICOES_HIST_BI for REQUISICOES_HIST
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(REQUISICOES_HIST_IDGEN, 1);
end^
set term ; ^
