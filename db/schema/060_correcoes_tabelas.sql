-- The tables the start-up corrections touch, with only the columns those
-- corrections read or write; the subsystems that own them add the rest.
-- Every text column is ISO8859_1 (the connection's character set).

-- Cash movements. An old trigger MOVCAIXA_INSERT is dropped once at start-up.
create table MOVCAIXA (
  ID  integer not null,
  constraint PK_MOVCAIXA primary key (ID)
);

-- Payment means; which of them may issue a packing slip.
create table FORMAS_PGTO (
  ID                    integer not null,
  PODE_EMITIR_ROMANEIO  bool_str,
  IS_CASH               bool_str,
  constraint PK_FORMAS_PGTO primary key (ID)
);

-- Fiscal notes: TIPO 'E' inbound, 'S' outbound; PEDIDO_ID the order's id.
create table NOTAS (
  ID         integer not null,
  TIPO       char(1) character set ISO8859_1,
  PEDIDO_ID  integer,
  constraint PK_NOTAS primary key (ID)
);

-- Orders: TIPO 'C' purchase; NUMERO the visible number; VALIDADE in days.
create table PEDIDOS (
  ID            integer not null,
  NUMERO        integer,
  TIPO          char(1)  character set ISO8859_1,
  VALIDADE      integer,
  IND_INTERMED  char(1)  character set ISO8859_1,
  IND_PRES      smallint,
  constraint PK_PEDIDOS primary key (ID)
);

-- The company's store sectors. Sector N + 1000 is the fiscal twin of sector
-- N (1 to 10), named NOME || ' F' with SIGLA || 'F'; TIPO '01' holds stock.
create table SETORES_EMP (
  ID           integer      not null,
  NOME         varchar(60)  character set ISO8859_1,
  ACODEMPRESA  char(2)      character set ISO8859_1,
  SIGLA        varchar(10)  character set ISO8859_1,
  TIPO         char(2)      character set ISO8859_1,
  constraint PK_SETORES_EMP primary key (ID)
);

-- Stock of each product per sector.
create table PRODUTOS_ESTOQUE (
  ACODEMPRESA    char(2)        character set ISO8859_1 not null,
  ACODPRODUTO    integer        not null,
  SETOR_ID       integer        not null,
  NESTOQATUAL    numeric(15,4)  default 0,
  NESTOQRESERV   numeric(15,4)  default 0,
  NESTOQBLOQ     numeric(15,4)  default 0,
  NESTOQINICIAL  numeric(15,4)  default 0,
  constraint PK_PRODUTOS_ESTOQUE primary key (ACODEMPRESA, ACODPRODUTO, SETOR_ID)
);

-- Stock movements; ATIPOMOV 'I' is an initial stock. The id comes from the
-- generator when an insert leaves it out.
create generator GEN_MOVESTOQ_ID;

create table MOVESTOQ (
  ID              integer        not null,
  DIMPLANTACAO    timestamp,
  ACODEMPRESA     char(2)        character set ISO8859_1,
  ACODPRODUTO     integer,
  NQTDEMOV        numeric(15,4),
  AOBSERVACAO     varchar(100)   character set ISO8859_1,
  ACODUSUARIO     smallint,
  ACODCLIENTE     integer,
  ACODFORNECEDOR  integer,
  ANUMNOTA        varchar(20)    character set ISO8859_1,
  ATIPOMOV        char(1)        character set ISO8859_1,
  ESTOQUEATUAL    numeric(15,4),
  DATA_HORA       timestamp,
  SETOR_ID        integer,
  PRECO_COMPRA    numeric(15,4),
  PRECO_CUSTO     numeric(15,4),
  PRECO_VENDA     numeric(15,4),
  PRECO_TRANSF    numeric(15,4),
  constraint PK_MOVESTOQ primary key (ID)
);

set term ^ ;
create trigger MOVESTOQ_BI for MOVESTOQ
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(GEN_MOVESTOQ_ID, 1);
end^
set term ; ^
