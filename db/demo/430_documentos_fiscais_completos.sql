-- Every month the demo holds, whatever day it is made on, as a shop's real
-- months for the EFD ICMS/IPI file of both demo companies: the notes were
-- seeded for screens and reports (many dated back from the demo's day)
-- without what an authorised note always carries. Here each gets it:
--   * the access key of every NF-e, NFC-e and CF-e SAT, built as SEFAZ
--     builds it (the issuer's state and CNPJ, year and month, model, series
--     and number, or the SAT's serial and the receipt's number, a code of
--     the note's own and the modulo 11 check digit), and the keys typed with
--     a wrong check digit, another issuer's CNPJ or another series than the
--     note's get the right ones;
--   * each line's ICMS situation from its product's registry (the shop's
--     goods are sold under tax substitution) and the note's CFOP where the
--     line has none; lines typed with their amounts left empty take them
--     from quantity, price and discount;
--   * the notes saved without lines get the line their amounts describe, and
--     each note's amount is what its lines add up to;
--   * the customers named on NF-e get a valid CPF or CNPJ, the NF-e a shop
--     issues to an unnamed consumer go to a registered one, and the
--     products sold get their NCM.

-- Products sold in the month without an NCM.
update PRODUTOS set CLASS_FISCAL = '90178010' where ACODPRODUTO = '296001' and trim(coalesce(CLASS_FISCAL, '')) = '';
update PRODUTOS set CLASS_FISCAL = '96034010' where ACODPRODUTO = '296002' and trim(coalesce(CLASS_FISCAL, '')) = '';
update PRODUTOS set CLASS_FISCAL = '48239099' where ACODPRODUTO = '296003' and trim(coalesce(CLASS_FISCAL, '')) = '';
update PRODUTOS set CLASS_FISCAL = '85444200' where ACODPRODUTO = '303001' and trim(coalesce(CLASS_FISCAL, '')) = '';
update PRODUTOS set CLASS_FISCAL = '39259090' where ACODPRODUTO = '303002' and trim(coalesce(CLASS_FISCAL, '')) = '';
update PRODUTOS set CLASS_FISCAL = '39173900' where ACODPRODUTO = '303003' and trim(coalesce(CLASS_FISCAL, '')) = '';
update PRODUTOS set CLASS_FISCAL = '91070010' where ACODPRODUTO = '303004' and trim(coalesce(CLASS_FISCAL, '')) = '';

-- Customers of the month's NF-e with a tax number that checks.
update CLIENTE set ACPF = '39053344705' where ACODCLIENTE = 22011 and trim(coalesce(ACPF, '')) = '';
update CLIENTE set ACPF = '98765432100' where ACODCLIENTE = 22012 and trim(coalesce(ACPF, '')) = '';
update CLIENTE set ACGC = '44555666000181' where ACODCLIENTE = 31301 and ACGC = '44555666000177';
-- An NF-e or a model 1 note always names its buyer: the month's notes of
-- model 01 and 55 to the unnamed consumer, written by hand or not, were the
-- counter's regular customer's.
update NOTAS n set n.ACODCLIENTE = 2, n.ANOMECLIENTE = 'MARIA APARECIDA DOS SANTOS'
where n.ACODCLIENTE = 1 and n.TIPO = 'S' and n.MODELO in ('01', '55')
  and n.DVENDA is not null;

-- The exchange's outgoing note (RMA 5) carries the goods sent in exchange.
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, NQTDE,
                         NPRECO, NVALORDESC, NSUBTOTAL, NVALORLIQUIDO, VR_LIQ, NVALORIPI, VR_FRETE, VR_ICMS_ST,
                         VR_SEGURO, VR_DESPESAS)
select n.ID, 1, '1', p.ACODPRODUTO, coalesce(p.AUNIDADE, 'UN'), 1, 'E', n.CFOP, 1, p.NPRECOVENDA, 0, p.NPRECOVENDA,
       p.NPRECOVENDA, p.NPRECOVENDA, 0, 0, 0, 0, 0
from NOTAS n join PRODUTOS p on (p.ACODEMPRESA = '1' and p.ACODPRODUTO = '900002')
where n.ID = 2391 and not exists (select 1 from NOTAS_ITEMS i where i.NOTA_ID = n.ID);
update NOTAS set VALOR_CONTABIL = (select sum(VR_LIQ) from NOTAS_ITEMS where NOTA_ID = 2391)
where ID = 2391 and coalesce(VALOR_CONTABIL, 0) = 0;
-- The shipments of the returned tint to its manufacturer for repair (RMA,
-- CFOP 5915) were saved without their goods: each carries the RMA's product,
-- its ICMS suspended while it is away (CST 050), and the amount it is worth.
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, NVALORDESC, NSUBTOTAL, NVALORLIQUIDO, VR_LIQ, NVALORIPI, VR_FRETE, VR_ICMS_ST,
                         VR_SEGURO, VR_DESPESAS, VR_BASE_ICMS, NPERCICMS, VR_ICMS)
