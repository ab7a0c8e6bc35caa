-- The shop's buyer types on the quotation the prices the suppliers gave him
-- by phone or e-mail: without it a quotation of the demo can never be
-- finished, since no supplier answers through a portal here.
update TABPARAM set APP_CONFIG = 'cotacao.permitir_alterar_preco=true' where ACODEMPRESA = '1';
