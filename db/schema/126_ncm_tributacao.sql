-- The tax defaults an NCM code gives the products classified under it, and
-- the look-up tables the NCM registry and the tax choosers read: the PIS and
-- COFINS tax situations, the tax-reform (IBS/CBS) tax situations and
-- classifications, and the fiscal-printer rates a product points at
-- (PRODUTOS.APOSICAOALIQUOTA). PERC_PIS, PERC_COFINS and the 27 state FCP
-- rates came with the notes (095).

-- CODIGO_CST_*: two-digit PIS/COFINS tax situation of outbound notes and of
-- inbound ones (_ENTRADA). NAT_RECEITA_*: the nature of revenue the registry
-- types, or the three-digit list key the simplified registry chooses.
alter table TABELA_NCM
  add CODIGO_CST_PIS              varchar(2)   character set ISO8859_1,
  add CODIGO_CST_COFINS           varchar(2)   character set ISO8859_1,
  add CODIGO_CST_PIS_ENTRADA      varchar(2)   character set ISO8859_1,
  add CODIGO_CST_COFINS_ENTRADA   varchar(2)   character set ISO8859_1,
  add NAT_RECEITA_PIS             varchar(3)   character set ISO8859_1,
  add NAT_RECEITA_COFINS          varchar(3)   character set ISO8859_1,
  add NAT_RECEITA_PIS_ENTRADA     varchar(3)   character set ISO8859_1,
  add NAT_RECEITA_COFINS_ENTRADA  varchar(3)   character set ISO8859_1,
  add PERC_IPI                    double precision,
  add PERC_MVA_ORIGINAL           double precision,
  add PERC_FCP                    double precision,
  add CST_IBS_CBS                 varchar(3)   character set ISO8859_1,
  add CLASS_TRIB_IBS_CBS          varchar(6)   character set ISO8859_1;

create table CST_PIS_COFINS (
  CODIGO     varchar(2)    character set ISO8859_1 not null,
  DESCRICAO  varchar(200)  character set ISO8859_1,
  constraint PK_CST_PIS_COFINS primary key (CODIGO)
);

create table TBL_CST_IBS_CBS (
  CODIGO     varchar(3)    character set ISO8859_1 not null,
  DESCRICAO  varchar(200)  character set ISO8859_1,
  constraint PK_TBL_CST_IBS_CBS primary key (CODIGO)
);

-- One row per classification code (cClassTrib) of the tax reform; the IND_*
-- flags say which fiscal documents may carry it.
create table CLASS_TRIB_IBS_CBS (
  CODIGO              varchar(6)     character set ISO8859_1 not null,
  DESCRICAO           varchar(200)   character set ISO8859_1,
  DESCRICAO_COMPLETA  varchar(2000)  character set ISO8859_1,
  ANEXO               varchar(10)    character set ISO8859_1,
  TIPO_ALIQ           varchar(60)    character set ISO8859_1,
  PERC_RED_IBS        double precision,
  PERC_RED_CBS        double precision,
  IND_TRIB_REGULAR    BOOL_STR,
  IND_CRED_PRES       BOOL_STR,
  IND_ESTORNO_CRED    BOOL_STR,
  IND_NFE             BOOL_STR,
  IND_NFCE            BOOL_STR,
  IND_CTE             BOOL_STR,
  IND_CTEOS           BOOL_STR,
  IND_BPE             BOOL_STR,
  IND_BPETA           BOOL_STR,
  IND_BPETM           BOOL_STR,
  IND_NF3E            BOOL_STR,
  IND_NFCOM           BOOL_STR,
  IND_NFSE            BOOL_STR,
  IND_NFAG            BOOL_STR,
  IND_NFSVIA          BOOL_STR,
  IND_NFABI           BOOL_STR,
  IND_NFGAS           BOOL_STR,
  IND_DERE            BOOL_STR,
  constraint PK_CLASS_TRIB_IBS_CBS primary key (CODIGO)
);

create table ALIQUOTAS (
  ALIQUOTA    varchar(2)  character set ISO8859_1 not null,
  PERCENTUAL  double precision,
  constraint PK_ALIQUOTAS primary key (ALIQUOTA)
);
