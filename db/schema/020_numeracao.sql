-- Numbering: the last number given of each kind. Every text column is
-- ISO8859_1 (the connection's character set). Counters start at 0; a NULL
-- counter reads as 0.

-- One row per company, created by the program on its first number.
create table ULTIMOS_NUMEROS (
  ACODEMPRESA            char(2) character set ISO8859_1 not null,
  ULT_CATEGORIA          integer default 0,
  ULT_CLASSE             integer default 0,
  ULT_CLIENTE            integer default 0,
  ULT_ESTACAO            integer default 0,
  ULT_FATURA             integer default 0,
  ULT_FORM_NF            integer default 0,
  ULT_FORNECEDOR         integer default 0,
  ULT_NOTA               integer default 0,
  ULT_PEDIDO_COMPRA      integer default 0,
  ULT_PEDIDO_VENDA       integer default 0,
  ULT_PRODUTO            integer default 0,
  ULT_ROMANEIO           integer default 0,
  ULT_SELO_FISCAL        integer default 0,
  ULT_SETOR              integer default 0,
  ULT_SUBCLASSE          integer default 0,
  ULT_USUARIO            integer default 0,
  ULT_VENDEDOR           integer default 0,
  ULT_CUPOM              integer default 0,
  ULT_NFE                integer default 0,
  ULT_NUM_LOTE           integer default 0,
  ULT_PROP_VEICULO       integer default 0,
  ULT_VEICULO            integer default 0,
  ULT_COND_VEICULO       integer default 0,
  ULT_MDFE               integer default 0,
  ULT_PEDIDO_OS          integer default 0,
  ULT_PEDIDO_ORCAMENTO   integer default 0,
  ULT_SERVICE_OS         integer default 0,
  ULT_SERVICE_ORCAMENTO  integer default 0,
  constraint PK_ULTIMOS_NUMEROS primary key (ACODEMPRESA)
);

-- Electronic document numbers per environment and series, shared by all
-- companies of the database.
create table ULTIMOS_NUMEROS_NFE (
  AMBIENTE   integer not null,
  NUM_SERIE  integer not null,
  NUM_NOTA   integer default 0,
  constraint PK_ULTIMOS_NUMEROS_NFE primary key (AMBIENTE, NUM_SERIE)
);

create table ULTIMOS_NUMEROS_NFCE (
  AMBIENTE   integer not null,
  NUM_SERIE  integer not null,
  NUM_NOTA   integer default 0,
  constraint PK_ULTIMOS_NUMEROS_NFCE primary key (AMBIENTE, NUM_SERIE)
);

create table ULTIMOS_NUMEROS_MDFE (
  AMBIENTE   integer not null,
  NUM_SERIE  integer not null,
  NUM_DOC    integer default 0,
  constraint PK_ULTIMOS_NUMEROS_MDFE primary key (AMBIENTE, NUM_SERIE)
);

-- Named per-company sequences (batch numbers, purchase orders, registries).
create table TBL_SEQUENCIAS (
  ACODEMPRESA  char(2)     character set ISO8859_1 not null,
  NOME         varchar(60) character set ISO8859_1 not null,
  VALOR        integer default 0,
  constraint PK_TBL_SEQUENCIAS primary key (ACODEMPRESA, NOME)
);

-- One row with the sequence's value after adding incremento (0 reads it).
-- Creates the sequence at 0 first; runs in the caller's transaction, and the
-- update comes before the read so the row stays locked until that ends.
set term ^ ;
create procedure OBTER_VALOR_SEQUENCIA (
  ACODEMPRESA  char(2)     character set ISO8859_1,
  NOME         varchar(60) character set ISO8859_1,
  INCREMENTO   integer)
returns (VALOR integer)
as
begin
  if (not exists(select 1 from tbl_sequencias s
                  where s.acodempresa = :acodempresa and s.nome = :nome)) then
    insert into tbl_sequencias (acodempresa, nome, valor) values (:acodempresa, :nome, 0);
  if (coalesce(:incremento, 0) <> 0) then
    update tbl_sequencias s set s.valor = coalesce(s.valor, 0) + :incremento
     where s.acodempresa = :acodempresa and s.nome = :nome;
  select coalesce(s.valor, 0) from tbl_sequencias s
   where s.acodempresa = :acodempresa and s.nome = :nome
    into :valor;
  suspend;
end^
set term ; ^
