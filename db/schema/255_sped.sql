-- The digital tax book of ICMS and IPI (EFD ICMS/IPI) copies a period's
-- documents, participants, products, units and inventory lines into these
-- work tables before it writes its records. They are private to each
-- connection and emptied when the run's transaction ends, committed or rolled
-- back: two stations exporting at once never mix rows, and a run that fails
-- leaves nothing behind for the next one. The keys refuse a row staged twice
-- (an inventory month inside the period stages no note a second time).

create global temporary table TBL_TMP_SPED_CTE (
  ID                integer        not null,
  TIPO              varchar(1)     character set ISO8859_1,
  E_EMITENTE        varchar(1)     character set ISO8859_1,
  COD_PART          varchar(20)    character set ISO8859_1,
  MODELO            varchar(2)     character set ISO8859_1,
  COD_SIT           varchar(2)     character set ISO8859_1,
  SERIE             varchar(3)     character set ISO8859_1,
  SUB_SERIE         varchar(3)     character set ISO8859_1,
  DOCUMENTO         varchar(9)     character set ISO8859_1,
  CHAVE_ACESSO      varchar(44)    character set ISO8859_1,
  DT_EMISSAO        timestamp,
  DT_PREST_SERVICO  timestamp,
  TIPO_CTE          varchar(1)     character set ISO8859_1,
  CHAVE_ACESSO_REF  varchar(44)    character set ISO8859_1,
  VR_TOTAL          numeric(15,4),
  VR_DESC           numeric(15,4),
  FRETE             varchar(1)     character set ISO8859_1,
  VR_SERVICO        numeric(15,4),
  VR_BC_ICMS        numeric(15,4),
  VR_ICMS           numeric(15,4),
  VR_NAO_TRIB       numeric(15,4),
  COD_INF           varchar(6)     character set ISO8859_1,
  COD_CTA           varchar(60)    character set ISO8859_1,
  COD_MUNIC_ORIG    varchar(7)     character set ISO8859_1,
  COD_MUNIC_DEST    varchar(7)     character set ISO8859_1,
  constraint PK_TMP_SPED_CTE primary key (ID)
) on commit delete rows;

create global temporary table TBL_TMP_SPED_PARTICIPANTES (
  CODIGO         varchar(20)   character set ISO8859_1 not null,
  NOME           varchar(100)  character set ISO8859_1,
  TIPO           varchar(1)    character set ISO8859_1,
  COD_PAIS       varchar(5)    character set ISO8859_1,
  ENDERECO       varchar(60)   character set ISO8859_1,
  BAIRRO         varchar(60)   character set ISO8859_1,
  NUMERO         varchar(10)   character set ISO8859_1,
  COD_MUNICIPIO  varchar(8)    character set ISO8859_1,
  IE             varchar(22)   character set ISO8859_1,
  CNPJ           varchar(20)   character set ISO8859_1,
  CPF            varchar(20)   character set ISO8859_1,
  INSCR_SUFRAMA  varchar(14)   character set ISO8859_1,
  constraint PK_TMP_SPED_PARTICIPANTES primary key (CODIGO)
) on commit delete rows;

