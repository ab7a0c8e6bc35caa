-- Payables: what the payable title carries beyond the columns the receivables
-- share. A document number reaches 25 characters (suppliers' own numbers run
-- long); the origin of a title (invoice, freight bill, expense) and its
-- status before the last reversal.
alter table CONTASPAGAR alter DOCUMENTO type varchar(25) character set ISO8859_1;

alter table CONTASPAGAR
  add STATUS_ANT              char(1)  character set ISO8859_1,
  add FATURA_ID               integer,
  add CONHECIMENTO_TRANSP_ID  integer,
  add DESPESA_ID              integer,
  add SUB_TIPO                char(1)  character set ISO8859_1;

create index IX_CONTASPAGAR_NOTA on CONTASPAGAR (NOTA_ID);
create index IX_CONTASPAGAR_FORNECEDOR on CONTASPAGAR (FORNECEDOR_ID, DOCUMENTO);

-- A title typed in repeats a document when another title of the same company
-- and supplier carries its number and suffix; cancelled titles free their
-- number, and titles the system writes itself (a note's instalments, the
-- remainder of a partial payment) may repeat their origin's document.
set term ^ ;

create trigger CONTASPAGAR_DOC_REPET for CONTASPAGAR
active before insert or update position 10
as
begin
  if (new.STATUS is distinct from 'C' and new.LANC_AUTOM is distinct from 'T' and new.FORNECEDOR_ID is not null and
      (inserting or new.DOCUMENTO is distinct from old.DOCUMENTO or
       new.DESDOBRAMENTO is distinct from old.DESDOBRAMENTO or new.FORNECEDOR_ID is distinct from old.FORNECEDOR_ID or
       new.ACODEMPRESA is distinct from old.ACODEMPRESA or old.STATUS = 'C')) then
    if (exists(select 1 from CONTASPAGAR c
               where c.ACODEMPRESA is not distinct from new.ACODEMPRESA
                 and c.DOCUMENTO = new.DOCUMENTO
                 and c.DESDOBRAMENTO is not distinct from new.DESDOBRAMENTO
                 and c.FORNECEDOR_ID = new.FORNECEDOR_ID
                 and c.STATUS is distinct from 'C'
                 and c.ID <> new.ID)) then
      exception ECR_DOC_REPET;
end^

set term ; ^
