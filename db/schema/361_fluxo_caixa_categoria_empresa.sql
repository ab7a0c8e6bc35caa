-- The cash flow by category reads one account of the company it is asked
-- for: an account id typed or kept from another company's list showed that
-- company's movements.
set term ^ ;
create or alter procedure CT_FLUXO_CX_CATEGORIA (CONTA_ID integer, DT_INI timestamp, DT_FIN timestamp,
                                                 ACODEMPRESA char(2) character set ISO8859_1)
returns (DATA date, ACODCATEGORIA integer, VALOR_ENT numeric(15,2), VALOR_SAI numeric(15,2))
as
begin
  for select cast(h.DATAHORA as date), h.ACODCATEGORIA, iif(h.VALOR > 0, h.VALOR, 0), iif(h.VALOR < 0, -h.VALOR, 0)
        from HISTORICOCONTAS h
        join CONTAS c on (c.ID = h.CONTA_ID)
       where h.CONTA_ID = :CONTA_ID and c.ACODEMPRESA = :ACODEMPRESA and h.DATAHORA between :DT_INI and :DT_FIN
      into :DATA, :ACODCATEGORIA, :VALOR_ENT, :VALOR_SAI
  do
    suspend;
end^
set term ; ^
