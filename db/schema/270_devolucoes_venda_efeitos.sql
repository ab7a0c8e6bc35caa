-- The delivery of a sale is found by the sale's note: a return of a sale
-- whose delivery awaits return cancels that delivery.
alter table ENTREGAS add NOTA_ID integer;
create index IX_ENTREGAS_NOTA on ENTREGAS (NOTA_ID);
