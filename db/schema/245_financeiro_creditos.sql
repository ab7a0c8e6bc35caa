-- The money core: what a payment form says about itself, the customers'
-- store credit with its movements and the refund authorisations that other
-- programs hand out.

-- Payment forms. Flag bits 2 to 6 are mirrored in A_VISTA, PGT_FUT, CARTAO,
-- DEBITO and PIX; SISTEMA marks the built-in forms nobody may change. The
-- code is what every other table stores, so it is unique; ID stays the key
-- the payment profiles point at.

alter table FORMAS_PGTO
  add A_VISTA              bool_str default 'F',
  add PGT_FUT              bool_str default 'F',
  add CARTAO               bool_str default 'F',
  add DEBITO               bool_str default 'F',
  add PIX                  bool_str default 'F',
  add E_DEPOSITO_EM_CONTA  bool_str default 'F',
  add E_RESSARCIVEL        bool_str default 'F',
  add SISTEMA              bool_str default 'F',
  add NPRZMEDMIN           integer default 0,
  add NPRZMEDMAX           integer default 30,
  add NIOF                 numeric(9,4) default 0,
  add NDESCONTO_MAX        numeric(9,4) default 0,
  add ACODCFE              varchar(2) character set ISO8859_1,
  add ADM_CARTAO_ID        integer,
  add BANDEIRA_ID          integer;
create unique index UQ_FORMAS_PGTO_CODIGO on FORMAS_PGTO (CODIGO);

alter table CARTOES_BANDEIRAS add CODIGO integer;

set term ^ ;
-- Forms are few and were numbered by hand (the built-in ones too), so a new
-- one takes the id after the highest rather than a generator's next value.
create trigger FORMAS_PGTO_BI for FORMAS_PGTO
active before insert position 0
as
begin
  if (new.ID is null) then select coalesce(max(ID), 0) + 1 from FORMAS_PGTO into new.ID;
end^
set term ; ^

-- Store credit belongs to a CPF (11 digits) or CNPJ (14), never to a customer
-- code or a company: one balance row per number. VR_SALDO is the running sum
-- of the movements' VALOR, VR_RESSARCIVEL of their refundable part.
alter table CREDITOS alter column VR_SALDO type numeric(18,4);
alter table CREDITOS add VR_RESSARCIVEL numeric(18,4) default 0;
create unique index UQ_CREDITOS_CPF_CNPJ on CREDITOS (CPF_CNPJ);

-- One row per change of a balance, signed (above zero an entry). COD_OP:
-- 00 return, 01 by hand, 10 use, 20 reversal by another program, 21
-- reversal, 30 refund, 31 refund by hand. LANC_ESTORNADO_ID is the movement
-- a reversal undoes, once at most, whichever station tries; ATTACHMENT_ID
-- the MON_ATTACHMENTS row of the station that wrote it.
create generator GEN_CREDITOS_LANC_ID;

alter table CREDITOS_LANC alter column VALOR type numeric(18,4);
alter table CREDITOS_LANC
  add CREDITO_ID         integer,
  add COD_OP             char(2) character set ISO8859_1,
  add ACODEMPRESA        char(2) character set ISO8859_1,
  add DH_LANC            timestamp,
  add VR_RESSARCIVEL     numeric(18,4),
  add ADIANTAMENTO_ID    integer,
  add RECEBIMENTO_ID     integer,
  add NOTA_ID            integer,
  add PEDIDO_ID          integer,
  add RESSARCIMENTO_ID   integer,
  add AUTZ_ID            integer,
  add LANC_ESTORNADO_ID  integer,
  add ATTACHMENT_ID      integer,
  add COMPROVANTE        blob sub_type text character set ISO8859_1;
create index IX_CREDITOS_LANC_CREDITO on CREDITOS_LANC (CREDITO_ID, DH_LANC);
create unique index UQ_CREDITOS_LANC_ESTORNADO on CREDITOS_LANC (LANC_ESTORNADO_ID);

-- Refund authorisations: the code the customer presents, the amount
-- authorised, STATUS 'A' open or 'B' used (DH_BAIXA when).
create generator GEN_CREDITOS_AUTZ_ID;

create table CREDITOS_AUTZ (
  ID        integer        not null,
  CPF_CNPJ  varchar(18)    character set ISO8859_1,
  CODIGO    varchar(20)    character set ISO8859_1,
  VALOR     numeric(18,4),
  STATUS    char(1)        character set ISO8859_1 default 'A',
  DH_AUTZ   timestamp      default current_timestamp,
  DH_BAIXA  timestamp,
  constraint PK_CREDITOS_AUTZ primary key (ID)
);
create index IX_CREDITOS_AUTZ_CODIGO on CREDITOS_AUTZ (CODIGO);

set term ^ ;
create trigger CREDITOS_LANC_BI for CREDITOS_LANC
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CREDITOS_LANC_ID, 1);
end^

create trigger CREDITOS_AUTZ_BI for CREDITOS_AUTZ
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CREDITOS_AUTZ_ID, 1);
end^
set term ; ^
