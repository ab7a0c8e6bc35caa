-- The counters where a shop's would be: at the greatest number the demo's own
-- documents already use, so the next document takes the next free number
-- instead of 1 and never repeats a number of the demo. Run last, over every
-- document the files before it hold.
--
-- Own documents: those the company issued (EMITIDA 'T'; an exit whose flag is
-- left empty is the company's too), with a numeric series. Voided ranges are
-- spent numbers as well. An electronic note's environment is its own, or the
-- one its company emits in (the first company's for a company without
-- settings). The NF-e and NFC-e counters are shared by every company of the
-- database, keyed by environment and series (the demo holds no MDF-e); the
-- form notes (model 01), the coupons (37) and the packing slips (00) count per
-- company. Service notes and CF-e take no counter: their numbers are typed or
-- given by the SAT.
--
-- The fake SEFAZ answers the numbers 2 to 18 and 5391, 5392 by script (denials,
-- rejections, late answers): a series whose greatest number lies inside that
-- range (series 7 and 9 of the demo end at 7 and 12) starts past it, so the
-- next note is authorised as a shop's would be.

merge into ULTIMOS_NUMEROS_NFE u
using (
  select AMBIENTE, NUM_SERIE,
         case when max(NUMERO) between 1 and 17 then 18
              when max(NUMERO) between 5390 and 5391 then 5392
              else max(NUMERO) end as NUMERO
  from (
    select coalesce(n.AMBIENTE,
                    (select t.AMBIENTE from TABPARAM t where t.ACODEMPRESA = n.ACODEMPRESA),
                    (select t.AMBIENTE from TABPARAM t where t.ACODEMPRESA = '1')) as AMBIENTE,
           cast(n.SERIE as integer) as NUM_SERIE, n.DOCUMENTO as NUMERO
    from NOTAS n
    where n.MODELO = '55' and n.SERIE similar to '[0-9]+'
      and (n.EMITIDA = 'T' or (n.EMITIDA is null and n.TIPO = 'S'))
    union all
    select coalesce((select t.AMBIENTE from TABPARAM t where t.ACODEMPRESA = i.ACODEMPRESA),
                    (select t.AMBIENTE from TABPARAM t where t.ACODEMPRESA = '1')),
           cast(i.SERIE as integer), cast(i.DOC_FIN as integer)
    from NFE_INUTILIZADAS i
    where i.MODELO = '55' and i.SERIE similar to '[0-9]+') d
  where AMBIENTE is not null
  group by AMBIENTE, NUM_SERIE) s
on u.AMBIENTE = s.AMBIENTE and u.NUM_SERIE = s.NUM_SERIE
when matched then update set u.NUM_NOTA = maxvalue(coalesce(u.NUM_NOTA, 0), s.NUMERO)
when not matched then insert (AMBIENTE, NUM_SERIE, NUM_NOTA) values (s.AMBIENTE, s.NUM_SERIE, s.NUMERO);

merge into ULTIMOS_NUMEROS_NFCE u
using (
  select AMBIENTE, NUM_SERIE,
         case when max(NUMERO) between 1 and 17 then 18
              when max(NUMERO) between 5390 and 5391 then 5392
              else max(NUMERO) end as NUMERO
  from (
    select coalesce(n.AMBIENTE,
                    (select t.NFCE_AMBIENTE from TABPARAM t where t.ACODEMPRESA = n.ACODEMPRESA),
                    (select t.NFCE_AMBIENTE from TABPARAM t where t.ACODEMPRESA = '1')) as AMBIENTE,
           cast(n.SERIE as integer) as NUM_SERIE, n.DOCUMENTO as NUMERO
    from NOTAS n
    where n.MODELO = '65' and n.SERIE similar to '[0-9]+'
      and (n.EMITIDA = 'T' or (n.EMITIDA is null and n.TIPO = 'S'))
    union all
    select coalesce((select t.NFCE_AMBIENTE from TABPARAM t where t.ACODEMPRESA = i.ACODEMPRESA),
                    (select t.NFCE_AMBIENTE from TABPARAM t where t.ACODEMPRESA = '1')),
           cast(i.SERIE as integer), cast(i.DOC_FIN as integer)
    from NFE_INUTILIZADAS i
    where i.MODELO = '65' and i.SERIE similar to '[0-9]+') d
  where AMBIENTE is not null
  group by AMBIENTE, NUM_SERIE) s
on u.AMBIENTE = s.AMBIENTE and u.NUM_SERIE = s.NUM_SERIE
when matched then update set u.NUM_NOTA = maxvalue(coalesce(u.NUM_NOTA, 0), s.NUMERO)
when not matched then insert (AMBIENTE, NUM_SERIE, NUM_NOTA) values (s.AMBIENTE, s.NUM_SERIE, s.NUMERO);

-- The per-company counters: the company's own documents of the model, any series.
update ULTIMOS_NUMEROS u set
  u.ULT_NOTA = maxvalue(coalesce(u.ULT_NOTA, 0), coalesce((select max(n.DOCUMENTO) from NOTAS n
      where n.ACODEMPRESA = u.ACODEMPRESA and n.MODELO = '01'
        and (n.EMITIDA = 'T' or (n.EMITIDA is null and n.TIPO = 'S'))), 0)),
  u.ULT_CUPOM = maxvalue(coalesce(u.ULT_CUPOM, 0), coalesce((select max(n.DOCUMENTO) from NOTAS n
      where n.ACODEMPRESA = u.ACODEMPRESA and n.MODELO = '37'
        and (n.EMITIDA = 'T' or (n.EMITIDA is null and n.TIPO = 'S'))), 0)),
  u.ULT_ROMANEIO = maxvalue(coalesce(u.ULT_ROMANEIO, 0), coalesce((select max(n.DOCUMENTO) from NOTAS n
      where n.ACODEMPRESA = u.ACODEMPRESA and n.MODELO = '00'
        and (n.EMITIDA = 'T' or (n.EMITIDA is null and n.TIPO = 'S'))), 0));
