-- The tips of the main window's assistant and which user has read which.
-- MODULO '00' is shared by every edition, '01' is this edition's.
create table DICAS (
  ID      integer       not null,
  MODULO  char(2)       character set ISO8859_1 default '00' not null,
  TEXTO   varchar(2000) character set ISO8859_1,
  constraint PK_DICAS primary key (ID)
);

create table DICAS_USUARIOS (
  DICA_ID     integer   not null,
  USUARIO_ID  smallint  not null,
  LIDO        bool_str  default 'F' not null,
  constraint PK_DICAS_USUARIOS primary key (DICA_ID, USUARIO_ID),
  constraint FK_DICAS_USUARIOS_DICA foreign key (DICA_ID) references DICAS (ID) on delete cascade
);
