-- The December notes the shop issued were seeded without what an issued
-- note always carries: the customer's state and the operation's CFOP on the
-- NF-e, the printing authorization (AIDF) on the model 1 notes. The
-- accounting export of the demo month checks each against the others.
update NOTAS n set n.AUF = (select c.AUF from CLIENTE c where c.ACODCLIENTE = n.ACODCLIENTE)
where n.ACODEMPRESA = '1' and n.TIPO = 'S' and n.MODELO in ('01', '55') and n.AUF is null
  and n.DVENDA between '2026-12-01' and '2026-12-31 23:59:59';
update NOTAS n set n.CFOP = '5102'
where n.ACODEMPRESA = '1' and n.TIPO = 'S' and n.MODELO in ('01', '55') and n.CFOP is null and n.AUF = 'SP'
  and n.DVENDA between '2026-12-01' and '2026-12-31 23:59:59';
update NOTAS n set n.AIDF = '2026000123'
where n.ACODEMPRESA = '1' and n.TIPO = 'S' and n.MODELO = '01' and trim(coalesce(n.AIDF, '')) = ''
  and n.DVENDA between '2026-12-01' and '2026-12-31 23:59:59';
