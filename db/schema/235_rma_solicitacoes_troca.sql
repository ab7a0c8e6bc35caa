-- The warranty authorisations (RMA) in full: who asked, for which product of
-- which sale, the reason, the purpose, the dates and the files the staff
-- attach; the reasons of the RMAs; the return reasons' switches; and the
-- customers' exchange and return requests with their lines and history.

-- STATUS was a number; "C" (cancelled) needs a character. Nothing is kept in
-- it yet when the schema is built, so the column is made again.
alter table RMA drop STATUS;
alter table RMA add STATUS char(1) character set ISO8859_1 default '1';
alter table RMA_HIST drop STATUS;
alter table RMA_HIST add STATUS char(1) character set ISO8859_1;
-- A creation writes one line per datum given: 200 characters were too few.
alter table RMA_HIST alter column DESCRICAO type varchar(4000) character set ISO8859_1;

create generator GEN_RMA_ID;
create generator GEN_RMA_MOTIVOS_ID;
create generator GEN_RMA_ANEXOS_ID;
create generator GEN_MOTIVOS_DEVOLUCOES_ID;
create generator GEN_SOLICITACOES_TROCA_ID;
create generator GEN_SOLICITACOES_TROCA_HIST_ID;

create table RMA_MOTIVOS (
  ID           integer      not null,
  ACODEMPRESA  char(2)      character set ISO8859_1,
  CODIGO       integer,
  DESCRICAO    varchar(80)  character set ISO8859_1,
  constraint PK_RMA_MOTIVOS primary key (ID)
);
create index IX_RMA_MOTIVOS_CODIGO on RMA_MOTIVOS (CODIGO);

alter table RMA
  add ACODEMPRESA         char(2)       character set ISO8859_1,
  add DH_ABERTURA         timestamp,
  add DH_CONCLUSAO        timestamp,
  add FINALIDADE          char(1)       character set ISO8859_1 default '1',
  add MOTIVO_ID           integer,
  add CLIENTE_ID          integer,
  add NUM_SERIE           varchar(44)   character set ISO8859_1,
  add NUM_RMA_FABRICANTE  varchar(44)   character set ISO8859_1,
  add DESCRICAO           blob sub_type text character set ISO8859_1,
  add CHAVE_ACESSO_VENDA  varchar(44)   character set ISO8859_1,
  add DT_EMISSAO_VENDA    date,
  add NOTA_VENDA_ID       integer;

alter table RMA add constraint CK_RMA_STATUS check (STATUS in ('1', '2', '3', '8', '9', 'C'));
alter table RMA add constraint FK_RMA_MOTIVO foreign key (MOTIVO_ID) references RMA_MOTIVOS (ID);
create index IX_RMA_EMPRESA_ABERTURA on RMA (ACODEMPRESA, DH_ABERTURA);
create index IX_RMA_CLIENTE on RMA (CLIENTE_ID);
create index IX_RMA_NOTA_VENDA on RMA (NOTA_VENDA_ID);
create descending index IX_RMA_NUMERO_DESC on RMA (NUMERO);
-- Each company numbers its own RMAs.
drop index UQ_RMA_NUMERO;
create unique index UQ_RMA_EMPRESA_NUMERO on RMA (ACODEMPRESA, NUMERO);

-- The file's bytes live here; its name is kept for showing and for the
-- extension only, never as a path.
create table RMA_ANEXOS (
  ID            integer       not null,
  RMA_ID        integer       not null,
  USUARIO_ID    integer,
  DESCRICAO     varchar(100)  character set ISO8859_1,
  CONTEUDO      blob sub_type binary,
  NOME_ARQUIVO  varchar(255)  character set ISO8859_1,
  DATA_HORA     timestamp,
  constraint PK_RMA_ANEXOS primary key (ID),
  constraint FK_RMA_ANEXOS_RMA foreign key (RMA_ID) references RMA (ID) on delete cascade
);
create index IX_RMA_ANEXOS_RMA on RMA_ANEXOS (RMA_ID);

