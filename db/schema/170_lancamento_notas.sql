-- Recording notes issued elsewhere: the courier of a note (its header search
-- joins the couriers), and the two halves of an item's situation code as the
-- supplier's note printed them (origin, then situation), which the item
-- insert writes beside the code the note is kept under.

alter table NOTAS
  add ACODENTREGADOR  integer;

alter table NOTAS_ITEMS
  add CST_A_NF  char(1)  character set ISO8859_1,
  add CST_B_NF  varchar(3)  character set ISO8859_1;

-- The sale rate of an operation, read with its description when a note's
-- CFOP is typed.
alter table OPERACOES
  add NICMSVENDA  double precision;
