-- Twelve months of history for the goods of the demo catalogue (the rows of
-- 115_produtos.sql of type '1'), dated back from the day the database is
-- made so the statistics always have a year to show:
--   * an initial stock in the store (sector 1) thirteen months ago, sized so
--     the movements below end at the store's stock of the catalogue, and the
--     fiscal twins' initial stock of the same day;
--   * a purchase note from the product's supplier every third month, and two
--     sale notes a month to the demo customers, each with its stock movement;
--   * six price changes over the year ending at the current prices;
--   * open purchase orders awaiting arrival and pre-sales with checked lines.
-- Notes take ids from 160001 and orders from 16001, clear of the other files.

set term ^ ;
execute block
as
  declare variable produto varchar(14) character set ISO8859_1;
  declare variable produto_id integer;
  declare variable p integer;
  declare variable m integer;
  declare variable k integer;
  declare variable compra numeric(15,4);
  declare variable venda numeric(15,4);
  declare variable unidade varchar(6) character set ISO8859_1;
  declare variable fornecedor integer;
  declare variable cliente integer;
  declare variable nome varchar(55) character set ISO8859_1;
  declare variable mes timestamp;
  declare variable dia timestamp;
  declare variable qtde numeric(15,4);
  declare variable nota integer = 160000;
  declare variable saldo numeric(15,4);
  declare variable estoque numeric(15,4);
  declare variable inicial integer;
