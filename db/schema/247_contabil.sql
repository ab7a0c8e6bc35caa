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

-- The current balance of an account, in its own nature (debits less
-- credits for a debit account, the reverse for a credit one), over the
-- account and all the accounts below it: what the ledger screens show beside
-- each account. Read only; the entries are the one source. The view asks the
-- procedure per row, so a condition on the account computes that one alone.
set term ^ ;
create procedure SP_GET_SALDO_ATUAL_CONTA_CTB (
  CONTA_ID  integer)
returns (
  SALDO_ATUAL  numeric(18,2))
as
  declare variable v_tipo char(1) character set ISO8859_1;
  declare variable v_debitos numeric(18,2);
  declare variable v_creditos numeric(18,2);
begin
  select tipo from contas_contabeis where row_id = :conta_id into :v_tipo;
  with recursive arvore as (
    select row_id from contas_contabeis where row_id = :conta_id
    union all
    select c.row_id from contas_contabeis c inner join arvore a on (c.conta_mae_id = a.row_id))
  select coalesce(sum(iif(l.conta_deb_id = a.row_id, l.valor, 0)), 0),
         coalesce(sum(iif(l.conta_cred_id = a.row_id, l.valor, 0)), 0)
    from arvore a
    inner join contas_contabeis_lanc l
      on (l.conta_deb_id = a.row_id or l.conta_cred_id = a.row_id)
    into :v_debitos, :v_creditos;
  saldo_atual = iif(coalesce(v_tipo, 'D') = 'C', v_creditos - v_debitos, v_debitos - v_creditos);
  suspend;
end^
set term ; ^

create view CONTAS_CONTABEIS_SALDOS (CONTA_ID, SALDO_ATUAL) as
  select c.ROW_ID, (select s.SALDO_ATUAL from SP_GET_SALDO_ATUAL_CONTA_CTB(c.ROW_ID) s)
    from CONTAS_CONTABEIS c;
