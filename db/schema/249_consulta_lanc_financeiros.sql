-- The financial launches' query reads the company's transactions by
-- occurrence (DT_TRANSACAO, the moment a transaction was written, comes
-- with the launches' deletion, 248).
create index IDX_CTB_TRANS_EMPRESA on CONTAS_CONTABEIS_TRANS (EMPRESA_ID, DT_OCORRENCIA);

-- An account's statement read from its newest movement backwards, each with
-- the balance after it, so that the screen shows the latest page without
-- reading a long period whole: the balance at the end of the period is the
-- balance before its last moment plus what that moment moved, and every
-- older row takes its own movement back out. Walks the descending index.
create descending index IDX_HISTORICOCONTAS_RECENTES on HISTORICOCONTAS (CONTA_ID, DATAHORA, ID);

set term ^ ;

create procedure SP_GET_MOV_CONTAS_RECENTES (CONTA_ID integer, DT_INI timestamp, DT_FIN timestamp)
returns (DATAHORA timestamp, DESCRICAO varchar(80) character set ISO8859_1, VALOR numeric(15,2),
         SALDO numeric(15,2), OPERACAO char(1) character set ISO8859_1)
as
begin
  select SALDO from SP_GET_SALDO_ANT(:CONTA_ID, :DT_FIN) into :SALDO;
  SALDO = coalesce(SALDO, 0) + coalesce((select sum(h.VALOR) from HISTORICOCONTAS h
                                          where h.CONTA_ID = :CONTA_ID and h.DATAHORA = :DT_FIN), 0);
  for select h.DATAHORA, h.DESCRICAO, h.VALOR, h.OPERACAO
        from HISTORICOCONTAS h
       where h.CONTA_ID = :CONTA_ID and h.DATAHORA >= :DT_INI and h.DATAHORA <= :DT_FIN
       order by h.CONTA_ID desc, h.DATAHORA desc, h.ID desc
        into :DATAHORA, :DESCRICAO, :VALOR, :OPERACAO do
  begin
    suspend;
    SALDO = SALDO - coalesce(VALOR, 0);
  end
end^

set term ; ^
