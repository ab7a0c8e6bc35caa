-- The remote services of the product side: the WMS conference queue, the
-- other stores' application servers and the marks of the image upload.

-- What the database still has to send to the WMS for an order. OP_TYPE: N the
-- order is new (ITEM_ID null), I item added, U item changed, D item removed;
-- TIPO: S picking, E inbound; STATUS: E rows go to the picking order, F rows
-- to inbound checkings; PROCESSADO 'T' once sent; STATUS_WMS 'C' when the
-- item's inbound checking finished. Which events fill it is decided outside
-- the program.
create generator GEN_TBL_ITENS_SEPARACAO_ID;

create table TBL_ITENS_SEPARACAO (
  ID           integer        not null,
  PEDIDO_ID    integer        not null,
  ITEM_ID      integer,
  OP_TYPE      char(1)        character set ISO8859_1 not null,
  TIPO         char(1)        character set ISO8859_1 default 'S' not null,
  STATUS       char(1)        character set ISO8859_1 default 'E' not null,
  PROCESSADO   BOOL_STR       default 'F' not null,
  ACODPRODUTO  varchar(14)    character set ISO8859_1,
  QTDE         numeric(15,4),
  STATUS_WMS   char(1)        character set ISO8859_1,
  constraint PK_TBL_ITENS_SEPARACAO primary key (ID)
);
create index IX_TBL_ITENS_SEPARACAO_PEDIDO on TBL_ITENS_SEPARACAO (PEDIDO_ID, PROCESSADO);

set term ^ ;
create trigger TBL_ITENS_SEPARACAO_BI for TBL_ITENS_SEPARACAO
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(GEN_TBL_ITENS_SEPARACAO_ID, 1);
end^
set term ; ^

alter table PEDIDOS
  add ORDER_ID_WMS        varchar(36)  character set ISO8859_1,
  add DH_ULT_CONFERENCIA  timestamp;

alter table ITEMSPEDIDO
  add AUNIDADE                varchar(6)    character set ISO8859_1,
  add MOTIVO_CANCELAMENTO     varchar(200)  character set ISO8859_1,
  add CONFERENCIA_ID_ENT_WMS  varchar(36)   character set ISO8859_1;

-- IMAGEM_ENVIADA 'T': the product's photos went to the image server, so the
-- bulk upload skips it.
alter table PRODUTOS
  add IMAGEM_ENVIADA  BOOL_STR  default 'F';

-- The company's other stores, each asked for its stock through its own
-- application server (END_POINT). The password is the server's Basic login,
-- sent as it is, and never shown or logged by the program.
create generator GEN_EMPRESAS_END_REMOTO_ID;

create table EMPRESAS_END_REMOTO (
  ID           integer       not null,
  NOME         varchar(30)   character set ISO8859_1 not null,
  END_POINT    varchar(200)  character set ISO8859_1,
  API_VERSION  varchar(10)   character set ISO8859_1,
  USUARIO      varchar(60)   character set ISO8859_1,
  SENHA        varchar(100)  character set ISO8859_1,
  INATIVO      BOOL_STR      default 'F' not null,
  constraint PK_EMPRESAS_END_REMOTO primary key (ID)
);

set term ^ ;
create trigger EMPRESAS_END_REMOTO_BI for EMPRESAS_END_REMOTO
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(GEN_EMPRESAS_END_REMOTO_ID, 1);
end^
set term ; ^
