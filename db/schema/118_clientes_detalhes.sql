-- What hangs off a customer besides its row: employer, commercial
-- references, attachments and the payment forms approved for it; customer
-- groups, countries and delivery routes. Every detail key comes from its own
-- generator, drawn by the customer object when the row is first applied, so
-- the client learns the key and can change the row again before a reload.
-- The details go with their customer (on delete cascade): a customer removed
-- by any road leaves no orphan behind.

create generator CLIENTES_ENDERECOS_IDGEN;
create generator CLIENTE_EMPREGADOR_IDGEN;
create generator CLIENTE_REF_COMERCIAIS_IDGEN;
create generator CLIENTE_ANEXOS_IDGEN;
create generator CLIENTE_FORMAS_PGTO_IDGEN;
create generator GEN_GRUPOS_CLIENTES_ID;

create table CLIENTE_EMPREGADOR (
  ID               integer       not null,
  CLIENTE_ID       integer       not null,
  ARAZAOSOCIAL     varchar(60)   character set ISO8859_1,
  ANOMEFANTASIA    varchar(60)   character set ISO8859_1,
  AENDERECO        varchar(60)   character set ISO8859_1,
  NNUMERO          integer,
  ACEP             varchar(8)    character set ISO8859_1,
  ABAIRRO          varchar(72)   character set ISO8859_1,
  ACIDADE          varchar(72)   character set ISO8859_1,
  AUF              char(2)       character set ISO8859_1,
  AFONE            varchar(20)   character set ISO8859_1,
  AFAX             varchar(20)   character set ISO8859_1,
  ACGC             varchar(18)   character set ISO8859_1,
  ACGF             varchar(22)   character set ISO8859_1,
  IM               varchar(20)   character set ISO8859_1,
  AEMAIL           varchar(60)   character set ISO8859_1,
  AENDERECOWEB     varchar(80)   character set ISO8859_1,
  CARGO            varchar(40)   character set ISO8859_1,
  DATA_HORA_ATUAL  timestamp,
  USUARIO_ID       integer,
  constraint PK_CLIENTE_EMPREGADOR primary key (ID),
  constraint FK_CLIENTE_EMPREGADOR_CLIENTE foreign key (CLIENTE_ID) references CLIENTE (ACODCLIENTE)
    on delete cascade
);

create table CLIENTE_REF_COMERCIAIS (
  ID               integer        not null,
  CLIENTE_ID       integer        not null,
  NOME_EMPRESA     varchar(60)    character set ISO8859_1,
  FONE             varchar(20)    character set ISO8859_1,
  CLIENTE_DESDE    date,
  LIMITE_CREDITO   numeric(15,2),
  PRAZO_PGTO       varchar(30)    character set ISO8859_1,
  DATA_ULT_COMPRA  date,
  VR_MAIOR_COMPRA  numeric(15,2),
  CONTATO          varchar(40)    character set ISO8859_1,
  OBSERVACOES      blob sub_type text character set ISO8859_1,
  DATA_HORA_ATUAL  timestamp,
  USUARIO_ID       integer,
  constraint PK_CLIENTE_REF_COMERCIAIS primary key (ID),
  constraint FK_CLIENTE_REF_COM_CLIENTE foreign key (CLIENTE_ID) references CLIENTE (ACODCLIENTE)
    on delete cascade
);

-- CONTEUDO is the file itself; NOME_ARQUIVO its name without folder.
create table CLIENTE_ANEXOS (
  ID            integer        not null,
  CLIENTE_ID    integer        not null,
  USUARIO_ID    integer,
  DESCRICAO     varchar(100)   character set ISO8859_1,
  CONTEUDO      blob sub_type binary,
  NOME_ARQUIVO  varchar(255)   character set ISO8859_1,
  DATA_HORA     timestamp,
  constraint PK_CLIENTE_ANEXOS primary key (ID),
  constraint FK_CLIENTE_ANEXOS_CLIENTE foreign key (CLIENTE_ID) references CLIENTE (ACODCLIENTE)
    on delete cascade
);

-- PGTO_ID is FORMAS_PGTO.CODIGO, two digits.
create table CLIENTE_FORMAS_PGTO (
  ID          integer     not null,
  CLIENTE_ID  integer     not null,
  PGTO_ID     varchar(2)  character set ISO8859_1,
  constraint PK_CLIENTE_FORMAS_PGTO primary key (ID),
  constraint FK_CLIENTE_FORMAS_PGTO_CLIENTE foreign key (CLIENTE_ID) references CLIENTE (ACODCLIENTE)
    on delete cascade
);

create index IX_CLIENTE_EMPREGADOR_CLIENTE on CLIENTE_EMPREGADOR (CLIENTE_ID);
create index IX_CLIENTE_REF_COM_CLIENTE on CLIENTE_REF_COMERCIAIS (CLIENTE_ID);
create index IX_CLIENTE_ANEXOS_CLIENTE on CLIENTE_ANEXOS (CLIENTE_ID);
create index IX_CLIENTE_FORMAS_PGTO_CLIENTE on CLIENTE_FORMAS_PGTO (CLIENTE_ID);

create table GRUPOS_CLIENTES (
  CODIGO       integer       not null,
  ACODEMPRESA  char(2)       character set ISO8859_1,
  DESCRICAO    varchar(60)   character set ISO8859_1,
  constraint PK_GRUPOS_CLIENTES primary key (CODIGO)
);

alter table CLIENTE add GRUPO_ID integer;
create index IX_CLIENTE_GRUPO on CLIENTE (GRUPO_ID);

-- Countries by their BACEN code ("1058" Brasil), as the NF-e writes them.
create table PAISES (
  CODIGO  varchar(4)    character set ISO8859_1 not null,
  NOME    varchar(60)   character set ISO8859_1,
  constraint PK_PAISES primary key (CODIGO)
);
create index IX_PAISES_NOME on PAISES (NOME);

create table CADROTAS (
  ROTA_ID    integer       not null,
  DESCRICAO  varchar(60)   character set ISO8859_1,
  constraint PK_CADROTAS primary key (ROTA_ID)
);

-- The postal-code search lists by state and by street name.
create index IX_CEPS_UF on CEPS (AUF);
create index IX_CEPS_LOGRADOURO on CEPS (ALOGRADOURO);
