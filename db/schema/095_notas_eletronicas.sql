-- Electronic fiscal notes: the columns of the electronic document on the
-- note, its events (correction letters, EPEC, cancellation), the NCM rates
-- the CF-e tax computation reads and the IBPT approximate-tax tables.

-- AMBIENTE: tpAmb of the authorisation (1 production, 2 homologation).
-- FORM_INI/FORM_FIN: first and last form number (0 for a new note).
alter table NOTAS
  add CHAVE_ACESSO             varchar(44)  character set ISO8859_1,
  add NUM_LOTE                 integer,
  add NUM_RECIBO               varchar(20)  character set ISO8859_1,
  add XML_AUX                  blob sub_type text character set ISO8859_1,
  add AUT_XML                  blob sub_type text character set ISO8859_1,
  add NUM_PROTOCOLO            varchar(20)  character set ISO8859_1,
  add AMBIENTE                 smallint,
  add CANC_XML                 blob sub_type text character set ISO8859_1,
  add PED_CANC_XML             blob sub_type text character set ISO8859_1,
  add FORM_INI                 integer,
  add FORM_FIN                 integer,
  add UF_EMBARQUE              char(2)      character set ISO8859_1,
  add LOCAL_EMBARQUE           varchar(60)  character set ISO8859_1,
  add LOCAL_DESPACHO           varchar(60)  character set ISO8859_1,
  add END_ENTREGA_ID           integer,
  add DESTACAR_TRIB_IBPT       bool_str,
  add PLACA                    varchar(8)   character set ISO8859_1,
  add UF_PLACA                 char(2)      character set ISO8859_1,
  add IND_FINAL                bool_str,
  add ESTAGIO_OPERACAO_VDA_CX  integer;

-- Notes are found by access key after every SEFAZ answer.
create index IX_NOTAS_CHAVE_ACESSO on NOTAS (CHAVE_ACESSO);

-- One row per event registered at SEFAZ. TIPO_EVENTO "110110" correction
-- letter (CORRECAO holds its text), "110140" EPEC. SEFAZ numbers the events
-- of one type of one note (nSeqEvento) and refuses a repeated number, so
-- the store does too.
create generator NOTAS_EVENTOS_IDGEN;

create table NOTAS_EVENTOS (
  ID           integer        not null,
  NOTA_ID      integer        not null,
  SEQUENCIAL   integer        not null,
  TIPO_EVENTO  varchar(6)     character set ISO8859_1 not null,
  DREGISTRO    timestamp,
  CORRECAO     varchar(1000)  character set ISO8859_1,
  PROTOCOLO    varchar(20)    character set ISO8859_1,
  ASTATUS      varchar(10)    character set ISO8859_1,
  AMBIENTE     varchar(10)    character set ISO8859_1,
  AUT_XML      blob sub_type text character set ISO8859_1,
  XML          blob sub_type text character set ISO8859_1,
  constraint PK_NOTAS_EVENTOS primary key (ID),
  constraint UK_NOTAS_EVENTOS unique (NOTA_ID, TIPO_EVENTO, SEQUENCIAL)
);
create index IX_NOTAS_EVENTOS_PROTOCOLO on NOTAS_EVENTOS (PROTOCOLO);

set term ^ ;
create trigger NOTAS_EVENTOS_BI for NOTAS_EVENTOS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(NOTAS_EVENTOS_IDGEN, 1);
end^
set term ; ^

-- NCM rates: PIS and COFINS, and the poverty-fund (FCP) rate of each state in
-- a column of its own, PERC_FCP_<state>.
alter table TABELA_NCM
  add PERC_PIS     double precision,
  add PERC_COFINS  double precision,
  add PERC_FCP_AC  double precision,
  add PERC_FCP_AL  double precision,
  add PERC_FCP_AM  double precision,
  add PERC_FCP_AP  double precision,
  add PERC_FCP_BA  double precision,
  add PERC_FCP_CE  double precision,
  add PERC_FCP_DF  double precision,
  add PERC_FCP_ES  double precision,
  add PERC_FCP_GO  double precision,
  add PERC_FCP_MA  double precision,
  add PERC_FCP_MG  double precision,
  add PERC_FCP_MS  double precision,
  add PERC_FCP_MT  double precision,
  add PERC_FCP_PA  double precision,
  add PERC_FCP_PB  double precision,
  add PERC_FCP_PE  double precision,
  add PERC_FCP_PI  double precision,
  add PERC_FCP_PR  double precision,
  add PERC_FCP_RJ  double precision,
  add PERC_FCP_RN  double precision,
  add PERC_FCP_RO  double precision,
  add PERC_FCP_RR  double precision,
  add PERC_FCP_RS  double precision,
  add PERC_FCP_SC  double precision,
  add PERC_FCP_SE  double precision,
  add PERC_FCP_SP  double precision,
  add PERC_FCP_TO  double precision;

-- The IBPT approximate-tax tables: one header per imported file, one row per
-- NCM (or service) code; the company settings point at the table in force
-- (TABPARAM.TABELA_IBPT_ID).
create generator GEN_TABELA_IBPTAX_ID;

create table TABELA_IBPTAX (
  ID               integer       not null,
  VERSAO           varchar(20)   character set ISO8859_1,
  DT_VIGENCIA_INI  date,
  DT_VIGENCIA_FIN  date,
  CHAVE            varchar(20)   character set ISO8859_1,
  FONTE            varchar(60)   character set ISO8859_1,
  constraint PK_TABELA_IBPTAX primary key (ID)
);

create generator GEN_TABELA_IBPTAX_ITEMS_ID;

create table TABELA_IBPTAX_ITEMS (
  ID            integer       not null,
  TABELA_ID     integer       not null,
  CODIGO        varchar(10)   character set ISO8859_1,
  EX            varchar(3)    character set ISO8859_1,
  TABELA        varchar(2)    character set ISO8859_1,
  ALIQ_NAC_FED  double precision,
  ALIQ_IMP_FED  double precision,
  ALIQ_EST      double precision,
  ALIQ_MUN      double precision,
  constraint PK_TABELA_IBPTAX_ITEMS primary key (ID)
);
create index IX_TABELA_IBPTAX_ITEMS_CODIGO on TABELA_IBPTAX_ITEMS (TABELA_ID, CODIGO);

set term ^ ;
create trigger TABELA_IBPTAX_BI for TABELA_IBPTAX
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_TABELA_IBPTAX_ID, 1);
end^

create trigger TABELA_IBPTAX_ITEMS_BI for TABELA_IBPTAX_ITEMS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_TABELA_IBPTAX_ITEMS_ID, 1);
end^
set term ; ^
