-- Production: production orders with their materials, resources, situations
-- and history; bills of materials, resources, lines with their processes and
-- stages; the raw-material requisitions of the orders with their lines and
-- history; the working days of each month. Lots and their serials are
-- PRODUTOS_LOTES and PRODUTOS_LOTES_SERIAIS.

alter table PRODUTOS add LINHA_PRODUCAO_ID integer;

-- Order and lot numbers of each company.
alter table ULTIMOS_NUMEROS
  add ULT_ORDEM_PRODUCAO       integer default 0,
  add ULT_LOTE_ORDEM_PRODUCAO  integer default 0;

-- A serial is given once per lot.
create unique index UK_LOTES_SERIAIS_LOTE_SERIAL on PRODUTOS_LOTES_SERIAIS (LOTE_ID, SERIAL);

-- Situations: the factory's own names, each bound to one pair of status and phase.
create table PCP_ORDEM_SITUACOES (
  ID         integer      not null,
  DESCRICAO  varchar(30)  character set ISO8859_1,
  STATUS_OP  char(2)      character set ISO8859_1,
  FASE_OP    char(2)      character set ISO8859_1,
  constraint PK_PCP_ORDEM_SITUACOES primary key (ID)
);

create generator PCP_ORDEM_IDGEN;
create table PCP_ORDEM (
  ID                  integer        not null,
  COD_ORDEM           varchar(15)    character set ISO8859_1 not null,
  ACODPRODUTO         varchar(14)    character set ISO8859_1,
  LINHA_ID            integer,
  LOTE_ID             integer,
  QTDE_PRODUZIR       numeric(18,3)  default 0,
  QTDE_PRODUZIDA      numeric(18,3)  default 0,
  QTDE_NAO_PRODUZIDA  numeric(18,3)  default 0,
  DT_LANCAMENTO       timestamp,
  DT_PREV_INICIO      timestamp,
  DT_PREV_FIM         timestamp,
  DT_INICIO           timestamp,
  DT_FIM              timestamp,
  PRIORIDADE          char(1)        character set ISO8859_1,
  STATUS              char(2)        character set ISO8859_1,
  FASE                char(2)        character set ISO8859_1,
  SITUACAO_ID         integer,
  OBSERVACAO          varchar(100)   character set ISO8859_1,
  REQUISICAO_ID       integer,
  ACODEMPRESA         char(2)        character set ISO8859_1 not null,
  constraint PK_PCP_ORDEM primary key (ID)
);
create unique index UK_PCP_ORDEM_EMPRESA_COD on PCP_ORDEM (ACODEMPRESA, COD_ORDEM);
create unique index UK_PCP_ORDEM_LOTE on PCP_ORDEM (LOTE_ID);
create index IX_PCP_ORDEM_REQUISICAO on PCP_ORDEM (REQUISICAO_ID);
create index IX_PCP_ORDEM_SITUACAO on PCP_ORDEM (SITUACAO_ID);

create generator PCP_ORDEM_MATERIAIS_IDGEN;
create table PCP_ORDEM_MATERIAIS (
  ID                integer        not null,
  ORDEM_ID          integer        not null,
  ACODPRODUTO       varchar(14)    character set ISO8859_1,
  UN                varchar(3)     character set ISO8859_1,
  QTDE_CONSUMIR     numeric(18,4)  default 0,
  QTDE_CONSUMIDA    numeric(18,4)  default 0,
  QTDE_PERDIDA      numeric(18,4)  default 0,
  QTDE_APROVEITADA  numeric(18,4)  default 0,
  LOTE_ID           integer,
  constraint PK_PCP_ORDEM_MATERIAIS primary key (ID)
);
create index IX_PCP_ORDEM_MATERIAIS_ORDEM on PCP_ORDEM_MATERIAIS (ORDEM_ID);

create generator PCP_ORDEM_RECURSOS_IDGEN;
create table PCP_ORDEM_RECURSOS (
  ID              integer        not null,
  ORDEM_ID        integer        not null,
  RECURSO_ID      integer,
  UN              varchar(3)     character set ISO8859_1,
  QTDE_UTILIZAR   numeric(18,4)  default 0,
  QTDE_UTILIZADA  numeric(18,4)  default 0,
  QTDE_PERDIDA    numeric(18,4)  default 0,
  LOTE_ID         integer,
  constraint PK_PCP_ORDEM_RECURSOS primary key (ID)
);
create index IX_PCP_ORDEM_RECURSOS_ORDEM on PCP_ORDEM_RECURSOS (ORDEM_ID);

