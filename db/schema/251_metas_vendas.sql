-- The monthly sales goals of a year: per seller (METAS_VENDA) and per
-- mechanic, products and services apart (METAS_VENDA_MECANICOS). One row per
-- company, year and seller or mechanic; the screens insert without an id and
-- the triggers give it. Every text column is ISO8859_1.

create generator GEN_METAS_VENDA_ID;
create generator GEN_METAS_VENDA_MECANICOS_ID;

-- ACODVENDEDOR is VENDEDORES.ACODVENDEDOR of the row's company.
create table METAS_VENDA (
  ID                   integer        not null,
  ANO                  integer        not null,
  ACODVENDEDOR         integer        not null,
  MES_01               numeric(18,4)  default 0 not null,
  MES_02               numeric(18,4)  default 0 not null,
  MES_03               numeric(18,4)  default 0 not null,
  MES_04               numeric(18,4)  default 0 not null,
  MES_05               numeric(18,4)  default 0 not null,
  MES_06               numeric(18,4)  default 0 not null,
  MES_07               numeric(18,4)  default 0 not null,
  MES_08               numeric(18,4)  default 0 not null,
  MES_09               numeric(18,4)  default 0 not null,
  MES_10               numeric(18,4)  default 0 not null,
  MES_11               numeric(18,4)  default 0 not null,
  MES_12               numeric(18,4)  default 0 not null,
  ACODEMPRESA          char(2)        character set ISO8859_1 not null,
  constraint PK_METAS_VENDA primary key (ID),
  constraint UNQ_METAS_VENDA unique (ACODEMPRESA, ACODVENDEDOR, ANO),
  constraint CHK_METAS_VENDA_ANO check (ANO between 1900 and 2100),
  constraint CHK_METAS_VENDA_MESES check (
    MES_01 >= 0 and MES_02 >= 0 and MES_03 >= 0 and MES_04 >= 0 and MES_05 >= 0 and MES_06 >= 0 and MES_07 >= 0 and
    MES_08 >= 0 and MES_09 >= 0 and MES_10 >= 0 and MES_11 >= 0 and MES_12 >= 0)
);

-- ACODMECANICO is MECANICOS.ACODMECANICO.
create table METAS_VENDA_MECANICOS (
  ID                   integer        not null,
  ANO                  integer        not null,
  ACODMECANICO         integer        not null,
  MES_01_PRODUTOS      numeric(18,4)  default 0 not null,
  MES_02_PRODUTOS      numeric(18,4)  default 0 not null,
  MES_03_PRODUTOS      numeric(18,4)  default 0 not null,
  MES_04_PRODUTOS      numeric(18,4)  default 0 not null,
  MES_05_PRODUTOS      numeric(18,4)  default 0 not null,
  MES_06_PRODUTOS      numeric(18,4)  default 0 not null,
  MES_07_PRODUTOS      numeric(18,4)  default 0 not null,
  MES_08_PRODUTOS      numeric(18,4)  default 0 not null,
  MES_09_PRODUTOS      numeric(18,4)  default 0 not null,
  MES_10_PRODUTOS      numeric(18,4)  default 0 not null,
  MES_11_PRODUTOS      numeric(18,4)  default 0 not null,
  MES_12_PRODUTOS      numeric(18,4)  default 0 not null,
  MES_01_SERVICOS      numeric(18,4)  default 0 not null,
  MES_02_SERVICOS      numeric(18,4)  default 0 not null,
  MES_03_SERVICOS      numeric(18,4)  default 0 not null,
  MES_04_SERVICOS      numeric(18,4)  default 0 not null,
  MES_05_SERVICOS      numeric(18,4)  default 0 not null,
  MES_06_SERVICOS      numeric(18,4)  default 0 not null,
  MES_07_SERVICOS      numeric(18,4)  default 0 not null,
  MES_08_SERVICOS      numeric(18,4)  default 0 not null,
  MES_09_SERVICOS      numeric(18,4)  default 0 not null,
  MES_10_SERVICOS      numeric(18,4)  default 0 not null,
  MES_11_SERVICOS      numeric(18,4)  default 0 not null,
  MES_12_SERVICOS      numeric(18,4)  default 0 not null,
  ACODEMPRESA          char(2)        character set ISO8859_1 not null,
  constraint PK_METAS_VENDA_MECANICOS primary key (ID),
  constraint UNQ_METAS_VENDA_MECANICOS unique (ACODEMPRESA, ACODMECANICO, ANO),
  constraint FK_METAS_VENDA_MECANICOS_MEC foreign key (ACODMECANICO) references MECANICOS (ACODMECANICO),
  constraint CHK_METAS_VENDA_MECANICOS_ANO check (ANO between 1900 and 2100),
  constraint CHK_METAS_VENDA_MECANICOS_MESES check (
    MES_01_PRODUTOS >= 0 and MES_02_PRODUTOS >= 0 and MES_03_PRODUTOS >= 0 and MES_04_PRODUTOS >= 0 and
    MES_05_PRODUTOS >= 0 and MES_06_PRODUTOS >= 0 and MES_07_PRODUTOS >= 0 and MES_08_PRODUTOS >= 0 and
    MES_09_PRODUTOS >= 0 and MES_10_PRODUTOS >= 0 and MES_11_PRODUTOS >= 0 and MES_12_PRODUTOS >= 0 and
    MES_01_SERVICOS >= 0 and MES_02_SERVICOS >= 0 and MES_03_SERVICOS >= 0 and MES_04_SERVICOS >= 0 and
    MES_05_SERVICOS >= 0 and MES_06_SERVICOS >= 0 and MES_07_SERVICOS >= 0 and MES_08_SERVICOS >= 0 and
    MES_09_SERVICOS >= 0 and MES_10_SERVICOS >= 0 and MES_11_SERVICOS >= 0 and MES_12_SERVICOS >= 0)
);

set term ^ ;

create trigger METAS_VENDA_BI for METAS_VENDA
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_METAS_VENDA_ID, 1);
end^

create trigger METAS_VENDA_MECANICOS_BI for METAS_VENDA_MECANICOS
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_METAS_VENDA_MECANICOS_ID, 1);
end^

set term ; ^
