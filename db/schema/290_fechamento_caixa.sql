-- What a register session's closing reports read about the documents its
-- movements belong to: who paid a receipt, when and how much, and with which
-- card; which payable a payment settled; the customer of an advance and the
-- card that paid it.
alter table CAIXA_SESSAO_REC
  add CLIENTE_ID  integer,
  add DH_PGTO     timestamp,
  add VR_PAGO     numeric(15,2);

alter table CAIXA_SESSAO_PAG
  add CONTAS_PAGAR_ID  integer,
  add DH_PGTO          timestamp,
  add VR_PAGO          numeric(15,2);

alter table ADIANTAMENTOS
  add CLIENTE_ID  integer;

-- The payment forms of a receipt; COD_FP is FORMAS_PGTO.CODIGO, POS_ID the
-- terminal of a card operation.
create table CAIXA_SESSAO_REC_PGTOS (
  ID              integer        not null,
  RECEBIMENTO_ID  integer        not null,
  COD_FP          varchar(2)     character set ISO8859_1,
  VALOR           numeric(15,2),
  NSU             varchar(40)    character set ISO8859_1,
  NUM_AUT         varchar(40)    character set ISO8859_1,
  QTD_PARC        integer,
  POS_ID          integer,
  constraint PK_CAIXA_SESSAO_REC_PGTOS primary key (ID)
);
create index IX_CAIXA_SESSAO_REC_PGTOS_REC on CAIXA_SESSAO_REC_PGTOS (RECEBIMENTO_ID);

-- The payment forms of an advance, as those of a receipt.
create table ADIANTAMENTOS_PGTOS (
  ID               integer        not null,
  ADIANTAMENTO_ID  integer        not null,
  PGTO_ID          varchar(2)     character set ISO8859_1,
  VALOR            numeric(15,2),
  NSU              varchar(40)    character set ISO8859_1,
  NUM_AUT          varchar(40)    character set ISO8859_1,
  QTD_PARC         integer,
  POS_ID           integer,
  constraint PK_ADIANTAMENTOS_PGTOS primary key (ID)
);
create index IX_ADIANTAMENTOS_PGTOS_ADI on ADIANTAMENTOS_PGTOS (ADIANTAMENTO_ID);
