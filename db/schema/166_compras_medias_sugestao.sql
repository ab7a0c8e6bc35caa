-- The purchasing figures: the quantities sold in each of the last four whole
-- months beside their average, kept per company (two companies on one
-- database sell apart, and the start-up stamp is per company too), and the
-- outputs per product of the last suggestion search.

alter table TBL_MEDIA_VENDAS_PROD drop constraint PK_TBL_MEDIA_VENDAS_PROD;

alter table TBL_MEDIA_VENDAS_PROD
  add ACODEMPRESA  char(2) character set ISO8859_1 default '1' not null,
  add M_01         double precision,
  add M_02         double precision,
  add M_03         double precision,
  add M_04         double precision;

alter table TBL_MEDIA_VENDAS_PROD
  add constraint PK_TBL_MEDIA_VENDAS_PROD primary key (ACODEMPRESA, ACODPRODUTO);

-- Private to each connection: two buyers searching at once never see each
-- other's outputs, and the search fills it again before every read.
create global temporary table TBL_TMP_QTDE_PROD (
  ACODPRODUTO  varchar(14)  character set ISO8859_1 not null,
  QTDE         double precision,
  constraint PK_TBL_TMP_QTDE_PROD primary key (ACODPRODUTO)
) on commit preserve rows;
