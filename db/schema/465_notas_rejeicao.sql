-- SEFAZ's refusal of a note nobody holds any more (found rejected after the
-- station that sent it was gone): the note is kept, to be corrected and sent
-- again or its number voided, and these say why it was refused.
alter table NOTAS
  add REJEICAO_CSTAT   smallint,
  add REJEICAO_MOTIVO  varchar(1000) character set ISO8859_1;
