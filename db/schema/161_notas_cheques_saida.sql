-- The instalments of an outbound note (the ST instalment of a sale, the
-- instalments typed on the tender and without-order screens) carry their
-- days, document, split letter and issue date like the receivable titles
-- they become.

alter table NOTAS_CHEQUES
  add DIAS           integer,
  add DOCUMENTO      varchar(20)  character set ISO8859_1,
  add DESDOBRAMENTO  varchar(3)   character set ISO8859_1,
  add DATAEMISSAO    timestamp;
