-- A product's prices are its company's: the same code in the branch is
-- another product with prices of its own. The company comes second and may
-- be left out, so a call with the code alone still answers (the first row).
set term ^ ;
create or alter procedure SP_GET_PRECOS_PRODUTO (ACODPRODUTO varchar(14) character set ISO8859_1,
                                                 ACODEMPRESA char(2) character set ISO8859_1 = null)
returns (NPRECOVENDA       double precision,
         E_TABELA          char(1) character set ISO8859_1,
         NPRECOVENDALIQ    double precision,
         NPRECO_A          double precision,
         NPRECO_B          double precision,
         NPRECOATACADO_AP  double precision,
         NPRECOATACADO_AV  double precision)
as
begin
  NPRECOVENDA = 0;
  NPRECOVENDALIQ = 0;
  NPRECO_A = 0;
  NPRECO_B = 0;
  NPRECOATACADO_AP = 0;
  NPRECOATACADO_AV = 0;
  E_TABELA = 'F';
  select first 1 coalesce(nprecovenda, 0), coalesce(nprecovendaliq, 0), coalesce(npreco_a, 0),
         coalesce(npreco_b, 0), coalesce(nprecoatacado_ap, 0), coalesce(nprecoatacado_av, 0)
    from produtos where acodproduto = :acodproduto and (:acodempresa is null or acodempresa = :acodempresa)
    into :NPRECOVENDA, :NPRECOVENDALIQ, :NPRECO_A, :NPRECO_B, :NPRECOATACADO_AP, :NPRECOATACADO_AV;
  suspend;
end^
set term ; ^
