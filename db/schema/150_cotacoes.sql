-- Quotations: a header per quotation, one item per product to buy and one
-- participant per supplier invited for an item, carrying its offer. The
-- quotation portal writes the offer columns (VR_UNIT, QTDE_DISPONIVEL,
-- OBSERVACAO) from outside. STATUS: A open, E in progress, F finished, C
-- cancelled. Items go with their quotation, participants with their item.
create generator GEN_TBL_COTACAO_ID;
create generator GEN_TBL_COTACAO_ITENS_ID;
create generator GEN_TBL_COTACAO_FORN_ID;

create table COTACAO (
  ROW_ID               integer      not null,
  CODIGO               integer,
  DESCRICAO            varchar(50)  character set ISO8859_1,
  STATUS               char(1)      character set ISO8859_1 default 'A',
  ACODEMPRESA          varchar(2)   character set ISO8859_1,
  DATAHORA             timestamp,
  DATA_TERMINO         date         not null,
  GANHADORES_DEFINIDOS char(1)      character set ISO8859_1 default 'F',
  constraint PK_COTACAO primary key (ROW_ID)
);
create index IX_COTACAO_CODIGO on COTACAO (ACODEMPRESA, CODIGO);
create index IX_COTACAO_STATUS on COTACAO (STATUS);

create table COTACAO_ITENS (
  ROW_ID       integer        not null,
  COTACAO_ID   integer        not null,
  NUM_ITEM     integer,
  ACODPRODUTO  varchar(10)    character set ISO8859_1,
  ADESCRICAO   varchar(55)    character set ISO8859_1,
  AREFERENCIA  varchar(100)   character set ISO8859_1,
  ACODBARRAS   varchar(14)    character set ISO8859_1,
  AUNIDADE     varchar(6)     character set ISO8859_1,
  QTDE         numeric(18,3),
  SOLICITADOR  varchar(45)    character set ISO8859_1,
  AOBSERVACAO  blob sub_type text character set ISO8859_1,
  constraint PK_COTACAO_ITENS primary key (ROW_ID),
  constraint FK_COTACAO_ITENS_COTACAO foreign key (COTACAO_ID) references COTACAO (ROW_ID) on delete cascade
);
create index IX_COTACAO_ITENS_PRODUTO on COTACAO_ITENS (ACODPRODUTO);

create table COTACAO_FORN (
  ROW_ID           integer        not null,
  COTACAO_ITEM_ID  integer        not null,
  COD_FORNECEDOR   integer,
  VR_UNIT          numeric(18,4),
  QTDE_DISPONIVEL  numeric(18,3),
  OBSERVACAO       varchar(120)   character set ISO8859_1,
  GANHADOR         char(1)        character set ISO8859_1 default 'F',
  constraint PK_COTACAO_FORN primary key (ROW_ID),
  constraint FK_COTACAO_FORN_ITEM foreign key (COTACAO_ITEM_ID) references COTACAO_ITENS (ROW_ID) on delete cascade
);
create index IX_COTACAO_FORN_FORNECEDOR on COTACAO_FORN (COD_FORNECEDOR);

-- The quotation portal's change log: this program inserts DH_EVENT,
-- TABLENAME, OP_TYPE and LOG_DATA (a compact, pure-ASCII JSON document); the
-- key comes from the generator and PROCESSADO is the portal's own mark.
create generator GEN_TBL_TRELVIX_LOG_ID;

create table TBL_TRELVIX_LOG (
  ID          integer      not null,
  DH_EVENT    timestamp,
  TABLENAME   varchar(31)  character set ISO8859_1,
  OP_TYPE     char(1)      character set ISO8859_1,
  LOG_DATA    blob sub_type text character set ISO8859_1,
  PROCESSADO  char(1)      character set ISO8859_1 default 'F',
  constraint PK_TBL_TRELVIX_LOG primary key (ID)
);

set term ^ ;
create trigger TBL_TRELVIX_LOG_BI for TBL_TRELVIX_LOG
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_TBL_TRELVIX_LOG_ID, 1);
end^
set term ; ^
