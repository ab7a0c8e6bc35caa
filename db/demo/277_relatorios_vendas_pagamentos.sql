-- The payments of the year of sales of the management reports (the notes
-- from 220001, both companies): a cash sale paid in cash, every third sale
-- by credit card, every seventh split between cash and a debit card, and
-- every fifth carrying a line of form 80 besides, which no report of sales
-- by payment form counts. Ids from 277001.

set term ^ ;
execute block
as
  declare variable nota integer;
  declare variable valor numeric(15,2);
  declare variable id integer = 277000;
begin
  for select id, valor_contabil from notas where id between 220001 and 229999 and tipo_nota_id = 1 order by id
      into :nota, :valor do
  begin
    id = id + 1;
    if (mod(nota, 7) = 0) then
    begin
      insert into notas_pgtos (id, nota_id, pgto_id, valor) values (:id, :nota, '01', round(:valor * 0.4, 2));
      id = id + 1;
      insert into notas_pgtos (id, nota_id, pgto_id, valor)
      values (:id, :nota, '04', :valor - round(:valor * 0.4, 2));
    end
    else
      insert into notas_pgtos (id, nota_id, pgto_id, valor)
      values (:id, :nota, iif(mod(:nota, 3) = 0, '03', '01'), :valor);
    if (mod(nota, 5) = 0) then
    begin
      id = id + 1;
      insert into notas_pgtos (id, nota_id, pgto_id, valor) values (:id, :nota, '80', 12.5);
    end
  end
end^
set term ; ^
