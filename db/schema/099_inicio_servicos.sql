-- What the last start-up steps read and write: the CFOPs each note type may
-- use, the companies' holidays, the collection agents behind the boletos and
-- the month the sales averages were last computed in.

-- A CFOP (operation code without its dot) that note type TIPO_ID accepts.
create table TIPOS_NOTA_CFOPS (
  TIPO_ID  integer     not null,
  CFOP     varchar(6)  character set ISO8859_1 not null,
  constraint PK_TIPOS_NOTA_CFOPS primary key (TIPO_ID, CFOP)
);

-- A holiday of one company. PESO_DIA: how much of a business day it still
-- counts for (0 not worked, 1 a full day).
create generator GEN_FERIADOS_ID;
create table FERIADOS (
  ID           integer          not null,
  ACODEMPRESA  char(2)          character set ISO8859_1,
  ADESCRICAO   varchar(60)      character set ISO8859_1,
  DATA         date,
  PESO_DIA     double precision default 0,
  constraint PK_FERIADOS primary key (ID)
);
create index IX_FERIADOS_EMPRESA_DATA on FERIADOS (ACODEMPRESA, DATA);

-- Collection agents; COD_BANCO the three-digit bank number that names the
-- bank's logo file ("001.png").
create table AGENTES_COBRANCA (
  ID         integer      not null,
  NOME       varchar(60)  character set ISO8859_1,
  COD_BANCO  varchar(3)   character set ISO8859_1,
  constraint PK_AGENTES_COBRANCA primary key (ID)
);

-- The day the sales averages (TBL_MEDIA_VENDAS_PROD) were last computed.
alter table TABPARAM add DULT_ATLZ_MED_VDA date;
