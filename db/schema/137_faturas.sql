-- Invoices: notes and titles of one participant grouped into one collection
-- document with instalments of its own (CONTASRECEBER.FATURA_ID). STATUS 'A'
-- open, 'F' finalised; TIPOFATURA 'R' receivable, 'P' payable.
alter table FATURAS
  add DOCUMENTO                varchar(25)    character set ISO8859_1,
  add OBSERVACAO               varchar(80)    character set ISO8859_1,
  add DATA_EMISSAO             date,
  add ACODEMPRESA              char(2)        character set ISO8859_1,
  add ACODUSUARIO              integer,
  add ANOMEUSUARIO_ASSINATURA  varchar(30)    character set ISO8859_1,
  add VR_ENTRADA               numeric(18,2)  default 0,
  add DATA_FINAL               date,
  add VENDEDOR_ID              integer;
create index IDX_FATURAS_DOCUMENTO on FATURAS (DOCUMENTO);

create generator FATURA_IDGEN;

-- One row per grouped document: TIPO 'N' note of goods (or parts), 'S' note
-- of services, 'C' title (CR_ID: CONTASRECEBER.ID for a receivable invoice,
-- CONTASPAGAR.ID for a payable one). A note, and a title of each kind, belongs
-- to one invoice only: the unique keys refuse the second of two stations that
-- include the same document at once, where a check before the insert would let
-- both through.
create table FATURAS_ITEMS (
  FATURA_ID   integer  not null,
  NOTA_ID     integer,
  CR_ID       integer,
  TIPO        char(1)  character set ISO8859_1,
  TIPOFATURA  char(1)  character set ISO8859_1,
  constraint FK_FATURAS_ITEMS_FATURA foreign key (FATURA_ID) references FATURAS (ID) on delete cascade,
  constraint UNQ_FATURAS_ITEMS_NOTA unique (NOTA_ID)
);
-- A two-column unique key would compare the note rows' null CR_ID with each
-- other; the expression is null on them, and nulls never collide.
create unique index UNQ_FATURAS_ITEMS_TITULO on FATURAS_ITEMS
  computed by (iif(CR_ID is null, null, TIPOFATURA || '.' || CR_ID));
create index IDX_CONTASRECEBER_FATURA on CONTASRECEBER (FATURA_ID);
