-- The key that ciphers the secrets a station file keeps (the points of
-- sale's login): drawn by the first station that needs it, one row for the
-- installation, so a copy of a station file alone gives no secret away.
create table CHAVE_SEGREDOS (
  ID     smallint not null,
  CHAVE  varchar(64) not null,
  constraint PK_CHAVE_SEGREDOS primary key (ID)
);
