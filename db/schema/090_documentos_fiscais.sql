-- Fiscal documents: the header columns of the record digest, the lines with
-- their prices and taxes, the lines' import declarations and their additions,
-- and the payments, referenced documents and cheques of a document. Amounts
-- and quantities keep four decimals (the setters cut them to two or three);
-- rates and percentages are double precision, so a percentage computed from
-- an amount is kept unrounded. Ids come from the generators when an insert
-- leaves them out.

alter table NOTAS
  add SERIE             varchar(3)    character set ISO8859_1,
  add NUMERO_SERIE_ECF  varchar(21)   character set ISO8859_1,
  add NUM_ECF           integer,
  add DVENDA            timestamp,
  add ACODCLIENTE       integer,
  add ANOMECLIENTE      varchar(60)   character set ISO8859_1,
  add AENDERECO         varchar(60)   character set ISO8859_1,
  add ABAIRRO           varchar(40)   character set ISO8859_1,
  add ACIDADE           varchar(40)   character set ISO8859_1,
  add ACEP              varchar(8)    character set ISO8859_1,
  add ACGC              varchar(18)   character set ISO8859_1,
  add ACGF              varchar(20)   character set ISO8859_1,
  add NFE_XML           blob sub_type text character set ISO8859_1,
  add MD5               varchar(32)   character set ISO8859_1;

create generator NOTAS_ITEMS_IDGEN;

