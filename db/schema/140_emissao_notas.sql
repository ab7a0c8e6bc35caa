-- What the note-emission screens write besides the columns already on the
-- fiscal-document tables: the header columns they hold, the items' accounting
-- price and selective-tax columns, and the sales returns an inbound note is
-- made from (a return line points at the note it came back from).
-- Amounts keep four decimals as the other note columns; flags are 'T' or 'F'.

alter table NOTAS
  add SUB_SERIE               varchar(3)     character set ISO8859_1,
  add AIDF                    varchar(11)    character set ISO8859_1,
  add DATA_ATUAL              timestamp,
  add AG_MARC_PRECO           bool_str,
  add CALCULA_DIFAL_RETORNO   bool_str,
  add IND_IE                  char(1)        character set ISO8859_1,
  add CRT                     char(1)        character set ISO8859_1,
  add DOC_ESTRANGEIRO         varchar(20)    character set ISO8859_1,
  add CFOP_ADICIONAL          varchar(30)    character set ISO8859_1,
  add RMA_ID                  integer,
  add CUPOM_ID                integer,
  add ANOMEINTERMED           varchar(55)    character set ISO8859_1,
  add CPF_CNPJ_INTERMED       varchar(18)    character set ISO8859_1,
  add AOBS_ADICIONAL          blob sub_type text character set ISO8859_1,
  add VALOR_AGREGADO          numeric(15,4),
  add VR_BASE_ICMS_UF_DEST    numeric(15,4),
  add VR_BASE_FCP_UF_DEST     numeric(15,4),
  add VR_PIS                  numeric(15,4),
  add VR_COFINS               numeric(15,4),
  add VR_CUSTO_ADIC           numeric(18,2),
  add VR_CUSTO_ADIC_FRETE     numeric(18,2),
  add CHAVE_ACESSO_NFEREF     varchar(44)    character set ISO8859_1,
  add GUID                    varchar(50)    character set ISO8859_1,
  add DATAHORA_CANC           timestamp,
  add NUM_PROTOCOLO_CANC      varchar(17)    character set ISO8859_1,
  add JUSTIFICATIVA_CANC      varchar(255)   character set ISO8859_1,
  add SELO                    integer;

alter table NOTAS_ITEMS
  add NPRECOCONTABIL          double precision,
  add CST_IS                  varchar(3)     character set ISO8859_1,
  add CLASS_TRIB_IS           varchar(6)     character set ISO8859_1,
  add PERC_IS                 double precision,
  add IND_DOACAO              bool_str;

-- Status 'A' open, 'B' settled, 'C' cancelled. NOTA_ID is the inbound note
-- issued for the return; NUMERO is what the user types.
create generator GEN_DEVOLUCOES_ID;

create table DEVOLUCOES (
  ID               integer        not null,
  ACODEMPRESA      char(2)        character set ISO8859_1,
  NUMERO           integer        not null,
  DH_EMISSAO       timestamp,
  CLIENTE_ID       integer,
  MOTIVO_ID        integer,
  STATUS           char(1)        character set ISO8859_1 default 'A',
  VALOR            numeric(15,4)  default 0,
  NOTA_ID          integer,
  RMA_ID           integer,
  ESTOQUE_BAIXADO  bool_str       default 'F',
  OBSERVACAO       varchar(255)   character set ISO8859_1,
  constraint PK_DEVOLUCOES primary key (ID),
  constraint CK_DEVOLUCOES_STATUS check (STATUS in ('A', 'B', 'C'))
);
create unique index UQ_DEVOLUCOES_NUMERO on DEVOLUCOES (NUMERO);
create index IX_DEVOLUCOES_NOTA on DEVOLUCOES (NOTA_ID);

set term ^ ;
create trigger DEVOLUCOES_BI for DEVOLUCOES
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_DEVOLUCOES_ID, 1);
end^
set term ; ^

create generator GEN_DEVOLUCOES_ITEMS_ID;

create table DEVOLUCOES_ITEMS (
  ID            integer        not null,
  DEVOLUCAO_ID  integer        not null,
  ACODPRODUTO   varchar(14)    character set ISO8859_1 not null,
  NQTDE         double precision,
  NPRECO        numeric(15,4),
  NPERCDESC     double precision,
  NOTA_ID       integer,
  constraint PK_DEVOLUCOES_ITEMS primary key (ID),
  constraint FK_DEVOLUCOES_ITEMS_DEV foreign key (DEVOLUCAO_ID) references DEVOLUCOES (ID) on delete cascade
);
create index IX_DEVOLUCOES_ITEMS_NOTA on DEVOLUCOES_ITEMS (NOTA_ID);

set term ^ ;
create trigger DEVOLUCOES_ITEMS_BI for DEVOLUCOES_ITEMS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_DEVOLUCOES_ITEMS_ID, 1);
end^
set term ; ^

-- The kinds of a referenced document are "NFE", "NF", "NFP", "CTE" and "ECF".
alter table NOTAS_REF alter column TIPO type varchar(3) character set ISO8859_1;
