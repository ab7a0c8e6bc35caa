-- The partial totalisers of the demo's three December Z reductions, as the
-- printers reported them: the day's sales taxed at 18 %, the substitution
-- sale of printer 7 and the coupon cancelled on the 14th (record C420).
insert into ECF_RZ_DET (RZ_ID, COD_TOTALIZADOR, VR_ACUMULADO) values (1, '01T1800', 124.95);
insert into ECF_RZ_DET (RZ_ID, COD_TOTALIZADOR, VR_ACUMULADO) values (1, 'Can-T', 9.89);
insert into ECF_RZ_DET (RZ_ID, COD_TOTALIZADOR, VR_ACUMULADO) values (1, 'DT', 0);
insert into ECF_RZ_DET (RZ_ID, COD_TOTALIZADOR, VR_ACUMULADO) values (2, '01T1800', 1249.90);
insert into ECF_RZ_DET (RZ_ID, COD_TOTALIZADOR, VR_ACUMULADO) values (3, '01T1800', 156.00);
insert into ECF_RZ_DET (RZ_ID, COD_TOTALIZADOR, VR_ACUMULADO) values (3, 'F1', 23.70);

-- The ANP codes the demo ships take keys up to 504.
set generator GEN_ANP_ID to 504;
