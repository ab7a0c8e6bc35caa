-- The statement of one financial account: its movements between two moments
-- in time order, each with the balance after it. The balance starts from
-- SP_GET_SALDO_ANT at the first moment, so a period that starts after some
-- movements still ends on the account's balance at its end.

set term ^ ;

create procedure SP_GET_MOV_CONTAS (CONTA_ID integer, DT_INI timestamp, DT_FIN timestamp)
returns (DATAHORA timestamp, DESCRICAO varchar(80) character set ISO8859_1, VALOR numeric(15,2),
         SALDO numeric(15,2), OPERACAO char(1) character set ISO8859_1)
as
begin
  select SALDO from SP_GET_SALDO_ANT(:CONTA_ID, :DT_INI) into :SALDO;
  SALDO = coalesce(SALDO, 0);
  -- The key breaks ties between movements of the same moment, as they were posted.
  for select h.DATAHORA, h.DESCRICAO, h.VALOR, h.OPERACAO
        from HISTORICOCONTAS h
       where h.CONTA_ID = :CONTA_ID and h.DATAHORA >= :DT_INI and h.DATAHORA <= :DT_FIN
       order by h.DATAHORA, h.ID
        into :DATAHORA, :DESCRICAO, :VALOR, :OPERACAO do
  begin
    SALDO = SALDO + coalesce(VALOR, 0);
    suspend;
  end
end^

set term ; ^
