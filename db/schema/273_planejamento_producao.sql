-- Production planning: the quantity planned for each finished product and
-- month (the monthly production map). Products belong to a company, so the
-- plan does too: the same code in two companies is planned apart.
create generator PCP_MAPA_PRODUCAO_IDGEN;
create table PCP_MAPA_PRODUCAO (
  ID             integer        not null,
  ACODEMPRESA    char(2)        character set ISO8859_1 not null,
  ACODPRODUTO    varchar(14)    character set ISO8859_1 not null,
  ANO_MES_ID     integer        not null,
  QTDE_PRODUZIR  numeric(18,3)  default 0,
  constraint PK_PCP_MAPA_PRODUCAO primary key (ID)
);
create unique index UK_PCP_MAPA_PRODUCAO on PCP_MAPA_PRODUCAO (ACODEMPRESA, ACODPRODUTO, ANO_MES_ID);

set term ^ ;
create trigger PCP_MAPA_PRODUCAO_BI for PCP_MAPA_PRODUCAO
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(PCP_MAPA_PRODUCAO_IDGEN, 1);
end^
set term ; ^
