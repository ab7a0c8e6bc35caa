-- Titles (receivables and payables) with the columns both kinds share; the
-- lines, cheques and payments of sales orders and the lines' history. Every
-- text column is ISO8859_1.

create generator CR_IDGEN;
create generator CP_IDGEN;
create generator GEN_ITEMS_PEDIDO_HIST_ID;
create generator ITEMSPEDIDOIDGEN;
create generator PEDIDOS_CHEQUES_IDGEN;
create generator PEDIDOS_PGTOS_IDGEN;

-- Receivables. STATUS 'A' open; SITUACAO 'E' on a new title. A document's
-- titles are told apart by DESDOBRAMENTO (the instalment suffix).
create table CONTASRECEBER (
  ID                integer        not null,
  DOCUMENTO         varchar(20)    character set ISO8859_1,
  DESDOBRAMENTO     varchar(10)    character set ISO8859_1,
  TIPO_DOC          char(1)        character set ISO8859_1,
  BANCO             varchar(5)     character set ISO8859_1,
  AGENCIA           varchar(10)    character set ISO8859_1,
  CONTA_NO          varchar(20)    character set ISO8859_1,
  CHEQUE_NO         varchar(20)    character set ISO8859_1,
  DATA_EMISSAO      date,
  DATA_VENCTO       date,
  DATA_VENCTO_REAL  date,
  DATA_PGTO         date,
  STATUS            char(1)        character set ISO8859_1,
  SITUACAO          char(1)        character set ISO8859_1,
  VALOR_NOMINAL     numeric(15,2)  default 0,
  VALOR_ORIGINAL    numeric(15,2),
  VALOR_PAGO        numeric(15,2)  default 0,
  JUROS             numeric(15,2)  default 0,
  MULTA             numeric(15,2)  default 0,
  DESCONTO          numeric(15,2)  default 0,
  VR_ABATIMENTO     numeric(15,2)  default 0,
  OBSERVACAO        varchar(500)   character set ISO8859_1,
  AOBS_ADICIONAL    varchar(1000)  character set ISO8859_1,
  CATEGORIA_ID      integer,
  CONTA_ID          integer,
  PARENT_ID         integer,
  PEDIDO_ID         integer,
  ACODEMPRESA       char(2)        character set ISO8859_1,
  LENVIARCONTA      bool_str       default 'T',
  DATA_HORA_ATUAL   timestamp,
  LANC_AUTOM        char(1)        character set ISO8859_1,
  CONTA_CRED_ID     integer,
  CONTA_DEB_ID      integer,
  constraint PK_CONTASRECEBER primary key (ID)
);
create index IX_CONTASRECEBER_DOCUMENTO on CONTASRECEBER (ACODEMPRESA, DOCUMENTO, DESDOBRAMENTO);
create index IX_CONTASRECEBER_VENCTO on CONTASRECEBER (DATA_VENCTO);

-- Payables: the shared title columns next to what the check of titles due
-- today already reads.
alter table CONTASPAGAR
  add DOCUMENTO         varchar(20)    character set ISO8859_1,
  add DESDOBRAMENTO     varchar(10)    character set ISO8859_1,
  add TIPO_DOC          char(1)        character set ISO8859_1,
  add BANCO             varchar(5)     character set ISO8859_1,
  add AGENCIA           varchar(10)    character set ISO8859_1,
  add CONTA_NO          varchar(20)    character set ISO8859_1,
  add CHEQUE_NO         varchar(20)    character set ISO8859_1,
  add DATA_EMISSAO      date,
  add DATA_VENCTO_REAL  date,
  add DATA_PGTO         date,
  add SITUACAO          char(1)        character set ISO8859_1,
  add VALOR_NOMINAL     numeric(15,2)  default 0,
  add VALOR_ORIGINAL    numeric(15,2),
  add VALOR_PAGO        numeric(15,2)  default 0,
  add JUROS             numeric(15,2)  default 0,
  add MULTA             numeric(15,2)  default 0,
  add DESCONTO          numeric(15,2)  default 0,
  add VR_ABATIMENTO     numeric(15,2)  default 0,
  add OBSERVACAO        varchar(500)   character set ISO8859_1,
  add AOBS_ADICIONAL    varchar(1000)  character set ISO8859_1,
  add CATEGORIA_ID      integer,
  add CONTA_ID          integer,
  add PARENT_ID         integer,
  add PEDIDO_ID         integer,
  add ACODEMPRESA       char(2)        character set ISO8859_1,
  add LENVIARCONTA      bool_str       default 'T',
  add DATA_HORA_ATUAL   timestamp,
  add LANC_AUTOM        char(1)        character set ISO8859_1,
  add CONTA_CRED_ID     integer,
  add CONTA_DEB_ID      integer;
create index IX_CONTASPAGAR_DOCUMENTO on CONTASPAGAR (ACODEMPRESA, DOCUMENTO, DESDOBRAMENTO);

