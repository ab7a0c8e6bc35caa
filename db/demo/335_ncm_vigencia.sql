-- The demo NCM codes as a run of the NCM table import leaves them: official,
-- in force since the nomenclature of April 2022 (Resolução Gecex 272/2021),
-- stamped when they were written. Validity and unit only: no tax claim.
update TABELA_NCM set
  TABELA_OFICIAL = 'T',
  DT_VIGENCIA_INI = '2022-04-01',
  DT_ULT_ATLZ = '2026-01-05 08:00:00'
where CODIGO in (select CODIGO from TABELA_NCM where char_length(CODIGO) = 8);
