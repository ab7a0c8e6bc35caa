-- Whether an NCM row came with the official table ('T') or was typed by a
-- user ('F', what a row added by the registry gets). The tax-parameter
-- listings filter and flag by it.
alter table TABELA_NCM add TABELA_OFICIAL BOOL_STR default 'F';
