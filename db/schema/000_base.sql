-- Companies and the company settings row: what the program reads first.
-- Every text column is ISO8859_1 (the connection's character set).

create table CADEMP (
  ACODEMP        char(2)      character set ISO8859_1 not null,
  ARAZAOSOCIAL   varchar(40)  character set ISO8859_1,
  ANOMEFANTASIA  varchar(30)  character set ISO8859_1,
  SIGLA          varchar(30)  character set ISO8859_1,
  ACGC           varchar(14)  character set ISO8859_1,
  ACGF           varchar(14)  character set ISO8859_1,
  AENDERECO      varchar(60)  character set ISO8859_1,
  NNUMERO        integer,
  ABAIRRO        varchar(60)  character set ISO8859_1,
  ACIDADE        varchar(60)  character set ISO8859_1,
  AUF            char(2)      character set ISO8859_1,
  ACEP           varchar(8)   character set ISO8859_1,
  COD_MUNICIPIO  integer,
  AFONE          varchar(20)  character set ISO8859_1,
  AEMAIL         varchar(60)  character set ISO8859_1,
  CRT            char(1)      character set ISO8859_1,
  constraint PK_CADEMP primary key (ACODEMP)
);

-- One row per database. The key defaults to the first company so that the
-- schema tool can create the row that carries the schema version.
create table TABPARAM (
  ACODEMPRESA    char(2)      character set ISO8859_1 default '1' not null,
  VER_MAJOR      integer,
  VER_MINOR      integer,
  VER_BUILD      integer,
  constraint PK_TABPARAM primary key (ACODEMPRESA)
);
