-- What the product statistics, the stock audit and the product card read:
-- the supplier and delivery date of purchase orders, the row id and place of
-- a sector's stock, the month of each stock movement, the first day of a
-- month, the history of a product's prices and the audit of a product's stock
-- movements.

-- A purchase order's supplier and promised delivery date.
alter table PEDIDOS
  add ACODFORNECEDOR  integer,
  add DATA_ENTREGA    timestamp;

-- A row id and the product's place in each sector, as the stock grids show
-- them.
create generator GEN_PRODUTOS_ESTOQUE_ID;
alter table PRODUTOS_ESTOQUE
  add ID            integer,
  add ALOCALIZACAO  varchar(22) character set ISO8859_1;

-- The year and month of a movement, for the consumption figures by month.
alter table MOVESTOQ
  add ANO computed by (extract(year from DIMPLANTACAO)),
  add MES computed by (extract(month from DIMPLANTACAO));

-- A product's sale and purchase prices each time one of them changed.
create generator GEN_PRODUTOS_HIST_PRECOS_ID;
create table PRODUTOS_HIST_PRECOS (
  ID            integer    not null,
  PRODUTO_ID    integer    not null,
  DATA          timestamp  default current_timestamp not null,
  NPRECOVENDA   numeric(15,4),
  NPRECOCOMPRA  numeric(15,4),
  constraint PK_PRODUTOS_HIST_PRECOS primary key (ID)
);
create descending index IX_PRODUTOS_HIST_PRECOS_DATA on PRODUTOS_HIST_PRECOS (PRODUTO_ID, DATA);

set term ^ ;
create trigger PRODUTOS_HIST_PRECOS_BI for PRODUTOS_HIST_PRECOS
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(GEN_PRODUTOS_HIST_PRECOS_ID, 1);
end^

create trigger PRODUTOS_ESTOQUE_BI_ID for PRODUTOS_ESTOQUE
active before insert position 5
as
begin
  if (new.id is null) then
    new.id = gen_id(GEN_PRODUTOS_ESTOQUE_ID, 1);
end^

-- Whatever changes a price (the registry, the price tools, a purchase note)
-- leaves its row here, so the history needs no code of its own.
create trigger PRODUTOS_AU_HIST_PRECOS for PRODUTOS
active after update position 10
as
begin
  if (new.id is not null and
      (new.nprecovenda is distinct from old.nprecovenda or new.nprecocompra is distinct from old.nprecocompra)) then
    insert into produtos_hist_precos (produto_id, nprecovenda, nprecocompra)
    values (new.id, new.nprecovenda, new.nprecocompra);
end^

create function FN_GET_START_OF_THE_MONTH (DATA date) returns date
as
begin
  return dateadd(1 - extract(day from :data) day to :data);
end^

-- The movements of one product of one company between DT_INI and DT_FIN,
-- sector by sector (in sector order) and, within a sector, in the order they
-- happened. QUANT_INI is the sector's balance before the period: its last
-- initial stock before DT_INI plus what moved after it and before DT_INI.
-- QUANT_FIN is the balance after each movement. An initial stock inside the
-- period sets the balance: it is shown as the entry or exit of the difference,
-- so the start plus entries minus exits always meets the last balance.
-- PARTICIPANTE, CFOP and AG_MARC_PRECO come from the note the movement names
-- (ANUMNOTA with its customer or supplier), when there is one.
create procedure SP_GET_AUDITORIA_ESTOQUE (
  PRODUTO  varchar(14) character set ISO8859_1,
  EMPRESA  char(2)     character set ISO8859_1,
  DT_INI   timestamp,
  DT_FIN   timestamp)
returns (
  ACODPRODUTO    varchar(14)   character set ISO8859_1,
  ACODEMPRESA    char(2)       character set ISO8859_1,
  SETOR_ID       integer,
  USUARIO_ID     integer,
  ATIPOMOV       char(1)       character set ISO8859_1,
  ANUMNOTA       varchar(20)   character set ISO8859_1,
  QUANT_INI      numeric(15,4),
  QUANT_ENT      numeric(15,4),
  QUANT_SAI      numeric(15,4),
  QUANT_FIN      numeric(15,4),
  DIMPLANTACAO   timestamp,
  PARTICIPANTE   varchar(55)   character set ISO8859_1,
  CFOP           varchar(5)    character set ISO8859_1,
  AOBSERVACAO    varchar(100)  character set ISO8859_1,
  AG_MARC_PRECO  char(1)       character set ISO8859_1)
as
  declare variable INICIAL_DATA timestamp;
  declare variable INICIAL_CONT bigint;
  declare variable QTDE numeric(15,4);
  declare variable CLIENTE integer;
  declare variable FORNECEDOR integer;
begin
  acodproduto = :produto;
  acodempresa = :empresa;
  for select distinct setor_id
      from movestoq
      where acodproduto = :produto and acodempresa = :empresa and dimplantacao between :dt_ini and :dt_fin
      order by setor_id
      into :setor_id
  do
  begin
    inicial_data = null;
    inicial_cont = null;
    quant_ini = 0;
    select first 1 dimplantacao, icontador, nqtdemov
    from movestoq
    where acodproduto = :produto and acodempresa = :empresa and setor_id = :setor_id and atipomov = 'I'
      and dimplantacao < :dt_ini
    order by dimplantacao desc, icontador desc
    into :inicial_data, :inicial_cont, :quant_ini;
    select :quant_ini + coalesce(sum(nqtdemov), 0)
    from movestoq
    where acodproduto = :produto and acodempresa = :empresa and setor_id = :setor_id and atipomov <> 'I'
      and dimplantacao < :dt_ini
      and (:inicial_data is null or dimplantacao > :inicial_data
           or (dimplantacao = :inicial_data and icontador > :inicial_cont))
    into :quant_ini;
    quant_fin = quant_ini;

    for select dimplantacao, atipomov, coalesce(nqtdemov, 0), acodusuario, aobservacao, acodcliente,
               acodfornecedor, anumnota
        from movestoq
        where acodproduto = :produto and acodempresa = :empresa and setor_id = :setor_id
          and dimplantacao between :dt_ini and :dt_fin
        order by dimplantacao, icontador
        into :dimplantacao, :atipomov, :qtde, :usuario_id, :aobservacao, :cliente, :fornecedor, :anumnota
    do
    begin
      if (atipomov = 'I') then
        qtde = qtde - quant_fin;
      quant_ent = iif(qtde > 0, qtde, 0);
      quant_sai = iif(qtde < 0, -qtde, 0);
      quant_fin = quant_fin + qtde;

      participante = null;
      if (cliente is not null) then
        select anome from cliente where acodcliente = :cliente into :participante;
      else if (fornecedor is not null) then
        select arazaosocial from fornecedor where acodfornecedor = :fornecedor into :participante;

      cfop = null;
      ag_marc_preco = 'F';
      if (anumnota is not null) then
        select first 1 coalesce(i.cfop, n.cfop), coalesce(n.ag_marc_precos, 'F')
        from notas n
          left join notas_items i on (i.nota_id = n.id and i.acodproduto = :produto)
        where n.acodempresa = :empresa and cast(n.documento as varchar(20)) = :anumnota
          and ((n.tipo = 'S' and n.acodcliente = :cliente) or (n.tipo = 'E' and n.acodfornecedor = :fornecedor))
        order by n.id desc
        into :cfop, :ag_marc_preco;
      suspend;
    end
  end
end^
set term ; ^
