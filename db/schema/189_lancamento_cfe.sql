-- A consumer receipt recorded from its CF-e keeps the line's origin and
-- CSOSN ("0102") when its product's tax legend sets no code of its own.
alter table NOTAS_ITEMS alter column CST type varchar(4) character set ISO8859_1;
