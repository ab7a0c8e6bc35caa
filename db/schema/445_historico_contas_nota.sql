-- The note whose save posted an account's movement (a seller's commission,
-- a payment taken with the note, a commission given back by a return): a
-- note SEFAZ denies or rejects gives each back by its opposite, also when its
-- answer is settled later by another station or after a crash.
alter table HISTORICOCONTAS
  add NOTA_ID integer;
create index IDX_HISTORICOCONTAS_NOTA on HISTORICOCONTAS (NOTA_ID);
