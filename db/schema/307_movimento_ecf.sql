-- What a fiscal printer's Z reduction reads besides its totals: the moment
-- it was printed and the first and last COO of its day; and the printer's
-- counters a coupon carries besides its CCF: non-fiscal operations (GNF),
-- management reports (GRG) and credit or debit vouchers (CDC).
alter table ECF_RZ
  add DT_RZ              timestamp,
  add CONT_ORDEM_OP_INI  integer,
  add CONT_ORDEM_OP_FIN  integer;

alter table NOTAS
  add GNF  varchar(6)  character set ISO8859_1,
  add GRG  varchar(6)  character set ISO8859_1,
  add CDC  varchar(6)  character set ISO8859_1;
