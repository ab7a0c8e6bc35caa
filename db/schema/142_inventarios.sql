-- Stock inventories: the header and item columns every inventory feature
-- shares (generation from stock, projection, the monthly schedule, the SPED
-- block H import, the maintenance screen and the reports).

alter table INVENTARIOS add OBSERVACOES blob sub_type text character set ISO8859_1;

create generator INVENTARIOS_IDGEN;
set generator INVENTARIOS_IDGEN to 0;

-- Items: prices as the product registry keeps them (unit values, double);
-- what the stock generation added to QUANT from open "A Faturar" orders and
-- the reserved and blocked stock at generation time.
alter table INVENTARIOS_ITEMS
  add ACODEMPRESA     char(2)        character set ISO8859_1,
  add PRECO_VENDA     double precision,
  add PRECO_COMPRA    double precision,
  add PRECO_CONTABIL  double precision,
  add QTDE_INICIAL    double precision,
  add QTDE_ENTRADA    double precision,
  add QTDE_SAIDA      double precision,
  add QTDE_A_FATURAR  numeric(18,3),
  add QTDE_RESERVADO  numeric(18,3),
  add QTDE_BLOQUEADO  numeric(18,3);

-- The product key is per company: an item names a product of its own company.
-- The code is declared as PRODUTOS stores its key (that column kept no
-- character set when it became text), or the key could not refer to it.
alter table INVENTARIOS_ITEMS drop ACODPRODUTO;
alter table INVENTARIOS_ITEMS add ACODPRODUTO varchar(14) character set NONE;
alter table INVENTARIOS_ITEMS add constraint FK_INVENT_ITEMS_PRODUTOS
  foreign key (ACODEMPRESA, ACODPRODUTO) references PRODUTOS (ACODEMPRESA, ACODPRODUTO);

create index IX_INVENTARIOS_ITEMS_INVENTARIO on INVENTARIOS_ITEMS (INVENTARIO_ID);

-- No writer supplies the item's id: the database takes one when it is left out.
create generator INVENTARIOS_ITEMS_IDGEN;

set term ^ ;
create trigger INVENTARIOS_ITEMS_BI for INVENTARIOS_ITEMS
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(INVENTARIOS_ITEMS_IDGEN, 1);
end^
set term ; ^

-- The monthly schedule of the automatic inventory: twelve rows per year.
create table AGENDA_INVENTARIO (
  ANO          integer      not null,
  AMES         integer      not null,
  ANOMEMES     char(3)      character set ISO8859_1,
  DDATAGERADO  timestamp,
  ACODEMPRESA  char(2)      character set ISO8859_1,
  BGERADO      char(1)      character set ISO8859_1,
  AOBSERVACAO  varchar(60)  character set ISO8859_1,
  constraint PK_AGENDA_INVENTARIO primary key (ANO, AMES)
);

-- The projection's work rows: private to each connection and gone at the end
-- of the transaction, so two stations projecting at once never mix rows.
create global temporary table TBL_TMP_INVENTARIOS_ITEMS (
  ACODPRODUTO  varchar(14)  character set ISO8859_1,
  QTD_INI      double precision,
  QTD_ENT      double precision,
  QTD_SAI      double precision,
  QTD_FIN      double precision
) on commit delete rows;

-- Payment forms: document type of the titles they make ("F": "A Faturar").
alter table FORMAS_PGTO add TIPO_DOC char(1) character set ISO8859_1;

-- The stock movements of a period per company and product: entries are the
-- movements above zero, exits the others (an initial stock is no movement).
set term ^ ;
create procedure SP_GET_DEMONST_ESTOQUE_NF (DT_INI timestamp, DT_FIN timestamp)
returns (ACODEMPRESA char(2) character set ISO8859_1, ACODPRODUTO varchar(14) character set ISO8859_1,
         QTD_ENT double precision, QTD_SAI double precision)
as
begin
  for select m.acodempresa, m.acodproduto,
             sum(iif(m.nqtdemov > 0, m.nqtdemov, 0)),
             sum(iif(m.nqtdemov > 0, 0, -m.nqtdemov))
        from movestoq m
       where coalesce(m.data_hora, m.dimplantacao) between :dt_ini and :dt_fin
         and coalesce(m.atipomov, '') <> 'I'
       group by m.acodempresa, m.acodproduto
        into :acodempresa, :acodproduto, :qtd_ent, :qtd_sai
  do
    suspend;
end^
set term ; ^
