-- The cancelled value of a fiscal document, as the listings of the documents
-- and coupons issued print it: the whole accounting value of a cancelled
-- document (regular or late), else the sum of its cancelled lines (a coupon
-- keeps the lines cancelled at the counter).
set term ^ ;
create or alter procedure SP_GET_VR_CANC (ID integer)
returns (VR_CANC numeric(15,2))
as
declare variable STATUS char(1);
declare variable VALOR numeric(15,2);
begin
  select ASTATUS, VALOR_CONTABIL from NOTAS where ID = :ID into :STATUS, :VALOR;
  if (STATUS in ('C', 'M')) then
    VR_CANC = coalesce(VALOR, 0);
  else
    select coalesce(sum(coalesce(VR_LIQ, NVALORLIQUIDO, 0)), 0) from NOTAS_ITEMS
    where NOTA_ID = :ID and ASTATUS = 'C' into :VR_CANC;
  suspend;
end^
set term ; ^
