-- A bank return finds each title by its own number with or without the
-- leading zeros the bank pads it with: the padded-free form is indexed too,
-- so a file of thousands of titles does not read every title once per line.
create index IX_CONTASRECEBER_NN_SEM_ZEROS on CONTASRECEBER computed by (trim(leading '0' from NOSSO_NUMERO));
