-- The partial totalisers a fiscal printer reports with each Z reduction
-- (codes of the layout's table of totalisers: "01T1800" for the first
-- totaliser taxed at 18 %, "F1", "I1", "N1" for substitution, exempt and
-- non-incidence, "DT", "AT", "Can-T" for discounts, additions and
-- cancellations), with the day's accumulated value. Record C420 declares
-- them, C425 the items sold under each.
create table ECF_RZ_DET (
  RZ_ID            integer        not null,
  COD_TOTALIZADOR  varchar(7)     character set ISO8859_1 not null,
  VR_ACUMULADO     numeric(15,4),
  constraint PK_ECF_RZ_DET primary key (RZ_ID, COD_TOTALIZADOR),
  constraint FK_ECF_RZ_DET_RZ foreign key (RZ_ID) references ECF_RZ (ID) on delete cascade
);

-- A new ANP code typed in its registry takes its row key from the generator.
create generator GEN_ANP_ID;

set term ^ ;
create trigger ANP_BI_ID for ANP
active before insert position 0
as
begin
  if (new.id is null or new.id = 0) then
    new.id = gen_id(GEN_ANP_ID, 1);
end^
set term ; ^

-- What each IBS/CBS situation code is for, kept by its registry beside the
-- description the note dialogs list.
alter table TBL_CST_IBS_CBS add FINALIDADE varchar(100) character set ISO8859_1;
