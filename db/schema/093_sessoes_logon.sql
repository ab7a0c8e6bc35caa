-- The running programs and the passwords the reminder reset.
-- Every text column is ISO8859_1 (the connection's character set).

-- One row per running program: the start-up writes it, the logon fills in
-- who and which company, the exit stamps its end.
create table MON_ATTACHMENTS (
  MON_ATTACHMENT_ID  integer      not null,
  MON_USERNAME       varchar(30)  character set ISO8859_1,
  COD_EMPRESA        varchar(2)   character set ISO8859_1,
  COD_USUARIO        varchar(10)  character set ISO8859_1,
  INICIO             timestamp    default current_timestamp,
  FIM                timestamp,
  constraint PK_MON_ATTACHMENTS primary key (MON_ATTACHMENT_ID)
);

-- A user whose password the reminder replaced by a temporary one: the next
-- logon asks for a new password before it lets the user in.
create table USUARIOS_SENHA_PROVISORIA (
  ACODUSUARIO  smallint   not null,
  CRIADA       timestamp  default current_timestamp not null,
  constraint PK_USUARIOS_SENHA_PROVISORIA primary key (ACODUSUARIO)
);
