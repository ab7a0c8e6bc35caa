-- A product registered after its company's sectors has no stock row in them
-- yet: the initial stock lists every sector of the company besides those
-- where the product already has a row, so a new product's first quantity can
-- be typed at all. A sector counts as initialised once the stock journal
-- holds its initial-stock movement ('I'); until then DT_INI and QTDE_INI are
-- null, and QTDE_INI is where the user types the new quantity.
set term ^ ;
create or alter procedure SP_GET_INFO_INI_ESTOQUE (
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
               where m.acodproduto = :acodproduto and m.acodempresa = :acodempresa
                 and m.setor_id = s.id and m.atipomov = 'I')
        from setores_emp s
        left join produtos_estoque e
          on (e.setor_id = s.id and e.acodproduto = :acodproduto and e.acodempresa = :acodempresa)
       where e.setor_id is not null or s.acodempresa = :acodempresa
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
