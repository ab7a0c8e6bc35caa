-- A year of sales for the management reports, dated back from the day the
-- database is made so a report of "the last twelve months" always has rows:
--   * two agreements (customers of registration type C) with four members,
--     each with the agreement's discount (one member has none set);
--   * every month, three notes for each of the three sellers (1, 5, 1503),
--     two lines each from the demo catalogue, at the three stations; one in
--     seventeen cancelled, one in twenty-three regular out of time, every
--     fourth with broker 1500, every fifth to an agreement's member, every
--     other one invoicing an order of its own;
--   * the term sales' receivable titles in two instalments: settled when due
--     long ago, open (some overdue) otherwise, cancelled with their note;
--   * the month's cash takings on the store's cash account and a transfer
--     to the bank, with their account movements;
--   * company '2' sells too (seller 5, its own products), so a report that
--     forgets the company shows the wrong totals.
-- Ids from 220001 (notes, orders, titles), customers from 22001.

insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, ATIPO, TIPO_CADASTRO, ACIDADE, AUF, COD_MUNICIPIO)
values (22001, '1', 'SINDICATO DOS COMERCIARIOS DE CAMPINAS', 'J', 'C', 'CAMPINAS', 'SP', '3509502');
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, ATIPO, TIPO_CADASTRO, ACIDADE, AUF, COD_MUNICIPIO)
values (22002, '1', 'ASSOCIACAO DOS SERVIDORES MUNICIPAIS', 'J', 'C', 'VALINHOS', 'SP', '3556206');
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, ATIPO, TIPO_CADASTRO, PARENT_ID, NDESCCONV, ACIDADE, AUF,
                     COD_MUNICIPIO)
values (22011, '1', 'ANTONIO CARLOS PEREIRA', 'F', 'N', 22001, 5, 'CAMPINAS', 'SP', '3509502');
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, ATIPO, TIPO_CADASTRO, PARENT_ID, NDESCCONV, ACIDADE, AUF,
                     COD_MUNICIPIO)
values (22012, '1', 'BEATRIZ D''ÁVILA RAMOS', 'F', 'N', 22001, 10, 'SUMARÉ', 'SP', '3552403');
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, ATIPO, TIPO_CADASTRO, PARENT_ID, NDESCCONV, ACIDADE, AUF,
                     COD_MUNICIPIO)
values (22013, '1', 'CLAUDIO MENDES FARIA', 'F', 'N', 22002, null, 'VALINHOS', 'SP', '3556206');
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, ATIPO, TIPO_CADASTRO, PARENT_ID, NDESCCONV, ACIDADE, AUF,
                     COD_MUNICIPIO)
values (22014, '1', 'DENISE OLIVEIRA LOPES', 'F', 'N', 22002, 8, 'BELO HORIZONTE', 'MG', '3106200');

set term ^ ;
execute block
as
  declare variable m integer;
  declare variable s integer;
  declare variable k integer;
  declare variable l integer;
  declare variable n integer = 0;
  declare variable nota integer = 220000;
  declare variable titulo integer = 220000;
  declare variable vendedor integer;
  declare variable estacao integer;
  declare variable cliente integer;
  declare variable nome varchar(55) character set ISO8859_1;
  declare variable cidade varchar(40) character set ISO8859_1;
  declare variable uf char(2) character set ISO8859_1;
  declare variable municipio varchar(8) character set ISO8859_1;
  declare variable status char(1) character set ISO8859_1;
  declare variable produto varchar(14) character set ISO8859_1;
  declare variable unidade varchar(6) character set ISO8859_1;
  declare variable preco numeric(15,4);
  declare variable custo numeric(15,4);
  declare variable qtde numeric(15,4);
  declare variable bruto numeric(15,2);
  declare variable liquido numeric(15,2);
  declare variable total numeric(15,2);
  declare variable caixa numeric(15,2);
  declare variable pedido integer;
  declare variable mes timestamp;
  declare variable dia timestamp;
  declare variable vencto date;
  declare variable inicio date;
