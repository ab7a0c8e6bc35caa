-- The product search and the supplier product codes.

-- The search reads every price level of a product through one procedure, so
-- that a promotional price table can later answer in place of the registry
-- (E_TABELA 'T'); here the registry answers.
set term ^ ;
create or alter procedure SP_GET_PRECOS_PRODUTO (ACODPRODUTO varchar(14) character set ISO8859_1)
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
    from produtos where acodproduto = :acodproduto
    into :NPRECOVENDA, :NPRECOVENDALIQ, :NPRECO_A, :NPRECO_B, :NPRECOATACADO_AP, :NPRECOATACADO_AV;
  suspend;
end^
set term ; ^

-- The procedure and the search's joins find a product by its code alone
-- (the primary key starts with the company).
create index IX_PRODUTOS_COD_PESQUISA on PRODUTOS (ACODPRODUTO);
create index IX_PRODUTOS_DESCR_PESQUISA on PRODUTOS (ADESCRICAO);

-- What each supplier calls a product of ours: the pre-entry of suppliers'
-- notes finds the product of an item by the supplier's code and tax number.
-- The three columns together identify a row.
create generator GEN_PRODUTOS_FORNECEDOR_ID;
create table PRODUTOS_FORNECEDOR (
  ID                      integer      not null,
  ACODPRODUTO             varchar(14)  character set ISO8859_1,
  ACODPRODUTO_FORNECEDOR  varchar(60)  character set ISO8859_1,
  CNPJ_FORNECEDOR         varchar(14)  character set ISO8859_1,
  constraint PK_PRODUTOS_FORNECEDOR primary key (ID),
  constraint UQ_PRODUTOS_FORNECEDOR unique (CNPJ_FORNECEDOR, ACODPRODUTO_FORNECEDOR, ACODPRODUTO)
);

set term ^ ;
create trigger PRODUTOS_FORNECEDOR_BI for PRODUTOS_FORNECEDOR
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(GEN_PRODUTOS_FORNECEDOR_ID, 1);
end^
set term ; ^
