-- Invoice numbers are the seller's code and the period: a seller who sells in
-- two companies has an invoice of the same number in each, so the number is
-- unique within the company only.

alter table TBL_COMISSOES_FATURA drop constraint UNQ_TBL_COMISSOES_FATURA_NUMERO;
alter table TBL_COMISSOES_FATURA add constraint UNQ_TBL_COMISSOES_FATURA_NUMERO unique (ACODEMPRESA, NUMERO);
