-- Commission invoices and launches: look-ups of the reversals by note, order
-- and reversed launch, and the rule that a closed invoice stays as it was
-- paid; the commission bands of the commission report by payment form.

create index IDX_COMISSOES_LANC_PEDIDO on TBL_COMISSOES_LANC (PEDIDO_ID);
create index IDX_COMISSOES_LANC_NOTA on TBL_COMISSOES_LANC (NOTA_ID);
create index IDX_COMISSOES_LANC_REF on TBL_COMISSOES_LANC (ID_REF);
create index IDX_COMISSOES_FATURA_STATUS on TBL_COMISSOES_FATURA (STATUS, DT_FIN);

create exception ECOMISSAO_FATURA_FECHADA
  'O lançamento pertence a uma fatura de comissões fechada e não pode ser alterado';

set term ^ ;

-- The closing credited the seller and made the payable from the launches as
-- they were: none of them may change or move to another invoice afterwards.
create trigger TBL_COMISSOES_LANC_BU for TBL_COMISSOES_LANC
active before update or delete position 0
as
begin
  if (exists(select 1 from TBL_COMISSOES_FATURA f where f.ID = old.COMISSOES_FATURA_ID and f.STATUS = 'F')) then
    exception ECOMISSAO_FATURA_FECHADA;
end^

set term ; ^

-- Commission bands: the percentage a seller ('V') or broker ('C') earns for a
-- payment form and a discount range (both ends included).
create generator GEN_COMISSOES_FAIXAS_ID;

create table COMISSOES_FAIXAS (
  ID                 integer           not null,
  TIPO_PARTICIPANTE  char(1)           character set ISO8859_1 not null,
  DESC_INI           double precision  default 0,
  DESC_FIN           double precision  default 0,
  PRAZO_INI          integer,
  PRAZO_FIN          integer,
  PERC_COMISSAO      double precision  default 0,
  FORMA_PGTO         char(2)           character set ISO8859_1,
  constraint PK_COMISSOES_FAIXAS primary key (ID)
);
create index IDX_COMISSOES_FAIXAS_TIPO on COMISSOES_FAIXAS (TIPO_PARTICIPANTE);

set term ^ ;

create trigger COMISSOES_FAIXAS_BI for COMISSOES_FAIXAS
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_COMISSOES_FAIXAS_ID, 1);
end^

set term ; ^
