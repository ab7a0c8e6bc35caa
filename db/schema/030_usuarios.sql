-- Users and user groups (one table, told apart by TIPO), group membership,
-- rights per user or group and program, and the programs rights refer to.
-- Every text column is ISO8859_1 (the connection's character set).

create generator USUARIOS_IDGEN;

-- ASENHA holds "pbkdf2$iter$salt$hash" (a salted PBKDF2-HMAC-SHA256 hash);
-- rows written by the old program hold the scrambled clear text (at most 10
-- characters), which the first successful check rewrites as a hash.
create table USUARIOS (
  ACODUSUARIO      smallint     not null,
  ANOMEUSUARIO     varchar(30)  character set ISO8859_1,
  AENDERECO        varchar(50)  character set ISO8859_1,
  ACIDADE          varchar(72)  character set ISO8859_1,
  ABAIRRO          varchar(20)  character set ISO8859_1,
  AUF              char(2)      character set ISO8859_1,
  ACEP             varchar(8)   character set ISO8859_1,
  AFONE            varchar(20)  character set ISO8859_1,
  AEMAIL           varchar(60)  character set ISO8859_1,
  ASENHA           varchar(128) character set ISO8859_1,
  GFOTO            blob,
  LSUPERVISOR      char(1)      character set ISO8859_1,
  LSUPERVISORDECX  char(1)      character set ISO8859_1,
  ACODEMPRESA      char(2)      character set ISO8859_1,
  OBSERVACOES      blob sub_type text character set ISO8859_1,
  INATIVO          char(1)      character set ISO8859_1,
  PROTEGIDO        char(1)      character set ISO8859_1,
  UPDATED          char(1)      character set ISO8859_1,
  LVENDEDOR        char(1)      character set ISO8859_1,
  COD_MUNICIPIO    varchar(8)   character set ISO8859_1,
  TIPO             char(1)      character set ISO8859_1,
  COD_VENDEDOR     integer,
  constraint PK_USUARIOS primary key (ACODUSUARIO)
);

create table USUARIOS_GRUPOS (
  USUARIO_ID  integer not null,
  GRUPO_ID    integer not null,
  constraint PK_USUARIOS_GRUPOS primary key (USUARIO_ID, GRUPO_ID)
);

-- ACODPROGRAMA is as wide as CADPROG's: the catalogue holds keys longer than 15.
create table TABPERM (
  ACODUSUARIO   smallint    not null,
  ACODPROGRAMA  varchar(30) character set ISO8859_1 not null,
  LACESSAR      bool_str,
  LINCLUIR      bool_str,
  LGRAVAR       bool_str,
  LEXCLUIR      bool_str,
  LCONSULTAR    bool_str,
  LIMPRIMIR     bool_str,
  ACATEGORIA    varchar(30) character set ISO8859_1,
  constraint PK_TABPERM primary key (ACODUSUARIO, ACODPROGRAMA)
);

create table CADPROG (
  ACODPROGRAMA   varchar(30)  character set ISO8859_1 not null,
  ADESCPROGRAMA  varchar(100) character set ISO8859_1,
  constraint PK_CADPROG primary key (ACODPROGRAMA)
);

-- A new user or group starts with one rights row per program, every right
-- off: the rights editor only updates rows, never adds them. A row already
-- there for the code is kept as it is. The data migration switches this off
-- while it copies users and their rights, and adds the missing rows itself.
set term ^ ;
create trigger USUARIOS_PERMIS for USUARIOS
active after insert position 0
as
begin
  insert into TABPERM (ACODUSUARIO, ACODPROGRAMA, LACESSAR, LINCLUIR, LGRAVAR, LEXCLUIR, LCONSULTAR, LIMPRIMIR)
    select new.ACODUSUARIO, p.ACODPROGRAMA, 'F', 'F', 'F', 'F', 'F', 'F'
      from CADPROG p
     where not exists(select 1 from TABPERM t
                       where t.ACODUSUARIO = new.ACODUSUARIO and t.ACODPROGRAMA = p.ACODPROGRAMA);
end^
set term ; ^