-- What happened to each order line: read by the sales-order screens, written
-- by the order's own routines.
create table ITEMS_PEDIDO_HIST (
  ID           integer        not null,
  PEDIDO_ID    integer        not null,
  ITEM_ID      integer,
  ACODEMPRESA  char(2)        character set ISO8859_1,
  DATA_HORA    timestamp      default current_timestamp,
  ACODUSUARIO  integer,
  OPERACAO     char(1)        character set ISO8859_1,
  HISTORICO    varchar(500)   character set ISO8859_1,
  constraint PK_ITEMS_PEDIDO_HIST primary key (ID)
);
create index IX_ITEMS_PEDIDO_HIST_PEDIDO on ITEMS_PEDIDO_HIST (PEDIDO_ID, ITEM_ID);

-- Order lines are addressed by (PEDIDO_ID, ITEM_ID); ID stays the row's
-- surrogate, drawn by the trigger when a writer leaves it out. MD5 is the
-- record digest over the line's main columns.
alter table ITEMSPEDIDO
  add ITEM_ID                 integer,
  add DESCR_SERVICO           varchar(200)   character set ISO8859_1,
  add QUANT_ATEND             numeric(15,4)  default 0,
  add VALORUNIT               numeric(15,4),
  add DESCONTO                numeric(15,4),
  add VR_DESCONTO             numeric(15,2),
  add NPERCIPI                numeric(9,4),
  add DATAINCLUSAO            timestamp,
  add MECANICO_ID             integer,
  add NUM_PED_CPR             varchar(15)    character set ISO8859_1,
  add NUM_IT_PED_CPR          integer,
  add ITEM_ID_PED_COMPRA_CLI  integer,
  add ACODEMPRESA             char(2)        character set ISO8859_1,
  add MD5                     varchar(32)    character set ISO8859_1;
create unique index UQ_ITEMSPEDIDO_PEDIDO_ITEM on ITEMSPEDIDO (PEDIDO_ID, ITEM_ID);

-- Cheques an order was paid with; GERADO_CONTASRECEB 'T' once a receivable
-- was generated from it.
create table PEDIDOS_CHEQUES (
  ID                  integer        not null,
  PEDIDO_ID           integer,
  DATA                date,
  VALOR               numeric(15,2),
  GERADO_CONTASRECEB  bool_str       default 'F',
  ACODEMPRESA         char(2)        character set ISO8859_1,
  constraint PK_PEDIDOS_CHEQUES primary key (ID)
);
create index IX_PEDIDOS_CHEQUES_PEDIDO on PEDIDOS_CHEQUES (PEDIDO_ID);

-- Payments of an order by payment form, with card and electronic-payment
-- data; MD5 is the record digest.
create table PEDIDOS_PGTOS (
  ID                  integer        not null,
  PEDIDO_ID           integer,
  PGTO_ID             varchar(3)     character set ISO8859_1,
  VALOR               numeric(15,2),
  NSU                 varchar(40)    character set ISO8859_1,
  NUM_AUT             varchar(40)    character set ISO8859_1,
  REDE_ADQ            varchar(40)    character set ISO8859_1,
  NOME_CARTAO         varchar(40)    character set ISO8859_1,
  POS_ID              integer,
  QTD_PARC            integer,
  DONO_CARTAO         varchar(60)    character set ISO8859_1,
  DIG_INI_CARTAO      varchar(6)     character set ISO8859_1,
  DIG_FIN_CARTAO      varchar(4)     character set ISO8859_1,
  DATA_EXPIRACAO      date,
  ID_VINCULACAO_VFPE  varchar(40)    character set ISO8859_1,
  NSU_VFPE            varchar(40)    character set ISO8859_1,
  NUM_AUT_VALIDADOR   varchar(40)    character set ISO8859_1,
  CREDITO_LANC_ID     integer,
  ACODEMPRESA         char(2)        character set ISO8859_1,
  MD5                 varchar(32)    character set ISO8859_1,
  constraint PK_PEDIDOS_PGTOS primary key (ID)
);
create index IX_PEDIDOS_PGTOS_PEDIDO on PEDIDOS_PGTOS (PEDIDO_ID);

set term ^ ;

create trigger CONTASRECEBER_BI for CONTASRECEBER
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(CR_IDGEN, 1);
end^

create trigger CONTASPAGAR_BI for CONTASPAGAR
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(CP_IDGEN, 1);
end^

create trigger ITEMS_PEDIDO_HIST_BI for ITEMS_PEDIDO_HIST
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_ITEMS_PEDIDO_HIST_ID, 1);
end^

create trigger ITEMSPEDIDO_BI for ITEMSPEDIDO
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(ITEMSPEDIDOIDGEN, 1);
end^

create trigger PEDIDOS_CHEQUES_BI for PEDIDOS_CHEQUES
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(PEDIDOS_CHEQUES_IDGEN, 1);
end^

create trigger PEDIDOS_PGTOS_BI for PEDIDOS_PGTOS
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(PEDIDOS_PGTOS_IDGEN, 1);
end^

set term ; ^
