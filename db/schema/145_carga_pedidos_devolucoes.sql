-- What the emission form reads when it loads an order into a note: the
-- operation (CFOP) the order was taken under.
alter table PEDIDOS add ACODNATOPE varchar(6) character set ISO8859_1;
