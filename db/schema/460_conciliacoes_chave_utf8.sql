-- A statement line's key and memo as the bank wrote them: a memo with a
-- character outside Latin-1 ("€", an emoji) is stored, not refused. A line
-- without the bank's FITID is keyed on a digest of its whole memo, so two
-- memos that differ only past the column's length are two lines.
alter table CONCILIACOES_BANCARIAS alter CHAVE_EXTRATO type varchar(120) character set UTF8;
alter table CONCILIACOES_BANCARIAS alter DESCRICAO type varchar(80) character set UTF8;
