-- The consumption-tax reform on every note of the demo: each note type its
-- IBS/CBS situation and classification (fully taxed, 000 and 000001, as the
-- demo's NCMs), so any of them can issue a 2026 note of a normal-regime
-- company, and each company the 2026 test rates of LC 214/2025, art. 343:
-- 0,1 % of IBS for the state, none for the municipality, 0,9 % of CBS.
update TIPOS_NOTA set CST_IBS_CBS = '000' where coalesce(trim(CST_IBS_CBS), '') = '';
update TIPOS_NOTA set CLASS_TRIB_IBS_CBS = '000001' where coalesce(trim(CLASS_TRIB_IBS_CBS), '') = '';
update TABPARAM set ALIQ_BASE_IBS_UF = 0.1 where coalesce(ALIQ_BASE_IBS_UF, 0) = 0;
update TABPARAM set ALIQ_BASE_IBS_MUN = 0 where ALIQ_BASE_IBS_MUN is null;
update TABPARAM set ALIQ_BASE_CBS = 0.9 where coalesce(ALIQ_BASE_CBS, 0) = 0;
