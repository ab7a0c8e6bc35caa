-- Recording notes issued elsewhere: the courier of a note (its header search
-- joins the couriers), and the sale rate of an operation, read with its
-- description when a note's CFOP is typed.

alter table NOTAS
  add ACODENTREGADOR  integer;

alter table OPERACOES
  add NICMSVENDA  double precision;
