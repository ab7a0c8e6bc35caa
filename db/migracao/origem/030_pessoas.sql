-- The older installation's tables as version 6.109 has them, where they differ from ours.

-- States were typed freely there ("S.P.", "sp", "Minas"): the migration
-- decides what each becomes.
alter table FORNECEDOR alter column AUF type varchar(20);
alter table CLIENTE alter column AUF type varchar(20);
alter table CLIENTE alter column AUF2 type varchar(20);
alter table MECANICOS alter column AUF type varchar(20);

-- A customer's neighbourhood from a list of its own, which the program no
-- longer keeps.
alter table CLIENTE add BAIRRO_ID integer;
