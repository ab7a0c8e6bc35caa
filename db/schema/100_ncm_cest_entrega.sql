-- What the NF-e items and delivery place read beyond the note: the CEST an
-- NCM gives a product registered without one, the customers' other
-- addresses (the note's END_ENTREGA_ID names one), and the production lots
-- with the serials a note sold.

alter table TABELA_NCM add CEST varchar(7) character set ISO8859_1;

-- TIPO: "R" residential, "C" commercial, "F" billing, "O" other.
-- PRINCIPAL "T" marks the customer's main address.
create table CLIENTES_ENDERECOS (
  ID                 integer       not null,
  CLIENTE_ID         integer,
  TIPO               char(1)       character set ISO8859_1,
  DESCRICAO          varchar(50)   character set ISO8859_1,
  PRINCIPAL          char(1)       character set ISO8859_1,
  AENDERECO          varchar(50)   character set ISO8859_1,
  NNUMERO            integer,
  ABAIRRO            varchar(72)   character set ISO8859_1,
  ACIDADE            varchar(72)   character set ISO8859_1,
  AUF                char(2)       character set ISO8859_1,
  ACEP               varchar(8)    character set ISO8859_1,
  COD_MUNICIPIO      varchar(8)    character set ISO8859_1,
  COD_PAIS           varchar(4)    character set ISO8859_1,
  APONTO_REFERENCIA  varchar(45)   character set ISO8859_1,
  constraint PK_CLIENTES_ENDERECOS primary key (ID)
);
create index IX_CLIENTES_ENDERECOS_CLIENTE on CLIENTES_ENDERECOS (CLIENTE_ID);

-- A lot of a product; lots of production orders hold a whole number in LOTE.
create generator PRODUTOS_LOTES_IDGEN;

create table PRODUTOS_LOTES (
  ID                        integer      not null,
  ACODPRODUTO               varchar(14)  character set ISO8859_1,
  LOTE                      varchar(15)  character set ISO8859_1,
  DATA_FABRIC               date,
  DATA_VENCTO               date,
  LCONTROLAR_VALIDADE_LOTE  bool_str,
  constraint PK_PRODUTOS_LOTES primary key (ID)
);
create index IX_PRODUTOS_LOTES_PRODUTO on PRODUTOS_LOTES (ACODPRODUTO);

-- One serial per unit produced in a lot; UTILIZADO turns "T" and NOTA_ID
-- names the note once a note sells the unit.
create generator PRODUTOS_LOTES_SERIAIS_IDGEN;

create table PRODUTOS_LOTES_SERIAIS (
  ID         integer      not null,
  LOTE_ID    integer,
  SERIAL     varchar(30)  character set ISO8859_1,
  UTILIZADO  bool_str,
  NOTA_ID    integer,
  constraint PK_PRODUTOS_LOTES_SERIAIS primary key (ID)
);
create index IX_LOTES_SERIAIS_LOTE on PRODUTOS_LOTES_SERIAIS (LOTE_ID);
create index IX_LOTES_SERIAIS_NOTA on PRODUTOS_LOTES_SERIAIS (NOTA_ID);
create index IX_LOTES_SERIAIS_SERIAL on PRODUTOS_LOTES_SERIAIS (SERIAL);

set term ^ ;
create trigger PRODUTOS_LOTES_BI for PRODUTOS_LOTES
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(PRODUTOS_LOTES_IDGEN, 1);
end^

create trigger PRODUTOS_LOTES_SERIAIS_BI for PRODUTOS_LOTES_SERIAIS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(PRODUTOS_LOTES_SERIAIS_IDGEN, 1);
end^
set term ; ^
