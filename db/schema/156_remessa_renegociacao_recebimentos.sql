-- Receivables launched from the console: the remittance file each boleto
-- title was last sent in (with its batch and time), the electronic receipts
-- taken at the point of sale with the card brands and the administrators'
-- terminals they name.

-- The money amounts the receivables' queries cast to.
create domain MONEY as numeric(15,2);

alter table CONTASRECEBER
  add ARQ_REMESSA   varchar(250)  character set ISO8859_1,
  add LOTE_REMESSA  integer,
  add DATA_REMESSA  timestamp;

create table CARTOES_BANDEIRAS (
  ID         integer      not null,
  DESCRICAO  varchar(40)  character set ISO8859_1,
  constraint PK_CARTOES_BANDEIRAS primary key (ID)
);

-- The card administrators' terminals; ADM_CARTAO_ID is the administrator's
-- customer row.
create table POS (
  ID             integer      not null,
  NOME           varchar(40)  character set ISO8859_1,
  SERIAL         varchar(40)  character set ISO8859_1,
  ADM_CARTAO_ID  integer,
  constraint PK_POS primary key (ID)
);

-- TIPO: CC credit card, CD debit card, BB bank boleto, DB bank deposit,
-- TB transfer, PX Pix. TIPO_PARCELAMENTO: L by the shop, A by the
-- administrator. STATUS: P pending, A approved, C cancelled.
create table RECBTO_ELETR (
  ID                 integer        not null,
  DH_TRANSACAO       timestamp,
  ADM_ID             integer,
  CLIENTE_ID         integer,
  NUM_AUT            varchar(20)    character set ISO8859_1,
  NSU                varchar(40)    character set ISO8859_1,
  TIPO               char(2)        character set ISO8859_1,
  TIPO_PARCELAMENTO  char(1)        character set ISO8859_1,
  NUM_PARCELAS       integer        default 1,
  STATUS             char(1)        character set ISO8859_1,
  BANDEIRA_ID        integer,
  VR_VENDA           numeric(15,2)  default 0,
  PERC_TAXA_ADM      numeric(9,4)   default 0,
  PERC_TAXA_ANTECIP  numeric(9,4)   default 0,
  VR_LIQ             numeric(15,2)  default 0,
  CAIXA_ID           integer,
  SESSAO_ID          integer,
  constraint PK_RECBTO_ELETR primary key (ID)
);
create generator GEN_RECBTO_ELETR_ID;
create index IX_CONTASRECEBER_RECBTO_ELETR on CONTASRECEBER (RECBTO_ELETR_ID);
