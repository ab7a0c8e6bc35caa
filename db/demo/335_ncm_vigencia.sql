-- The demo's official NCM codes as a run of the NCM table import leaves
-- them: in force since the nomenclature of April 2022 (Resolução Gecex
-- 272/2021) and stamped when they were written. The codes the shop added
-- keep no validity. Dates only: no tax claim.
update TABELA_NCM set
  DT_VIGENCIA_INI = '2022-04-01',
  DT_ULT_ATLZ = '2026-01-05 08:00:00'
where TABELA_OFICIAL = 'T';
