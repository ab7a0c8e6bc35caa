-- Blocks recorded before the company was kept carry the issuer's CNPJ in
-- their signed request; a block whose issuer is not found stays without a
-- company and is read by every company, as before.
update NFE_INUTILIZADAS ni
   set ni.ACODEMPRESA = (select first 1 e.ACODEMP from CADEMP e
                          where char_length(trim(coalesce(e.ACGC, ''))) > 0
                            and position('<CNPJ>' || replace(replace(replace(trim(e.ACGC), '.', ''), '/', ''), '-', '') || '</CNPJ>' in ni.XML_PED) > 0
                          order by e.ACODEMP)
 where ni.ACODEMPRESA is null and ni.XML_PED is not null;