alter table NOTAS_ITEMS
  add ITEM_ID                 integer,
  add ACODEMPRESA             char(2)        character set ISO8859_1,
  add DESCR_SERVICO           varchar(500)   character set ISO8859_1,
  add AUNIDADE                varchar(6)     character set ISO8859_1,
  add NUNID_TRANS             numeric(15,4),
  add ASTATUS                 char(1)        character set ISO8859_1,
  add TRIBUTACAO              char(1)        character set ISO8859_1,
  add CFOP                    varchar(5)     character set ISO8859_1,
  add CST                     varchar(3)     character set ISO8859_1,
  add CST_IPI                 varchar(2)     character set ISO8859_1,
  add CST_PIS                 varchar(2)     character set ISO8859_1,
  add CST_COFINS              varchar(2)     character set ISO8859_1,
  add CST_IBS_CBS             varchar(3)     character set ISO8859_1,
  add CLASS_TRIB_IBS_CBS      varchar(6)     character set ISO8859_1,
  add COD_NCM                 varchar(8)     character set ISO8859_1,
  add COD_ANP                 varchar(9)     character set ISO8859_1,
  add DESC_ANP                varchar(95)    character set ISO8859_1,
  add NUM_FCI                 varchar(36)    character set ISO8859_1,
  add LOTE                    varchar(20)    character set ISO8859_1,
  add DATA_FABRICACAO         timestamp,
  add DATA_VENCIMENTO         timestamp,
  add NUM_PED_CPR             varchar(15)    character set ISO8859_1,
  add NUM_IT_PED_CPR          integer,
  add UF_CONSUMO              char(2)        character set ISO8859_1,
  add MECANICO_ID             integer,
  add ITEM_REF_ID             integer,
  add MD5                     varchar(32)    character set ISO8859_1,
  add NQTDE                   numeric(15,4),
  add NPRECO                  numeric(15,4),
  add NPERCDESC               double precision,
  add NVALORDESC              numeric(15,4),
  add NSUBTOTAL               numeric(15,4),
  add NVALORLIQUIDO           numeric(15,4),
  add VR_LIQ                  numeric(15,4),
  add VR_RATEIO_DESC          numeric(15,4),
  add VR_FRETE                numeric(15,4),
  add NPERCFRETE              double precision,
  add VR_SEGURO               numeric(15,4),
  add NPERCSEGURO             double precision,
  add VR_DESPESAS             numeric(15,4),
  add NPERCDESPESAS           double precision,
  add VR_FRETE_CT             numeric(15,4),
  add NPRECOCOMPRA            numeric(15,4),
  add NPRECOCUSTO             numeric(15,4),
  add NVR_COMISSAO_VEND       numeric(15,4),
  add NVR_COMISSAO_CORR       numeric(15,4),
  add NPERCCUSTOADIC          double precision,
  add VR_CUSTO_ADIC           numeric(15,4),
  add NPERCCUSTOADICFRETE     double precision,
  add VR_CUSTO_ADIC_FRETE     numeric(15,4),
  add QTDE_DEV                numeric(15,4),
  add NPERCICMS               double precision,
  add NFATOR_RED              double precision,
  add VR_BASE_ICMS            numeric(15,4),
  add VR_ICMS                 numeric(15,4),
  add VR_BASE_OUTRAS_ICMS     numeric(15,4),
  add VR_BASE_ISENTAS_ICMS    numeric(15,4),
  add VR_BASE_NAO_TRIB_ICMS   numeric(15,4),
  add MVA                     double precision,
  add PERC_ICMS_ST            double precision,
  add PERC_ST                 double precision,
  add VR_BASE_ICMS_ST         numeric(15,4),
  add VR_ICMS_ST              numeric(15,4),
  add VR_BASE_ICMS_ST_RET     numeric(15,4),
  add VR_ICMS_ST_RET          numeric(15,4),
  add VR_ICMS_SUBSTITUTO      numeric(15,4),
  add PERC_BASE_RED_EFET      double precision,
  add VR_BASE_EFET            numeric(15,4),
  add PERC_ICMS_EFET          double precision,
  add VR_ICMS_EFET            numeric(15,4),
  add PERC_FCP                double precision,
  add VR_BASE_FCP             numeric(15,4),
  add VR_FCP                  numeric(15,4),
  add PERC_FCP_ST             double precision,
  add VR_BASE_FCP_ST          numeric(15,4),
  add VR_FCP_ST               numeric(15,4),
  add PERC_FCP_ST_RET         double precision,
  add VR_BASE_FCP_ST_RET      numeric(15,4),
  add VR_FCP_ST_RET           numeric(15,4),
  add VR_BASE_ICMS_UF_DEST    numeric(15,4),
  add PERC_ICMS_UF_DEST       double precision,
  add PERC_ICMS_INTER         double precision,
  add VR_ICMS_UF_DEST         numeric(15,4),
  add VR_BASE_FCP_UF_DEST     numeric(15,4),
  add PERC_FCP_UF_DEST        double precision,
  add VR_FCP_UF_DEST          numeric(15,4),
  add NPERCIPI                double precision,
  add VR_BASE_IPI             numeric(15,4),
  add NVALORIPI               numeric(15,4),
  add VR_IPI                  numeric(15,4),
  add PERC_IPI_DEVOLUCAO      double precision,
  add VR_IPI_DEVOLUCAO        numeric(15,4),
  add NPERCISS                double precision,
  add VR_BASE_ISS             numeric(15,4),
  add VR_ISS                  numeric(15,4),
  add PERC_PIS                double precision,
  add VR_BASE_PIS             numeric(15,4),
  add VR_PIS                  numeric(15,4),
  add PERC_COFINS             double precision,
  add VR_BASE_COFINS          numeric(15,4),
  add VR_COFINS               numeric(15,4),
  add VR_BASE_II              numeric(15,4),
  add VR_II                   numeric(15,4),
  add VR_IOF                  numeric(15,4),
  add VR_DESP_ADU             numeric(15,4),
  add VR_IMP_FED              numeric(15,4),
  add VR_IMP_EST              numeric(15,4),
  add VR_IMP_MUN              numeric(15,4),
  add VR_TOT_IMP              numeric(15,4),
  add VR_BASE_IBS_CBS         numeric(15,4),
  add PERC_IBS_UF             double precision,
  add VR_IBS_UF               numeric(15,4),
  add PERC_IBS_MUN            double precision,
  add VR_IBS_MUN              numeric(15,4),
  add PERC_CBS                double precision,
  add VR_CBS                  numeric(15,4),
  add VR_BASE_IS              numeric(15,4),
  add VR_IS                   numeric(15,4);

create index IX_NOTAS_ITEMS_NOTA on NOTAS_ITEMS (NOTA_ID, ITEM_ID);

create generator NOTAS_ITEMS_DI_IDGEN;

create table NOTAS_ITEMS_DI (
  ID                 integer        not null,
  NOTA_ID            integer,
  NOTA_ITEM_ID       integer,
  DOCUMENTO          varchar(15)    character set ISO8859_1,
  DATA_REGISTRO      timestamp,
  LOCAL_DESEMBARACO  varchar(60)    character set ISO8859_1,
  UF_DESEMBARACO     char(2)        character set ISO8859_1,
  DATA_DESEMBARACO   timestamp,
  CODIGO_EXPORTADOR  varchar(60)    character set ISO8859_1,
  CNPJ               varchar(14)    character set ISO8859_1,
  FORMA_IMPORTACAO   integer,
  UF_TERCEIRO        char(2)        character set ISO8859_1,
  VIA_TRANSPORTE     integer,
  VR_AFRMM           numeric(15,4),
  constraint PK_NOTAS_ITEMS_DI primary key (ID)
);
create index IX_NOTAS_ITEMS_DI_NOTA on NOTAS_ITEMS_DI (NOTA_ID, NOTA_ITEM_ID);

