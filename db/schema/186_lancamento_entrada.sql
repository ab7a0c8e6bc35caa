-- Inbound entry: a note's "awaiting price marking" flag lives in two
-- columns, AG_MARC_PRECO (written by the entry and emission screens and read
-- by the note queries) and AG_MARC_PRECOS (read by the price marking, the
-- notifications and the product checks, and cleared by the price marking).
-- A change to either is copied to the other, so a purchase flagged on entry
-- is the one the price marking lists and releases.
set term ^ ;

create trigger NOTAS_AG_MARC_PRECO for NOTAS
active before insert or update position 5
as
begin
  if (inserting) then
  begin
    if (new.AG_MARC_PRECO is null) then
      new.AG_MARC_PRECO = coalesce(new.AG_MARC_PRECOS, 'F');
    else
      new.AG_MARC_PRECOS = new.AG_MARC_PRECO;
  end
  else if (new.AG_MARC_PRECO is distinct from old.AG_MARC_PRECO) then
    new.AG_MARC_PRECOS = new.AG_MARC_PRECO;
  else if (new.AG_MARC_PRECOS is distinct from old.AG_MARC_PRECOS) then
    new.AG_MARC_PRECO = new.AG_MARC_PRECOS;
end^

set term ; ^
