-- The return note's type allows every CFOP the return reasons name (taxed
-- and under tax substitution, in and out of the state), as an entry note's
-- CFOPs are checked against its note type.
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (3, '2.202');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (3, '1.411');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (3, '2.411');
