-- Bank reconciliation and card registries: statement lines reconciled with
-- ledger entries, card brands with their NF-e tBand code, POS terminals,
-- card administrators' platform id, and the card fee tables.

-- A ledger entry is reconciled with one statement line at most, and a
-- statement line (the bank's FITID under one collection agent) once: reading
-- the same statement again shows what was already done.
alter table CONTAS_CONTABEIS_LANC
  add IS_CONCILIADO    bool_str default 'F',
  add CONCILIACAO_ID   integer;

create table CONCILIACOES_BANCARIAS (
  ID                  integer        not null,
  ACODEMPRESA         char(2)        character set ISO8859_1 not null,
  AGENTE_COBRANCA_ID  integer        not null,
  CHAVE_EXTRATO       varchar(120)   character set ISO8859_1 not null,
  DT_MOVIMENTO        date,
  VALOR               numeric(15,2)  not null,
  DESCRICAO           varchar(80)    character set ISO8859_1,
  DT_CONCILIACAO      timestamp      default current_timestamp,
  USUARIO_ID          integer,
  constraint PK_CONCILIACOES_BANCARIAS primary key (ID),
  constraint UNQ_CONCILIACOES_EXTRATO unique (ACODEMPRESA, AGENTE_COBRANCA_ID, CHAVE_EXTRATO)
);
create generator GEN_CONCILIACOES_BANCARIAS_ID;
alter table CONTAS_CONTABEIS_LANC
  add constraint FK_CTB_LANC_CONCILIACAO foreign key (CONCILIACAO_ID) references CONCILIACOES_BANCARIAS (ID);

set term ^ ;
create trigger CONCILIACOES_BANCARIAS_BI for CONCILIACOES_BANCARIAS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CONCILIACOES_BANCARIAS_ID, 1);
end^
set term ; ^

-- Card brands: CODIGO_BANDEIRA is the SEFAZ tBand code ("99" others).
alter table CARTOES_BANDEIRAS
  add CODIGO_BANDEIRA  char(2)      character set ISO8859_1 default '99',
  add HABILITADO       bool_str     default 'T',
  add ID_EQUALS        varchar(40)  character set ISO8859_1;
create generator GEN_CARTOES_BANDEIRAS_ID;
create unique index UQ_CARTOES_BANDEIRAS_CODIGO on CARTOES_BANDEIRAS (CODIGO);

set term ^ ;
create trigger CARTOES_BANDEIRAS_BI for CARTOES_BANDEIRAS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CARTOES_BANDEIRAS_ID, 1);
end^
set term ; ^

-- POS terminals: the key is the database's, the name as long as the screens
-- let it be typed.
alter table POS alter NOME type varchar(60) character set ISO8859_1;
alter table POS add INATIVO bool_str default 'F';
create generator GEN_POS_ID;

set term ^ ;
create trigger POS_BI for POS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_POS_ID, 1);
end^
set term ; ^

-- The administrator's id on the Equals card-reconciliation platform.
alter table CLIENTE add ID_ADQUIRENTE_EQUALS integer;

-- Card fee tables: one per administrator and brand, from DT_INI on; the rows
-- give the fee per number of instalments. Anticipation tables start at 1;
-- instalment tables at 0, the debit-card fee.
create table CARTOES_ANTECIPACAO (
  ID           integer      not null,
  CODIGO       integer      not null,
  DESCRICAO    varchar(50)  character set ISO8859_1 not null,
  DT_INI       date         not null,
  ADM_ID       integer      not null,
  BANDEIRA_ID  integer      not null,
  constraint PK_CARTOES_ANTECIPACAO primary key (ID),
  constraint UNQ_CARTOES_ANTECIPACAO unique (ADM_ID, BANDEIRA_ID),
  constraint FK_CARTOES_ANTECIPACAO_BAND foreign key (BANDEIRA_ID) references CARTOES_BANDEIRAS (ID),
  constraint FK_CARTOES_ANTECIPACAO_ADM foreign key (ADM_ID) references CLIENTE (ACODCLIENTE)
);
create table CARTOES_ANTECIPACAO_TX (
  ID                      integer           not null,
  CARTOES_ANTECIPACAO_ID  integer           not null,
  NUM_PARCELAS            smallint          not null,
  TAXA                    double precision  not null,
  constraint PK_CARTOES_ANTECIPACAO_TX primary key (ID),
  constraint UNQ_CARTOES_ANTECIPACAO_TX unique (CARTOES_ANTECIPACAO_ID, NUM_PARCELAS),
  constraint FK_CARTOES_ANTECIPACAO_TX foreign key (CARTOES_ANTECIPACAO_ID) references CARTOES_ANTECIPACAO (ID)
    on delete cascade,
  constraint CHK_CARTOES_ANTECIPACAO_TX check (NUM_PARCELAS between 1 and 120 and TAXA between 0 and 100)
);
create table CARTOES_PARCELAS (
  ID           integer      not null,
  CODIGO       integer      not null,
  DESCRICAO    varchar(50)  character set ISO8859_1 not null,
  DT_INI       date         not null,
  ADM_ID       integer      not null,
  BANDEIRA_ID  integer      not null,
  constraint PK_CARTOES_PARCELAS primary key (ID),
  constraint UNQ_CARTOES_PARCELAS unique (ADM_ID, BANDEIRA_ID),
  constraint FK_CARTOES_PARCELAS_BAND foreign key (BANDEIRA_ID) references CARTOES_BANDEIRAS (ID),
  constraint FK_CARTOES_PARCELAS_ADM foreign key (ADM_ID) references CLIENTE (ACODCLIENTE)
);
create table CARTOES_PARCELAS_TX (
  ID                   integer           not null,
  CARTOES_PARCELAS_ID  integer           not null,
  NUM_PARCELAS         smallint          not null,
  TAXA                 double precision  not null,
  constraint PK_CARTOES_PARCELAS_TX primary key (ID),
  constraint UNQ_CARTOES_PARCELAS_TX unique (CARTOES_PARCELAS_ID, NUM_PARCELAS),
  constraint FK_CARTOES_PARCELAS_TX foreign key (CARTOES_PARCELAS_ID) references CARTOES_PARCELAS (ID)
    on delete cascade,
  constraint CHK_CARTOES_PARCELAS_TX check (NUM_PARCELAS between 0 and 120 and TAXA between 0 and 100)
);
create generator GEN_CARTOES_ANTECIPACAO_ID;
create generator GEN_CARTOES_ANTECIPACAO_TX_ID;
create generator GEN_CARTOES_PARCELAS_ID;
create generator GEN_CARTOES_PARCELAS_TX_ID;

set term ^ ;
create trigger CARTOES_ANTECIPACAO_BI for CARTOES_ANTECIPACAO
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CARTOES_ANTECIPACAO_ID, 1);
end^
create trigger CARTOES_ANTECIPACAO_TX_BI for CARTOES_ANTECIPACAO_TX
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CARTOES_ANTECIPACAO_TX_ID, 1);
end^
create trigger CARTOES_PARCELAS_BI for CARTOES_PARCELAS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CARTOES_PARCELAS_ID, 1);
end^
create trigger CARTOES_PARCELAS_TX_BI for CARTOES_PARCELAS_TX
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CARTOES_PARCELAS_TX_ID, 1);
end^
set term ; ^
