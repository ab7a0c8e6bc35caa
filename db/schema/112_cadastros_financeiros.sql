-- The financial registries: categories of titles (which company, which ledger
-- account, whether the income statement shows them), cost centres numbered per
-- company, and the ready-made descriptions users pick instead of typing.
create generator CATEGORIAIDGEN;

alter table CATEGORIA
  add ACODEMPRESA      char(2)      character set ISO8859_1,
  add CONTA_ID         integer,
  add DESCRICAO_CURTA  varchar(30)  character set ISO8859_1,
  add TIPO             char(1)      character set ISO8859_1,
  add CONSTAR_DRE      BOOL_STR     default 'F';

create generator GEN_CENTRO_CUSTOS_ID;

create table CENTRO_CUSTOS (
  ID               integer       not null,
  CODIGO           integer       not null,
  DESCRICAO        varchar(60)   character set ISO8859_1 not null,
  DESCRICAO_CURTA  varchar(30)   character set ISO8859_1,
  ACODEMPRESA      char(2)       character set ISO8859_1 not null,
  constraint PK_CENTRO_CUSTOS primary key (ID),
  constraint UNQ_CENTRO_CUSTOS_CODIGO unique (ACODEMPRESA, CODIGO)
);

-- CATEGORIA: ES stock, CT accounts, CR receivables, CP payables, NF note
-- observations (the only ones longer than 80 characters, up to 1 000).
alter table HIST_PADRAO alter DESCRICAO type varchar(1000) character set ISO8859_1;

-- The registry lets the user type the code of a new text or leave it empty;
-- an empty one takes the next number no text holds yet.
set term ^ ;

create or alter trigger HIST_PADRAO_BI for HIST_PADRAO
active before insert position 0
as
begin
  if (new.ID is null) then
  begin
    new.ID = gen_id(HIST_PADRAO_IDGEN, 1);
    while (exists(select 1 from HIST_PADRAO where ID = new.ID)) do
      new.ID = gen_id(HIST_PADRAO_IDGEN, 1);
  end
end^

set term ; ^
