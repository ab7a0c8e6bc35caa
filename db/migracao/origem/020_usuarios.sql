-- The older installation's tables as version 6.109 has them, where they differ from ours.

-- The fiscal printers' memory, software and national identification data,
-- which this installation no longer keeps.
alter table ECF
  add MF_ADICIONAL    smallint,
  add TIPO_ECF        smallint,
  add DATA_HORA_SW    timestamp,
  add VERSAO_SB       varchar(20)  character set ISO8859_1,
  add COD_NAC_ID_ECF  integer;

-- The mark of the account the others report under.
alter table CONTAS
  add CONTA_MAIN  char(1)  character set ISO8859_1;

-- A term's discount on cash payment.
alter table PRAZOS
  add PERC_DESC  double precision;
