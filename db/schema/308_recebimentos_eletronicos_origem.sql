-- What an electronic receipt pays: the order (or service) and the sale
-- document it was taken for, which the receipts query shows and filters.
alter table RECBTO_ELETR
  add PEDIDO_ID  integer,
  add NOTA_ID    integer;
create index IX_RECBTO_ELETR_DH on RECBTO_ELETR (DH_TRANSACAO);
