-- The older installation's tables as version 6.109 has them, where they differ from ours.
-- A product's second unit and its factor lived in the product row (the
-- migration moves them to PRODUTOS_UNIDADES), and the wholesale prices on
-- credit had other names.
alter table PRODUTOS
  add AUNIDADE2              varchar(6)   character set ISO8859_1,
  add NPRECO_APRAZO_ATACADO  double precision default 0,
  add NPRECO_APRAZO_VAREJO   double precision default 0;
