-- An amount moved into an account's balance by a save still running. Every
-- settlement and billed order of the shop moves the same cash account, and
-- its row held until each save's commit (the save's every page written
-- first) made the stations queue on it. The balance now moves in a short
-- transaction of its own that also writes the amount's row here; the save
-- deletes the row, and that delete ends with it: committed, the movement
-- stands with its history; rolled back, the amount is taken off the
-- balance again at once. A row older than a minute that no save holds was
-- left by a station that died: the next movement of the account takes its
-- amount off. TRANSACAO is the short transaction's number, never reused.
create table CONTAS_RESERVAS (
  TRANSACAO     bigint         not null,
  CONTA_ID      integer        not null,
  VALOR         numeric(15,2)  not null,
  RESERVADO_EM  timestamp      not null,
  constraint PK_CONTAS_RESERVAS primary key (TRANSACAO)
);
