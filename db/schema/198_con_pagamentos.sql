-- Payables: the bank's own number of a payable paid by boleto, which the
-- payables console searches by ("Nosso Numero").
alter table CONTASPAGAR add NOSSO_NUMERO varchar(20) character set ISO8859_1;
