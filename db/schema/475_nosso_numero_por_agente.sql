-- An own number names one title of a collection agent (its bank, agreement
-- and wallet): a bank return settles the title it names, so a second title
-- of the same agent with the same number, with or without the zeros the bank
-- pads it with, is refused when it is written. A database that already holds
-- such titles keeps them as they are (no number is the system's to choose
-- again): the check runs only on the row whose number, agent or company
-- changes, and NOSSO_NUMERO_REPETIDO lists them for the user to mend; a
-- return naming one of them is refused.
create exception ECR_NOSSO_NUMERO_REPET 'O nosso número já é de outro título deste agente de cobrança';

set term ^ ;

create trigger CONTASRECEBER_NOSSO_NUMERO for CONTASRECEBER
active before insert or update position 11
as
declare variable OUTRO integer;
begin
  if (new.AGENTE_COBRANCA_ID is not null and coalesce(trim(leading '0' from new.NOSSO_NUMERO), '') <> '' and
      (inserting or new.NOSSO_NUMERO is distinct from old.NOSSO_NUMERO or
       new.AGENTE_COBRANCA_ID is distinct from old.AGENTE_COBRANCA_ID or
       new.ACODEMPRESA is distinct from old.ACODEMPRESA)) then
  begin
    select first 1 c.ID from CONTASRECEBER c
     where trim(leading '0' from c.NOSSO_NUMERO) = trim(leading '0' from new.NOSSO_NUMERO)
       and c.ACODEMPRESA is not distinct from new.ACODEMPRESA
       and c.AGENTE_COBRANCA_ID = new.AGENTE_COBRANCA_ID
       and c.ID <> new.ID
      into :OUTRO;
    if (OUTRO is not null) then
      exception ECR_NOSSO_NUMERO_REPET 'O nosso número ' || trim(new.NOSSO_NUMERO) ||
        ' já é do título ' || OUTRO || ' deste agente de cobrança';
  end
end^

set term ; ^

-- The titles that share an own number within one agent, as the return finds
-- them: each with the other titles of its number.
create view NOSSO_NUMERO_REPETIDO (ACODEMPRESA, AGENTE_COBRANCA_ID, NOSSO_NUMERO, CONTASRECEBER_ID, DOCUMENTO,
                                   DESDOBRAMENTO, STATUS, TITULOS) as
select c.ACODEMPRESA, c.AGENTE_COBRANCA_ID, trim(leading '0' from c.NOSSO_NUMERO), c.ID, c.DOCUMENTO, c.DESDOBRAMENTO,
       c.STATUS,
       (select count(*) from CONTASRECEBER o
         where trim(leading '0' from o.NOSSO_NUMERO) = trim(leading '0' from c.NOSSO_NUMERO)
           and o.ACODEMPRESA is not distinct from c.ACODEMPRESA
           and o.AGENTE_COBRANCA_ID = c.AGENTE_COBRANCA_ID)
  from CONTASRECEBER c
 where c.AGENTE_COBRANCA_ID is not null and coalesce(trim(leading '0' from c.NOSSO_NUMERO), '') <> ''
   and exists(select 1 from CONTASRECEBER o
               where trim(leading '0' from o.NOSSO_NUMERO) = trim(leading '0' from c.NOSSO_NUMERO)
                 and o.ACODEMPRESA is not distinct from c.ACODEMPRESA
                 and o.AGENTE_COBRANCA_ID = c.AGENTE_COBRANCA_ID
                 and o.ID <> c.ID);
