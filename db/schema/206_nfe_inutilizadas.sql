-- The NF-e and NFC-e number blocks SEFAZ voided at the company's request, one
-- row per accepted block of at most 10 000 numbers, with the signed request
-- and SEFAZ's answer. Numbers are kept as nine digits with leading zeros and
-- the series as three, so the listing's range filter compares them as text.
create generator NFE_INUTILIZADAS_IDGEN;

create table NFE_INUTILIZADAS (
  ID         integer       not null,
  DOC_INI    varchar(9)    character set ISO8859_1 not null,
  DOC_FIN    varchar(9)    character set ISO8859_1 not null,
  SERIE      varchar(3)    character set ISO8859_1 not null,
  MODELO     varchar(2)    character set ISO8859_1 not null,
  DH_INUT    timestamp,
  JUST_INUT  varchar(255)  character set ISO8859_1,
  XML_PED    blob sub_type text character set ISO8859_1,
  XML_INUT   blob sub_type text character set ISO8859_1,
  ANO_INUT   varchar(4)    character set ISO8859_1,
  constraint PK_NFE_INUTILIZADAS primary key (ID)
);
create index IX_NFE_INUTILIZADAS_MODELO on NFE_INUTILIZADAS (MODELO, SERIE, DOC_INI);

set term ^ ;
create trigger NFE_INUTILIZADAS_BI for NFE_INUTILIZADAS
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(NFE_INUTILIZADAS_IDGEN, 1);
end^
set term ; ^
