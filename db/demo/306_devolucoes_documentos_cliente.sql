-- The sales Maria can bring back are sales of goods: with their note type
-- the return screen's search of her documents (F3) lists them, the packing
-- slip of cash desk 2 among them.
update NOTAS set TIPO_NOTA_ID = 1
 where TIPO_NOTA_ID is null and TIPO = 'S' and ACODCLIENTE = 2
   and (ID in (28801, 28802, 28803, 28811) or (MODELO = '00' and DOCUMENTO = 3011));
