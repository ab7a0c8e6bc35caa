-- Expenses with their payment rows and instalments (each instalment becomes a
-- payable title), and the monthly spending targets per cost centre and per
-- financial category. Every text column is ISO8859_1.

create generator GEN_DESPESAS_ID;
create generator GEN_DESPESAS_PGTOS_ID;
create generator GEN_DESPESAS_CHEQUES_ID;
create generator GEN_METAS_CENTRO_CUSTOS_ID;
create generator GEN_METAS_CATEGORIA_ID;

-- NUMERO comes from the company's sequence "DESPESAS"; VALOR and DH_MOV are
-- frozen once stored (the business object refuses a change); DT_COMPETENCIA
-- is always the first day of its month. CONTA_ID is the account debited when
-- the expense was paid at once, Null for a scheduled one.
alter table DESPESAS
  add DESCRICAO        varchar(60)    character set ISO8859_1,
  add OBSERVACOES      blob sub_type text character set ISO8859_1,
  add NUM_DOC          varchar(44)    character set ISO8859_1,
  add VALOR            numeric(18,4)  default 0,
  add DH_MOV           timestamp,
  add DH_LANC          timestamp,
  add DT_COMPETENCIA   date,
  add CATEGORIA_ID     integer,
  add CENTRO_CUSTO_ID  integer,
  add FORNECEDOR_ID    integer,
  add CONTA_ID         integer,
  add ACODEMPRESA      char(2)        character set ISO8859_1;

alter table DESPESAS add constraint UNQ_DESPESAS_NUMERO unique (ACODEMPRESA, NUMERO);
-- The dashboard and the reports total by competence, cost centre and category.
create index IX_DESPESAS_COMPETENCIA on DESPESAS (DT_COMPETENCIA);
create index IX_DESPESAS_CENTRO_CUSTO on DESPESAS (CENTRO_CUSTO_ID, DT_COMPETENCIA);
create index IX_DESPESAS_CATEGORIA on DESPESAS (CATEGORIA_ID, DT_COMPETENCIA);

-- PGTO_ID is FORMAS_PGTO.CODIGO, two digits.
create table DESPESAS_PGTOS (
  ID          integer        not null,
  DESPESA_ID  integer        not null,
  PGTO_ID     varchar(2)     character set ISO8859_1,
  VALOR       numeric(18,4)  default 0,
  constraint PK_DESPESAS_PGTOS primary key (ID),
  constraint FK_DESPESAS_PGTOS_DESPESA foreign key (DESPESA_ID) references DESPESAS (ID)
);

-- One row per instalment; CONTAS_PAGAR_ID is the payable title it created in
-- the same transaction, deleted with it. DOCUMENTO is the expense number in
-- ten digits, the title's document too.
create table DESPESAS_CHEQUES (
  ID               integer        not null,
  DESPESA_ID       integer        not null,
  CONTAS_PAGAR_ID  integer,
  DOCUMENTO        varchar(25)    character set ISO8859_1,
  DESDOBRAMENTO    varchar(10)    character set ISO8859_1,
  TIPO_DOC         char(1)        character set ISO8859_1,
  AGENCIA          varchar(10)    character set ISO8859_1,
  CONTA_NO         varchar(20)    character set ISO8859_1,
  CHEQUE_NO        varchar(20)    character set ISO8859_1,
  DIAS             integer        default 0,
  DT_EMISSAO       date,
  DT_VENCTO        date,
  VALOR            numeric(18,4)  default 0,
  ACODEMPRESA      char(2)        character set ISO8859_1,
  constraint PK_DESPESAS_CHEQUES primary key (ID),
  constraint FK_DESPESAS_CHEQUES_DESPESA foreign key (DESPESA_ID) references DESPESAS (ID),
  constraint CHK_DESPESAS_CHEQUES_VENCTO check (DT_VENCTO is null or DT_EMISSAO is null or DT_VENCTO >= DT_EMISSAO)
);
create index IX_DESPESAS_CHEQUES_CP on DESPESAS_CHEQUES (CONTAS_PAGAR_ID);
create index IX_CONTASPAGAR_DESPESA on CONTASPAGAR (DESPESA_ID);

