-- Workstations and the record of the one-time start-up corrections.
-- Every text column is ISO8859_1 (the connection's character set).

-- One row per workstation, keyed by the number in the station's settings
-- file ("Estacao.ID"). The start-up refuses a station without a row or
-- without a sector. The cash-desk, fiscal-printer and data-exchange columns
-- belong to their own screens.
create table ESTACOES (
  ID                    integer       not null,
  ACODEMPRESA           char(2)       character set ISO8859_1,
  COMPUTER_NAME         varchar(60)   character set ISO8859_1,
  CONTA_ID_ABERTURA_CX  integer,
  DATA_ABERT_CX         timestamp,
  DTEMPO_ENV            timestamp,
  DTEMPO_REC            timestamp,
  DULT_ENV              timestamp,
  DULT_REC              timestamp,
  ECF_ID                integer,
  ESTAGIO_ABERT_CX      smallint,
  ESTAGIO_FECHAM_CX     smallint,
  FULL_PATH             varchar(255)  character set ISO8859_1,
  NOME_DESC             varchar(60)   character set ISO8859_1,
  NREG_ENV              integer,
  NREG_REC              integer,
  NUMERO_SERIE          varchar(30)   character set ISO8859_1,
  OBSERVACOES           varchar(500)  character set ISO8859_1,
  PERFIL_ID             integer,
  RZ_ID                 integer,
  SETOR_ID              integer,
  STATUS                char(1)       character set ISO8859_1,
  TIPO                  char(1)       character set ISO8859_1,
  TIPO_ECF              smallint,
  ULT_CUPOM_NF          integer       default 0,
  VR_SUPRIM_CX          numeric(15,2),
  constraint PK_ESTACOES primary key (ID)
);

-- A row with number N: start-up correction N has been applied to this
-- database. The key is what lets only one of two stations starting together
-- apply a correction: the second one's marker conflicts with the first's.
create table CORRECOES_DB (
  COD_CORRECAO  integer not null,
  constraint PK_CORRECOES_DB primary key (COD_CORRECAO)
);