create generator PCP_ORDEM_HISTORICO_IDGEN;
create table PCP_ORDEM_HISTORICO (
  ID                  integer       not null,
  ORDEM_ID            integer       not null,
  DATA_HORA           timestamp,
  OBSERVACAO          varchar(200)  character set ISO8859_1,
  STATUS_OP           char(2)       character set ISO8859_1,
  FASE_OP             char(2)       character set ISO8859_1,
  USUARIO_ID          smallint,
  SITUACAO_ID         integer,
  DESCRICAO_SITUACAO  varchar(30)   character set ISO8859_1,
  constraint PK_PCP_ORDEM_HISTORICO primary key (ID)
);
create index IX_PCP_ORDEM_HISTORICO_ORDEM on PCP_ORDEM_HISTORICO (ORDEM_ID);

-- Bill of materials: QTDE of ITEM_ID in UNID per unit of ACODPRODUTO.
create generator PCP_COMPOSICAO_IDGEN;
create table PCP_COMPOSICAO (
  ID           integer        not null,
  ACODPRODUTO  varchar(14)    character set ISO8859_1 not null,
  ITEM_ID      varchar(14)    character set ISO8859_1 not null,
  QTDE         numeric(18,4)  default 0,
  UNID         varchar(3)     character set ISO8859_1,
  PESO         numeric(18,3)  default 0,
  OBSERVACAO   varchar(200)   character set ISO8859_1,
  constraint PK_PCP_COMPOSICAO primary key (ID)
);
create index IX_PCP_COMPOSICAO_PRODUTO on PCP_COMPOSICAO (ACODPRODUTO);
create index IX_PCP_COMPOSICAO_ITEM on PCP_COMPOSICAO (ITEM_ID);

-- Stock quantity = composition quantity × FATOR_CONV.
create generator PRODUTOS_UNIDADES_COMP_IDGEN;
create table PRODUTOS_UNIDADES_COMPOSICAO (
  ID           integer           not null,
  ACODPRODUTO  varchar(14)       character set ISO8859_1 not null,
  UNIDADE      char(3)           character set ISO8859_1 not null,
  FATOR_CONV   double precision,
  constraint PK_PRODUTOS_UNIDADES_COMP primary key (ID)
);
create unique index UK_PRODUTOS_UNIDADES_COMP on PRODUTOS_UNIDADES_COMPOSICAO (ACODPRODUTO, UNIDADE);

create generator PCP_RECURSOS_IDGEN;
create table PCP_RECURSOS (
  ID                 integer        not null,
  CODIGO             integer        not null,
  DESCRICAO          varchar(100)   character set ISO8859_1,
  UN                 varchar(3)     character set ISO8859_1,
  QTDE               numeric(18,3)  default 1,
  VALOR              numeric(18,2)  default 0,
  TIPO               char(2)        character set ISO8859_1,
  TEMPO_PREPARACAO   numeric(18,3)  default 0,
  UN_PREPARACAO      varchar(3)     character set ISO8859_1,
  TEMPO_FINALIZACAO  numeric(18,3)  default 0,
  UN_FINALIZACAO     varchar(3)     character set ISO8859_1,
  TEMPO_TURNO        numeric(18,3)  default 0,
  UN_TURNO           varchar(3)     character set ISO8859_1,
  VR_DEPRECIACAO     numeric(18,2)  default 0,
  constraint PK_PCP_RECURSOS primary key (ID)
);
create unique index UNQ_PCP_RECURSOS_CODIGO on PCP_RECURSOS (CODIGO);

create generator PCP_LINHAS_IDGEN;
create table PCP_LINHAS (
  ID            integer        not null,
  CODIGO        integer,
  DESCRICAO     varchar(100)   character set ISO8859_1,
  PRODUCAO_MIN  numeric(18,3)  default 0,
  constraint PK_PCP_LINHAS primary key (ID)
);

create generator PCP_PROCESSOS_IDGEN;
create generator GEN_PCP_PROCESSOS_ID;
create table PCP_PROCESSOS (
  ID             integer        not null,
  DESCRICAO      varchar(100)   character set ISO8859_1,
  LINHA_ID       integer,
  QTDE_PRODUCAO  numeric(18,3)  default 1,
  LTERCEIRIZADO  char(1)        character set ISO8859_1 default 'N',
  SEQUENCIA      integer,
  constraint PK_PCP_PROCESSOS primary key (ID)
);
create index IX_PCP_PROCESSOS_LINHA on PCP_PROCESSOS (LINHA_ID);