create global temporary table TBL_TMP_SPED_NOTAS (
  ID              integer       not null,
  TIPO            varchar(1)    character set ISO8859_1,
  E_EMITENTE      varchar(1)    character set ISO8859_1,
  COD_PART        varchar(20)   character set ISO8859_1,
  COD_SIT         varchar(2)    character set ISO8859_1,
  SERIE           varchar(3)    character set ISO8859_1,
  DOCUMENTO       varchar(9)    character set ISO8859_1,
  MODELO          varchar(2)    character set ISO8859_1,
  CHAVE_ACESSO    varchar(44)   character set ISO8859_1,
  DT_EMISSAO      timestamp,
  DT_ENT_SAI      timestamp,
  VR_CONTABIL     numeric(15,4),
  VR_DESC         numeric(15,4),
  VR_ABAT_NT      numeric(15,4),
  VR_MERC         numeric(15,4),
  TIPO_FRETE      varchar(1)    character set ISO8859_1,
  VR_FRETE        numeric(15,4),
  VR_SEGURO       numeric(15,4),
  VR_OUTRAS_DESP  numeric(15,4),
  VR_BASE_ICMS    numeric(15,4),
  VR_ICMS         numeric(15,4),
  VR_BASE_ICMS_ST numeric(15,4),
  VR_ICMS_ST      numeric(15,4),
  VR_IPI          numeric(15,4),
  VR_PIS          numeric(15,4),
  VR_COFINS       numeric(15,4),
  VR_PIS_ST       numeric(15,4),
  VR_COFINS_ST    numeric(15,4),
  constraint PK_TMP_SPED_NOTAS primary key (ID)
) on commit delete rows;

create global temporary table TBL_TMP_SPED_NOTAS_ITEMS (
  NOTA_ID           integer       not null,
  ITEM_ID           integer       not null,
  COD_PROD          varchar(14)   character set ISO8859_1,
  DESCR_COMPL       varchar(255)  character set ISO8859_1,
  QUANT             double precision,
  UNIDADE           varchar(6)    character set ISO8859_1,
  VR_UNIT           double precision,
  VR_DESC           numeric(15,4),
  IND_MOV           varchar(1)    character set ISO8859_1,
  CST               varchar(3)    character set ISO8859_1,
  CFOP              varchar(6)    character set ISO8859_1,
  COD_NAT           varchar(10)   character set ISO8859_1,
  VR_BASE_ICMS      numeric(15,4),
  ALIQ_ICMS         double precision,
  VR_ICMS           numeric(15,4),
  VR_BASE_ICMS_ST   numeric(15,4),
  ALIQ_ICMS_ST      double precision,
  VR_ICMS_ST        numeric(15,4),
  IND_APUR          varchar(1)    character set ISO8859_1,
  CST_IPI           varchar(2)    character set ISO8859_1,
  COD_ENQ           varchar(3)    character set ISO8859_1,
  VR_BASE_IPI       numeric(15,4),
  ALIQ_IPI          double precision,
  VR_IPI            numeric(15,4),
  CST_PIS           varchar(2)    character set ISO8859_1,
  VR_BASE_PIS       numeric(15,4),
  QUANT_BC_PIS      double precision,
  ALIQ_PIS_PERC     double precision,
  ALIQ_PIS_VR       double precision,
  VR_PIS            numeric(15,4),
  CST_COFINS        varchar(2)    character set ISO8859_1,
  VR_BASE_COFINS    numeric(15,4),
  QUANT_BC_COFINS   double precision,
  ALIQ_COFINS_PERC  double precision,
  ALIQ_COFINS_VR    double precision,
  VR_COFINS         numeric(15,4),
  COD_CTA           varchar(60)   character set ISO8859_1,
  VR_ABAT_NT        numeric(15,4),
  NUNID_TRANS       double precision,
  constraint PK_TMP_SPED_NOTAS_ITEMS primary key (NOTA_ID, ITEM_ID)
) on commit delete rows;

create global temporary table TBL_TMP_SPED_CUPONS (
  ID         integer       not null,
  COD_MOD    varchar(2)    character set ISO8859_1,
  COD_SIT    varchar(2)    character set ISO8859_1,
  NUM_DOC    varchar(9)    character set ISO8859_1,
  DT_DOC     timestamp,
  VR_DOC     numeric(15,4),
  VR_PIS     numeric(15,4),
  VR_COFINS  numeric(15,4),
  CPF_CNPJ   varchar(20)   character set ISO8859_1,
  NOM_ADQ    varchar(60)   character set ISO8859_1,
  RZ_ID      integer,
  constraint PK_TMP_SPED_CUPONS primary key (ID)
) on commit delete rows;

