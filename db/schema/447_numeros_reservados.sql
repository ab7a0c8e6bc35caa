-- A fiscal document's number (NF-e, NFC-e) handed out to a save still
-- running. The series' counter is moved on and committed at once, so no
-- station waits on another's save for its number; the save deletes the
-- number's row here and that delete ends with it: a committed save has
-- used the number, a rolled-back one (or a station that died) leaves the
-- row, and the next number of the series is that one before the counter
-- moves again. DEVOLVIDO 'T': given back by a rollback, to be taken at
-- once; otherwise a row older than a minute that no save holds is taken.
create table NUMEROS_RESERVADOS (
  TABELA        varchar(31)  character set ISO8859_1 not null,
  AMBIENTE      integer      not null,
  NUM_SERIE     integer      not null,
  NUMERO        integer      not null,
  DEVOLVIDO     char(1)      character set ISO8859_1 default 'F' not null,
  RESERVADO_EM  timestamp    not null,
  constraint PK_NUMEROS_RESERVADOS primary key (TABELA, AMBIENTE, NUM_SERIE, NUMERO)
);
