-- What the accounting export (Fortes AC Fiscal) reads of a fiscal-printer
-- day: the printer whose Z reduction closed it, the day, the operation
-- counter and the reduction's totals; and the printer's number in the shop,
-- which the coupons carry in NOTAS.NUM_ECF.
alter table ECF_RZ
  add ECF_ID                  integer,
  add DT_MOV                  date,
  add CONT_ORDEM_OP           integer,
  add VR_VENDA_BRUTA_DIA      numeric(15,4),
  add VR_GT                   numeric(15,4),
  add VR_CANCELAMENTOS_ICMS   numeric(15,4),
  add VR_DESCONTOS_ICMS       numeric(15,4),
  add VR_SUBST_TRIB_ICMS      numeric(15,4),
  add VR_ISENTAS_ICMS         numeric(15,4),
  add VR_NAO_INCIDENCIA_ICMS  numeric(15,4);

alter table ECF
  add NUM_SEQ  integer;
