-- The older installation's tables as version 6.109 has them, where they differ from ours.

-- A unification had a row id of its own there; ours is keyed by its two orders.
alter table PEDIDOS_UNIFICADOS add ID integer;
