-- The company an electronic receipt was taken in. A receipt tied to a note
-- or an order belongs to theirs; one taken alone (a card paid at the counter
-- before any document) had no company at all, and the receipts query of one
-- company listed another's.
alter table RECBTO_ELETR add ACODEMPRESA char(2) character set ISO8859_1;
