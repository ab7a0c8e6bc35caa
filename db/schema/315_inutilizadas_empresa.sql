-- A voided number block belongs to the issuer that asked SEFAZ for it: two
-- companies of one database number their notes apart, so a block voided by
-- one must not close a gap in the other's sequence, nor be listed as its own.
alter table NFE_INUTILIZADAS add ACODEMPRESA char(2) character set ISO8859_1;
