-- The sale counter's look-ups: delivery persons, standard texts, the whole
-- invoice-type row, and what the customer situation reads besides.
-- Every text column is ISO8859_1 (the connection's character set).

create generator ENTREGADORES_IDGEN;
create generator TIPOS_NOTA_IDGEN;
create generator HIST_PADRAO_IDGEN;

create table ENTREGADORES (
  ACODENTREGADOR  integer        not null,
  ACODEMPRESA     char(2)        character set ISO8859_1,
  ANOME           varchar(50)    character set ISO8859_1,
  AAPELIDO        varchar(30)    character set ISO8859_1,
  ATIPO           char(1)        character set ISO8859_1,
  ACPF            varchar(14)    character set ISO8859_1,
  ACGC            varchar(18)    character set ISO8859_1,
  ACGF            varchar(20)    character set ISO8859_1,
  ARG             varchar(20)    character set ISO8859_1,
  AENDERECO       varchar(60)    character set ISO8859_1,
  NNUMERO         integer,
  ABAIRRO         varchar(60)    character set ISO8859_1,
  ACIDADE         varchar(60)    character set ISO8859_1,
  AUF             char(2)        character set ISO8859_1,
  ACEP            varchar(8)     character set ISO8859_1,
  ACOD_MUNICIPIO  varchar(8)     character set ISO8859_1,
  AFONE           varchar(20)    character set ISO8859_1,
  WHATSAPP        varchar(20)    character set ISO8859_1,
  AEMAIL          varchar(60)    character set ISO8859_1,
  FACEBOOK        varchar(60)    character set ISO8859_1,
  INSTAGRAM       varchar(60)    character set ISO8859_1,
  TWITTER         varchar(60)    character set ISO8859_1,
  SEXO            char(1)        character set ISO8859_1,
  DATA_NASC       date,
  DCADASTRO       date,
  INATIVO         bool_str       default 'F',
  OBSERVACOES     blob sub_type text character set ISO8859_1,
  constraint PK_ENTREGADORES primary key (ACODENTREGADOR)
);
create index IDX_ENTREGADORES_EMPRESA on ENTREGADORES (ACODEMPRESA);

-- CATEGORIA: "NF" observations of fiscal notes, "CP" of expenses, "CT"
-- descriptions of account movements. The texts' own insert writes only ID
-- and DESCRICAO, so a row posted without ID draws one here.
create table HIST_PADRAO (
  ID           integer        not null,
  CATEGORIA    char(2)        character set ISO8859_1,
  DESCRICAO    varchar(500)   character set ISO8859_1,
  ACODEMPRESA  char(2)        character set ISO8859_1,
  constraint PK_HIST_PADRAO primary key (ID)
);
create index IDX_HIST_PADRAO_CATEGORIA on HIST_PADRAO (CATEGORIA);

set term ^ ;
create trigger HIST_PADRAO_BI for HIST_PADRAO
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(HIST_PADRAO_IDGEN, 1);
end^
set term ; ^

alter table TIPOS_NOTA
  add LBAIXA_ESTOQUE                  bool_str default 'T',
  add LATLZ_PRECOCOMPRA               bool_str default 'F',
  add LATLZ_FRETE                     bool_str default 'F',
  add LATLZ_ICMS                      bool_str default 'F',
  add LATLZ_IPI                       bool_str default 'F',
  add LIMPRIME_NOBS                   bool_str default 'T',
  add SERIE_DEFAULT_NFE               integer,
  add CST_PIS                         varchar(2)   character set ISO8859_1,
  add CST_COFINS                      varchar(2)   character set ISO8859_1,
  add CST_IPI                         varchar(2)   character set ISO8859_1,
  add EMITIR_DEV_PROPRIO_NOME         bool_str default 'F',
  add EXCLUIR_ICMS_PIS_COFINS         bool_str default 'F',
  add OBS_EXCLUIR_ICMS_PIS_COFINS_ID  integer,
  add CST_IBS_CBS                     varchar(3)   character set ISO8859_1,
  add CLASS_TRIB_IBS_CBS              varchar(6)   character set ISO8859_1,
  add DESC_MOD_OPERACAO               varchar(60)  character set ISO8859_1,
  add ATUALIZAR                       bool_str default 'F',
  add PRIORIDADE                      integer,
  add COD_CRED_PRES                   varchar(8)   character set ISO8859_1,
  add EMERGENCIA_NACIONAL             bool_str default 'F';

-- The orders' and receivables' schema may already hold these: each is made
-- only when missing, so either order of the two files builds one database.
set term ^ ;
execute block as
begin
  if (not exists(select 1 from rdb$relations where rdb$relation_name = 'CREDITOS')) then
    execute statement 'create table CREDITOS (ID integer not null, CPF_CNPJ varchar(18) character set ISO8859_1, '
      || 'VR_SALDO numeric(15,2) default 0, constraint PK_CREDITOS primary key (ID))';
  if (not exists(select 1 from rdb$relations where rdb$relation_name = 'PEDIDOS_UNIFICADOS')) then
    execute statement 'create table PEDIDOS_UNIFICADOS (PEDIDO_ID integer not null, PEDIDO_ID_ORIG integer not null, '
      || 'constraint PK_PEDIDOS_UNIFICADOS primary key (PEDIDO_ID, PEDIDO_ID_ORIG))';
end^
set term ; ^

-- The customer search counts each customer's overdue titles in a derived
-- table the engine evaluates per customer: without this index every
-- customer read all the titles.
create index IX_CONTASRECEBER_CLIENTE_STATUS on CONTASRECEBER (CLIENTE_ID, STATUS);
