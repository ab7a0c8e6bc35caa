-- The demo shop also buys at the counter of its suppliers, with no purchase
-- order: a purchase note is typed from the supplier's paper note after the
-- program asks once and logs who went on without the order.
update TABPARAM set PERM_LAN_NF_SEM_PED_COMP = 'T' where ACODEMPRESA = '1';
