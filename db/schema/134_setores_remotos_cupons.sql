-- Stock sectors as the sector registry keeps them, accounts for access from
-- outside the program, and discount coupons.

-- New sectors take their keys from this generator; the registry skips keys
-- already held (the sector twins sit at id + 1000).
create generator SETORES_EMPIDGEN;

create generator USUARIOS_REMOTOS_IDGEN;

-- SENHA holds the hexadecimal MD5 digest other programs verify, so it keeps
-- their format (32 characters).
create table USUARIOS_REMOTOS (
  ID                 integer      not null,
  NOME_USUARIO       varchar(80)  character set ISO8859_1,
  SENHA              varchar(32)  character set ISO8859_1,
  ACESSO_AUTORIZADO  BOOL_STR     default 'F',
  COD_CLIENTE        integer,
  COD_VENDEDOR       integer,
  constraint PK_USUARIOS_REMOTOS primary key (ID)
);

create generator GEN_CUPONS_DESCONTO_ID;

-- The program addresses a coupon by its code; ID is the database's own.
create table CUPONS_DESCONTO (
  ID             integer        not null,
  CODIGO         varchar(32)    character set ISO8859_1 not null,
  COD_CLIENTE    integer        not null,
  TIPO           char(1)        character set ISO8859_1,
  VR_CUPOM       numeric(18,4),
  VR_PEDIDO      numeric(18,2),
  UTILIZADO      BOOL_STR       default 'F',
  COD_USUARIO    integer        not null,
  JUSTIFICATIVA  varchar(200)   character set ISO8859_1 not null,
  DATA_VENCTO    date           not null,
  constraint PK_CUPONS_DESCONTO primary key (ID),
  constraint UK_CUPONS_DESCONTO_CODIGO unique (CODIGO)
);

set term ^ ;
create trigger CUPONS_DESCONTO_BI0 for CUPONS_DESCONTO
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_CUPONS_DESCONTO_ID, 1);
end^
set term ; ^