select n.ID, 1, n.ACODEMPRESA, p.ACODPRODUTO, coalesce(p.AUNIDADE, 'UN'), 1, 'E', n.CFOP, '050', 1, p.NPRECOVENDA, 0,
       p.NPRECOVENDA, p.NPRECOVENDA, p.NPRECOVENDA, 0, 0, 0, 0, 0, 0, 0, 0
from NOTAS n join RMA r on (r.NOTA_REMESSA_ID = n.ID)
join PRODUTOS p on (p.ACODEMPRESA = n.ACODEMPRESA and p.ACODPRODUTO = r.ACODPRODUTO)
where n.TIPO = 'S' and n.DVENDA is not null
  and not exists (select 1 from NOTAS_ITEMS i where i.NOTA_ID = n.ID);
update NOTAS n set n.VALOR_CONTABIL = (select sum(i.VR_LIQ) from NOTAS_ITEMS i where i.NOTA_ID = n.ID),
                   n.NTOTAL = (select sum(i.VR_LIQ) from NOTAS_ITEMS i where i.NOTA_ID = n.ID)
where n.VALOR_CONTABIL is null and exists (select 1 from RMA r where r.NOTA_REMESSA_ID = n.ID)
  and n.DVENDA is not null;
-- A customer of the month's NF-e with a tax number that checks.
update CLIENTE set ACPF = '22014000166' where ACODCLIENTE = 22014 and trim(coalesce(ACPF, '')) = '';
-- A participant of the file always has a tax number that checks: a
-- customer of the hourly sales and the tools supplier were registered
-- without theirs.
update CLIENTE set ACPF = '22013044593' where ACODCLIENTE = 22013 and trim(coalesce(ACPF, '')) = '';
update FORNECEDOR set ACGC = '61500487000166' where ACODFORNECEDOR = 1500 and trim(coalesce(ACGC, '')) = '';
-- An entry saved without the day it was issued was issued on the day it came
-- in; its lines saved without a status are its lines.
update NOTAS n set n.DVENDA = n.DENTSAID
where n.ACODEMPRESA in ('1', '2') and n.TIPO = 'E' and n.DVENDA is null and n.DENTSAID is not null;
update NOTAS_ITEMS i set i.ASTATUS = 'E'
where i.ASTATUS is null
  and exists (select 1 from NOTAS n where n.ID = i.NOTA_ID and n.ACODEMPRESA in ('1', '2')
              and n.ASTATUS in ('E', 'T'))
  and not exists (select 1 from NOTAS_ITEMS o where o.NOTA_ID = i.NOTA_ID and o.ASTATUS = 'E');