create generator NOTAS_ITEMS_DI_ADICOES_IDGEN;

create table NOTAS_ITEMS_DI_ADICOES (
  ID                integer        not null,
  DI_ID             integer,
  NUMERO            integer,
  NUM_SEQ           integer,
  COD_FABR_ESTRANG  varchar(60)    character set ISO8859_1,
  VR_DESCONTO       numeric(15,4),
  NUM_DRAWBACK      varchar(20)    character set ISO8859_1,
  constraint PK_NOTAS_ITEMS_DI_ADICOES primary key (ID)
);
create index IX_NOTAS_ITEMS_DI_ADICOES_DI on NOTAS_ITEMS_DI_ADICOES (DI_ID);

-- Payments of a document by payment form; PGTO_ID '80' is the change given back.
create generator NOTAS_PGTOS_IDGEN;

create table NOTAS_PGTOS (
  ID                  integer        not null,
  NOTA_ID             integer,
  PGTO_ID             varchar(2)     character set ISO8859_1,
  VALOR               numeric(15,4),
  NSU                 varchar(40)    character set ISO8859_1,
  NUM_AUT             varchar(40)    character set ISO8859_1,
  REDE_ADQ            varchar(40)    character set ISO8859_1,
  NOME_CARTAO         varchar(40)    character set ISO8859_1,
  NSU_VFPE            varchar(40)    character set ISO8859_1,
  QTD_PARC            integer,
  POS_ID              integer,
  ID_VINCULACAO_VFPE  varchar(40)    character set ISO8859_1,
  NUM_AUT_VALIDADOR   varchar(40)    character set ISO8859_1,
  DONO_CARTAO         varchar(60)    character set ISO8859_1,
  DIG_INI_CARTAO      varchar(6)     character set ISO8859_1,
  DIG_FIN_CARTAO      varchar(4)     character set ISO8859_1,
  DATA_EXPIRACAO      varchar(7)     character set ISO8859_1,
  CREDITO_LANC_ID     integer,
  MD5                 varchar(32)    character set ISO8859_1,
  constraint PK_NOTAS_PGTOS primary key (ID)
);
create index IX_NOTAS_PGTOS_NOTA on NOTAS_PGTOS (NOTA_ID);

-- Documents a document refers to: electronic keys, paper notes, receipts.
create table NOTAS_REF (
  NOTA_ID       integer        not null,
  REF_ID        integer        not null,
  TIPO          varchar(2)     character set ISO8859_1,
  CHAVE_ACESSO  varchar(44)    character set ISO8859_1,
  NOTA_ID_REF   integer,
  MODELO        varchar(2)     character set ISO8859_1,
  SERIE         varchar(3)     character set ISO8859_1,
  DOCUMENTO     integer,
  AAMM          varchar(4)     character set ISO8859_1,
  CNPJ          varchar(14)    character set ISO8859_1,
  CPF           varchar(11)    character set ISO8859_1,
  IE            varchar(20)    character set ISO8859_1,
  UF            char(2)        character set ISO8859_1,
  NUM_ECF       integer,
  NUM_COO       integer,
  constraint PK_NOTAS_REF primary key (NOTA_ID, REF_ID)
);

create generator NOTAS_CHEQUES_IDGEN;

create table NOTAS_CHEQUES (
  ID              integer        not null,
  NOTA_ID         integer,
  DATAVENCIMENTO  timestamp,
  VALORNOMINAL    numeric(15,4),
  constraint PK_NOTAS_CHEQUES primary key (ID)
);
create index IX_NOTAS_CHEQUES_NOTA on NOTAS_CHEQUES (NOTA_ID);

set term ^ ;
create trigger NOTAS_ITEMS_BI for NOTAS_ITEMS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(NOTAS_ITEMS_IDGEN, 1);
end^

create trigger NOTAS_ITEMS_DI_BI for NOTAS_ITEMS_DI
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(NOTAS_ITEMS_DI_IDGEN, 1);
end^

create trigger NOTAS_ITEMS_DI_ADICOES_BI for NOTAS_ITEMS_DI_ADICOES
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(NOTAS_ITEMS_DI_ADICOES_IDGEN, 1);
end^

create trigger NOTAS_PGTOS_BI for NOTAS_PGTOS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(NOTAS_PGTOS_IDGEN, 1);
end^

create trigger NOTAS_CHEQUES_BI for NOTAS_CHEQUES
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(NOTAS_CHEQUES_IDGEN, 1);
end^
set term ; ^
