-- Card fee tables belong to no company, yet their codes come from each
-- company's counter: one code names one table, whichever counter gave it.
create unique index UQ_CARTOES_ANTECIPACAO_CODIGO on CARTOES_ANTECIPACAO (CODIGO);
create unique index UQ_CARTOES_PARCELAS_CODIGO on CARTOES_PARCELAS (CODIGO);
