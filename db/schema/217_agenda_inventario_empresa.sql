-- The monthly automatic inventory's schedule, one per company: keyed by
-- year and month alone, the first company to run in a month left every other
-- company without its inventory. Rows written before the company was part of
-- the key belong to the first company.

update AGENDA_INVENTARIO
   set ACODEMPRESA = coalesce((select min(ACODEMP) from CADEMP), '1')
 where ACODEMPRESA is null;

alter table AGENDA_INVENTARIO drop constraint PK_AGENDA_INVENTARIO;

alter table AGENDA_INVENTARIO alter ACODEMPRESA set not null;

alter table AGENDA_INVENTARIO
  add constraint PK_AGENDA_INVENTARIO primary key (ACODEMPRESA, ANO, AMES);
