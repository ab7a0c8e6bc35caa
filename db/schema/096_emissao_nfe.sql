-- What the NF-e emission reads besides the notes themselves: the NF-e
-- payment code of each payment means, the note a payable title came from,
-- the customer and the sale of a receivable title; and the kind of a
-- referenced document, whose codes "NFE", "NFP" and "CTE" need three
-- characters.
alter table FORMAS_PGTO add ACODNFCE varchar(2) character set ISO8859_1;
alter table CONTASPAGAR add NOTA_ID integer;
alter table CONTASRECEBER add CLIENTE_ID integer;
alter table CONTASRECEBER add VENDA_ID integer;
alter table NOTAS_REF alter column TIPO type varchar(3) character set ISO8859_1;
