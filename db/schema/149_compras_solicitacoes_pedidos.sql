-- Purchasing: purchase requests (one product each) with their history notes,
-- attachments and workflow events, the links of purchase-order lines to the
-- requests they serve, and the columns purchase orders (PEDIDOS.TIPO 'C')
-- keep besides those the sales orders share.

create generator GEN_SOLICITACOES_COMPRAS_ID;
create generator GEN_SOLICIT_COMPRAS_HIST_ID;
create generator GEN_SOLICIT_COMPRAS_ANEXOS_ID;
create generator GEN_SOLICIT_COMPRAS_EVENTOS_ID;
create generator GEN_ITEMSPEDIDO_SOLICITACOES_ID;

-- STATUS: A open, P in process, C cancelled, F finished. STATUS_APROV: P
-- pending, A approved, R refused. TIPO: R routine, E emergency, N new item
-- not yet registered. ORIGEM: L free, R service order, P sales order (DAV),
-- V pre-sale; PEDIDO_ID is then that order. CODIGO is per company, from the
-- sequence 'SOLICITACOES_COMPRAS'.
create table SOLICITACOES_COMPRAS (
  ID                  integer        not null,
  CODIGO              integer,
  ACODEMPRESA         char(2)        character set ISO8859_1,
  DESCRICAO           varchar(100)   character set ISO8859_1,
  DH_CRIACAO          timestamp,
  DH_NECESSIDADE      timestamp,
  DH_LIMITE           timestamp,
  TIPO                char(1)        character set ISO8859_1,
  ORIGEM              char(1)        character set ISO8859_1,
  STATUS              char(1)        character set ISO8859_1,
  STATUS_APROV        char(1)        character set ISO8859_1,
  OBSERVACOES         varchar(2000)  character set ISO8859_1,
  CODIGO_PRODUTO      varchar(14)    character set ISO8859_1,
  REFERENCIA_PRODUTO  varchar(100)   character set ISO8859_1,
  COD_BARRAS_PRODUTO  varchar(14)    character set ISO8859_1,
  DESCRICAO_PRODUTO   varchar(120)   character set ISO8859_1,
  DETALHES_PRODUTO    varchar(2000)  character set ISO8859_1,
  UNIDADE_PRODUTO     varchar(6)     character set ISO8859_1,
  QTDE                numeric(18,3),
  USUARIO_ID          integer,
  NOME_SOLICITADOR    varchar(45)    character set ISO8859_1,
  PEDIDO_ID           integer,
  PEDIDO_COMPRA_ID    integer,
  constraint PK_SOLICITACOES_COMPRAS primary key (ID)
);
create index IX_SOLICIT_COMPRAS_CODIGO on SOLICITACOES_COMPRAS (ACODEMPRESA, CODIGO);
create index IX_SOLICIT_COMPRAS_PRODUTO on SOLICITACOES_COMPRAS (CODIGO_PRODUTO, STATUS);

create table SOLICITACOES_COMPRAS_HIST (
  ID                     integer        not null,
  SOLICITACAO_COMPRA_ID  integer        not null,
  DH_CRIACAO             timestamp,
  OBSERVACOES            varchar(4000)  character set ISO8859_1,
  STATUS                 char(1)        character set ISO8859_1,
  USUARIO_ID             integer,
  constraint PK_SOLICITACOES_COMPRAS_HIST primary key (ID),
  constraint FK_SOLICIT_COMPRAS_HIST foreign key (SOLICITACAO_COMPRA_ID)
    references SOLICITACOES_COMPRAS (ID) on delete cascade
);

create table SOLICITACOES_COMPRAS_ANEXOS (
  ID                     integer       not null,
  SOLICITACAO_COMPRA_ID  integer       not null,
  DESCRICAO              varchar(100)  character set ISO8859_1,
  CONTEUDO               blob sub_type binary,
  NOME_ARQUIVO           varchar(255)  character set ISO8859_1,
  DH_CRIACAO             timestamp,
  USUARIO_ID             integer,
  constraint PK_SOLICITACOES_COMPRAS_ANEXOS primary key (ID),
  constraint FK_SOLICIT_COMPRAS_ANEXOS foreign key (SOLICITACAO_COMPRA_ID)
    references SOLICITACOES_COMPRAS (ID) on delete cascade
);

