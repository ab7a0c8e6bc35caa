-- The saved filters of the titles consoles (receivables and payables share
-- them: no company, user or console column). The CON_* columns hold the
-- ticks of the filter boxes ("T"/"F"); the others the one-letter codes of the
-- chosen entries; CUSTOM_PERIODO the period preset's position, Null when
-- neither date box was ticked.
create generator PERFIL_CON_IDGEN;

create table PERFIL_CON_CP_CR (
  ID              integer      not null,
  DESCRICAO       varchar(50)  character set ISO8859_1 not null,
  CON_DATAINI     char(1)      character set ISO8859_1,
  CON_DATAFIN     char(1)      character set ISO8859_1,
  CUSTOM_PERIODO  integer,
  CON_TIPO_DOC    char(1)      character set ISO8859_1,
  TIPO_DOC        char(1)      character set ISO8859_1,
  CON_STATUS      char(1)      character set ISO8859_1,
  STATUS          char(1)      character set ISO8859_1,
  CON_SITUACAO    char(1)      character set ISO8859_1,
  SITUACAO        char(1)      character set ISO8859_1,
  CON_PRIORIDADE  char(1)      character set ISO8859_1,
  PRIORIDADE      char(1)      character set ISO8859_1,
  TIPO_DATA       char(1)      character set ISO8859_1,
  constraint PK_PERFIL_CON_CP_CR primary key (ID)
);

-- The console lists a company's titles by due date and status.
create index IX_CONTASRECEBER_EMP_VENCTO on CONTASRECEBER (ACODEMPRESA, DATA_VENCTO_REAL);