begin
  for select id, acodproduto, cast(acodproduto as integer) - 100000, coalesce(nprecocompra, 0),
             coalesce(nprecovenda, 0), coalesce(aunidade, 'UN'), coalesce(icodforn, 1)
      from produtos
      where acodempresa = '1' and acodproduto between '100001' and '100120' and tipoproduto = '1'
      order by acodproduto
      into :produto_id, :produto, :p, :compra, :venda, :unidade, :fornecedor
  do
  begin
    -- First, so every movement below comes after it in the journal.
    insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov,
                          estoqueatual, setor_id, ajuste)
    values (cast(dateadd(-13 month to fn_get_start_of_the_month(current_date)) as timestamp) + 0.35, '1', :produto, 0,
            'ESTOQUE INICIAL', 1, 'I', 0, 1, 'F')
    returning id into :inicial;
    -- The fiscal twins' initial stock, as the start-up's sector correction
    -- writes it, but dated with the journal's start rather than the first run
    -- (the figures count from a product's last initial stock).
    insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov,
                          estoqueatual, data_hora, setor_id, ajuste)
    select cast(dateadd(-13 month to fn_get_start_of_the_month(current_date)) as timestamp) + 0.35, pe.acodempresa,
           pe.acodproduto, pe.nestoqatual + pe.nestoqreserv + pe.nestoqbloq, 'Estoque Inicial', 0, 'I', 0,
           current_timestamp, pe.setor_id + 1000, 'F'
    from produtos_estoque pe
    where pe.acodempresa = '1' and pe.acodproduto = :produto and pe.setor_id between 1 and 10;
    saldo = 0;
    m = -12;
    while (m <= 0) do
    begin
      mes = cast(dateadd(m month to fn_get_start_of_the_month(current_date)) as timestamp);
      if (mod(p + m + 12, 3) = 0) then
      begin
        qtde = 6 + 2 * mod(p * (m + 13), 5);
        dia = dateadd(mod(p, 5) + 2 day to mes) + 0.4;
        if (dia > current_timestamp) then dia = current_timestamp;
        nota = nota + 1;
        insert into notas (id, acodempresa, tipo, tipo_nota_id, modelo, serie, documento, astatus, emitida, fin_nfe,
                           dentsaid, dvenda, acodfornecedor, cfop, ag_marc_precos, valor_contabil)
        values (:nota, '1', 'E', 2, '55', '1', :nota - 100000, 'E', 'T', '1', :dia, :dia, :fornecedor, '1102', 'F',
                :qtde * :compra);
        insert into notas_items (nota_id, item_id, acodempresa, acodproduto, aunidade, nunid_trans, astatus, cfop,
                                 nqtde, npreco, npercdesc, nvalordesc, nsubtotal, nvalorliquido, vr_liq, nvaloripi,
                                 vr_frete, vr_frete_ct, vr_icms_st, vr_seguro)
        values (:nota, 1, '1', :produto, :unidade, 1, 'E', '1102', :qtde, :compra, 0, 0, :qtde * :compra,
                :qtde * :compra, :qtde * :compra, 0, round(:qtde * :compra * 0.02, 2), 0, 0, 0);
        insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario,
                              acodfornecedor, anumnota, atipomov, estoqueatual, setor_id, ajuste)
        values (:dia, '1', :produto, :qtde, 'NF DE ENTRADA', 1, :fornecedor, :nota - 100000, 'E', 0, 1, 'F');
        saldo = saldo + qtde;
      end
      k = 1;
      while (k <= 2) do
      begin
        qtde = 1 + mod(p * 7 + (m + 12) * 3 + k, 4);
        dia = dateadd(9 * k + mod(p, 4) day to mes) + 0.45 + k * 0.1;
        -- The notes and their ids never depend on the day the database is
        -- made (other files name notes by id): the current month has its
        -- first sale of each product, dated today at the latest, and never
        -- the second.
        if (m < 0 or k = 1) then
        begin
          if (dia > current_timestamp) then dia = current_timestamp;
          cliente = 1 + mod(p + k, 2);
          nome = null;
          select anome from cliente where acodcliente = :cliente into :nome;
          nota = nota + 1;
          insert into notas (id, acodempresa, tipo, tipo_nota_id, modelo, serie, documento, astatus, emitida, fin_nfe,
                             dvenda, acodcliente, anomecliente, cfop, valor_contabil)
          values (:nota, '1', 'S', 1, '55', '1', :nota - 100000, 'E', 'T', '1', :dia, :cliente, :nome, '5102',
                  :qtde * :venda);
          insert into notas_items (nota_id, item_id, acodempresa, acodproduto, aunidade, nunid_trans, astatus, cfop,
                                   nqtde, npreco, npercdesc, nvalordesc, nsubtotal, nvalorliquido, vr_liq)
          values (:nota, 1, '1', :produto, :unidade, 1, 'E', '5102', :qtde, :venda, 0, 0, :qtde * :venda,
                  :qtde * :venda, :qtde * :venda);
          insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario,
                                acodcliente, anumnota, atipomov, estoqueatual, setor_id, ajuste)
          values (:dia, '1', :produto, -:qtde, 'NF DE SAIDA', 1, :cliente, :nota - 100000, 'S', 0, 1, 'F');
          saldo = saldo - qtde;
        end
        k = k + 1;
      end
      m = m + 1;
    end

    -- The initial stock that makes the journal end at the store's stock; a
    -- year that bought more than the store holds starts at zero and the rest
    -- left as a stock adjustment.
    estoque = 0;
    select coalesce(nestoqatual, 0) from produtos_estoque
    where acodempresa = '1' and acodproduto = :produto and setor_id = 1
    into :estoque;
    update movestoq set nqtdemov = maxvalue(:estoque - :saldo, 0) where id = :inicial;
    if (estoque - saldo < 0) then
      insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov,
                            estoqueatual, setor_id, ajuste)
      values (cast(current_date as timestamp) - 1 + 0.75, '1', :produto, :estoque - :saldo, 'AJUSTE DE ESTOQUE', 1, 'S', 0, 1, 'T');

    -- Six price changes, the last one the current prices.
    k = 0;
    while (k < 6) do
    begin
      insert into produtos_hist_precos (produto_id, data, nprecovenda, nprecocompra)
      values (:produto_id, cast(dateadd(2 * :k - 11 month to current_date) as timestamp) + 0.4,
              round(:venda * (0.85 + 0.03 * :k), 2), round(:compra * (0.85 + 0.03 * :k), 2));
      k = k + 1;
    end

    -- Open purchase orders for a third of the goods, pre-sales for a fifth.
    if (mod(p, 3) = 1) then
    begin
      insert into pedidos (id, numero, tipo, status, acodempresa, estacao_id, acodfornecedor, dataemissao,
                           data_entrega, transp_id, tipo_frete, valorpedido, lfaturado, modify)
      values (16000 + :p, 16000 + :p, 'C', 'P', '1', 1, :fornecedor, cast(current_date as timestamp) - mod(:p, 9) - 2 + 0.4,
              current_date + mod(:p, 12) + 3, iif(mod(:p, 2) = 0, 3, null), iif(mod(:p, 2) = 0, '1', '0'),
              12 * :compra, 'F', 0);
      insert into itemspedido (pedido_id, item_id, produto_id, qtde, valorunit, vr_desconto, status, acodempresa,
                               nunid_trans)
      values (16000 + :p, 1, :produto, 12, :compra, 0, 'E', '1', 1);
    end
    if (mod(p, 5) = 2) then
    begin
      insert into pedidos (id, numero, tipo, status, acodempresa, estacao_id, cliente_id, nomecliente, vendedor_id,
                           dataemissao, valorpedido, lfaturado, modify)
      values (16200 + :p, 16200 + :p, 'P', 'P', '1', 1, 1, 'CONSUMIDOR FINAL', 1, cast(current_date as timestamp) - mod(:p, 6) + 0.5,
              2 * :venda, 'F', 0);
      insert into itemspedido (pedido_id, item_id, produto_id, qtde, valorunit, vr_desconto, status, acodempresa,
                               nunid_trans)
      values (16200 + :p, 1, :produto, 2, :venda, 0, 'C', '1', 1);
    end
  end

  -- The same for the other goods the correction covers (not services).
  insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov,
                        estoqueatual, data_hora, setor_id, ajuste)
  select cast(dateadd(-13 month to fn_get_start_of_the_month(current_date)) as timestamp) + 0.35, pe.acodempresa,
         pe.acodproduto, pe.nestoqatual + pe.nestoqreserv + pe.nestoqbloq, 'Estoque Inicial', 0, 'I', 0,
         current_timestamp, pe.setor_id + 1000, 'F'
  from produtos p
    inner join produtos_estoque pe on (p.acodproduto = pe.acodproduto and p.acodempresa = pe.acodempresa)
  where p.tipoproduto not in ('1', '2', '3') and pe.setor_id between 1 and 10;
end^
set term ; ^

-- The twins are ready (115_produtos.sql holds their sectors and stock, the
-- block above their initial stock): the start-up's one-time sector correction
-- would add a second initial stock dated at the first run, after which the
-- demo's year of movements would no longer count.
insert into CORRECOES_DB (COD_CORRECAO) values (8);
