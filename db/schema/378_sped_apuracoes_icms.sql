-- The ICMS settlement of each period whose EFD ICMS/IPI file was generated:
-- the next period's E110 starts from the credit this one carries forward
-- (VL_SLD_CREDOR_TRANSPORTAR becomes its VL_SLD_CREDOR_ANT).
create table SPED_APURACOES_ICMS (
  ACODEMPRESA                char(2)        character set ISO8859_1 not null,
  DT_INI                     date           not null,
  DT_FIN                     date           not null,
  VL_SLD_CREDOR_ANT          numeric(15,2)  default 0 not null,
  VL_SLD_CREDOR_TRANSPORTAR  numeric(15,2)  default 0 not null,
  VL_ICMS_RECOLHER           numeric(15,2)  default 0 not null,
  GERADO_EM                  timestamp      default current_timestamp not null,
  constraint PK_SPED_APURACOES_ICMS primary key (ACODEMPRESA, DT_INI)
);
create index IX_SPED_APURACOES_ICMS_FIN on SPED_APURACOES_ICMS (ACODEMPRESA, DT_FIN);
