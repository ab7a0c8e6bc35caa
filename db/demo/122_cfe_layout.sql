-- The demo company writes and reads its CF-e in layout 0.08, the layout of
-- its two stored sales: their receipts can be sent as PDF by e-mail.
update TABPARAM set VERSAO_LAYOUT_MFE_CFE = '0.08' where ACODEMPRESA = '1';
