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

-- What the demo's IBS/CBS situation codes are for, and the rate kind of its
-- one classification, as their registries show them.
update TBL_CST_IBS_CBS set FINALIDADE = 'OPERAÇÕES TRIBUTADAS PELAS ALÍQUOTAS CHEIAS' where CODIGO = '000';
update TBL_CST_IBS_CBS set FINALIDADE = 'OPERAÇÕES COM REDUÇÃO DE ALÍQUOTA PREVISTA EM LEI' where CODIGO = '200';
update TBL_CST_IBS_CBS set FINALIDADE = 'IMPOSTO DIFERIDO PARA ETAPA POSTERIOR' where CODIGO = '510';
update TBL_CST_IBS_CBS set FINALIDADE = 'IMPOSTO SUSPENSO ATÉ O EVENTO PREVISTO' where CODIGO = '550';
update CLASS_TRIB_IBS_CBS set TIPO_ALIQ = '01', ANEXO = '' where CODIGO = '000001';