create generator PCP_ETAPAS_IDGEN;
create table PCP_ETAPAS (
  ID                   integer        not null,
  DESCRICAO            varchar(100)   character set ISO8859_1,
  PROCESSO_ID          integer,
  RECURSO_ID           integer,
  QTDE                 numeric(18,3)  default 0,
  UN                   varchar(3)     character set ISO8859_1,
  SEQUENCIA            integer,
  ITEM_DEPENDENCIA_ID  integer,
  constraint PK_PCP_ETAPAS primary key (ID)
);
create index IX_PCP_ETAPAS_PROCESSO on PCP_ETAPAS (PROCESSO_ID);

-- Raw-material requisitions of production (kind 1), apart from the stock
-- requisitions of table REQUISICOES.
create generator PCP_REQUISICOES_IDGEN;
create table PCP_REQUISICOES (
  ID               integer    not null,
  SETOR_ID         integer,
  REQUISITANTE_ID  smallint,
  STATUS           char(1)    character set ISO8859_1,
  ACODEMPRESA      char(2)    character set ISO8859_1,
  OBSERVACOES      blob sub_type text character set ISO8859_1,
  DH_LANC          timestamp,
  DH_ATEND         timestamp,
  TIPO             integer,
  ATENDENTE_ID     smallint,
  APROVADOR_ID     smallint,
  DH_CANC          timestamp,
  CLIENTE_ID       integer,
  constraint PK_PCP_REQUISICOES primary key (ID)
);

create table PCP_REQUISICOES_ITEMS (
  REQUISICAO_ID  integer        not null,
  ITEM_ID        integer        not null,
  ACODPRODUTO    varchar(14)    character set ISO8859_1 not null,
  QTDE           numeric(18,4)  default 0,
  QTDE_ATENDIDA  numeric(18,4)  default 0,
  UN             char(3)        character set ISO8859_1,
  constraint PK_PCP_REQUISICOES_ITEMS primary key (REQUISICAO_ID, ITEM_ID)
);

create generator PCP_REQUISICOES_HIST_IDGEN;
create table PCP_REQUISICOES_HIST (
  ID             integer    not null,
  REQUISICAO_ID  integer    not null,
  DATA_HORA      timestamp,
  OBSERVACOES    blob sub_type text character set ISO8859_1,
  STATUS         char(1)    character set ISO8859_1,
  USUARIO_ID     smallint,
  constraint PK_PCP_REQUISICOES_HIST primary key (ID)
);
create index IX_PCP_REQUISICOES_HIST_REQ on PCP_REQUISICOES_HIST (REQUISICAO_ID);

-- Working days of each month.
create generator TAB_ANO_MES_IDGEN;
create table TAB_ANO_MES (
  ID              integer  not null,
  ANO             integer  not null,
  MES             integer  not null,
  DIAS_UTEIS_MES  integer  default 0,
  constraint PK_TAB_ANO_MES primary key (ID)
);
create unique index UK_TAB_ANO_MES on TAB_ANO_MES (ANO, MES);

set term ^ ;
create trigger PCP_ORDEM_BI for PCP_ORDEM
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(PCP_ORDEM_IDGEN, 1);
end^

create trigger PCP_ORDEM_MATERIAIS_BI for PCP_ORDEM_MATERIAIS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(PCP_ORDEM_MATERIAIS_IDGEN, 1);
end^

create trigger PCP_ORDEM_RECURSOS_BI for PCP_ORDEM_RECURSOS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(PCP_ORDEM_RECURSOS_IDGEN, 1);
end^

create trigger PCP_ORDEM_HISTORICO_BI for PCP_ORDEM_HISTORICO
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(PCP_ORDEM_HISTORICO_IDGEN, 1);
end^

create trigger PCP_COMPOSICAO_BI for PCP_COMPOSICAO
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(PCP_COMPOSICAO_IDGEN, 1);
end^

create trigger PRODUTOS_UNIDADES_COMP_BI for PRODUTOS_UNIDADES_COMPOSICAO
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(PRODUTOS_UNIDADES_COMP_IDGEN, 1);
end^

create trigger PCP_REQUISICOES_BI for PCP_REQUISICOES
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(PCP_REQUISICOES_IDGEN, 1);
end^

-- Lines are numbered within their requisition.
create trigger PCP_REQUISICOES_ITEMS_BI for PCP_REQUISICOES_ITEMS
active before insert position 0
as
begin
  if (new.ITEM_ID is null) then
    select coalesce(max(ITEM_ID), 0) + 1 from PCP_REQUISICOES_ITEMS
    where REQUISICAO_ID = new.REQUISICAO_ID into new.ITEM_ID;
end^

create trigger PCP_REQUISICOES_HIST_BI for PCP_REQUISICOES_HIST
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(PCP_REQUISICOES_HIST_IDGEN, 1);
end^

create trigger TAB_ANO_MES_BI for TAB_ANO_MES
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(TAB_ANO_MES_IDGEN, 1);
end^
set term ; ^