-- The return the counter took from a customer at the hourly sales was typed
-- as an NFC-e, which is only ever a sale: it is the shop's own entry NF-e.
update NOTAS set MODELO = '55' where ID = 32812 and TIPO = 'E' and MODELO = '65';
-- The sale under tax substitution of the fiscal summaries is of goods whose
-- ICMS was charged before (CST 060): the note carries no ST of its own.
update NOTAS set VR_ICMS_SUBST = 0, BASE_ICMS_SUBST = 0
where ID = 318004 and not exists (select 1 from NOTAS_ITEMS i where i.NOTA_ID = 318004 and i.VR_ICMS_ST > 0);
-- Coupon 401 of ECF 3 (the counter's third printer) of March 2025 was saved
-- without its CFOP and outside any Z reduction: the printer closed the day
-- with it, a sale under tax substitution.
insert into ECF (ID, MARCA, MODELO, TIPO, NUM_SERIE, NUM_SEQ)
values (3, 'EPSON', 'TM-T800F', 'ECF-IF', 'EP081210000000033333', 3);
insert into ECF_RZ (ID, ECF_ID, DT_MOV, CONT_REINICIO_OP, CONT_REDUCAO_Z, CONT_ORDEM_OP, VR_VENDA_BRUTA_DIA, VR_GT,
                    VR_CANCELAMENTOS_ICMS, VR_DESCONTOS_ICMS, VR_SUBST_TRIB_ICMS, VR_ISENTAS_ICMS,
                    VR_NAO_INCIDENCIA_ICMS)
values (5, 3, '2025-03-02', 1, 12, 402, 7.49, 2507.49, 0, 0, 7.49, 0, 0);
insert into ECF_RZ_DET (RZ_ID, COD_TOTALIZADOR, VR_ACUMULADO) values (5, 'F1', 7.49);
update NOTAS set CFOP = '5405', RZ_ID = 5 where ID = 16704 and RZ_ID is null;
update NOTAS_ITEMS set CFOP = '5405' where NOTA_ID = 16704 and trim(coalesce(CFOP, '')) = '';
-- An entry is booked by the day it came in: the RMA's entries (the tint the
-- customer brought back, the goods the manufacturer returned) and two
-- supplier's notes were typed without it, and came in on the day they were
-- issued.
update NOTAS n set n.DENTSAID = n.DVENDA
where n.ACODEMPRESA in ('1', '2') and n.TIPO = 'E' and n.DENTSAID is null and n.MODELO in ('01', '1B', '55')
  and n.ASTATUS in ('E', 'T') and n.DVENDA is not null;
-- The RMA's entries were saved without their goods: each carries the RMA's
-- product (the tint where no RMA names the note) at what it is worth; the
-- returns from the manufacturer (1916) with their ICMS suspended (CST 050),
-- the customers' returns with the situation of the product's registry.
insert into NOTAS_ITEMS (NOTA_ID, ITEM_ID, ACODEMPRESA, ACODPRODUTO, AUNIDADE, NUNID_TRANS, ASTATUS, CFOP, CST, NQTDE,
                         NPRECO, NVALORDESC, NSUBTOTAL, NVALORLIQUIDO, VR_LIQ, NVALORIPI, VR_FRETE, VR_ICMS_ST,
                         VR_SEGURO, VR_DESPESAS, VR_BASE_ICMS, NPERCICMS, VR_ICMS)
select n.ID, 1, n.ACODEMPRESA, p.ACODPRODUTO, coalesce(p.AUNIDADE, 'UN'), 1, 'E', n.CFOP,
       iif(n.CFOP = '1916', '050', null), 1, p.NPRECOVENDA, 0, p.NPRECOVENDA, p.NPRECOVENDA, p.NPRECOVENDA, 0, 0, 0,
       0, 0, 0, 0, 0
from NOTAS n
join PRODUTOS p on (p.ACODEMPRESA = n.ACODEMPRESA and p.ACODPRODUTO = coalesce(
       (select first 1 r.ACODPRODUTO from RMA r where r.NOTA_ENTRADA_ID = n.ID or r.NOTA_RETORNO_ID = n.ID
        order by r.ID), '900002'))
