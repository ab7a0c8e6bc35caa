-- Municipal service invoices recorded by the company: those it provided to
-- customers (NOTAS_SERV_PREST) and those it took from suppliers
-- (NOTAS_SERV_TOMADO), one row each without items. The number is kept as
-- typed on the invoice, zero-padded to eight digits, and is unique per
-- company and participant.
create generator GEN_NOTAS_SERV_PREST_ID;
create generator GEN_NOTAS_SERV_TOMADO_ID;

create table NOTAS_SERV_PREST (
  ID               integer        not null,
  ACODEMPRESA      varchar(2)     character set ISO8859_1,
  PARTICIPANTE_ID  integer        not null,
  DOCUMENTO        varchar(8)     character set ISO8859_1 not null,
  DT_EMISSAO       timestamp,
  COD_ATIV_SERV    varchar(20)    character set ISO8859_1,
  DESCRICAO        blob sub_type text character set ISO8859_1,
  ALIQ_ISS         numeric(15,2)  default 0,
  VR_BASE_ISS      numeric(15,2)  default 0,
  VR_ISS           numeric(15,2)  default 0,
  VR_TOTAL         numeric(15,2)  default 0,
  OBSERVACOES      blob sub_type text character set ISO8859_1,
  USUARIO_ID       integer,
  constraint PK_NOTAS_SERV_PREST primary key (ID)
);
create unique index UK_NOTAS_SERV_PREST_DOC on NOTAS_SERV_PREST (ACODEMPRESA, PARTICIPANTE_ID, DOCUMENTO);

create table NOTAS_SERV_TOMADO (
  ID               integer        not null,
  ACODEMPRESA      varchar(2)     character set ISO8859_1,
  PARTICIPANTE_ID  integer        not null,
  DOCUMENTO        varchar(8)     character set ISO8859_1 not null,
  DT_EMISSAO       timestamp,
  COD_ATIV_SERV    varchar(20)    character set ISO8859_1,
  DESCRICAO        blob sub_type text character set ISO8859_1,
  ALIQ_ISS         numeric(15,2)  default 0,
  VR_BASE_ISS      numeric(15,2)  default 0,
  VR_ISS           numeric(15,2)  default 0,
  VR_TOTAL         numeric(15,2)  default 0,
  OBSERVACOES      blob sub_type text character set ISO8859_1,
  USUARIO_ID       integer,
  constraint PK_NOTAS_SERV_TOMADO primary key (ID)
);
create unique index UK_NOTAS_SERV_TOMADO_DOC on NOTAS_SERV_TOMADO (ACODEMPRESA, PARTICIPANTE_ID, DOCUMENTO);
