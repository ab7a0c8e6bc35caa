-- The older installation's tables as version 6.109 has them, where they differ from ours.

-- The last NF-e numbers were rows with an id of their own.
alter table ULTIMOS_NUMEROS_NFE add ID integer;
