-- Fixed receipts and payments as the registry screens keep them and the
-- month's generation reads them. A generated title keeps its entry in
-- FIXO_ID beside its document ("ALUGUEL-03/26") and the month's letter.
-- INATIVO replaces LATIVO ('T' now means left out). VALOR keeps four
-- decimals: a payment is rounded to cents when its title is made, a receipt
-- is used as stored.

alter table RECBTOS_FIXOS
  drop LATIVO,
  drop CONTA_ID,
  add DOCUMENTO           varchar(14)   character set ISO8859_1,
  add INATIVO             bool_str      default 'F',
  add CENTRO_CUSTO_ID     integer,
  add ACODBANCO           varchar(5)    character set ISO8859_1,
  add AGENTE_COBRANCA_ID  integer;
alter table RECBTOS_FIXOS alter VALOR type numeric(18,4);

alter table PGTOS_FIXOS
  drop LATIVO,
  drop CONTA_ID,
  add DOCUMENTO        varchar(14)   character set ISO8859_1,
  add INATIVO          bool_str      default 'F',
  add CENTRO_CUSTO_ID  integer,
  add ACODBANCO        varchar(5)    character set ISO8859_1,
  add PRIORIDADE       char(1)       character set ISO8859_1 default '2';
alter table PGTOS_FIXOS alter VALOR type numeric(18,4);

-- The generators the registry's inserts take their keys from.
create generator RECBTOS_FIXOS_IDGEN;
create generator PGTOS_FIXOS_IDGEN;

set term ^ ;

alter trigger RECBTOS_FIXOS_BI
as
begin
  if (new.ID is null) then
    new.ID = gen_id(RECBTOS_FIXOS_IDGEN, 1);
end^

alter trigger PGTOS_FIXOS_BI
as
begin
  if (new.ID is null) then
    new.ID = gen_id(PGTOS_FIXOS_IDGEN, 1);
end^

set term ; ^

drop generator GEN_RECBTOS_FIXOS_ID;
drop generator GEN_PGTOS_FIXOS_ID;

-- Titles: the cheque issuer and the boleto's agent and own number of a
-- receivable; the payment priority of a payable ('1' high, '2', '3' low).
alter table CONTASRECEBER
  add EMIT_CHQ_ID         integer,
  add AGENTE_COBRANCA_ID  integer,
  add NOSSO_NUMERO        integer;
alter table CONTASPAGAR add PRIORIDADE char(1) character set ISO8859_1;

-- Collection agents: the branch and account a boleto names, with their check
-- digits, and the last own number handed out.
alter table AGENTES_COBRANCA
  add AGENCIA       varchar(10)  character set ISO8859_1,
  add DIG_AGENCIA   varchar(2)   character set ISO8859_1,
  add CONTA         varchar(20)  character set ISO8859_1,
  add DIG_CONTA     varchar(2)   character set ISO8859_1,
  add NOSSO_NUMERO  integer;
