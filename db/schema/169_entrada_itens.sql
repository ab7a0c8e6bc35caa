-- The items of a note recorded on an entry screen: the origin and the
-- situation (or CSOSN) as the supplier printed them, which choose the item's
-- ICMS bases and the cost of the goods, beside the company's own CST.

alter table NOTAS_ITEMS
  add CST_A_NF  char(1)     character set ISO8859_1,
  add CST_B_NF  varchar(3)  character set ISO8859_1;
