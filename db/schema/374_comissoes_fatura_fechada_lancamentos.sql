-- A closed commission invoice was paid as it stood: no launch is written
-- into it, nor moved into it, afterwards. What arrives later (a return, a
-- reversal) goes to the beneficiary's open invoice.
create exception ECOMISSAO_FATURA_FECHADA_NOVO
  'A fatura de comissões está fechada e não recebe lançamentos';

set term ^ ;

create trigger TBL_COMISSOES_LANC_BI_FECHADA for TBL_COMISSOES_LANC
active before insert or update position 1
as
begin
  if ((inserting or new.COMISSOES_FATURA_ID is distinct from old.COMISSOES_FATURA_ID) and
      exists(select 1 from TBL_COMISSOES_FATURA f where f.ID = new.COMISSOES_FATURA_ID and f.STATUS = 'F')) then
    exception ECOMISSAO_FATURA_FECHADA_NOVO;
end^

set term ; ^
