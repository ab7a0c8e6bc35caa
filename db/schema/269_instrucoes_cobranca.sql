-- The collection instructions get a row id of their own beside their key
-- (bank and code), filled from a generator when the writer leaves it empty.
alter table INSTRUCOES_COBRANCA add ID integer;

create generator GEN_INSTRUCOES_COBRANCA_ID;

set term ^ ;
create trigger INSTRUCOES_COBRANCA_BI for INSTRUCOES_COBRANCA
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_INSTRUCOES_COBRANCA_ID, 1);
end^
set term ; ^