where n.ID between 2361 and 2382 and n.TIPO = 'E' and n.ACODEMPRESA = '1'
  and not exists (select 1 from NOTAS_ITEMS i where i.NOTA_ID = n.ID);
-- So was coupon 401 of December 11, on the same printer.
insert into ECF_RZ (ID, ECF_ID, DT_MOV, CONT_REINICIO_OP, CONT_REDUCAO_Z, CONT_ORDEM_OP, VR_VENDA_BRUTA_DIA, VR_GT,
                    VR_CANCELAMENTOS_ICMS, VR_DESCONTOS_ICMS, VR_SUBST_TRIB_ICMS, VR_ISENTAS_ICMS,
                    VR_NAO_INCIDENCIA_ICMS)
values (4, 3, '2026-12-11', 1, 45, 902, 11.69, 8011.69, 0, 0, 11.69, 0, 0);
insert into ECF_RZ_DET (RZ_ID, COD_TOTALIZADOR, VR_ACUMULADO) values (4, 'F1', 11.69);
update NOTAS set CFOP = '5405', RZ_ID = 4 where ID = 16705 and RZ_ID is null;
update NOTAS_ITEMS set CFOP = '5405' where NOTA_ID = 16705 and trim(coalesce(CFOP, '')) = '';

-- An entry without a supplier is the shop's own: the return the counter took.
update NOTAS n set n.EMITIDA = 'T'
where n.ACODEMPRESA in ('1', '2') and n.TIPO = 'E' and n.ACODFORNECEDOR is null and n.MODELO in ('01', '55')
  and n.DENTSAID is not null;

set term ^ ;
execute block
as
  declare variable id integer;
  declare variable empresa type of column notas.acodempresa;
  declare variable modelo type of column notas.modelo;
  declare variable tipo type of column notas.tipo;
  declare variable total numeric(15,2);
  declare variable frete numeric(15,2);
  declare variable base numeric(15,2);
  declare variable icms numeric(15,2);
  declare variable cfop type of column notas_items.cfop;
  declare variable produto type of column produtos.acodproduto;
  declare variable unidade type of column produtos.aunidade;
  declare variable cst type of column notas_items.cst;
begin
  -- The notes saved without a line: one line of the amounts they carry.
  for select n.id, trim(n.acodempresa), n.modelo, n.tipo, n.valor_contabil, coalesce(n.valor_frete, 0),
             coalesce(n.base_icms_normal, 0), coalesce(n.vr_icms_normal, 0), coalesce(n.cfop, iif(n.tipo = 'S', '5102', '1102'))
        from notas n
       where n.acodempresa in ('1', '2') and n.modelo in ('01', '1B', '55', '65') and n.astatus in ('E', 'T')
         and ((n.tipo = 'S' and n.dvenda is not null)
           or (n.tipo = 'E' and n.dentsaid is not null))
         and n.valor_contabil > 0
         and not exists (select 1 from notas_items i where i.nota_id = n.id)
        into :id, :empresa, :modelo, :tipo, :total, :frete, :base, :icms, :cfop do
  begin
    -- A purchase still awaiting its price marking holds a product already
    -- awaiting one: no other product is held back by it.
    produto = iif(empresa = '2', '950002', iif(tipo = 'E', '917701', '100001'));
    select coalesce(aunidade, 'UN') from produtos where acodempresa = :empresa and acodproduto = :produto
      into :unidade;
    cst = iif(icms > 0, '000', '060');
    insert into notas_items (nota_id, item_id, acodempresa, acodproduto, aunidade, nunid_trans, astatus, cfop, cst,
                             nqtde, npreco, nvalordesc, nsubtotal, nvalorliquido, vr_liq, nvaloripi, vr_frete,
                             vr_icms_st, vr_seguro, vr_despesas, vr_base_icms, npercicms, vr_icms)
    values (:id, 1, :empresa, :produto, :unidade, 1, 'E', :cfop, :cst, 1, :total - :frete, 0, :total - :frete,
            :total - :frete, :total - :frete, 0, :frete, 0, 0, 0, :base,
            iif(:base > 0, round(:icms * 100 / :base, 2), 0), :icms);
  end
