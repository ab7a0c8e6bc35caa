-- The moments and COO ranges of the shop's three December Z reductions, and
-- the non-fiscal operation counter of their coupons, for the movement by
-- printer.
update ECF_RZ set DT_RZ = '2026-12-14 22:10:05', CONT_ORDEM_OP_INI = 1236, CONT_ORDEM_OP_FIN = 1239 where ID = 1;
update ECF_RZ set DT_RZ = '2026-12-15 22:05:41', CONT_ORDEM_OP_INI = 1241, CONT_ORDEM_OP_FIN = 1241 where ID = 2;
update ECF_RZ set DT_RZ = '2026-12-15 21:58:12', CONT_ORDEM_OP_INI = 562, CONT_ORDEM_OP_FIN = 565 where ID = 3;
update NOTAS set GNF = lpad(DOCUMENTO - 1000, 6, '0') where RZ_ID in (1, 2);
update NOTAS set GNF = lpad(DOCUMENTO - 400, 6, '0') where RZ_ID = 3;
