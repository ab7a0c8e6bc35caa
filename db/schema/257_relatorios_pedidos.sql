-- The IPI an order carries, which the order listings print apart: "c/ IPI"
-- is the order's value, "Vr. Pedido" that value without it.
alter table PEDIDOS add NVALORIPI numeric(15,2) default 0;