alter table MOTIVOS_DEVOLUCOES
  add ACODEMPRESA             char(2)      character set ISO8859_1,
  add SETOR_ID                integer,
  add GERA_CREDITO            char(1)      character set ISO8859_1 default 'T',
  add EMITE_NFE               char(1)      character set ISO8859_1 default 'T',
  add EXIGE_RMA               char(1)      character set ISO8859_1 default 'F',
  add ESTORNA_COMISSAO        char(1)      character set ISO8859_1 default 'T',
  add CANCELA_SOLICIT_COMPRA  char(1)      character set ISO8859_1 default 'T',
  add TIPO_NOTA_ID            integer,
  add CFOP_DENTRO_TRIB        char(4)      character set ISO8859_1,
  add CFOP_DENTRO_SUBST       char(4)      character set ISO8859_1,
  add CFOP_FORA_TRIB          char(4)      character set ISO8859_1,
  add CFOP_FORA_SUBST         char(4)      character set ISO8859_1;

-- A return's date is searched by period in the returns reports.
create index IX_DEVOLUCOES_EMISSAO on DEVOLUCOES (ACODEMPRESA, DH_EMISSAO);

-- NOTA_VENDA_ID names the sale the goods came from when the customer brings
-- its document: the lines are then held to what was sold and not yet returned.
create table SOLICITACOES_TROCA (
  ID             integer    not null,
  ACODEMPRESA    char(2)    character set ISO8859_1,
  TIPO           char(1)    character set ISO8859_1 default 'D',
  STATUS         char(1)    character set ISO8859_1 default 'A',
  MOTIVO         char(2)    character set ISO8859_1,
  CLIENTE_ID     integer,
  ATENDENTE_ID   integer,
  APROVADOR_ID   integer,
  OBSERVACOES    blob sub_type text character set ISO8859_1,
  DH_LANC        timestamp,
  DH_ATEND       timestamp,
  DH_CANC        timestamp,
  SETOR_ID       integer,
  NOTA_VENDA_ID  integer,
  constraint PK_SOLICITACOES_TROCA primary key (ID),
  constraint CK_SOLICITACOES_TROCA_TIPO check (TIPO in ('D', 'T')),
  constraint CK_SOLICITACOES_TROCA_STATUS check (STATUS in ('A', 'P', 'B', 'C'))
);
create index IX_SOLICITACOES_TROCA_LANC on SOLICITACOES_TROCA (ACODEMPRESA, DH_LANC);
create index IX_SOLICITACOES_TROCA_CLIENTE on SOLICITACOES_TROCA (CLIENTE_ID);

create table SOLICITACOES_TROCA_ITEMS (
  SOLIC_TROCA_ID  integer        not null,
  ITEM_ID         integer        not null,
  ACODPRODUTO     varchar(14)    character set ISO8859_1,
  QTDE            numeric(18,3),
  QTDE_ATENDIDA   numeric(18,3),
  UN              varchar(6)     character set ISO8859_1,
  constraint PK_SOLICITACOES_TROCA_ITEMS primary key (SOLIC_TROCA_ID, ITEM_ID),
  constraint FK_SOLICITACOES_TROCA_ITEMS foreign key (SOLIC_TROCA_ID) references SOLICITACOES_TROCA (ID)
    on delete cascade
);

create table SOLICITACOES_TROCA_HIST (
  ID              integer        not null,
  SOLIC_TROCA_ID  integer        not null,
  DATA_HORA       timestamp,
  OBSERVACOES     varchar(4000)  character set ISO8859_1,
  STATUS          char(1)        character set ISO8859_1,
  USUARIO_ID      integer,
  constraint PK_SOLICITACOES_TROCA_HIST primary key (ID)
);
create index IX_SOLICITACOES_TROCA_HIST on SOLICITACOES_TROCA_HIST (SOLIC_TROCA_ID);

set term ^ ;
create trigger SOLICITACOES_TROCA_HIST_BI for SOLICITACOES_TROCA_HIST
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SOLICITACOES_TROCA_HIST_ID, 1);
end^
set term ; ^
