-- The initial stock of a product per stock sector, and what the reference
-- search lists (the product's suppliers come from 127_produtos_cadastro.sql).

set term ^ ;

-- One row per stock sector of the product in the company. A sector counts as
-- initialised once the stock journal holds its initial-stock movement ('I'),
-- the mark the stock operations test; until then DT_INI and QTDE_INI are null,
-- and QTDE_INI is where the user types the new quantity.
create procedure SP_GET_INFO_INI_ESTOQUE (
  ACODPRODUTO varchar(14) character set ISO8859_1,
  ACODEMPRESA char(2) character set ISO8859_1)
returns (
  ID       integer,
  NOME     varchar(60) character set ISO8859_1,
  DT_INI   date,
  QTDE_INI numeric(15,4))
as
begin
  for select s.id, s.nome, e.nestoqinicial,
             (select cast(max(m.dimplantacao) as date)
                from movestoq m
               where m.acodproduto = e.acodproduto and m.acodempresa = e.acodempresa
                 and m.setor_id = e.setor_id and m.atipomov = 'I')
        from produtos_estoque e
        inner join setores_emp s on (s.id = e.setor_id)
       where e.acodproduto = :acodproduto and e.acodempresa = :acodempresa
       order by s.id
        into :id, :nome, :qtde_ini, :dt_ini
  do
  begin
    if (dt_ini is null) then
      qtde_ini = null;
    suspend;
  end
end^
set term ; ^