begin
  inicio = current_date - extract(day from current_date) + 1;
  m = -11;
  while (m <= 0) do
  begin
    mes = cast(dateadd(m month to inicio) as timestamp);
    caixa = 0;
    s = 0;
    while (s < 3) do
    begin
      vendedor = decode(s, 0, 1, 1, 5, 1503);
      k = 0;
      while (k < 3) do
      begin
        n = n + 1;
        nota = nota + 1;
        dia = dateadd(2 + 9 * k + s day to mes) + 0.375 + s * 0.1;
        if (cast(dia as date) > current_date) then dia = cast(current_date as timestamp) + 0.375;
        status = iif(mod(n, 17) = 0, 'C', iif(mod(n, 23) = 0, 'T', 'E'));
        estacao = decode(mod(n, 3), 0, 1, 1, 3, 11);
        cliente = iif(mod(n, 5) = 0, 22011 + mod(n / 5, 4), decode(mod(n, 3), 0, 2, 1, 1451, 18800));
        select anome, acidade, auf, cod_municipio from cliente where acodcliente = :cliente
          into :nome, :cidade, :uf, :municipio;
        pedido = null;
        if (mod(n, 2) = 0) then
        begin
          pedido = nota;
          insert into pedidos (id, numero, tipo, status, acodempresa, estacao_id, cliente_id, nomecliente, dataemissao,
                               valorpedido, lfaturado, limpresso, formapgto, vendedor_id, modify)
          values (:nota, :nota, 'P', 'B', '1', :estacao, :cliente, :nome, dateadd(-1 day to :dia), 0, 'T', 'F',
                  iif(mod(:n, 3) = 0, '03', '01'), :vendedor, 0);
        end
        insert into notas (id, acodempresa, tipo, tipo_nota_id, modelo, serie, documento, astatus, emitida, fin_nfe,
                           dentsaid, dvenda, acodcliente, anomecliente, acidade, auf, cod_municipio, acodvendedor,
                           acodcorretor, sestacao, pedido_id, cfop, ag_marc_precos, valor_contabil, valor_frete,
                           outras_despesas, nvalordesc, ntotdescit)
        values (:nota, '1', 'S', 1, '55', '1', :nota - 200000, :status, 'T', '1', :dia, :dia, :cliente, :nome,
                :cidade, :uf, :municipio, :vendedor, iif(mod(:n, 4) = 0, 1500, null), :estacao, :pedido, '5102', 'F', 0,
                iif(mod(:n, 6) = 0, 15, 0), 0, 0, 0);
        total = 0;
        l = 1;
        while (l <= 2) do
        begin
          produto = lpad(100001 + mod(n * 7 + l * 13 + m * 5 + 60, 120), 6, '0');
          select coalesce(aunidade, 'UN'), coalesce(nprecovenda, 0), coalesce(nprecocusto, 0) from produtos
           where acodempresa = '1' and acodproduto = :produto
            into :unidade, :preco, :custo;
          qtde = 1 + mod(n + l, 6);
          bruto = qtde * preco;
          -- Every third line is sold with a discount of five per cent; the
          -- freight of every sixth note is its first line's, as the NF-e tells it.
          liquido = iif(mod(n + l, 3) = 0, round(bruto * 0.95, 2), bruto);
          insert into notas_items (nota_id, item_id, acodempresa, acodproduto, aunidade, nunid_trans, astatus, cfop,
                                   nqtde, npreco, nprecocusto, npercdesc, nvalordesc, nsubtotal, nvalorliquido, vr_liq,
                                   nvaloripi, vr_frete, vr_frete_ct, vr_icms_st, vr_seguro, vr_despesas)
          values (:nota, :l, '1', :produto, :unidade, 1, 'E', '5102', :qtde, :preco, :custo, 0, :bruto - :liquido,
                  :bruto, :liquido, :liquido, 0, iif(:l = 1 and mod(:n, 6) = 0, 15, 0), 0, 0, 0, 0);
          total = total + liquido;
          l = l + 1;
        end
        update notas set valor_contabil = :total + valor_frete, ntotdescit = 0 where id = :nota;
        if (pedido is not null) then update pedidos set valorpedido = :total where id = :pedido;
        -- Every third sale on credit: two instalments 30 and 60 days on.
        if (mod(n, 3) = 0) then
        begin
          l = 1;
          while (l <= 2) do
          begin
            titulo = titulo + 1;
            vencto = cast(dateadd(30 * l day to dia) as date);
            insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, cliente_id, data_emissao,
                                       data_vencto, data_vencto_real, data_pgto, status, situacao, valor_nominal,
                                       valor_original, juros, multa, desconto, vr_abatimento, valor_pago, venda_id,
                                       categoria_id, data_hora_atual)
            values (:titulo, '1', :nota - 200000, iif(:l = 1, 'A', 'B'), 'D', :cliente, cast(:dia as date), :vencto,
                    :vencto,
                    iif(:status = 'C' or :vencto > current_date - 20, null, :vencto),
                    iif(:status = 'C', 'C', iif(:vencto > current_date - 20, 'A', 'B')), 'N',
                    round(:total / 2, 2), round(:total / 2, 2), 0, 0, 0, 0,
                    iif(:status = 'C' or :vencto > current_date - 20, 0, round(:total / 2, 2)), :nota, 1,
                    current_timestamp);
            l = l + 1;
          end
        end
        else if (status <> 'C') then
          caixa = caixa + total;
        k = k + 1;
      end
      s = s + 1;
    end
    -- The month's cash takings, then most of them to the bank.
    dia = dateadd(1 month to mes) - 0.25;
    if (dia > current_timestamp) then dia = cast(current_date as timestamp) + 0.75;
    insert into historicocontas (acodempresa, conta_id, datahora, descricao, valor, operacao, acodusuario,
                                 acodcategoria)
    values ('1', 4, :dia, 'VENDAS A VISTA DO MES', :caixa, 'R', 1, 1);
    insert into historicocontas (acodempresa, conta_id, contrapartida, datahora, descricao, valor, operacao, acodusuario)
    values ('1', 4, 5, :dia + 0.01, 'DEPOSITO NO BANCO', -round(:caixa * 0.8, 2), 'D', 1);
    insert into historicocontas (acodempresa, conta_id, contrapartida, datahora, descricao, valor, operacao, acodusuario)
    values ('1', 5, 4, :dia + 0.01, 'DEPOSITO DO CAIXA', round(:caixa * 0.8, 2), 'R', 1);
    update contas set saldo = saldo + :caixa - round(:caixa * 0.8, 2) where id = 4;
    update contas set saldo = saldo + round(:caixa * 0.8, 2) where id = 5;

    -- The branch's two sales of the month.
    k = 0;
    while (k < 2) do
    begin
      nota = nota + 1;
      dia = dateadd(5 + 12 * k day to mes) + 0.5;
      if (cast(dia as date) > current_date) then dia = cast(current_date as timestamp) + 0.5;
      qtde = 2 + k;
      select coalesce(nprecovenda, 0), coalesce(nprecocusto, 0) from produtos
       where acodempresa = '2' and acodproduto = '950002' into :preco, :custo;
      insert into notas (id, acodempresa, tipo, tipo_nota_id, modelo, serie, documento, astatus, emitida, fin_nfe,
                         dentsaid, dvenda, acodcliente, anomecliente, acidade, auf, cod_municipio, acodvendedor,
                         cfop, ag_marc_precos, valor_contabil, valor_frete, outras_despesas, nvalordesc, ntotdescit)
      values (:nota, '2', 'S', 1, '55', '1', :nota - 200000, 'E', 'T', '1', :dia, :dia, 2,
              'MARIA APARECIDA DOS SANTOS', 'CAMPINAS', 'SP', '3509502', 5, '5102', 'F', :qtde * :preco, 0, 0, 0, 0);
      insert into notas_items (nota_id, item_id, acodempresa, acodproduto, aunidade, nunid_trans, astatus, cfop, nqtde,
                               npreco, nprecocusto, npercdesc, nvalordesc, nsubtotal, nvalorliquido, vr_liq, nvaloripi,
                               vr_frete, vr_frete_ct, vr_icms_st, vr_seguro, vr_despesas)
      values (:nota, 1, '2', '950002', 'UN', 1, 'E', '5102', :qtde, :preco, :custo, 0, 0, :qtde * :preco,
              :qtde * :preco, :qtde * :preco, 0, 0, 0, 0, 0, 0);
      k = k + 1;
    end
    m = m + 1;
  end
end^
set term ; ^