create global temporary table TBL_TMP_SPED_CUPONS_ITEMS (
  CUPOM_ID    integer       not null,
  NUM_ITEM    integer       not null,
  COD_PROD    varchar(14)   character set ISO8859_1,
  QUANT       double precision,
  QUANT_CANC  double precision,
  UNIDADE     varchar(6)    character set ISO8859_1,
  VR_ITEM     numeric(15,4),
  CST_ICMS    varchar(3)    character set ISO8859_1,
  CFOP        varchar(6)    character set ISO8859_1,
  ALIQ_ICMS   double precision,
  VR_PIS      numeric(15,4),
  VR_COFINS   numeric(15,4),
  constraint PK_TMP_SPED_CUPONS_ITEMS primary key (CUPOM_ID, NUM_ITEM)
) on commit delete rows;

create global temporary table TBL_TMP_SPED_CFE (
  ID              integer       not null,
  COD_SIT         varchar(2)    character set ISO8859_1,
  DOCUMENTO       varchar(9)    character set ISO8859_1,
  MODELO          varchar(2)    character set ISO8859_1,
  CHAVE_ACESSO    varchar(44)   character set ISO8859_1,
  DT_EMISSAO      timestamp,
  VR_CONTABIL     numeric(15,4),
  VR_PIS          numeric(15,4),
  VR_COFINS       numeric(15,4),
  CPF_CNPJ        varchar(20)   character set ISO8859_1,
  NUM_SERIE_SAT   varchar(20)   character set ISO8859_1,
  VR_DESC         numeric(15,4),
  VR_MERC         numeric(15,4),
  VR_OUTRAS_DESP  numeric(15,4),
  VR_ICMS         numeric(15,4),
  VR_PIS_ST       numeric(15,4),
  VR_COFINS_ST    numeric(15,4),
  constraint PK_TMP_SPED_CFE primary key (ID)
) on commit delete rows;

create global temporary table TBL_TMP_SPED_INVENTARIO_ITEMS (
  INVENTARIO_ID  integer       not null,
  CODIGO         varchar(14)   character set ISO8859_1 not null,
  UNIDADE        varchar(6)    character set ISO8859_1,
  QUANT          double precision,
  VR_UNIT        double precision,
  IND_PROP       varchar(1)    character set ISO8859_1,
  TXT_COMPL      varchar(255)  character set ISO8859_1,
  COD_PART       varchar(20)   character set ISO8859_1,
  COD_CTA        varchar(60)   character set ISO8859_1,
  constraint PK_TMP_SPED_INVENTARIO_ITEMS primary key (INVENTARIO_ID, CODIGO)
) on commit delete rows;

create global temporary table TBL_TMP_SPED_INVENTARIO (
  ID      integer      not null,
  DATA    timestamp,
  MOTIVO  varchar(2)   character set ISO8859_1,
  VALOR   numeric(18,4),
  constraint PK_TMP_SPED_INVENTARIO primary key (ID)
) on commit delete rows;

create global temporary table TBL_TMP_SPED_PRODUTOS (
  CODIGO        varchar(14)   character set ISO8859_1 not null,
  DESCRICAO     varchar(120)  character set ISO8859_1,
  COD_BARRAS    varchar(20)   character set ISO8859_1,
  UNIDADE       varchar(6)    character set ISO8859_1,
  TIPO_PRODUTO  varchar(2)    character set ISO8859_1,
  COD_NCM       varchar(10)   character set ISO8859_1,
  ALIQ_ICMS     double precision,
  CEST          varchar(7)    character set ISO8859_1,
  constraint PK_TMP_SPED_PRODUTOS primary key (CODIGO)
) on commit delete rows;

create global temporary table TBL_TMP_SPED_UNIDADES (
  UNIDADE    varchar(6)    character set ISO8859_1 not null,
  DESCRICAO  varchar(60)   character set ISO8859_1,
  constraint PK_TMP_SPED_UNIDADES primary key (UNIDADE)
) on commit delete rows;
