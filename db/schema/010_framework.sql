-- The data-access framework's own tables: the system audit log.
-- Every text column is ISO8859_1 (the connection's character set).

create generator log_sys_idgen;

-- One row per event. acodusuario and sestacao name a user and a station;
-- observacoes holds at most 200 characters; tipo is the kind as two digits.
create table LOG_SYS (
  ID            integer      not null,
  DATA          date,
  HORA          time,
  OBSERVACOES   varchar(200) character set ISO8859_1,
  ACODUSUARIO   integer,
  TIPO          char(2)      character set ISO8859_1,
  SESTACAO      integer,
  ARQ_XML       blob sub_type text character set ISO8859_1,
  constraint PK_LOG_SYS primary key (ID)
);
