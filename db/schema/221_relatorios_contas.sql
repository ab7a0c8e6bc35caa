-- What the account reports read: the tree below a node, the movements of a
-- period with entries and exits apart, each account's trial balance and one
-- account's movements by category. Movements are the history rows of
-- HISTORICOCONTAS: a positive value enters the account, a negative one
-- leaves it.

set term ^ ;

-- The node itself and everything below it; TIPO 'G' marks a group. The depth
-- bound stops a cycle someone made by hand.
create procedure GET_RAMIFICACAO_CONTAS (ID_NO integer)
returns (ID integer, TIPO char(1) character set ISO8859_1)
as
begin
  for with recursive ARVORE (ID, TIPO, NIVEL) as (
        select c.ID, c.TIPO, 0 from CONTAS c where c.ID = :ID_NO
        union all
        select c.ID, c.TIPO, a.NIVEL + 1 from CONTAS c join ARVORE a on (c.GRUPO_ID = a.ID) where a.NIVEL < 100)
      select ID, TIPO from ARVORE
      into :ID, :TIPO
  do
    suspend;
end^

-- Every movement of every account in the interval, one row each.
create procedure CT_FLUXO_CX_ANALITICO (DT_INI timestamp, DT_FIN timestamp)
returns (CONTA_ID integer, ID integer, DATA timestamp, DESCRICAO varchar(80) character set ISO8859_1,
         VALOR_ENT numeric(15,2), VALOR_SAI numeric(15,2), ACODCATEGORIA integer)
as
begin
  for select h.CONTA_ID, h.ID, h.DATAHORA, h.DESCRICAO, iif(h.VALOR > 0, h.VALOR, 0), iif(h.VALOR < 0, -h.VALOR, 0),
             h.ACODCATEGORIA
        from HISTORICOCONTAS h
       where h.DATAHORA between :DT_INI and :DT_FIN
      into :CONTA_ID, :ID, :DATA, :DESCRICAO, :VALOR_ENT, :VALOR_SAI, :ACODCATEGORIA
  do
    suspend;
end^

-- Per account that is not a group: the balance before the interval, and its
-- entries and exits in it.
create procedure CT_BALANCETE (DT_INI timestamp, DT_FIN timestamp)
returns (CONTA_ID integer, SALDO_ANT numeric(15,2), VALOR_ENT numeric(15,2), VALOR_SAI numeric(15,2))
as
begin
  for select c.ID,
             c.SALDOINICIAL + coalesce((select sum(h.VALOR) from HISTORICOCONTAS h
                                         where h.CONTA_ID = c.ID and h.DATAHORA < :DT_INI), 0),
             coalesce((select sum(h.VALOR) from HISTORICOCONTAS h
                        where h.CONTA_ID = c.ID and h.VALOR > 0 and h.DATAHORA between :DT_INI and :DT_FIN), 0),
             coalesce((select -sum(h.VALOR) from HISTORICOCONTAS h
                        where h.CONTA_ID = c.ID and h.VALOR < 0 and h.DATAHORA between :DT_INI and :DT_FIN), 0)
        from CONTAS c
       where c.TIPO <> 'G'
      into :CONTA_ID, :SALDO_ANT, :VALOR_ENT, :VALOR_SAI
  do
    suspend;
end^

-- One account's movements in the interval with their category, by day.
create procedure CT_FLUXO_CX_CATEGORIA (CONTA_ID integer, DT_INI timestamp, DT_FIN timestamp)
returns (DATA date, ACODCATEGORIA integer, VALOR_ENT numeric(15,2), VALOR_SAI numeric(15,2))
as
begin
  for select cast(h.DATAHORA as date), h.ACODCATEGORIA, iif(h.VALOR > 0, h.VALOR, 0), iif(h.VALOR < 0, -h.VALOR, 0)
        from HISTORICOCONTAS h
       where h.CONTA_ID = :CONTA_ID and h.DATAHORA between :DT_INI and :DT_FIN
      into :DATA, :ACODCATEGORIA, :VALOR_ENT, :VALOR_SAI
  do
    suspend;
end^

set term ; ^

-- The commissioned sales of the older commission reports: one row per sale
-- (type 01, or a note going out without type) or sale return (03) for its
-- seller ('V') and one for its broker ('C'), paid when the note was issued,
-- with the commission stored on the note. A return's value and commission
-- count against the person.
create view COMISSOES1 (ACODEMPRESA, ACODVENDEDOR, ANOME, ATIPO, DATA_PGTO, DATA_EMISSAO, DOCUMENTO, VALOR,
                        NVALORCOMISSAO, TIPO_NOTA)
as
select n.ACODEMPRESA, v.ACODVENDEDOR, v.ANOME, 'V', n.DVENDA, n.DVENDA, n.DOCUMENTO,
       iif(t.ATIPO = '03', -1, 1) * n.VALOR_CONTABIL, iif(t.ATIPO = '03', -1, 1) * coalesce(n.NVALORCOMISSAO, 0),
       coalesce(t.ATIPO, '01')
  from NOTAS n
  left join TIPOS_NOTA t on (t.ID = n.TIPO_NOTA_ID)
  join VENDEDORES v on (v.ACODVENDEDOR = n.ACODVENDEDOR)
 where (t.ATIPO in ('01', '03') or t.ID is null and n.TIPO = 'S') and n.ASTATUS in ('E', 'T')
union all
select n.ACODEMPRESA, v.ACODVENDEDOR, v.ANOME, 'C', n.DVENDA, n.DVENDA, n.DOCUMENTO,
       iif(t.ATIPO = '03', -1, 1) * n.VALOR_CONTABIL, iif(t.ATIPO = '03', -1, 1) * coalesce(n.NVALORCOMISSAO_CORRETOR, 0),
       coalesce(t.ATIPO, '01')
  from NOTAS n
  left join TIPOS_NOTA t on (t.ID = n.TIPO_NOTA_ID)
  join VENDEDORES v on (v.ACODVENDEDOR = n.ACODCORRETOR)
 where (t.ATIPO in ('01', '03') or t.ID is null and n.TIPO = 'S') and n.ASTATUS in ('E', 'T');
