-- What the start-up records of each run in MON_ATTACHMENTS besides the
-- logon's user and company: when it started and ended by the server's clock,
-- and which computer, program, version and process it was.
create generator GEN_MON_ATTACHMENTS_ID;

alter table MON_ATTACHMENTS add MON_ATTACHMENT_TIMESTAMP    timestamp;
alter table MON_ATTACHMENTS add MON_DETACHMENT_TIMESTAMP    timestamp;
alter table MON_ATTACHMENTS add MON_REMOTE_ADDRESS          varchar(255) character set ISO8859_1;
alter table MON_ATTACHMENTS add MON_REMOTE_PROCESS          varchar(255) character set ISO8859_1;
alter table MON_ATTACHMENTS add MON_REMOTE_PROCESS_VERSION  varchar(100) character set ISO8859_1;
alter table MON_ATTACHMENTS add MON_REMOTE_PID              integer;

-- Each customer's ledger account, which one-time correction 6 of the
-- start-up creates for the customers registered before.
alter table CLIENTE add CONTA_CLIENTE_ID integer;
