-- Stock per product and sector, its movement journal and the reservations of
-- orders: the columns the stock operations read and write.
alter table PRODUTOS add NESTOQINICIAL numeric(15,4) default 0;
-- 'T' while the product is in a stock count.
alter table PRODUTOS add LBALANCO      bool_str default 'F';
-- Reserved stock never goes below zero.
alter table PRODUTOS add constraint CHK_PRODUTOS_EST_RESERV check (NESTOQRESERV >= 0);

alter table PRODUTOS_ESTOQUE add DENCERRAMENTO date;
alter table PRODUTOS_ESTOQUE add QUANT_CONT    numeric(15,4) default 0;
alter table PRODUTOS_ESTOQUE add DATA_CONT     date;
alter table PRODUTOS_ESTOQUE add constraint CHK_PRODUTOS_ESTOQUE_RESERV check (NESTOQRESERV >= 0);

-- ICONTADOR orders the journal: the movements after the last initial stock.
create generator GEN_MOVESTOQ_CONTADOR;
alter table MOVESTOQ add ICONTADOR    bigint;
alter table MOVESTOQ add DEVOLUCAO_ID integer;
alter table MOVESTOQ add AJUSTE       bool_str default 'F';
create index IX_MOVESTOQ_PRODUTO on MOVESTOQ (ACODEMPRESA, ACODPRODUTO, SETOR_ID, ATIPOMOV);

set term ^ ;
create trigger MOVESTOQ_BI_CONTADOR for MOVESTOQ
active before insert position 1
as
begin
  if (new.icontador is null) then
    new.icontador = gen_id(GEN_MOVESTOQ_CONTADOR, 1);
end^
set term ; ^

alter table PEDIDOS add ACODEMPRESA char(2) character set ISO8859_1;
alter table PEDIDOS add ESTACAO_ID  integer;
alter table PEDIDOS add LFATURADO   bool_str default 'F';

-- What each order keeps reserved of each product.
create table ESTOQ_RESERV (
  ACODEMPRESA  char(2)        character set ISO8859_1 not null,
  ACODPRODUTO  integer        not null,
  SESTACAO     integer,
  QUANT        numeric(15,4)  default 0,
  PEDIDO_ID    integer        not null,
  constraint PK_ESTOQ_RESERV primary key (ACODEMPRESA, ACODPRODUTO, PEDIDO_ID)
);
