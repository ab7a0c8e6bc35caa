-- A year of stock journal for the stock and sales demonstratives, dated back
-- from the day the database is made: three products of the store kept over
-- three sectors (1001 LOJA F, 1002 DEPOSITO F, 1000 ALMOXARIFADO) and one of
-- the branch (1021): the demo issues packing slips, so a product's stock is
-- the sum of its sectors from 1000 up, which the stock check compares. Each starts with an initial stock the day before the
-- first of the twelve months before the current one; every month the store
-- buys and sells twice, the warehouse hands a unit out, every other month
-- the deposit buys, and every third month a count adjusts the store by one
-- unit down. Over the twelve months the trena (296001) opens with 75, takes
-- in 156, gives out 124 and closes with 107. The sectors' and the products' stock end where the
-- journal ends, so each statement's closing balance is the stock shown.
-- Product ids from 29601.

insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, ACLASSE,
                      FABRICANTE_ID, MARCA, NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA, NLUCRO, NESTOQATUAL, LINATIVO)
values (29601, '1', '296001', 'TRENA 5M EMBORRACHADA', '1', 'UN', 'TR-5M', 1, 1, 'FORTEX', 9.50, 9.50, 18.90, 98.95, 0, 'F');
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, ACLASSE,
                      FABRICANTE_ID, MARCA, NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA, NLUCRO, NESTOQATUAL, LINATIVO)
values (29602, '1', '296002', 'ROLO DE LA 23CM', '1', 'UN', 'RL-23', 6, 1, 'PINTAMAX', 12.00, 12.00, 21.50, 79.17, 0, 'F');
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, ACLASSE,
                      FABRICANTE_ID, MARCA, NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA, NLUCRO, NESTOQATUAL, LINATIVO)
values (29603, '1', '296003', 'FITA CREPE 48MM X 50M', '1', 'RL', 'FC-48', 6, null, 'PINTAMAX', 6.20, 6.20, 10.90, 75.81, 0, 'F');
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, ACLASSE,
                      FABRICANTE_ID, MARCA, NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA, NLUCRO, NESTOQATUAL, LINATIVO)
values (29611, '2', '296001', 'TRENA 5M EMBORRACHADA', '1', 'UN', 'TR-5M', 1, 1, 'FORTEX', 9.50, 9.50, 18.90, 98.95, 0, 'F');

set term ^ ;
execute block
as
  declare variable inicio date;
  declare variable mes date;
  declare variable m integer;
  declare variable p integer;
  declare variable produto varchar(14);
  declare variable empresa char(2);
  declare variable loja integer;
  declare variable fator integer;
begin
  inicio = dateadd(-12 month to current_date - extract(day from current_date) + 1);
  p = 0;
  while (p < 4) do
  begin
    produto = iif(p = 3, '296001', '29600' || (p + 1));
    empresa = iif(p = 3, '2', '1');
    loja = iif(p = 3, 1021, 1001);
    fator = p + 1;
    if (empresa = '1') then
    begin
      insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values ('1', :produto, 1001, 0);
      insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values ('1', :produto, 1002, 0);
      insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values ('1', :produto, 1000, 0);
      insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov, setor_id)
      values (dateadd(-1 day to :inicio), '1', :produto, 40, 'Estoque Inicial', 1, 'I', 1002);
      insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov, setor_id)
      values (dateadd(-1 day to :inicio), '1', :produto, 20, 'Estoque Inicial', 1, 'I', 1000);
    end
    else
      insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values ('2', :produto, 1021, 0);
    insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov, setor_id)
    values (dateadd(-1 day to :inicio), :empresa, :produto, 15, 'Estoque Inicial', 1, 'I', :loja);

    m = 0;
    while (m < 12) do
    begin
      mes = dateadd(m month to inicio);
      -- The store's purchase; every other month one for the deposit, and
      -- the warehouse hands a unit out.
      insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov,
                            setor_id, acodfornecedor, anumnota)
      values (dateadd(2 day to :mes) + time '09:00', :empresa, :produto, 10 * :fator, 'Compra', 1, 'E', :loja, 1,
              '2960' || :m);
      if (empresa = '1') then
      begin
        if (mod(m, 2) = 1) then
          insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov,
                                setor_id, acodfornecedor, anumnota)
          values (dateadd(4 day to :mes) + time '10:00', '1', :produto, 6 * :fator, 'Compra', 1, 'E', 1002, 1,
                  '2961' || :m);
        insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov, setor_id)
        values (dateadd(20 day to :mes) + time '14:00', '1', :produto, -1, 'Consumo interno', 1, 'S', 1000);
      end
      insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov,
                            setor_id, acodcliente)
      values (dateadd(9 day to :mes) + time '11:30', :empresa, :produto, -4 * :fator, 'Venda', 1, 'S', :loja, 1);
      insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov,
                            setor_id, acodcliente)
      values (dateadd(18 day to :mes) + time '16:45', :empresa, :produto, -5 * :fator, 'Venda', 1, 'S', :loja, 1);
      if (mod(m, 3) = 2) then
        insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov,
                              setor_id, ajuste)
        values (dateadd(25 day to :mes) + time '17:00', :empresa, :produto, -1, 'Ajuste de inventario', 1, 'S', :loja, 'T');
      m = m + 1;
    end
    p = p + 1;
  end

  -- Each sector's stock is its journal's sum (one initial stock each, the
  -- first row); the products' stock the sectors' sum.
  merge into produtos_estoque e
  using (select acodempresa, acodproduto, setor_id, sum(nqtdemov) quant
         from movestoq
         where acodproduto in ('296001', '296002', '296003')
         group by 1, 2, 3) s
  on (e.acodempresa = s.acodempresa and e.acodproduto = s.acodproduto and e.setor_id = s.setor_id)
  when matched then update set nestoqatual = s.quant;
  merge into produtos p
  using (select acodempresa, acodproduto, sum(nestoqatual) quant
         from produtos_estoque
         where acodproduto in ('296001', '296002', '296003')
         group by 1, 2) s
  on (p.acodempresa = s.acodempresa and p.acodproduto = s.acodproduto)
  when matched then update set nestoqatual = s.quant;
end^
set term ; ^
