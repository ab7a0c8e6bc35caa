-- Payment terms and payment profiles: a profile is a named list of
-- conditions, each a payment form and a term. ACODPRAZO is the term's key;
-- SPRAZO1 to SPRAZO6 the days of its instalments; VR_MIN the least amount
-- it may be used for.
create table PRAZOS (
  ACODPRAZO   integer        not null,
  ADESCRICAO  varchar(40)    character set ISO8859_1,
  SPRAZO1     smallint,
  SPRAZO2     smallint,
  SPRAZO3     smallint,
  SPRAZO4     smallint,
  SPRAZO5     smallint,
  SPRAZO6     smallint,
  VR_MIN      numeric(15,2)  default 0,
  constraint PK_PRAZOS primary key (ACODPRAZO)
);

create generator PERFIS_PGTO_IDGEN;
create generator PERFIS_PGTO_ITEMS_IDGEN;

-- CODIGO is the visible code; a new profile takes its ID.
create table PERFIS_PGTO (
  ID         integer       not null,
  CODIGO     integer,
  DESCRICAO  varchar(30)   character set ISO8859_1,
  constraint PK_PERFIS_PGTO primary key (ID)
);

-- FORMA_PGTO_ID is FORMAS_PGTO.ID; PRAZO_ID is PRAZOS.ACODPRAZO. Deleting a
-- profile deletes its items first (the business object does it), so the
-- key to the profile may refuse orphans.
create table PERFIS_PGTO_ITEMS (
  ID             integer  not null,
  PERFIL_ID      integer  not null,
  FORMA_PGTO_ID  integer,
  PRAZO_ID       integer,
  constraint PK_PERFIS_PGTO_ITEMS primary key (ID),
  constraint FK_PERFIS_PGTO_ITEMS_PERFIL foreign key (PERFIL_ID) references PERFIS_PGTO (ID)
);
create index IDX_PERFIS_PGTO_ITEMS_PERFIL on PERFIS_PGTO_ITEMS (PERFIL_ID);