-- Monthly targets: one row per cost centre (or category) and year.
create table METAS_CENTRO_CUSTOS (
  ID               integer        not null,
  ANO              integer        not null,
  CENTRO_CUSTO_ID  integer        not null,
  MES_01           numeric(18,4)  default 0 not null,
  MES_02           numeric(18,4)  default 0 not null,
  MES_03           numeric(18,4)  default 0 not null,
  MES_04           numeric(18,4)  default 0 not null,
  MES_05           numeric(18,4)  default 0 not null,
  MES_06           numeric(18,4)  default 0 not null,
  MES_07           numeric(18,4)  default 0 not null,
  MES_08           numeric(18,4)  default 0 not null,
  MES_09           numeric(18,4)  default 0 not null,
  MES_10           numeric(18,4)  default 0 not null,
  MES_11           numeric(18,4)  default 0 not null,
  MES_12           numeric(18,4)  default 0 not null,
  ACODEMPRESA      char(2)        character set ISO8859_1,
  constraint PK_METAS_CENTRO_CUSTOS primary key (ID),
  constraint UNQ_METAS_CENTRO_CUSTOS unique (CENTRO_CUSTO_ID, ANO),
  constraint FK_METAS_CENTRO_CUSTOS_CC foreign key (CENTRO_CUSTO_ID) references CENTRO_CUSTOS (ID),
  constraint CHK_METAS_CENTRO_CUSTOS_ANO check (ANO between 1900 and 2100),
  constraint CHK_METAS_CENTRO_CUSTOS_MESES check (MES_01 >= 0 and MES_02 >= 0 and MES_03 >= 0 and MES_04 >= 0 and
    MES_05 >= 0 and MES_06 >= 0 and MES_07 >= 0 and MES_08 >= 0 and MES_09 >= 0 and MES_10 >= 0 and MES_11 >= 0 and
    MES_12 >= 0)
);

-- CATEGORIA_ID is CATEGORIA.ACODCATEGORIA.
create table METAS_CATEGORIA (
  ID            integer        not null,
  ANO           integer        not null,
  CATEGORIA_ID  integer        not null,
  MES_01        numeric(18,4)  default 0 not null,
  MES_02        numeric(18,4)  default 0 not null,
  MES_03        numeric(18,4)  default 0 not null,
  MES_04        numeric(18,4)  default 0 not null,
  MES_05        numeric(18,4)  default 0 not null,
  MES_06        numeric(18,4)  default 0 not null,
  MES_07        numeric(18,4)  default 0 not null,
  MES_08        numeric(18,4)  default 0 not null,
  MES_09        numeric(18,4)  default 0 not null,
  MES_10        numeric(18,4)  default 0 not null,
  MES_11        numeric(18,4)  default 0 not null,
  MES_12        numeric(18,4)  default 0 not null,
  ACODEMPRESA   char(2)        character set ISO8859_1,
  constraint PK_METAS_CATEGORIA primary key (ID),
  constraint UNQ_METAS_CATEGORIA unique (CATEGORIA_ID, ANO),
  constraint FK_METAS_CATEGORIA_CATEGORIA foreign key (CATEGORIA_ID) references CATEGORIA (ACODCATEGORIA),
  constraint CHK_METAS_CATEGORIA_ANO check (ANO between 1900 and 2100),
  constraint CHK_METAS_CATEGORIA_MESES check (MES_01 >= 0 and MES_02 >= 0 and MES_03 >= 0 and MES_04 >= 0 and
    MES_05 >= 0 and MES_06 >= 0 and MES_07 >= 0 and MES_08 >= 0 and MES_09 >= 0 and MES_10 >= 0 and MES_11 >= 0 and
    MES_12 >= 0)
);

set term ^ ;

-- The budget screens insert without an id: the database gives it.
create trigger METAS_CENTRO_CUSTOS_BI for METAS_CENTRO_CUSTOS
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_METAS_CENTRO_CUSTOS_ID, 1);
end^

create trigger METAS_CATEGORIA_BI for METAS_CATEGORIA
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_METAS_CATEGORIA_ID, 1);
end^

-- The expense dashboard reloads on this event; a change of the description
-- or observations alone changes none of its figures.
create trigger DESPESAS_AIUD_DASHBOARD for DESPESAS
active after insert or update or delete position 10
as
begin
  if (inserting or deleting) then
    post_event 'DASHBOARD_DESP_EVENT';
  else if (new.VALOR is distinct from old.VALOR or new.DT_COMPETENCIA is distinct from old.DT_COMPETENCIA or
           new.CATEGORIA_ID is distinct from old.CATEGORIA_ID or
           new.CENTRO_CUSTO_ID is distinct from old.CENTRO_CUSTO_ID or
           new.ACODEMPRESA is distinct from old.ACODEMPRESA) then
    post_event 'DASHBOARD_DESP_EVENT';
end^

set term ; ^
