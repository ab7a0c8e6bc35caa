-- The older installation's tables as version 6.109 has them, where they differ from ours.

-- The Z reduction of a fiscal printer as the older installation kept it
-- whole: the operator, the ISSQN flag, the cash movements, the counters of
-- its reports and vouchers, and the digest of the record.
alter table ECF_RZ
  add NUM_USUARIO                  integer,
  add INCIDE_ISSQN                 BOOL_STR,
  add VR_SANGRIAS                  numeric(15,4),
  add VR_SUPRIMENTOS               numeric(15,4),
  add VR_ACRESCIMOS_ICMS           numeric(15,4),
  add CONT_CUPONS_FISCAIS          integer,
  add CONT_GERAL_RELAT_GER         integer,
  add CONT_FITA_DET                integer,
  add CONT_ESPEC_REL_GER           integer,
  add CONT_COMP_DEB_CRED           integer,
  add CONT_COMP_DEB_CRED_CANC      integer,
  add CONT_COMP_DEB_CRED_NAO_EMIT  integer,
  add MD5                          varchar(32)   character set ISO8859_1;
