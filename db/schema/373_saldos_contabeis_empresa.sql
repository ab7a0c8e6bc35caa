-- The current balance of an account, per company: its balance at the end of
-- time in that company's entries (SP_GET_SALDO_CONTA: in its own nature, over
-- the account and all the accounts below it). The screens read the current
-- company's row: the balances of every company added up are no company's
-- balance. The companies are the registered ones and any that has entries;
-- a code that is no number has none. Asked per row, so a condition on the
-- company and the account computes that one alone.
create or alter view CONTAS_CONTABEIS_SALDOS (CODEMPRESA, CONTA_ID, SALDO_ATUAL) as
  select e.CODEMPRESA, c.ROW_ID,
         (select cast(coalesce(sum(s.SALDO), 0) as numeric(18,2))
            from SP_GET_SALDO_CONTA(cast(e.CODEMPRESA as integer), c.ROW_ID, date '9999-12-31') s)
    from (select cast(trim(ACODEMP) as varchar(2)) CODEMPRESA from CADEMP
           where trim(ACODEMP) similar to '[0-9]+'
          union
          select cast(CODEMPRESA as varchar(2)) from CONTAS_CONTABEIS_LANC) e
    cross join CONTAS_CONTABEIS c;
