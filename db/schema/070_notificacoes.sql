-- Users' notifications and the notifications each user configured, with the
-- columns of other areas' tables that the notification checks count.
-- Every text column is ISO8859_1 (the connection's character set).

create generator GEN_USUARIOS_NOTIFICACOES_ID;
create generator GEN_USUARIOS_CFG_NOTIF_ID;

-- One notification of one user (USUARIO_ID 0: written without a user).
-- LIDO 'F' until the user reads it in the inbox.
create table USUARIOS_NOTIFICACOES (
  ID          integer       not null,
  USUARIO_ID  integer       default 0 not null,
  NOME_NOTIF  varchar(20)   character set ISO8859_1 not null,
  DH_EVENTO   timestamp,
  ASSUNTO     varchar(200)  character set ISO8859_1,
  CONTEUDO    blob sub_type text character set ISO8859_1,
  LIDO        bool_str      default 'F' not null,
  constraint PK_USUARIOS_NOTIFICACOES primary key (ID)
);

-- The checks look for the unread row of a user and code.
create index IDX_USUARIOS_NOTIF_USU_NOME on USUARIOS_NOTIFICACOES (USUARIO_ID, NOME_NOTIF, LIDO);

-- One configured notification per user and code; CONFIGURACOES holds the
-- key=value lines of the notification wizard ("Plano" is the schedule).
create table USUARIOS_CFG_NOTIF (
  ID             integer      not null,
  USUARIO_ID     integer      not null,
  NOME_NOTIF     varchar(20)  character set ISO8859_1 not null,
  CONFIGURACOES  blob sub_type text character set ISO8859_1,
  constraint PK_USUARIOS_CFG_NOTIF primary key (ID),
  constraint UK_USUARIOS_CFG_NOTIF unique (USUARIO_ID, NOME_NOTIF)
);

set term ^ ;

create trigger USUARIOS_NOTIFICACOES_BI for USUARIOS_NOTIFICACOES
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(GEN_USUARIOS_NOTIFICACOES_ID, 1);
  new.dh_evento = current_timestamp;
end^

-- The inbox reloads on this event: a new notification, or a check that
-- rewrote the text of one still unread. Marking a row read posts nothing.
create trigger USUARIOS_NOTIFICACOES_AIU for USUARIOS_NOTIFICACOES
active after insert or update position 0
as
begin
  if (inserting) then
    post_event 'NOTIF_EVENT';
  else if ((new.assunto is distinct from old.assunto) or (new.conteudo is distinct from old.conteudo)) then
    post_event 'NOTIF_EVENT';
end^

create trigger USUARIOS_CFG_NOTIF_BI for USUARIOS_CFG_NOTIF
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(GEN_USUARIOS_CFG_NOTIF_ID, 1);
end^

set term ; ^

-- Payables: only what the check of titles due today reads. STATUS 'A' open.
create table CONTASPAGAR (
  ID           integer  not null,
  DATA_VENCTO  date,
  STATUS       char(1)  character set ISO8859_1,
  constraint PK_CONTASPAGAR primary key (ID)
);

-- Products: the stock, price-update and sale columns the checks read.
alter table PRODUTOS
  add DULT_ATLZ_PRECO  date,
  add DULTIMAVENDA     date,
  add LINATIVO         bool_str default 'F',
  add NESTOQATUAL      numeric(15,4) default 0,
  add NESTOQRESERV     numeric(15,4) default 0,
  add NESTOQBLOQ       numeric(15,4) default 0,
  add NESTOQUEMIN      numeric(15,4) default 0,
  add NPONTORESSUP     numeric(15,4) default 0;

-- Fiscal notes: 'T' while a purchase or transfer waits for price marking
-- before its stock is released.
alter table NOTAS
  add AG_MARC_PRECOS  bool_str default 'F';
