-- The moment a ledger transaction was written, stamped by the database (the
-- occurrence date is the user's and may lie in the past); the deletion of a
-- financial launch shows both.
alter table CONTAS_CONTABEIS_TRANS add DT_TRANSACAO timestamp default current_timestamp;