end^
set term ; ^

-- Lines typed with their amounts left empty.
update NOTAS_ITEMS i set i.NSUBTOTAL = round(i.NQTDE * i.NPRECO, 2)
where i.NSUBTOTAL is null and i.NQTDE is not null and i.NPRECO is not null
  and exists (select 1 from notas n where n.id = i.nota_id and n.acodempresa in ('1', '2')
              and n.modelo in ('01', '1B', '55', '59', '65')
              and ((n.tipo = 'S' and n.dvenda is not null)
                or (n.tipo = 'E' and n.dentsaid is not null)));
update NOTAS_ITEMS i set i.NVALORLIQUIDO = coalesce(i.VR_LIQ, i.NSUBTOTAL - round(coalesce(i.NVALORDESC, 0), 2))
where i.NVALORLIQUIDO is null and i.NSUBTOTAL is not null
  and exists (select 1 from notas n where n.id = i.nota_id and n.acodempresa in ('1', '2')
              and n.modelo in ('01', '1B', '55', '59', '65')
              and ((n.tipo = 'S' and n.dvenda is not null)
                or (n.tipo = 'E' and n.dentsaid is not null)));
update NOTAS_ITEMS i set i.VR_LIQ = i.NVALORLIQUIDO
where i.VR_LIQ is null and i.NVALORLIQUIDO is not null
  and exists (select 1 from notas n where n.id = i.nota_id and n.acodempresa in ('1', '2')
              and n.modelo in ('01', '1B', '55', '59', '65')
              and ((n.tipo = 'S' and n.dvenda is not null)
                or (n.tipo = 'E' and n.dentsaid is not null)));

-- Each line's ICMS situation as its product is registered, and its CFOP.
update NOTAS_ITEMS i
set i.CST = coalesce((select first 1 trim(p.ASITUACAOTRIB) from PRODUTOS p join NOTAS n on (n.ID = i.NOTA_ID)
                      where p.ACODEMPRESA = n.ACODEMPRESA and p.ACODPRODUTO = i.ACODPRODUTO
                        and char_length(trim(p.ASITUACAOTRIB)) = 3), '060')
where trim(coalesce(i.CST, '')) = ''
  and exists (select 1 from notas n where n.id = i.nota_id and n.acodempresa in ('1', '2')
              and n.modelo in ('01', '1B', '55', '59', '65')
              and ((n.tipo = 'S' and n.dvenda is not null)
                or (n.tipo = 'E' and n.dentsaid is not null)));
update NOTAS_ITEMS i
set i.CFOP = (select coalesce(nullif(trim(n.CFOP), ''), iif(n.TIPO = 'S', '5102', '1102')) from NOTAS n
              where n.ID = i.NOTA_ID)
where trim(coalesce(i.CFOP, '')) = ''
  and exists (select 1 from notas n where n.id = i.nota_id and n.acodempresa in ('1', '2')
              and n.modelo in ('01', '1B', '55', '59', '65')
              and ((n.tipo = 'S' and n.dvenda is not null)
                or (n.tipo = 'E' and n.dentsaid is not null)));

-- A note's amount is what its lines add up to, freight included.
update NOTAS n
set n.VALOR_FRETE = iif(coalesce(n.VALOR_FRETE, 0) = 0,
                        (select sum(coalesce(i.VR_FRETE, 0)) from NOTAS_ITEMS i where i.NOTA_ID = n.ID
                          and i.ASTATUS = 'E'), n.VALOR_FRETE),
    n.VALOR_CONTABIL = (select sum(cast(coalesce(i.NVALORLIQUIDO, i.VR_LIQ, 0) as numeric(15,2))
                                   + cast(coalesce(i.VR_DESPESAS, 0) as numeric(15,2))
                                   + cast(coalesce(i.VR_FRETE, 0) as numeric(15,2))
                                   + cast(coalesce(i.VR_SEGURO, 0) as numeric(15,2))
                                   + cast(coalesce(i.VR_IPI, 0) + coalesce(i.NVALORIPI, 0) as numeric(15,2))
                                   + cast(coalesce(i.VR_ICMS_ST, 0) as numeric(15,2)))
                        from NOTAS_ITEMS i where i.NOTA_ID = n.ID and i.ASTATUS = 'E')
