-- The CF-e query: the session of the point-of-sale register a receipt was
-- sold in, searched and listed beside the MF-e serial number.
alter table NOTAS
  add NUMERO_SESSAO  integer;
