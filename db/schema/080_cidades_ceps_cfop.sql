-- Cities, districts, street types and postal codes; fiscal operation codes
-- (CFOP) and the states with their ICMS rates.
-- Every text column is ISO8859_1 (the connection's character set).

create generator CIDADES_GEN;
create generator BAIRRO_GEN;

-- Municipalities with their IBGE codes (7 digits, text) and the IBGE code of
-- their state.
create table CIDADE (
  ID                integer      not null,
  CIDADE_DESCRICAO  varchar(72)  character set ISO8859_1,
  CIDADE_COD_IBGE   varchar(7)   character set ISO8859_1,
  UF_COD_IBGE       integer,
  constraint PK_CIDADE primary key (ID)
);
create index IDX_CIDADE_COD_IBGE on CIDADE (CIDADE_COD_IBGE);
create index IDX_CIDADE_NOME_UF on CIDADE (CIDADE_DESCRICAO, UF_COD_IBGE);

-- A district belongs to a city through the city's IBGE code.
create table BAIRRO (
  BAIRRO_ID         integer      not null,
  BAIRRO_DESCRICAO  varchar(72)  character set ISO8859_1,
  CIDADE_COD_IBGE   varchar(7)   character set ISO8859_1,
  constraint PK_BAIRRO primary key (BAIRRO_ID)
);
create index IDX_BAIRRO_DESCRICAO on BAIRRO (BAIRRO_DESCRICAO);

create table TIPOS_LOGRAD (
  ID    integer      not null,
  TIPO  varchar(20)  character set ISO8859_1,
  constraint PK_TIPOS_LOGRAD primary key (ID)
);

-- The postal-code registry, keyed by the 8 digits of the code. The city of a
-- code is reached through its district.
create table CEPS (
  ACEP              varchar(8)    character set ISO8859_1 not null,
  TIPO_ID           integer,
  ALOGRADOURO       varchar(100)  character set ISO8859_1,
  ANUMCEP           varchar(20)   character set ISO8859_1,
  AUF               char(2)       character set ISO8859_1,
  BAIRRO_ID         integer,
  CIDADE_ID         integer,
  AVISO_DESATIVADO  BOOL_STR,
  constraint PK_CEPS primary key (ACEP)
);

-- Answers of the postal-code web service, as they came (upper-cased). Not
-- keyed: it is a record of what was asked, and the same code may come again
-- after its registry row was removed.
create table CEPS_CE (
  ACEP              varchar(8)    character set ISO8859_1,
  TIPO              varchar(20)   character set ISO8859_1,
  ALOGRADOURO       varchar(100)  character set ISO8859_1,
  ACOMPLEMENT       varchar(100)  character set ISO8859_1,
  NOME_BAIRRO       varchar(72)   character set ISO8859_1,
  NOME_CIDADE       varchar(72)   character set ISO8859_1,
  AUF               char(2)       character set ISO8859_1,
  COD_MUNICIPIO     varchar(7)    character set ISO8859_1,
  AVISO_DESATIVADO  BOOL_STR
);

-- An answer becomes a registry row at once, so the look-up over CEPS that
-- stored it finds it when it opens again. The district (by name within the
-- city, created when missing, an unnamed one too, since the city is reached
-- only through a district) and the city (by IBGE code, created when missing;
-- the state's IBGE code is the municipality code's first two digits) are
-- found by name; the street type only when the answer names one. A code
-- already registered is brought up to date.
set term ^ ;
create trigger CEPS_CE_AI for CEPS_CE
active after insert position 0
as
  declare variable v_bairro integer;
  declare variable v_cidade integer;
  declare variable v_tipo integer;
  declare variable v_municipio varchar(7) character set ISO8859_1;
begin
  v_municipio = nullif(trim(coalesce(new.cod_municipio, '')), '');
  v_cidade = null;
  if (v_municipio is not null) then
  begin
    select first 1 id from cidade where cidade_cod_ibge = :v_municipio order by id into :v_cidade;
    if (v_cidade is null) then
    begin
      -- Cities are often loaded with their ids and the generator left behind.
      v_cidade = gen_id(CIDADES_GEN, 1);
      while (exists(select 1 from cidade where id = :v_cidade)) do
        v_cidade = gen_id(CIDADES_GEN, 1);
      insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge)
      values (:v_cidade, new.nome_cidade, :v_municipio,
              iif(char_length(:v_municipio) >= 2 and substring(:v_municipio from 1 for 2) similar to '[0-9]{2}',
                  cast(substring(:v_municipio from 1 for 2) as integer), null));
    end
  end

  v_bairro = null;
  select first 1 bairro_id from bairro
   where bairro_descricao = coalesce(new.nome_bairro, '')
     and cidade_cod_ibge is not distinct from :v_municipio
   order by bairro_id
    into :v_bairro;
  if (v_bairro is null) then
  begin
    v_bairro = gen_id(BAIRRO_GEN, 1);
    while (exists(select 1 from bairro where bairro_id = :v_bairro)) do
      v_bairro = gen_id(BAIRRO_GEN, 1);
    insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge)
    values (:v_bairro, coalesce(new.nome_bairro, ''), :v_municipio);
  end

  v_tipo = null;
  if (trim(coalesce(new.tipo, '')) <> '') then
    select first 1 id from tipos_lograd where upper(tipo) = upper(trim(new.tipo)) order by id into :v_tipo;

  update or insert into ceps (acep, tipo_id, alogradouro, auf, bairro_id, cidade_id, aviso_desativado)
  values (new.acep, :v_tipo, new.alogradouro, new.auf, :v_bairro, :v_cidade, coalesce(new.aviso_desativado, 'F'))
  matching (acep);
end^
set term ; ^

-- Fiscal operation codes. CFOP is the code as FindAll compares it ("5.102"
-- and "5102" alike); nothing writes it.
create table OPERACOES (
  ACODNATOPE       varchar(6)    character set ISO8859_1 not null,
  ADESCNATOPE      varchar(100)  character set ISO8859_1,
  APLICACAO        varchar(500)  character set ISO8859_1,
  CALC_ICMS_INTER  BOOL_STR,
  CFOP             computed by (replace(ACODNATOPE, '.', '')),
  constraint PK_OPERACOES primary key (ACODNATOPE)
);

-- One row per state (UF). Rates are double precision, as the business object
-- hands them out.
create table REGIOES (
  AUF                    char(2)      character set ISO8859_1 not null,
  ANOMEUF                varchar(30)  character set ISO8859_1,
  ACODUF                 varchar(2)   character set ISO8859_1,
  NICMSVENDA             double precision,
  NICMSVENDA_NC          double precision,
  NICMSVENDA_IMP         double precision,
  NICMSVENDA_IMP_NC      double precision,
  NICMSCOMPRA            double precision,
  NICMSLOCAL             double precision,
  MVA                    double precision,
  IE_ST                  varchar(20)  character set ISO8859_1,
  DESTACAIMPOSTOPRAFORA  BOOL_STR,
  CALC_DIFAL_POR_DENTRO  BOOL_STR,
  constraint PK_REGIOES primary key (AUF)
);
