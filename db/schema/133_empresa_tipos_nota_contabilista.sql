-- The accountants that answer for each company's books (the SPED export
-- reads the one whose code is 1), and the longer mode of operation of the
-- invoice types.
-- Every text column is ISO8859_1 (the connection's character set).

-- CODIGO is the visible code and always equals ROW_ID; both are given by the
-- registry when a new accountant is saved.
create generator GEN_CONTABILISTA_ID;

create table CONTABILISTA (
  ROW_ID          integer        not null,
  CODIGO          integer,
  ACODEMPRESA     char(2)        character set ISO8859_1,
  NOME            varchar(100)   character set ISO8859_1,
  CPF             varchar(11)    character set ISO8859_1,
  CNPJ            varchar(14)    character set ISO8859_1,
  CRC             varchar(15)    character set ISO8859_1,
  FONE            varchar(20)    character set ISO8859_1,
  FAX             varchar(20)    character set ISO8859_1,
  CELULAR         varchar(20)    character set ISO8859_1,
  EMAIL           varchar(100)   character set ISO8859_1,
  OBSERVACOES     varchar(1000)  character set ISO8859_1,
  CEP             varchar(8)     character set ISO8859_1,
  ENDERECO        varchar(60)    character set ISO8859_1,
  NUMERO          integer,
  ENDERECO_COMPL  varchar(60)    character set ISO8859_1,
  BAIRRO          varchar(60)    character set ISO8859_1,
  CIDADE          varchar(60)    character set ISO8859_1,
  UF              char(2)        character set ISO8859_1,
  COD_MUNICIPIO   varchar(7)     character set ISO8859_1,
  constraint PK_CONTABILISTA primary key (ROW_ID)
);
create index IDX_CONTABILISTA_EMPRESA on CONTABILISTA (ACODEMPRESA, CODIGO);

-- The invoice type's mode of operation takes up to 100 characters.
alter table TIPOS_NOTA alter DESC_MOD_OPERACAO type varchar(100);
