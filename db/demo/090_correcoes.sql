-- The piece-discount settings never lived in this demo's station files, so
-- the one-time move of them into the company settings (correction 9, which
-- leaves them for a technician to fill in) does not apply to it.
insert into CORRECOES_DB (COD_CORRECAO) values (9);