where n.ACODEMPRESA in ('1', '2') and n.MODELO in ('01', '1B', '55', '65') and n.ASTATUS in ('E', 'T')
  and ((n.TIPO = 'S' and n.DVENDA is not null)
    or (n.TIPO = 'E' and n.DENTSAID is not null))
  and exists (select 1 from NOTAS_ITEMS i where i.NOTA_ID = n.ID and i.ASTATUS = 'E');

-- A note's ICMS is the one its lines carry. The model 1 note kept for a
-- reprint was saved with its tax on the note only: its one line, taxed at
-- 18 %, takes the note's base and tax. Lines typed with their tax and rate
-- but without the base get the base the two give.
update NOTAS_ITEMS i
set i.VR_BASE_ICMS = (select n.BASE_ICMS_NORMAL from NOTAS n where n.ID = i.NOTA_ID),
    i.VR_ICMS = (select n.VR_ICMS_NORMAL from NOTAS n where n.ID = i.NOTA_ID)
where i.ASTATUS = 'E' and i.VR_BASE_ICMS is null and coalesce(i.VR_ICMS, 0) = 0 and i.NPERCICMS > 0
  and substring(i.CST from 2 for 2) in ('00', '10', '20', '51', '70', '90')
  and (select count(*) from NOTAS_ITEMS o where o.NOTA_ID = i.NOTA_ID) = 1
  and exists (select 1 from NOTAS n where n.ID = i.NOTA_ID and n.BASE_ICMS_NORMAL > 0)
  and exists (select 1 from NOTAS n where n.ID = i.NOTA_ID and n.ACODEMPRESA in ('1', '2')
              and n.MODELO in ('01', '1B', '04', '55', '65') and n.ASTATUS in ('E', 'T')
              and ((n.TIPO = 'S' and n.DVENDA is not null)
                or (n.TIPO = 'E' and n.DENTSAID is not null)));
update NOTAS_ITEMS i set i.VR_BASE_ICMS = round(i.VR_ICMS * 100 / i.NPERCICMS, 2)
where i.ASTATUS = 'E' and i.VR_BASE_ICMS is null and i.VR_ICMS > 0 and i.NPERCICMS > 0
  and substring(i.CST from 2 for 2) in ('00', '10', '20', '51', '70', '90')
  and exists (select 1 from NOTAS n where n.ID = i.NOTA_ID and n.ACODEMPRESA in ('1', '2')
              and n.MODELO in ('01', '1B', '04', '55', '65') and n.ASTATUS in ('E', 'T')
              and ((n.TIPO = 'S' and n.DVENDA is not null)
                or (n.TIPO = 'E' and n.DENTSAID is not null)));
-- The notes saved with their lines' tax only (the suppliers' NF-e typed item
-- by item, the branch's sale) get the totals their lines add up to: the base
-- and the ICMS of the lines whose situation carries it, ST and IPI.
update NOTAS n
set n.BASE_ICMS_NORMAL = (select sum(cast(coalesce(i.VR_BASE_ICMS, 0) as numeric(15,2))) from NOTAS_ITEMS i
                          where i.NOTA_ID = n.ID and i.ASTATUS = 'E'),
    n.VR_ICMS_NORMAL = (select sum(cast(iif(substring(i.CST from 2 for 2) in ('00', '10', '20', '51', '70', '90'),
                                            coalesce(i.VR_ICMS, 0), 0) as numeric(15,2)))
                        from NOTAS_ITEMS i where i.NOTA_ID = n.ID and i.ASTATUS = 'E'),
    n.BASE_ICMS_SUBST = (select sum(cast(coalesce(i.VR_BASE_ICMS_ST, 0) as numeric(15,2))) from NOTAS_ITEMS i
                         where i.NOTA_ID = n.ID and i.ASTATUS = 'E'),
    n.VR_ICMS_SUBST = (select sum(cast(coalesce(i.VR_ICMS_ST, 0) as numeric(15,2))) from NOTAS_ITEMS i
                       where i.NOTA_ID = n.ID and i.ASTATUS = 'E'),
    n.VALOR_IPI = (select sum(cast(coalesce(i.NVALORIPI, 0) + coalesce(i.VR_IPI, 0) as numeric(15,2)))
                   from NOTAS_ITEMS i where i.NOTA_ID = n.ID and i.ASTATUS = 'E')
