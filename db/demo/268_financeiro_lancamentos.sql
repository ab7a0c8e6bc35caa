-- The branch's sales of November belong to the branch: its entry was posted
-- under company 2, its transaction row said company 1, so the branch could
-- not find it to delete and the head office could.
update CONTAS_CONTABEIS_TRANS set EMPRESA_ID = 2 where ROW_ID = 7;

-- The branch's group of customer accounts, where the credit approval of a
-- customer of the branch puts the new account.
set term ^ ;
execute block
as
  declare variable k integer;
  declare variable grupo integer;
begin
  select coalesce(max(ID), 0) from CONTAS into :k;
  k = gen_id(CONTASIDGEN, maxvalue(k - gen_id(CONTASIDGEN, 0), 0));
  grupo = gen_id(CONTASIDGEN, 1);
  insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, DATA_ULT_MOV, TIPO, PERMITE_SALDO_NEGAT,
                      LIMITE, CHECK_LIMITE, BLOQUEADA, ACODEMPRESA, GRUPO_ID)
  values (:grupo, 'CLIENTES VALINHOS', null, 0, 0, current_date, current_date, 'G', 'F', 0, 'F', 'F', '2', null);
  insert into CONTAS_PERMISSOES (CONTA_ID, ACODUSUARIO, LPERMITE_ACESSO, LNEGA_ACESSO) values (:grupo, 0, 'T', 'F');
end^
set term ; ^
