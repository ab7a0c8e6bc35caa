-- The quotation screen listens for ITEM_PRICE_CHANGED: an offer whose price,
-- quantity available or remark changes, whoever writes it (the portal or
-- another station), tells every open screen that its prices are old. The
-- event reaches the listeners when the writing transaction commits.
set term ^ ;
create trigger COTACAO_FORN_AU_PRECO for COTACAO_FORN
active after update position 10
as
begin
  if (new.VR_UNIT is distinct from old.VR_UNIT
      or new.QTDE_DISPONIVEL is distinct from old.QTDE_DISPONIVEL
      or new.OBSERVACAO is distinct from old.OBSERVACAO) then
    post_event 'ITEM_PRICE_CHANGED';
end^
set term ; ^
