-- A billed order ties its cash movements to its note, and a note SEFAZ
-- denies unties them: without these, each of those read every movement the
-- drawer ever had.
create index IX_MOVCAIXA_PEDIDO on MOVCAIXA (PEDIDO_ID);
create index IX_MOVCAIXA_NOTA on MOVCAIXA (NOTA_ID);
