-- A shop's sales carry the seller who made them: the sale notes of the
-- shop that were seeded without one go to its three sellers in turn (Carlão,
-- Paula at the counter, Rafael), and one in ten stays without a seller, as a
-- walk-in sale at the checkout does. Notes that already name a seller keep
-- theirs, so every figure seeded per seller stays as it was.
update NOTAS n
   set n.ACODVENDEDOR = decode(mod(n.ID, 3), 0, 1, 1, 5, 1503)
 where n.ACODEMPRESA = '1'
   and n.TIPO = 'S'
   and n.ACODVENDEDOR is null
   and mod(n.ID, 10) <> 7
   and exists (select 1 from TIPOS_NOTA t where t.ID = n.TIPO_NOTA_ID and t.ATIPO = '01');
