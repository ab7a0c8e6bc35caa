-- A point of sale's own database holds its payment forms with the amount the
-- drawer keeps of each, which the points-of-sale status reads.
alter table FORMPGTO
  add DESCRICAO    varchar(30)    character set ISO8859_1,
  add VALOR_EM_CX  numeric(15,2)  default 0;