-- TIPO: "000001" to "000007"; SEQUENCIAL counts a request's events from 1.
create table SOLICITACOES_COMPRAS_EVENTOS (
  ID                     integer       not null,
  SOLICITACAO_COMPRA_ID  integer       not null,
  TIPO                   char(6)       character set ISO8859_1,
  SEQUENCIAL             integer,
  DH_CRIACAO             timestamp,
  DESCRICAO              varchar(500)  character set ISO8859_1,
  STATUS                 char(1)       character set ISO8859_1,
  STATUS_APROV           char(1)       character set ISO8859_1,
  ACODEMPRESA            char(2)       character set ISO8859_1,
  constraint PK_SOLICITACOES_COMPRAS_EVENTOS primary key (ID),
  constraint FK_SOLICIT_COMPRAS_EVENTOS foreign key (SOLICITACAO_COMPRA_ID)
    references SOLICITACOES_COMPRAS (ID) on delete cascade
);

-- A request served by a purchase-order line (the order and the line's product).
create table ITEMSPEDIDO_SOLICITACOES (
  ID                     integer      not null,
  SOLICITACAO_COMPRA_ID  integer      not null,
  PEDIDO_ID              integer      not null,
  ACODPRODUTO            varchar(14)  character set ISO8859_1,
  constraint PK_ITEMSPEDIDO_SOLICITACOES primary key (ID),
  constraint FK_ITEMSPEDIDO_SOLIC_PEDIDO foreign key (PEDIDO_ID)
    references PEDIDOS (ID) on delete cascade
);
create index IX_ITEMSPEDIDO_SOLIC_SOLIC on ITEMSPEDIDO_SOLICITACOES (SOLICITACAO_COMPRA_ID);
create index IX_ITEMSPEDIDO_SOLIC_PEDIDO on ITEMSPEDIDO_SOLICITACOES (PEDIDO_ID, ACODPRODUTO);

-- Purchase orders: STATUS A open, G awaiting approval, P approved (pending
-- goods), B settled, C cancelled; STATUS_ATEND A open, P partly served, T fully
-- served. COTACAO_ID is the quotation the order came from.
alter table PEDIDOS
  add STATUS_ATEND               char(1)        character set ISO8859_1,
  add TIPONOTA                   char(1)        character set ISO8859_1,
  add FATURADO                   varchar(1)     character set ISO8859_1,
  add DOMICILIO                  varchar(1)     character set ISO8859_1,
  add ACONDICAO_PGTO             varchar(80)    character set ISO8859_1,
  add ACODUSUARIO                integer,
  add PERCENTUALDESCONTO         numeric(9,4)   default 0,
  add PERCENTUALACRESCIMO        numeric(9,4)   default 0,
  add NVALORBRUTO                numeric(15,2)  default 0,
  add NVALORACRES                numeric(15,2)  default 0,
  add NVALORDESCIT               numeric(15,2)  default 0,
  add NVALORCREDITO              numeric(15,2)  default 0,
  add NVALOR_ENT                 numeric(15,2)  default 0,
  add ACONTATO                   varchar(30)    character set ISO8859_1,
  add CONDICOES_COMERCIALIZACAO  blob sub_type text character set ISO8859_1,
  add COTACAO_ID                 integer;

-- Purchase-order lines: the supplier's reference, the quotation item the line
-- came from, the decimals shown and the delivery term in days.
alter table ITEMSPEDIDO
  add AREFERENCIA2             varchar(100)  character set ISO8859_1,
  add COTACAO_ITEM_ID          integer,
  add QTDE_DECIMAIS_QTDE       smallint      default 3,
  add QTDE_DECIMAIS_VALORUNIT  smallint      default 2,
  add PRAZO_ENTREGA            smallint      default 1;
alter table ITEMSPEDIDO alter column DESCR_SERVICO type varchar(620) character set ISO8859_1;
create index IX_ITEMSPEDIDO_COTACAO_ITEM on ITEMSPEDIDO (COTACAO_ITEM_ID);

set term ^ ;
create trigger SOLICITACOES_COMPRAS_BI for SOLICITACOES_COMPRAS
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_SOLICITACOES_COMPRAS_ID, 1);
end^

create trigger SOLICITACOES_COMPRAS_HIST_BI for SOLICITACOES_COMPRAS_HIST
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_SOLICIT_COMPRAS_HIST_ID, 1);
end^

create trigger SOLICITACOES_COMPRAS_ANEXOS_BI for SOLICITACOES_COMPRAS_ANEXOS
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_SOLICIT_COMPRAS_ANEXOS_ID, 1);
end^

create trigger SOLICITACOES_COMPRAS_EVENTOS_BI for SOLICITACOES_COMPRAS_EVENTOS
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_SOLICIT_COMPRAS_EVENTOS_ID, 1);
end^

create trigger ITEMSPEDIDO_SOLICITACOES_BI for ITEMSPEDIDO_SOLICITACOES
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_ITEMSPEDIDO_SOLICITACOES_ID, 1);
end^
set term ; ^
