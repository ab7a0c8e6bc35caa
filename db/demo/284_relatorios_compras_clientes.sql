-- Purchases, returns and lapsed customers for the listings that set sales
-- beside their suppliers, customers and purchases, dated back from the day
-- the database is made like the year of sales (220):
--   * each of the last eleven months (none in the current one, whose ratio
--     of sales to purchases reads "x/0") a purchase of the store from
--     supplier 1502: screwdrivers in boxes of 12 (CST 000, ICMS counted) and
--     a line under CST 060 with ICMS-ST, freight and extra cost; every third
--     a packing slip (especie R) instead of a note; the branch buys too;
--   * a sales return every other month and a purchase return every third;
--   * customers for "not buying for N days": one whose last sale was 30 days
--     ago at 23:59:59 (a later cancelled sale does not count), one 29 days
--     ago with an order paid in two instalments (30 and 60 days), one who
--     never bought, one inactive and one of the branch.
-- Ids from 284001 (notes, orders), customers from 28401.

insert into TIPOS_NOTA (ID, ADESCRICAO, ATIPO, LBAIXA_ESTOQUE, LIMPRIME_NOBS)
values (2840, 'DEVOLUCAO DE COMPRA', '04', 'T', 'T');

insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, ATIPO, TIPO_CADASTRO, ACIDADE, AUF, AFONE, ACELULAR, AEMAIL,
                     NVALORULTCOMPRA, LINATIVO)
values (28401, '1', 'RODRIGO ALVES SUMIDO', 'F', 'N', 'CAMPINAS', 'SP', '1932221111', '19991112222',
        'rodrigo@exemplo.com.br', 180.5, 'F');
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, ATIPO, TIPO_CADASTRO, ACIDADE, AUF, AFONE, NVALORULTCOMPRA, LINATIVO)
values (28402, '1', 'SILVIA RECENTE COSTA', 'F', 'N', 'VALINHOS', 'SP', '1932223333', 95, 'F');
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, ATIPO, TIPO_CADASTRO, ACIDADE, AUF, LINATIVO)
values (28403, '1', 'TEREZA NUNCA COMPROU', 'F', 'N', 'SUMARÉ', 'SP', 'F');
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, ATIPO, TIPO_CADASTRO, ACIDADE, AUF, LINATIVO)
values (28404, '1', 'ULISSES INATIVO', 'F', 'N', 'CAMPINAS', 'SP', 'T');
insert into CLIENTE (ACODCLIENTE, ACODEMPRESA, ANOME, ATIPO, TIPO_CADASTRO, ACIDADE, AUF, LINATIVO)
values (28405, '2', 'VALDIR DA FILIAL', 'F', 'N', 'CAMPINAS', 'SP', 'F');
-- Their sales are dated back from the day the database is made, so on some days
-- they fall in the demo's fiscal months: each buyer has a valid CPF and the
-- city's code, as the SPED file's participants must.
update CLIENTE set ACPF = decode(ACODCLIENTE, 28401, '28401001188', 28402, '28402002285', 28404, '28404004480',
                                 28405, '28405005587', ACPF),
                   COD_MUNICIPIO = decode(ACIDADE, 'CAMPINAS', '3509502', 'VALINHOS', '3556206', 'SUMARÉ', '3552403',
                                          COD_MUNICIPIO)
 where ACODCLIENTE between 28401 and 28405;

set term ^ ;
execute block
as
  declare variable m integer;
  declare variable nota integer = 284000;
  declare variable inicio date;
  declare variable dia timestamp;
