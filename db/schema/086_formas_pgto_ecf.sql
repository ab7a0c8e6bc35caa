-- What the settings dialog reads of the fiscal printers and payment forms:
-- the note types (only the columns it reads; their owners add the rest), the
-- stations' fiscal printers, the payment forms' ECF codes per station, and
-- the payment forms' switches.
create table TIPOS_NOTA (
  ID          integer       not null,
  ATIPO       char(2)       character set ISO8859_1,
  ADESCRICAO  varchar(60)   character set ISO8859_1,
  constraint PK_TIPOS_NOTA primary key (ID)
);

create table ECF (
  ID         integer       not null,
  MARCA      varchar(30)   character set ISO8859_1,
  MODELO     varchar(30)   character set ISO8859_1,
  TIPO       varchar(7)    character set ISO8859_1,
  NUM_SERIE  varchar(30)   character set ISO8859_1,
  constraint PK_ECF primary key (ID)
);

-- ACODECF: the printer's two-digit code of the payment form at that station.
create table FORMPGTO (
  CAIXA_ID   smallint      not null,
  PAGAMENTO  char(2)       character set ISO8859_1 not null,
  ACODECF    char(2)       character set ISO8859_1,
  constraint PK_FORMPGTO primary key (CAIXA_ID, PAGAMENTO)
);

alter table FORMAS_PGTO
  add PERMITE_TEF    bool_str,
  add PERMITE_TROCO  bool_str,
  add LINATIVO       bool_str default 'F';
