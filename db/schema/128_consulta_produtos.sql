-- The product query reads the fiscal-printer rate of each product from
-- ALIQUOTAS. The tax look-ups own that table (an earlier file creates it);
-- this block only stands in while that file is absent, and does nothing
-- once it is there.
set term ^ ;
execute block as
begin
  if (not exists(select 1 from rdb$relations where rdb$relation_name = 'ALIQUOTAS')) then
    execute statement 'create table ALIQUOTAS (
      ALIQUOTA    char(2)        character set ISO8859_1 not null,
      PERCENTUAL  numeric(9,4),
      constraint PK_ALIQUOTAS primary key (ALIQUOTA))';
end^
set term ; ^