begin
  inicio = current_date - extract(day from current_date) + 1;
  m = -11;
  while (m <= -1) do
  begin
    dia = cast(dateadd(m month to inicio) as timestamp) + 3 + 0.4;
    -- The store's purchase: 2 boxes of 12 at 120,00 and 5 units under CST 060.
    nota = nota + 1;
    insert into notas (id, acodempresa, tipo, especie, tipo_nota_id, modelo, serie, documento, astatus, emitida,
                       dentsaid, dvenda, acodfornecedor, cfop, ag_marc_precos, valor_contabil, valor_frete,
                       outras_despesas, nvalordesc, ntotdescit)
    values (:nota, '1', 'E', iif(mod(:m, 3) = 0, 'R', 'N'), 2, '55', '1', 7000 + :nota - 284000, 'E', 'F', :dia,
            :dia, 1502, '1102', 'F', 240 + 50 + 5 + 8 + 3, 8, 0, 0, 0);
    insert into notas_items (nota_id, item_id, acodempresa, acodproduto, aunidade, nunid_trans, astatus, cfop, cst,
                             nqtde, npreco, nprecocusto, npercdesc, nvalordesc, nsubtotal, nvalorliquido, vr_liq,
                             vr_icms, nvaloripi, vr_frete, vr_frete_ct, vr_icms_st, vr_seguro, vr_despesas,
                             vr_custo_adic)
    values (:nota, 1, '1', '100001', 'CX', 12, 'E', '1102', '000', 2, 120, 10, 0, 0, 240, 240, 240, 43.2, 0, 0, 0, 0,
            0, 0, 0);
    insert into notas_items (nota_id, item_id, acodempresa, acodproduto, aunidade, nunid_trans, astatus, cfop, cst,
                             nqtde, npreco, nprecocusto, npercdesc, nvalordesc, nsubtotal, nvalorliquido, vr_liq,
                             vr_icms, nvaloripi, vr_frete, vr_frete_ct, vr_icms_st, vr_seguro, vr_despesas,
                             vr_custo_adic)
    values (:nota, 2, '1', '100002', 'UN', 1, 'E', '1403', '060', 5, 10, 10, 0, 0, 50, 50, 50, 9, 0, 8, 0, 5, 0, 0,
            3);
    -- The branch's purchase.
    nota = nota + 1;
    insert into notas (id, acodempresa, tipo, especie, tipo_nota_id, modelo, serie, documento, astatus, emitida,
                       dentsaid, dvenda, acodfornecedor, cfop, ag_marc_precos, valor_contabil, valor_frete,
                       outras_despesas, nvalordesc, ntotdescit)
    values (:nota, '2', 'E', 'N', 2, '55', '1', 7000 + :nota - 284000, 'E', 'F', :dia, :dia, 1502, '1102', 'F', 77, 0,
            0, 0, 0);
    insert into notas_items (nota_id, item_id, acodempresa, acodproduto, aunidade, nunid_trans, astatus, cfop, cst,
                             nqtde, npreco, nprecocusto, npercdesc, nvalordesc, nsubtotal, nvalorliquido, vr_liq,
                             vr_icms, nvaloripi, vr_frete, vr_frete_ct, vr_icms_st, vr_seguro, vr_despesas,
                             vr_custo_adic)
    values (:nota, 1, '2', '950002', 'UN', 1, 'E', '1102', '000', 7, 11, 11, 0, 0, 77, 77, 77, 0, 0, 0, 0, 0, 0, 0, 0);
    -- A sales return every other month, a purchase return every third.
    if (mod(m, 2) = 0) then
    begin
      nota = nota + 1;
      insert into notas (id, acodempresa, tipo, especie, tipo_nota_id, modelo, serie, documento, astatus, emitida,
                         dentsaid, dvenda, acodcliente, cfop, ag_marc_precos, valor_contabil, valor_frete,
                         outras_despesas, nvalordesc, ntotdescit)
      values (:nota, '1', 'E', 'N', 3, '55', '1', 7000 + :nota - 284000, 'E', 'T', :dia + 5, :dia + 5, 1451, '1202',
              'F', 45.5, 0, 0, 0, 0);
    end
    if (mod(m, 3) = 0) then
    begin
      nota = nota + 1;
      insert into notas (id, acodempresa, tipo, especie, tipo_nota_id, modelo, serie, documento, astatus, emitida,
                         dentsaid, dvenda, acodfornecedor, cfop, ag_marc_precos, valor_contabil, valor_frete,
                         outras_despesas, nvalordesc, ntotdescit)
      values (:nota, '1', 'S', 'N', 2840, '55', '1', 7000 + :nota - 284000, 'E', 'T', :dia + 7, :dia + 7, 1502,
              '5202', 'F', 30, 0, 0, 0, 0);
    end
    m = m + 1;
  end

  -- The lapsed customer's last sale, on the last second of the day 30 days
  -- ago, and a cancelled one since.
  dia = cast(current_date - 30 as timestamp) + 0.99998843;
  insert into notas (id, acodempresa, tipo, especie, tipo_nota_id, modelo, serie, documento, astatus, emitida,
                     dentsaid, dvenda, acodcliente, anomecliente, acodvendedor, cfop, ag_marc_precos, valor_contabil,
                     valor_frete, outras_despesas, nvalordesc, ntotdescit)
  values (284901, '1', 'S', 'N', 1, '55', '1', 84901, 'E', 'T', :dia, :dia, 28401, 'RODRIGO ALVES SUMIDO', 1, '5102',
          'F', 180.5, 0, 0, 0, 0);
  insert into notas (id, acodempresa, tipo, especie, tipo_nota_id, modelo, serie, documento, astatus, emitida,
                     dentsaid, dvenda, acodcliente, anomecliente, acodvendedor, cfop, ag_marc_precos, valor_contabil,
                     valor_frete, outras_despesas, nvalordesc, ntotdescit)
  values (284902, '1', 'S', 'N', 1, '55', '1', 84902, 'C', 'T', current_date - 2, current_date - 2, 28401,
          'RODRIGO ALVES SUMIDO', 1, '5102', 'F', 60, 0, 0, 0, 0);
  -- The recent customer's sale, the first moment of the day 29 days ago,
  -- invoicing a DAV paid in two instalments.
  dia = cast(current_date - 29 as timestamp);
  insert into pedidos (id, numero, tipo, status, acodempresa, estacao_id, cliente_id, nomecliente, dataemissao,
                       valorpedido, lfaturado, limpresso, formapgto, vendedor_id, modify)
  values (284101, 284101, 'V', 'B', '1', 1, 28402, 'SILVIA RECENTE COSTA', :dia, 95, 'T', 'F', '03', 5, 0);
  insert into pedidos_cheques (id, pedido_id, data, valor, acodempresa)
  values (284101, 284101, cast(:dia as date) + 30, 47.5, '1');
  insert into pedidos_cheques (id, pedido_id, data, valor, acodempresa)
  values (284102, 284101, cast(:dia as date) + 60, 47.5, '1');
  insert into notas (id, acodempresa, tipo, especie, tipo_nota_id, modelo, serie, documento, astatus, emitida,
                     dentsaid, dvenda, acodcliente, anomecliente, acodvendedor, pedido_id, cfop, ag_marc_precos,
                     valor_contabil, valor_frete, outras_despesas, nvalordesc, ntotdescit)
  values (284903, '1', 'S', 'N', 1, '55', '1', 84903, 'E', 'T', :dia, :dia, 28402, 'SILVIA RECENTE COSTA', 5, 284101,
          '5102', 'F', 95, 0, 0, 0, 0);
  -- The inactive customer's and the branch customer's old sales.
  insert into notas (id, acodempresa, tipo, especie, tipo_nota_id, modelo, serie, documento, astatus, emitida,
                     dentsaid, dvenda, acodcliente, anomecliente, acodvendedor, cfop, ag_marc_precos, valor_contabil,
                     valor_frete, outras_despesas, nvalordesc, ntotdescit)
  values (284904, '1', 'S', 'N', 1, '55', '1', 84904, 'E', 'T', current_date - 200, current_date - 200, 28404,
          'ULISSES INATIVO', 1, '5102', 'F', 70, 0, 0, 0, 0);
  insert into notas (id, acodempresa, tipo, especie, tipo_nota_id, modelo, serie, documento, astatus, emitida,
                     dentsaid, dvenda, acodcliente, anomecliente, acodvendedor, cfop, ag_marc_precos, valor_contabil,
                     valor_frete, outras_despesas, nvalordesc, ntotdescit)
  values (284905, '2', 'S', 'N', 1, '55', '1', 84905, 'E', 'T', current_date - 200, current_date - 200, 28405,
          'VALDIR DA FILIAL', 5, '5102', 'F', 33, 0, 0, 0, 0);
  -- Their lines, so every regular sale has what it sold.
  insert into notas_items (nota_id, item_id, acodempresa, acodproduto, aunidade, nunid_trans, astatus, cfop, nqtde,
                           npreco, nprecocusto, npercdesc, nvalordesc, nsubtotal, nvalorliquido, vr_liq, nvaloripi,
                           vr_frete, vr_frete_ct, vr_icms_st, vr_seguro, vr_despesas)
  select n.id, 1, n.acodempresa, iif(n.acodempresa = '1', '100003', '950002'), 'UN', 1, 'E', '5102', 1,
         n.valor_contabil, 0, 0, 0, n.valor_contabil, n.valor_contabil, n.valor_contabil, 0, 0, 0, 0, 0, 0
  from notas n where n.id between 284901 and 284905;
end^
set term ; ^