where n.ACODEMPRESA in ('1', '2') and n.MODELO in ('01', '1B', '04', '55', '65') and n.ASTATUS in ('E', 'T')
  and ((n.TIPO = 'S' and n.DVENDA is not null)
    or (n.TIPO = 'E' and n.DENTSAID is not null))
  and exists (select 1 from NOTAS_ITEMS i where i.NOTA_ID = n.ID and i.ASTATUS = 'E')
  and n.BASE_ICMS_NORMAL is null and n.VR_ICMS_NORMAL is null;

-- The branch's CF-e was saved without the serial number of the SAT that
-- issued it: the cash station's spare device, which the branch borrowed.
update NOTAS set NUMERO_SERIE_ECF = '900001502'
where ACODEMPRESA = '2' and MODELO = '59' and trim(coalesce(NUMERO_SERIE_ECF, '')) = '';

-- An import's NF-e is issued by the importer: the entries of goods from a
-- supplier abroad are the company's own notes, under its own key.
update NOTAS n set n.EMITIDA = 'T'
where n.ACODEMPRESA in ('1', '2') and n.TIPO = 'E' and n.MODELO = '55' and n.EMITIDA = 'F'
  and n.DENTSAID is not null
  and exists (select 1 from FORNECEDOR f where f.ACODFORNECEDOR = n.ACODFORNECEDOR
              and coalesce(nullif(trim(f.COD_PAIS), ''), '1058') not in ('1058', '01058'));

-- The access keys.
set term ^ ;
execute block
as
  declare variable id integer;
  declare variable chave varchar(200);
  declare variable base varchar(200);
  declare variable uf varchar(2);
  declare variable cnpj varchar(20);
  declare variable i integer;
  declare variable peso integer;
  declare variable soma integer;
  declare variable resto integer;
  declare variable modelo varchar(2);
  declare variable serie varchar(10);
  declare variable antiga varchar(200);
