-- The cash flow: what the company's open receivables (by their real due
-- date, the next working day) bring in and its open payables take out, net
-- of discount and abatement, one row per title; and the same summed by day.
-- The company is a parameter: each company's flow is its own.
set term ^ ;

create procedure FLUXO_CX_ANALITICO (DT_INI timestamp, DT_FIN timestamp, ACODEMPRESA char(2))
returns (DATA date, DOCUMENTO varchar(40) character set ISO8859_1, NOME varchar(60) character set ISO8859_1,
         VALOR_ENT numeric(15,2), VALOR_SAI numeric(15,2))
as
begin
  for select cast(cr.DATA_VENCTO_REAL as date),
             trim(cr.DOCUMENTO) || coalesce('/' || nullif(trim(cr.DESDOBRAMENTO), ''), ''), c.ANOME,
             coalesce(cr.VALOR_NOMINAL, 0) - coalesce(cr.VR_ABATIMENTO, 0) - coalesce(cr.DESCONTO, 0), 0
        from CONTASRECEBER cr left join CLIENTE c on (c.ACODCLIENTE = cr.CLIENTE_ID)
       where cr.ACODEMPRESA = :ACODEMPRESA and cr.STATUS = 'A'
         and cr.DATA_VENCTO_REAL between :DT_INI and :DT_FIN
      union all
      select cast(cp.DATA_VENCTO as date),
             trim(cp.DOCUMENTO) || coalesce('/' || nullif(trim(cp.DESDOBRAMENTO), ''), ''), f.ARAZAOSOCIAL, 0,
             coalesce(cp.VALOR_NOMINAL, 0) - coalesce(cp.VR_ABATIMENTO, 0) - coalesce(cp.DESCONTO, 0)
        from CONTASPAGAR cp left join FORNECEDOR f on (f.ACODFORNECEDOR = cp.FORNECEDOR_ID)
       where cp.ACODEMPRESA = :ACODEMPRESA and cp.STATUS = 'A'
         and cp.DATA_VENCTO between :DT_INI and :DT_FIN
        into :DATA, :DOCUMENTO, :NOME, :VALOR_ENT, :VALOR_SAI do
    suspend;
end^

create procedure FLUXO_CX_SINTETICO (DT_INI timestamp, DT_FIN timestamp, ACODEMPRESA char(2))
returns (DATA date, VALOR_ENT numeric(15,2), VALOR_SAI numeric(15,2))
as
begin
  for select DATA, sum(VALOR_ENT), sum(VALOR_SAI)
        from FLUXO_CX_ANALITICO(:DT_INI, :DT_FIN, :ACODEMPRESA)
       group by DATA
        into :DATA, :VALOR_ENT, :VALOR_SAI do
    suspend;
end^

set term ; ^
