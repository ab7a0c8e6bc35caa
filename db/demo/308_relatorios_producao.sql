-- Production reports on the demo: a year of finished orders, one a month
-- for the bench 230010, the coffee table 230011 and the bench with a back
-- rest 230012 in company '1' and for the benches 230010 and 230012 in
-- company '2', each with its lot, the materials of its composition and some
-- of them lost (a little more of the boards in the colder months), dated
-- back from the day the database is made. Ids from 308001.

set term ^ ;
execute block
as
  declare variable m integer;
  declare variable ordem integer = 308000;
  declare variable material integer = 308000;
  declare variable mes date;
  declare variable inicio timestamp;
  declare variable fim timestamp;
  declare variable produzir integer;
  declare variable perdida integer;
  declare variable empresa char(2) character set ISO8859_1;
  declare variable produto varchar(14) character set ISO8859_1;
  declare variable base integer;
  declare variable item varchar(14) character set ISO8859_1;
  declare variable qtde numeric(18,4);
  declare variable unid varchar(3) character set ISO8859_1;
  declare variable perda numeric(18,4);
begin
  for select e, p, b from (
        select '1' e, '230010' p, 8 b from rdb$database union all
        select '1', '230011', 4 from rdb$database union all
        select '1', '230012', 6 from rdb$database union all
        select '2', '230010', 5 from rdb$database union all
        select '2', '230012', 3 from rdb$database)
      into :empresa, :produto, :base
  do
  begin
    m = -12;
    while (m <= -1) do
    begin
      mes = dateadd(m month to fn_get_start_of_the_month(current_date));
      ordem = ordem + 1;
      produzir = base + mod(m + 12, 4);
      perdida = iif(mod(m + 12, 5) = 0, 1, 0);
      inicio = cast(dateadd(2 + mod(m + 12, 6) day to mes) as timestamp) + 0.34;
      fim = inicio + 2 + mod(m + 12, 3) + 0.3;
      insert into produtos_lotes (id, acodproduto, lote, data_fabric, lcontrolar_validade_lote)
      values (:ordem, :produto, 'L' || :ordem, cast(:fim as date), 'F');
      insert into pcp_ordem (id, cod_ordem, acodproduto, linha_id, lote_id, qtde_produzir, qtde_produzida,
                             qtde_nao_produzida, dt_lancamento, dt_prev_inicio, dt_prev_fim, dt_inicio, dt_fim,
                             prioridade, status, fase, situacao_id, observacao, acodempresa)
      values (:ordem, :ordem, :produto, 1, :ordem, :produzir, :produzir - :perdida, :perdida, :inicio - 1, :inicio,
              :fim, :inicio, :fim, '2', 'FE', 'FI', 5, 'PRODUCAO DO MES', :empresa);
      for select item_id, qtde, unid from pcp_composicao where acodproduto = :produto order by id
          into :item, :qtde, :unid
      do
      begin
        material = material + 1;
        -- Boards split more in the winter months; screws and varnish now and then.
        perda = iif(:item = '230001', iif(mod(m + 12, 12) between 5 and 7, 2, 1),
                    iif(mod(m + 12, 3) = 0, :qtde, 0));
        insert into pcp_ordem_materiais (id, ordem_id, acodproduto, un, qtde_consumir, qtde_consumida, qtde_perdida,
                                         qtde_aproveitada)
        values (:material, :ordem, :item, :unid, :qtde * :produzir, :qtde * (:produzir - :perdida) + :perda, :perda, 0);
      end
      m = m + 1;
    end
  end
end^
set term ; ^