begin
  for select n.id, n.modelo, trim(coalesce(n.serie, '')), trim(coalesce(n.chave_acesso, '')),
             coalesce(nullif(left(iif(n.tipo = 'S' or n.emitida = 'T', cast(e.cod_municipio as varchar(10)),
                                   cast(f.cod_municipio as varchar(10))), 2), ''), '35')
             || lpad(extract(year from n.dvenda) - 2000, 2, '0') || lpad(extract(month from n.dvenda), 2, '0')
             || lpad(left(replace(replace(replace(iif(n.tipo = 'S' or n.emitida = 'T', e.acgc, coalesce(nullif(trim(f.acgc), ''), f.acpf)), '.', ''), '/', ''),
                                '-', ''), 14), 14, '0')
             || n.modelo
             || iif(n.modelo = '59',
                    lpad(right(coalesce(trim(n.numero_serie_ecf), '0'), 9), 9, '0')
                    || lpad(right(n.documento, 6), 6, '0') || lpad(mod(n.id * 7919 + 13, 1000000), 6, '0'),
                    lpad(right(coalesce(nullif(trim(n.serie), ''), '0'), 3), 3, '0')
                    || lpad(right(n.documento, 9), 9, '0') || '1'
                    || lpad(mod(n.id * 7919 + 13, 100000000), 8, '0'))
        from notas n
        join cademp e on (e.acodemp = n.acodempresa)
        left join fornecedor f on (f.acodfornecedor = n.acodfornecedor)
       where n.acodempresa in ('1', '2') and n.modelo in ('55', '59', '65') and n.astatus in ('E', 'T', 'C', 'M', 'D')
         and ((n.tipo = 'S' and n.dvenda is not null)
           or (n.tipo = 'E' and n.dentsaid is not null))
        into :id, :modelo, :serie, :chave, :base do
  begin
    antiga = chave;
    -- A 44-digit key keeps its digits but the issuer's CNPJ, the note's
    -- series (when it has one) and the check digit.
    if (char_length(chave) = 44 and chave similar to '[0-9]{44}') then
      base = left(chave, 6) || substring(base from 7 for 14) || substring(chave from 21 for 2)
             || iif(modelo <> '59' and serie similar to '[0-9]{1,3}', lpad(serie, 3, '0'), substring(chave from 23 for 3))
             || substring(chave from 26 for 18);
    soma = 0;
    peso = 2;
    i = 43;
    while (i >= 1) do
    begin
      soma = soma + cast(substring(base from i for 1) as integer) * peso;
      peso = iif(peso = 9, 2, peso + 1);
      i = i - 1;
    end
    resto = mod(soma, 11);
    chave = base || iif(resto < 2, 0, 11 - resto);
    update notas set chave_acesso = :chave where id = :id and coalesce(chave_acesso, '') <> :chave;
    -- What named the note by its old key names it by the new one.
    if (antiga <> '' and antiga <> chave) then
    begin
      update rma set chave_acesso_venda = :chave where chave_acesso_venda = :antiga;
      update notas set chave_acesso_nferef = :chave where chave_acesso_nferef = :antiga;
      update notas_ref set chave_acesso = :chave where chave_acesso = :antiga;
    end
  end
end^
set term ; ^

-- A note copies its party's town with the town's IBGE code: the notes typed
-- with the town alone take the code of that town of the cities table, the
-- name written with or without its accents.
update NOTAS n set n.COD_MUNICIPIO = (
  select first 1 c.CIDADE_COD_IBGE from CIDADE c join REGIOES r on (r.ACODUF = c.UF_COD_IBGE)
  where r.AUF = n.AUF and cast(c.CIDADE_DESCRICAO as varchar(72) character set UTF8) collate UNICODE_CI_AI =
        cast(trim(n.ACIDADE) as varchar(72) character set UTF8))
where n.ACODEMPRESA in ('1', '2') and trim(coalesce(n.ACIDADE, '')) <> '' and trim(coalesce(n.COD_MUNICIPIO, '')) = '';

-- The CF-e of the months saved without their lines carry no ICMS (the shop's
-- receipts are issued under the Simples Nacional rules, CSOSN 102): the
-- fiscal books read their amount in the "other" column, under the CFOP of a
-- sale.
update NOTAS n set n.CFOP = '5102'
where n.ACODEMPRESA in ('1', '2') and n.MODELO = '59' and trim(coalesce(n.CFOP, '')) = ''
  and n.DVENDA is not null;
update NOTAS n set n.BASE_OUTRAS = n.VALOR_CONTABIL
where n.ACODEMPRESA in ('1', '2') and n.MODELO = '59' and n.ASTATUS in ('E', 'T')
  and coalesce(n.BASE_ICMS_NORMAL, 0) = 0 and coalesce(n.VR_ICMS_NORMAL, 0) = 0
  and coalesce(n.BASE_ISENTAS, 0) = 0 and coalesce(n.BASE_NAO_TRIB_ICMS, 0) = 0 and coalesce(n.BASE_OUTRAS, 0) = 0
  and n.DVENDA is not null
  and not exists (select 1 from NOTAS_ITEMS i where i.NOTA_ID = n.ID and i.ASTATUS = 'E');
