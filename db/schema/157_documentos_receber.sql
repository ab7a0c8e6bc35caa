-- Where the second duplicate form (pseudo-bank '889') prints the discount
-- granted until a date and the special conditions the console asks for
-- before printing one duplicate.
alter table BANCOS
  add SLINDESCONTO_DE     integer,
  add SCOLDESCONTO_DE     integer,
  add SLINDESCONTO_ATE    integer,
  add SCOLDESCONTO_ATE    integer,
  add SLINCOND_ESPECIAIS  integer,
  add SCOLCOND_ESPECIAIS  integer;
