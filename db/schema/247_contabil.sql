-- The ledger's result-centre roles and current balances.
--
-- A role ("espécie": cash, banks, the lines of the income statement, ...) is
-- a fixed identifier, "{GUID}" as text, carried by the one account that
-- plays it; an account without a role keeps UID null. The column was a
-- binary value drawn for every account, which no one read: it becomes the
-- role's text, unique where set.
set term ^ ;
create or alter trigger CONTAS_CONTABEIS_BI for CONTAS_CONTABEIS
active before insert position 0
as
begin
  if (new.ROW_ID is null) then new.ROW_ID = gen_id(GEN_CONTAS_CTB_ID, 1);
end^
set term ; ^

alter table CONTAS_CONTABEIS drop UID;
alter table CONTAS_CONTABEIS add UID varchar(38) character set ISO8859_1;
create unique index UNQ_CONTAS_CTB_UID on CONTAS_CONTABEIS (UID);

-- The current balance of an account: its balance at the end of time in
-- every company that has entries (SP_GET_SALDO_CONTA: in its own nature, over the account and
-- all the accounts below it), added up. What the ledger screens show beside
-- each account; read only, the entries are the one source. Asked per row, so
-- a condition on the account computes that one alone.
create view CONTAS_CONTABEIS_SALDOS (CONTA_ID, SALDO_ATUAL) as
  select c.ROW_ID,
         (select cast(coalesce(sum(s.SALDO), 0) as numeric(18,2))
            from (select distinct CODEMPRESA from CONTAS_CONTABEIS_LANC) e
            cross join SP_GET_SALDO_CONTA(e.CODEMPRESA, c.ROW_ID, date '9999-12-31') s)
    from CONTAS_CONTABEIS c;
