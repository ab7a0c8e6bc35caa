-- The sales goals of the demo: the sales of the management reports run over
-- the twelve months before the day the database is made, so the goals cover
-- that year and the one before it. Company '1': sellers 1, 5 and 1503 and
-- mechanic 1 (who took part in seller 1503's sales, the items marked below);
-- company '2': seller 5, who sells there too. Each goal grows by a tenth
-- from the first half of the year to the second.

set term ^ ;
execute block
as
  declare variable ano integer;
  declare variable s integer;
  declare variable vendedor integer;
  declare variable base numeric(18,4);
  declare variable alta numeric(18,4);
begin
  ano = extract(year from current_date) - 1;
  while (ano <= extract(year from current_date)) do
  begin
    s = 0;
    while (s < 4) do
    begin
      vendedor = decode(s, 0, 1, 1, 5, 2, 1503, 5);
      base = decode(s, 0, 22000, 1, 20000, 2, 18000, 6000);
      alta = base * 1.1;
      insert into metas_venda (ano, acodvendedor, acodempresa, mes_01, mes_02, mes_03, mes_04, mes_05, mes_06,
                               mes_07, mes_08, mes_09, mes_10, mes_11, mes_12)
      values (:ano, :vendedor, iif(:s = 3, '2', '1'), :base, :base, :base, :base, :base, :base, :alta, :alta, :alta,
              :alta, :alta, :alta);
      s = s + 1;
    end
    insert into metas_venda_mecanicos (ano, acodmecanico, acodempresa,
                                       mes_01_produtos, mes_02_produtos, mes_03_produtos, mes_04_produtos,
                                       mes_05_produtos, mes_06_produtos, mes_07_produtos, mes_08_produtos,
                                       mes_09_produtos, mes_10_produtos, mes_11_produtos, mes_12_produtos,
                                       mes_01_servicos, mes_02_servicos, mes_03_servicos, mes_04_servicos,
                                       mes_05_servicos, mes_06_servicos, mes_07_servicos, mes_08_servicos,
                                       mes_09_servicos, mes_10_servicos, mes_11_servicos, mes_12_servicos)
    values (:ano, 1, '1', 2500, 2500, 2500, 2500, 2500, 2500, 2750, 2750, 2750, 2750, 2750, 2750,
            500, 500, 500, 500, 500, 500, 550, 550, 550, 550, 550, 550);
    ano = ano + 1;
  end
end^
set term ; ^

-- The workshop's mechanic took part in seller 1503's sales of company '1'.
update notas_items i set i.mecanico_id = 1
 where i.nota_id in (select n.id from notas n
                      where n.id between 220001 and 229999 and n.acodempresa = '1' and n.acodvendedor = 1503);
