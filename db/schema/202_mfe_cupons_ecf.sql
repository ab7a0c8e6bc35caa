-- The key of a new MF-e device, and what the fiscal-printer coupon query
-- reads beside the coupons (notas of model 37; their coupon counter CCF is
-- a column of the viewers): the Z reduction that closed its day, with the printer's restart
-- (CRO) and reduction (CRZ) counters.
create generator GEN_MFE_ID;

create table ECF_RZ (
  ID                integer  not null,
  CONT_REINICIO_OP  integer,
  CONT_REDUCAO_Z    integer,
  constraint PK_ECF_RZ primary key (ID)
);

alter table NOTAS
  add RZ_ID  integer;
