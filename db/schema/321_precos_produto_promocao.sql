-- The prices a sale sees: the product's own, or those of the promotional
-- table of its company in force at the moment (E_TABELA 'T'). A promotional
-- price left at zero was never calculated and gives way to the product's own.
-- DH_REFERENCIA (default: now) is the moment asked about.
set term ^ ;
create or alter procedure SP_GET_PRECOS_PRODUTO (ACODPRODUTO varchar(14) character set ISO8859_1,
                                                 ACODEMPRESA char(2) character set ISO8859_1 = null,
                                                 DH_REFERENCIA timestamp = null)
returns (NPRECOVENDA       double precision,
         E_TABELA          char(1) character set ISO8859_1,
         NPRECOVENDALIQ    double precision,
         NPRECO_A          double precision,
         NPRECO_B          double precision,
         NPRECOATACADO_AP  double precision,
         NPRECOATACADO_AV  double precision)
as
declare variable EMPRESA char(2) character set ISO8859_1;
declare variable P_VENDA double precision;
declare variable P_VENDALIQ double precision;
declare variable P_A double precision;
declare variable P_B double precision;
declare variable P_ATACADO_AP double precision;
declare variable P_ATACADO_AV double precision;
begin
  NPRECOVENDA = 0;
  NPRECOVENDALIQ = 0;
  NPRECO_A = 0;
  NPRECO_B = 0;
  NPRECOATACADO_AP = 0;
  NPRECOATACADO_AV = 0;
  E_TABELA = 'F';
  if (DH_REFERENCIA is null) then DH_REFERENCIA = current_timestamp;
  select first 1 acodempresa, coalesce(nprecovenda, 0), coalesce(nprecovendaliq, 0), coalesce(npreco_a, 0),
         coalesce(npreco_b, 0), coalesce(nprecoatacado_ap, 0), coalesce(nprecoatacado_av, 0)
    from produtos where acodproduto = :acodproduto and (:acodempresa is null or acodempresa = :acodempresa)
    into :EMPRESA, :NPRECOVENDA, :NPRECOVENDALIQ, :NPRECO_A, :NPRECO_B, :NPRECOATACADO_AP, :NPRECOATACADO_AV;
  if (EMPRESA is not null) then
  begin
    select first 1 coalesce(i.nprecovenda, 0), coalesce(i.nprecovendaliq, 0), coalesce(i.npreco_a, 0),
           coalesce(i.npreco_b, 0), coalesce(i.nprecoatacado_ap, 0), coalesce(i.nprecoatacado_av, 0)
      from tabela_precos t
      inner join tabela_precos_it i on (i.tabela_id = t.id)
      where t.acodempresa = :EMPRESA and i.acodproduto = :acodproduto
        and :DH_REFERENCIA between t.dh_inicio and t.dh_fim
      order by t.dh_inicio desc, t.id desc
      into :P_VENDA, :P_VENDALIQ, :P_A, :P_B, :P_ATACADO_AP, :P_ATACADO_AV;
    if (row_count > 0) then
    begin
      E_TABELA = 'T';
      if (P_VENDA > 0) then NPRECOVENDA = P_VENDA;
      if (P_VENDALIQ > 0) then NPRECOVENDALIQ = P_VENDALIQ;
      if (P_A > 0) then NPRECO_A = P_A;
      if (P_B > 0) then NPRECO_B = P_B;
      if (P_ATACADO_AP > 0) then NPRECOATACADO_AP = P_ATACADO_AP;
      if (P_ATACADO_AV > 0) then NPRECOATACADO_AV = P_ATACADO_AV;
    end
  end
  suspend;
end^
set term ; ^
