-- The Valinhos branch (company 2) books its own expenses: November's rent
-- and energy under a category of its own, so the expense summaries of each
-- company can be told apart from the other's.
set term ^ ;
execute block
as
  declare variable categoria integer;
begin
  categoria = gen_id(CATEGORIAIDGEN, 1);
  insert into CATEGORIA (ACODCATEGORIA, ACODEMPRESA, ADESCRICAO, DESCRICAO_CURTA, CONSTAR_DRE)
  values (:categoria, '2', 'DESPESAS DA FILIAL', 'FILIAL', 'T');
  insert into DESPESAS (ID, NUMERO, DESCRICAO, VALOR, DH_MOV, DH_LANC, DT_COMPETENCIA, CATEGORIA_ID, ACODEMPRESA)
  values (gen_id(GEN_DESPESAS_ID, 1), 1, 'ALUGUEL DA LOJA DE VALINHOS', 1450.00, '2026-11-05 09:00:00',
          '2026-11-05 09:00:00', '2026-11-01', :categoria, '2');
  insert into DESPESAS (ID, NUMERO, DESCRICAO, VALOR, DH_MOV, DH_LANC, DT_COMPETENCIA, CATEGORIA_ID, ACODEMPRESA)
  values (gen_id(GEN_DESPESAS_ID, 1), 2, 'ENERGIA ELÉTRICA DA FILIAL', 312.45, '2026-11-12 10:30:00',
          '2026-11-12 10:30:00', '2026-11-01', :categoria, '2');
  update or insert into TBL_SEQUENCIAS (ACODEMPRESA, NOME, VALOR) values ('2', 'DESPESAS', 2)
  matching (ACODEMPRESA, NOME);
end^
set term ; ^
