-- The product registry: the columns the product object reads and writes, its
-- units, and the tables its guards and stock operations consult (only the
-- columns they read; their owners add the rest). Every text column is
-- ISO8859_1 (the connection's character set).

-- Product codes are text (zero-padded numbers, or codes with a check digit),
-- here and in every stock table that keys a product by its code.
alter table PRODUTOS drop constraint PK_PRODUTOS;
alter table PRODUTOS alter column ACODPRODUTO type varchar(14) character set ISO8859_1;
alter table PRODUTOS add constraint PK_PRODUTOS primary key (ACODEMPRESA, ACODPRODUTO);

alter table PRODUTOS_ESTOQUE drop constraint PK_PRODUTOS_ESTOQUE;
alter table PRODUTOS_ESTOQUE alter column ACODPRODUTO type varchar(14) character set ISO8859_1;
alter table PRODUTOS_ESTOQUE add constraint PK_PRODUTOS_ESTOQUE primary key (ACODEMPRESA, ACODPRODUTO, SETOR_ID);

alter table ESTOQ_RESERV drop constraint PK_ESTOQ_RESERV;
alter table ESTOQ_RESERV alter column ACODPRODUTO type varchar(14) character set ISO8859_1;
alter table ESTOQ_RESERV add constraint PK_ESTOQ_RESERV primary key (ACODEMPRESA, ACODPRODUTO, PEDIDO_ID);

alter table MOVESTOQ alter column ACODPRODUTO type varchar(14) character set ISO8859_1;

-- ID: the surrogate key the writes use; PRODUTOS_COD_IDGEN: product numbers
-- of the check-digit path.
create generator PRODUTOS_IDGEN;
create generator PRODUTOS_COD_IDGEN;

alter table PRODUTOS
  add ID                        integer,
  add ADESCRICAO                varchar(45)    character set ISO8859_1,
  add ADESCRICAO_FISCAL         blob sub_type text character set ISO8859_1,
  add AREFERENCIA               varchar(100)   character set ISO8859_1,
  add REFERENCIAS_ADICIONAIS    varchar(2000)  character set ISO8859_1,
  add ACODBARRAS                varchar(14)    character set ISO8859_1,
  add ACODPRODUTO_MATRIZ        varchar(14)    character set ISO8859_1,
  add AUNIDADE                  varchar(6)     character set ISO8859_1,
  add ALOCALIZACAO              varchar(22)    character set ISO8859_1,
  add ACLASSE                   integer,
  add ASUBCLASSE                integer,
  add ICODFORN                  integer,
  add FABRICANTE_ID             integer,
  add MARCA                     varchar(30)    character set ISO8859_1,
  add MARCA_ID                  integer,
  add COD_FABR                  varchar(30)    character set ISO8859_1,
  add LSAINALISTADEPRECOS       bool_str default 'T',
  add LPESAVEL                  bool_str default 'F',
  add VENDA_FRAC                bool_str default 'F',
  add LCONSIMPFED               bool_str default 'T',
  add LCONTROLAR_VALIDADE_LOTE  bool_str default 'F',
  add LPOSSUI_SERIAL_PRODUCAO   bool_str default 'F',
  -- 'T' while the row changed since the last transfer to another database.
  add UPDATED                   bool_str default 'T',
  add NPRECOCOMPRA              double precision default 0,
  add NPRECOCOMPRA_NF           double precision default 0,
  add NPRECOCOMPRA_NF_IPI       double precision default 0,
  add NPRECOCUSTO               double precision default 0,
  add NPRECOCONTABIL            double precision default 0,
  add NPRECOTRANSF              numeric(18,2) default 0,
  add BASE_CALCULO_PRECO        double precision default 0,
  add NPRECOSUGERIDO            double precision default 0,
  add NPRECOVENDA               double precision default 0,
  add NPRECOVENDALIQ            double precision default 0,
  add NPRECO_A                  double precision default 0,
  add NPRECO_B                  double precision default 0,
  add NPRECOATACADO             double precision default 0,
  add NQTDEATACADO              double precision default 0,
  add NPRECOATACADO_AP          double precision default 0,
  add NPRECOATACADO_AV          double precision default 0,
  add NPRECOVENDAUND2           double precision default 0,
  add NPRECOUSUARIO1            numeric(18,2) default 0,
  add NPRECOUSUARIO2            numeric(18,2) default 0,
  add NLUCRO                    double precision default 0,
  add NLUCRO2                   double precision default 0,
  add NLUCRO_A                  double precision default 0,
  add NLUCRO_B                  double precision default 0,
  add NOUTROS                   double precision default 0,
  add NCOMISVEND                double precision default 0,
  add NICMSCOMPRA               double precision default 0,
  add NICMSVENDA                double precision default 0,
  add NIPI                      double precision default 0,
  add NIPI_VENDA                numeric(9,4) default 0,
  add NISS                      double precision default 0,
  add NFRETE                    double precision default 0,
  add NSEGURO                   double precision default 0,
  add NDESPESASACESSORIAS       double precision default 0,
  add NPERCICMSFRETE            double precision default 0,
  add NPERCCUSTOADIC            double precision default 0,
  add NAGREGADO                 double precision default 0,
  add NFATORREDUCAO             double precision default 1,
  add NFATORREDUCAO_COMPRA      double precision default 1,
  add MODBASECALC_ICMS          integer default 0,
  -- T taxed, F tax substitution, I exempt, N not taxed, S taxed by ISS.
  add ALEGENDAALIQUOTA          char(1)        character set ISO8859_1,
  add APOSICAOALIQUOTA          varchar(2)     character set ISO8859_1,
  add APOSICAOALIQUOTAISS       varchar(2)     character set ISO8859_1,
  add ASITUACAOTRIB             varchar(3)     character set ISO8859_1,
  add CST_IPI                   varchar(2)     character set ISO8859_1,
  add CLASS_FISCAL              varchar(10)    character set ISO8859_1,
  add CLASS_FISCAL_SERVICO      integer,
  add CEST                      varchar(7)     character set ISO8859_1,
  add GENERO                    varchar(2)     character set ISO8859_1,
  add COD_ANP                   varchar(9)     character set ISO8859_1,
  add NUM_FCI                   varchar(36)    character set ISO8859_1,
  add COD_CONTA_CTB             varchar(60)    character set ISO8859_1,
  add COD_FORTES                varchar(20)    character set ISO8859_1,
  add NOBS_NOTA                 char(1)        character set ISO8859_1,
  add AOBSERVACAO               blob sub_type text character set ISO8859_1,
  add AOBS_COMPLEMENTAR         blob sub_type text character set ISO8859_1,
  add AOBS_TRIB                 blob sub_type text character set ISO8859_1,
  add GFOTOPRODUTO              blob sub_type 0,
  add PRODUCT_ID                varchar(36)    character set ISO8859_1,
  add NESTOQINICIAL_DIA         numeric(18,3) default 0,
  add NESTOQ_RMA                numeric(18,3) default 0,
  add NESTOQUEMAX               double precision default 0,
  add NQTDEPEND                 double precision default 0,
  add DENCERRAMENTO             timestamp,
  add DCADASTRO                 timestamp,
  add DULTIMACOMPRA             timestamp,
  add NQTDEULTCOMPRA            double precision default 0,
  add DULT_ATLZ                 timestamp,
  add NPESO_LIQ                 numeric(18,3) default 0,
  add NPESO_BRUTO               numeric(18,3) default 0,
  add GARANTIA                  integer,
  add CLASS_ABC                 char(1)        character set ISO8859_1,
  add MD5                       varchar(32)    character set ISO8859_1;

create unique index UK_PRODUTOS_ID on PRODUTOS (ID);
create index IX_PRODUTOS_CODBARRAS on PRODUTOS (ACODBARRAS);
create index IX_PRODUTOS_REFERENCIA on PRODUTOS (AREFERENCIA);

-- Added to a number with its check digit before it is zero-padded.
alter table TABPARAM add INC_DV_PROD integer default 0;

-- Other units a product is bought or sold in: FATOR_CONV base units each.
create generator PRODUTOS_UNIDADES_IDGEN;
create table PRODUTOS_UNIDADES (
  ID           integer       not null,
  ACODPRODUTO  varchar(14)   character set ISO8859_1,
  UNIDADE      varchar(6)    character set ISO8859_1,
  FATOR_CONV   double precision default 1,
  constraint PK_PRODUTOS_UNIDADES primary key (ID)
);

set term ^ ;
create trigger PRODUTOS_UNIDADES_BI for PRODUTOS_UNIDADES
active before insert position 0
as
begin
  if (new.id is null) then
    new.id = gen_id(PRODUTOS_UNIDADES_IDGEN, 1);
end^
set term ; ^

-- The NCM codes the fiscal validation accepts.
create table TABELA_NCM (
  CODIGO     varchar(10)   character set ISO8859_1 not null,
  DESCRICAO  varchar(500)  character set ISO8859_1,
  constraint PK_TABELA_NCM primary key (CODIGO)
);

-- Order lines: STATUS 'E' is a line in effect.
create table ITEMSPEDIDO (
  ID          integer        not null,
  PEDIDO_ID   integer,
  PRODUTO_ID  varchar(14)    character set ISO8859_1,
  QTDE        numeric(15,4),
  STATUS      char(1)        character set ISO8859_1,
  constraint PK_ITEMSPEDIDO primary key (ID)
);
create index IX_ITEMSPEDIDO_PEDIDO on ITEMSPEDIDO (PEDIDO_ID);
create index IX_ITEMSPEDIDO_PRODUTO on ITEMSPEDIDO (PRODUTO_ID);

-- Fiscal-note lines.
create table NOTAS_ITEMS (
  ID           integer      not null,
  NOTA_ID      integer,
  ACODPRODUTO  varchar(14)  character set ISO8859_1,
  constraint PK_NOTAS_ITEMS primary key (ID)
);
create index IX_NOTAS_ITEMS_PRODUTO on NOTAS_ITEMS (ACODPRODUTO);

-- Requisitions, reserved through the stock interface under negative ids.
create table REQUISICOES (
  ID           integer  not null,
  ACODEMPRESA  char(2)  character set ISO8859_1,
  constraint PK_REQUISICOES primary key (ID)
);
create table REQUISICOES_ITEMS (
  ID             integer      not null,
  REQUISICAO_ID  integer,
  ACODPRODUTO    varchar(14)  character set ISO8859_1,
  QTDE_ATENDIDA  numeric(15,4),
  constraint PK_REQUISICOES_ITEMS primary key (ID)
);

-- Stock counts; changing an initial balance shifts the counts taken after it.
create table INVENTARIOS (
  ID           integer    not null,
  DATA         timestamp,
  ACODEMPRESA  char(2)    character set ISO8859_1,
  constraint PK_INVENTARIOS primary key (ID)
);
create table INVENTARIOS_ITEMS (
  ID             integer      not null,
  INVENTARIO_ID  integer,
  ACODPRODUTO    varchar(14)  character set ISO8859_1,
  QUANT          numeric(15,4),
  constraint PK_INVENTARIOS_ITEMS primary key (ID)
);
