-- Files attached to a product on the composition screen (drawings, data
-- sheets, pictures). Products belong to a company, so their attachments do
-- too: the same code in two companies keeps its files apart.
create generator PRODUTOS_ANEXOS_IDGEN;
create table PRODUTOS_ANEXOS (
  ID            integer       not null,
  ACODEMPRESA   char(2)       character set ISO8859_1 not null,
  ACODPRODUTO   varchar(14)   character set ISO8859_1 not null,
  DESCRICAO     varchar(80)   character set ISO8859_1,
  CONTEUDO      blob sub_type binary,
  NOME_ARQUIVO  varchar(80)   character set ISO8859_1,
  DATA_HORA     timestamp,
  USUARIO_ID    integer,
  constraint PK_PRODUTOS_ANEXOS primary key (ID)
);
create index IX_PRODUTOS_ANEXOS_PRODUTO on PRODUTOS_ANEXOS (ACODEMPRESA, ACODPRODUTO);

set term ^ ;
create trigger PRODUTOS_ANEXOS_BI for PRODUTOS_ANEXOS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(PRODUTOS_ANEXOS_IDGEN, 1);
end^
set term ; ^
