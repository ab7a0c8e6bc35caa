-- What the official NCM table brings beyond code and description: the
-- statistical unit, the validity of the code, the observations of the file,
-- and when the row was last written by the import or the update from the
-- public nomenclature (TABELA_OFICIAL then turns 'T').
alter table TABELA_NCM
  add AUNIDADE         varchar(6)    character set ISO8859_1,
  add DT_VIGENCIA_INI  date,
  add DT_VIGENCIA_FIN  date,
  add DT_ULT_ATLZ      timestamp,
  add OBSERVACOES      varchar(200)  character set ISO8859_1;
