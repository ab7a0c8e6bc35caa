-- The store credit's vouchers and the refunds paid back from a financial
-- account. The voucher of a return is kept as printed (receipt markup) with
-- the return and its credit movement, so a reprint gives the same paper.

-- The return's screen also writes these (the voucher's digest and session,
-- the commission a returned line took back); either file may come first, so
-- each is made only when missing.
set term ^ ;
execute block as
begin
  if (not exists(select 1 from rdb$relation_fields where rdb$relation_name = 'DEVOLUCOES'
                 and rdb$field_name = 'COMPROVANTE')) then
    execute statement 'alter table DEVOLUCOES add COMPROVANTE blob sub_type text character set ISO8859_1';
  if (not exists(select 1 from rdb$relation_fields where rdb$relation_name = 'DEVOLUCOES'
                 and rdb$field_name = 'MD5')) then
    execute statement 'alter table DEVOLUCOES add MD5 varchar(32) character set ISO8859_1';
  if (not exists(select 1 from rdb$relation_fields where rdb$relation_name = 'DEVOLUCOES'
                 and rdb$field_name = 'ATTACHMENT_ID')) then
    execute statement 'alter table DEVOLUCOES add ATTACHMENT_ID integer';
  if (not exists(select 1 from rdb$relation_fields where rdb$relation_name = 'DEVOLUCOES_ITEMS'
                 and rdb$field_name = 'VR_COMISSAO_VEND')) then
    execute statement 'alter table DEVOLUCOES_ITEMS add VR_COMISSAO_VEND numeric(18,4)';
end^
set term ; ^

-- One row per refund document. NUMERO comes from the company's sequence
-- "RESSARCIMENTO"; AUTZ_ID the authorisation it consumed, when one was
-- presented.
create generator GEN_RESSARCIMENTOS_ID;

alter table RESSARCIMENTOS
  add ACODEMPRESA  char(2)        character set ISO8859_1,
  add CLIENTE_ID   integer,
  add DH_LANC      timestamp,
  add OBSERVACOES  varchar(2000)  character set ISO8859_1,
  add VALOR        numeric(18,4),
  add CONTA_ID     integer,
  add AUTZ_ID      integer,
  add COMPROVANTE  blob sub_type text character set ISO8859_1,
  add MD5          varchar(32)    character set ISO8859_1;
-- An authorisation pays one refund, whichever station presents it.
create unique index UQ_RESSARCIMENTOS_AUTZ on RESSARCIMENTOS (AUTZ_ID);
create index IX_RESSARCIMENTOS_NUMERO on RESSARCIMENTOS (NUMERO);
