-- Production planning on the demo: the months of tab_ano_mes from two years
-- back to a year ahead, fourteen months of sales of the finished furniture
-- (the bench 230010 and the coffee table 230011 in company '1', the bench in
-- company '2' too), dated back from the day the database is made, and the
-- plan of the bench for the last three months in company '1'.
-- Notes take ids from 297001.

set term ^ ;
execute block
as
  declare variable m integer;
  declare variable k integer;
  declare variable mes date;
  declare variable dia timestamp;
  declare variable qtde integer;
  declare variable nota integer = 297000;
  declare variable empresa char(2) character set ISO8859_1;
  declare variable produto varchar(14) character set ISO8859_1;
  declare variable preco numeric(15,4);
  declare variable base integer;
begin
  m = -24;
  while (m <= 12) do
  begin
    mes = dateadd(m month to fn_get_start_of_the_month(current_date));
    if (not exists (select 1 from tab_ano_mes where ano = extract(year from :mes) and mes = extract(month from :mes))) then
      insert into tab_ano_mes (ano, mes, dias_uteis_mes) values (extract(year from :mes), extract(month from :mes), 21);
    m = m + 1;
  end

  for select acodempresa, acodproduto, coalesce(nprecovenda, 0),
             iif(acodproduto = '230010', iif(acodempresa = '1', 12, 5), 6)
      from produtos
      where acodproduto in ('230010', '230011') and acodempresa in ('1', '2')
      order by acodempresa, acodproduto
      into :empresa, :produto, :preco, :base
  do
  begin
    m = -13;
    while (m <= 0) do
    begin
      mes = dateadd(m month to fn_get_start_of_the_month(current_date));
      k = 1;
      while (k <= 2) do
      begin
        -- A slow rise with a dip every fourth month, so the averages differ.
        qtde = base + mod((m + 13) * 3 + k * 5, 7) - iif(mod(m + 13, 4) = 0, 3, 0) + (m + 13) / 3;
        dia = cast(dateadd(8 * k + 1 day to mes) as timestamp) + 0.45;
        if (dia <= current_timestamp) then
        begin
          nota = nota + 1;
          insert into notas (id, acodempresa, tipo, tipo_nota_id, modelo, serie, documento, astatus, emitida, fin_nfe,
                             dvenda, acodcliente, cfop, valor_contabil)
          values (:nota, :empresa, 'S', 1, '55', '1', :nota, 'E', 'T', '1', :dia, 1, '5101', :qtde * :preco);
          insert into notas_items (nota_id, item_id, acodempresa, acodproduto, aunidade, nunid_trans, astatus, cfop,
                                   nqtde, npreco, npercdesc, nvalordesc, nsubtotal, nvalorliquido, vr_liq)
          values (:nota, 1, :empresa, :produto, 'UN', 1, 'E', '5101', :qtde, :preco, 0, 0, :qtde * :preco,
                  :qtde * :preco, :qtde * :preco);
        end
        k = k + 1;
      end
      m = m + 1;
    end
  end

  m = -2;
  while (m <= 0) do
  begin
    mes = dateadd(m month to fn_get_start_of_the_month(current_date));
    insert into pcp_mapa_producao (acodempresa, acodproduto, ano_mes_id, qtde_produzir)
    select '1', '230010', id, 30 + 5 * :m from tab_ano_mes
    where ano = extract(year from :mes) and mes = extract(month from :mes);
    m = m + 1;
  end
end^
set term ; ^

-- The screws are bought in boxes of a hundred.
insert into PRODUTOS_UNIDADES (ACODPRODUTO, UNIDADE, FATOR_CONV) values ('230002', 'CX', 100);
