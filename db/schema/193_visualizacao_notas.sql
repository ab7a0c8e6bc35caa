-- Viewers of stored notes: the product an inbound item had before its last
-- exchange (as wide as the product code it keeps), and what the coupon
-- viewer shows of a receipt: the fiscal device's coupon counter (CCF) and the
-- access key of the cancellation of a CF-e or an NFC-e.
alter table NOTAS_ITEMS
  add ACODPRODUTO_ANTERIOR  varchar(14)  character set ISO8859_1;

alter table NOTAS
  add CCF                varchar(6)   character set ISO8859_1,
  add CHAVE_ACESSO_CANC  varchar(44)  character set ISO8859_1;
