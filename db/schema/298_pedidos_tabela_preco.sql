-- The price table an order was priced from ("VV", "VP", "A", "B", "AV",
-- "AP"): the order profitability estimates its variable expenses with the
-- percentages of that table. Null reads as the term price ("VP").
alter table PEDIDOS add COD_TABELA_PRECO varchar(2) character set ISO8859_1;
