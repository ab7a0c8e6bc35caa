-- What the customer situation's pending orders read besides the order's own
-- columns: the order's bank and, per line, the quantity attended and whether
-- its percentage is a discount ('D') or a surcharge (anything else).
alter table PEDIDOS add ACODBANCO varchar(3) character set ISO8859_1;
alter table ITEMSPEDIDO
  add QTDE_ATEND          numeric(15,4) default 0,
  add ACRESCIMO_DESCONTO  char(1)       character set ISO8859_1 default 'D';
