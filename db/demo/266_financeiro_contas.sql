-- The accounts manager's demo: three bank accounts in each company's group of
-- banks with the last month of deposits, withdrawals and transfers between
-- them; MARIA may open company 1's banks, JOAO may not. Ids come from the
-- generator, so the rows follow whatever the other files inserted.
set term ^ ;

execute block
as
  declare variable hoje date;
  declare variable k integer;
  declare variable empresa char(2) character set ISO8859_1;
  declare variable grupo integer;
  declare variable conta integer;
  declare variable primeira integer;
  declare variable n integer;
  declare variable dia integer;
  declare variable valor numeric(15,2);
  declare variable quando timestamp;
begin
  hoje = current_date;
  select coalesce(max(ID), 0) from CONTAS into :k;
  k = gen_id(CONTASIDGEN, maxvalue(k - gen_id(CONTASIDGEN, 0), 0));

  for select ACODEMP from CADEMP where ACODEMP in ('1', '2') order by ACODEMP into :empresa do
  begin
    grupo = null;
    if (empresa = '1') then
      grupo = 2;  -- BANCOS
    else
    begin
      grupo = gen_id(CONTASIDGEN, 1);
      insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, DATA_ULT_MOV, TIPO,
                          PERMITE_SALDO_NEGAT, LIMITE, CHECK_LIMITE, BLOQUEADA, ACODEMPRESA, GRUPO_ID)
      values (:grupo, 'BANCOS VALINHOS', null, 0, 0, dateadd(-60 day to :hoje), dateadd(-60 day to :hoje), 'G', 'F',
              0, 'T', 'F', :empresa, null);
      insert into CONTAS_PERMISSOES (CONTA_ID, ACODUSUARIO, LPERMITE_ACESSO, LNEGA_ACESSO) values (:grupo, 0, 'T', 'F');
    end
    primeira = null;
    n = 1;
    while (n <= 3) do
    begin
      conta = gen_id(CONTASIDGEN, 1);
      if (primeira is null) then primeira = conta;
      insert into CONTAS (ID, NOME, NUMERO, SALDO, SALDOINICIAL, DATACRIACAO, DATA_ULT_MOV, TIPO,
                          PERMITE_SALDO_NEGAT, LIMITE, CHECK_LIMITE, BLOQUEADA, MOTIVO, ACODEMPRESA, GRUPO_ID)
      values (:conta,
              trim(decode(:n, 1, 'BANCO DO BRASIL C/C 4455-1', 2, 'CAIXA ECONOMICA C/C 7788-0', 'SICREDI C/C 1020-3')
                   || iif(:empresa = '1', '', ' VALINHOS')),
              decode(:n, 1, '4455-1', 2, '7788-0', '1020-3'),
              0, 5000.00 * :n, dateadd(-60 day to :hoje), dateadd(-60 day to :hoje), 'C', iif(:n = 2, 'T', 'F'),
              iif(:n = 2, 2000.00, 0), iif(:n = 2, 'T', 'F'), iif(:n = 3, 'T', 'F'),
              iif(:n = 3, 'CONTA EM ENCERRAMENTO', null), :empresa, :grupo);
      -- A month of movements: a deposit every third day, a withdrawal every
      -- fifth; the blocked account stopped moving before it was blocked.
      dia = 30;
      while (dia >= iif(:n = 3, 20, 1)) do
      begin
        quando = dateadd(-dia day to cast(:hoje as timestamp)) + 0.4;
        if (mod(dia, 3) = 0) then
        begin
          valor = 350.00 + 17.50 * dia + 100 * n;
          insert into HISTORICOCONTAS (ACODEMPRESA, CONTA_ID, DATAHORA, DESCRICAO, VALOR, OPERACAO, ACODUSUARIO)
          values (:empresa, :conta, :quando, 'DEPOSITO DE VENDAS DO DIA', :valor, 'R', 0);
        end
        if (mod(dia, 5) = 0) then
        begin
          valor = 120.00 + 9.90 * dia;
          insert into HISTORICOCONTAS (ACODEMPRESA, CONTA_ID, DATAHORA, DESCRICAO, VALOR, OPERACAO, ACODUSUARIO)
          values (:empresa, :conta, :quando + 0.1, 'PAGAMENTO DE FORNECEDOR', -:valor, 'D', 0);
        end
        dia = dia - 1;
      end
      -- The second account sends part of its balance to the first each fortnight.
      if (n = 2) then
      begin
        dia = 14;
        while (dia >= 0) do
        begin
          quando = dateadd(-dia day to cast(:hoje as timestamp)) + 0.7;
          insert into HISTORICOCONTAS (ACODEMPRESA, CONTA_ID, CONTRAPARTIDA, DATAHORA, DESCRICAO, VALOR, OPERACAO,
                                       ACODUSUARIO)
          values (:empresa, :conta, :primeira, :quando, 'TRANSFERENCIA PARA APLICACAO', -1500.00, 'T', 0);
          insert into HISTORICOCONTAS (ACODEMPRESA, CONTA_ID, CONTRAPARTIDA, DATAHORA, DESCRICAO, VALOR, OPERACAO,
                                       ACODUSUARIO)
          values (:empresa, :primeira, :conta, :quando, 'TRANSF. DA CTA ' || (select NOME from CONTAS where ID = :conta),
                  1500.00, 'T', 0);
          dia = dia - 14;
        end
      end
      n = n + 1;
    end
  end
  -- Each account's balance is its opening balance and its movements.
  update CONTAS c set SALDO = c.SALDOINICIAL + coalesce((select sum(h.VALOR) from HISTORICOCONTAS h
                                                          where h.CONTA_ID = c.ID), 0),
                      DATA_ULT_MOV = coalesce((select max(h.DATAHORA) from HISTORICOCONTAS h where h.CONTA_ID = c.ID),
                                              c.DATA_ULT_MOV)
   where c.DATACRIACAO = dateadd(-60 day to :hoje) and c.TIPO = 'C';
end^

set term ; ^

insert into CONTAS_PERMISSOES (CONTA_ID, ACODUSUARIO, LPERMITE_ACESSO, LNEGA_ACESSO) values (2, 11, 'T', 'F');
