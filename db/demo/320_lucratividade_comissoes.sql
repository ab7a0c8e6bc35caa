-- The sale lines of both companies carry the product's cost at the time of
-- sale, as the invoicing writes it: the profitability reports and the sales
-- result statement weigh the sales against it.
update NOTAS_ITEMS i
   set i.NPRECOCONTABIL = (select p.NPRECOCUSTO from NOTAS n join PRODUTOS p on (p.ACODPRODUTO = i.ACODPRODUTO and
                                                                                 p.ACODEMPRESA = n.ACODEMPRESA)
                            where n.ID = i.NOTA_ID)
 where i.NPRECOCONTABIL is null
   and exists (select 1 from NOTAS n join TIPOS_NOTA t on (t.ID = n.TIPO_NOTA_ID) where n.ID = i.NOTA_ID and
               t.ATIPO = '01' and n.TIPO = 'S');

-- Brokers and the manager earn on every product group that pays its seller,
-- so the commission by seller, broker and manager has all three to list.
update CLASSES
   set NCOMISSAO_CORRETOR = 1, NCOMISSAO_GERENTE = 0.5
 where coalesce(NCOMISSAO_CORRETOR, 0) = 0 and coalesce(NCOMISSAO_GERENTE, 0) = 0;
