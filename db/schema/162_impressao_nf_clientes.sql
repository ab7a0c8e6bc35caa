-- The order and vehicle columns a customer's model-1 layout prints in its
-- footer: the vehicle an order serves (by a key of its own, the plate being
-- editable), its odometer reading and the order's own document number.

alter table VEICULOS
  add ID  integer;

create generator VEICULOS_IDGEN;
set generator VEICULOS_IDGEN to 0;

create unique index UK_VEICULOS_ID on VEICULOS (ID);

alter table PEDIDOS
  add VEICULO_ID  integer,
  add ODOMETRO    integer,
  add DOCUMENTO   varchar(20)  character set ISO8859_1;
