-- The day the customer accepted a service order's quote, which the service
-- query filters and shows.
alter table PEDIDOS add DATA_ACEITE timestamp;
