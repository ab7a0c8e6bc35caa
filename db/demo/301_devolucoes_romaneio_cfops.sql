-- What a sales return checks before it is written: the return CFOPs the
-- reasons name are registered (taxed and under tax substitution, in and out
-- of the state), every reason that issues a note has a note type, and the
-- branch's reason has its substitution CFOPs.
update or insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('2.202', 'DEVOLUÇÃO DE VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS', 'F') matching (ACODNATOPE);
update or insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('1.411', 'DEVOLUÇÃO DE VENDA DE MERCADORIA EM OPERAÇÃO COM SUBSTITUIÇÃO TRIBUTÁRIA', 'F') matching (ACODNATOPE);
update or insert into OPERACOES (ACODNATOPE, ADESCNATOPE, CALC_ICMS_INTER)
values ('2.411', 'DEVOLUÇÃO DE VENDA DE MERCADORIA EM OPERAÇÃO COM SUBSTITUIÇÃO TRIBUTÁRIA', 'F') matching (ACODNATOPE);

update MOTIVOS_DEVOLUCOES set CFOP_DENTRO_SUBST = '1411', CFOP_FORA_SUBST = '2411' where ID = 2880;
update MOTIVOS_DEVOLUCOES set TIPO_NOTA_ID = 3 where EMITE_NFE = 'T' and TIPO_NOTA_ID is null;
