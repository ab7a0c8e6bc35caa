-- Orders as the capturing programs write them and this program reads, moves
-- through their steps, cancels and follows. TIPO: V DAV, P pre-sale, C
-- purchase, S service order and O quotation of the order programs, T DAT,
-- R service order and X quotation of the workshop program. STATUS: see the
-- order object (A open, S awaiting separation, O separating, F awaiting
-- conference, R in conference, P awaiting payment, H awaiting change, T sent
-- to the carrier, N concluded, B written off, C cancelled, U awaiting
-- unification, Y awaiting the services' payment, ...). MODIFY counts the
-- status changes; MD5 is the record digest over the order's main columns.
create generator GEN_PEDIDOS_ID;
create generator GEN_PEDIDOS_HIST_ID;
create generator GEN_CREDITOS_ID;

alter table PEDIDOS
  add CLIENTE_ID          integer,
  add NOMECLIENTE         varchar(60)    character set ISO8859_1,
  add VENDEDOR_ID         integer,
  add CORRETOR_ID         integer,
  add MECANICO_ID         integer,
  add TRANSP_ID           integer,
  add TIPO_FRETE          char(1)        character set ISO8859_1,
  add VR_FRETE            numeric(15,2)  default 0,
  add PESO_BRUTO          numeric(15,4)  default 0,
  add PESO_LIQ            numeric(15,4)  default 0,
  add ESPECIE_NOTA        varchar(30)    character set ISO8859_1,
  add VOLUME              integer,
  add OBSERVACAO          varchar(2000)  character set ISO8859_1,
  add DATAEMISSAO         timestamp,
  add DATACONCLUSAO       timestamp,
  add NVALORDESC          numeric(15,2)  default 0,
  add LFATURADO_SERVICOS  bool_str       default 'F',
  add LIMPRESSO           bool_str       default 'F',
  add NOTA_ID             integer,
  add END_ENTREGA_ID      integer,
  add ACODINTERMED        integer,
  add SITUACAO            integer,
  add FORMAPGTO           varchar(2)     character set ISO8859_1,
  add TIPO_ENTREGA        char(1)        character set ISO8859_1,
  add PLACA               varchar(8)     character set ISO8859_1,
  add CD_USU_SEP          integer,
  add DT_INI_SEP          timestamp,
  add DT_FIM_SEP          timestamp,
  add CD_USU_CNF          integer,
  add DT_INI_CNF          timestamp,
  add DT_FIM_CNF          timestamp,
  add OBS_RET             varchar(500)   character set ISO8859_1,
  add DATA_ENTRG          timestamp,
  add MODIFY              integer        default 0,
  add MD5                 varchar(32)    character set ISO8859_1;
create index IX_PEDIDOS_TIPO_NUMERO on PEDIDOS (TIPO, NUMERO);
create index IX_PEDIDOS_NOMECLIENTE on PEDIDOS (NOMECLIENTE);
create index IX_PEDIDOS_DATAEMISSAO on PEDIDOS (DATAEMISSAO);
create index IX_CONTASRECEBER_PEDIDO on CONTASRECEBER (PEDIDO_ID);

-- One line per event of an order, in the order written (ROW_ID).
create table PEDIDOS_HIST (
  ROW_ID       integer        not null,
  PEDIDO_ID    integer        not null,
  DATA_HORA    timestamp,
  OBSERVACOES  varchar(2000)  character set ISO8859_1,
  STATUS       char(1)        character set ISO8859_1,
  USUARIO_ID   integer,
  constraint PK_PEDIDOS_HIST primary key (ROW_ID)
);
create index IX_PEDIDOS_HIST_PEDIDO on PEDIDOS_HIST (PEDIDO_ID);

-- SERVICO_TERC 'T': a service line done by a third party.
alter table ITEMSPEDIDO
  add SERVICO_TERC  bool_str  default 'F';

-- Customer credit by CPF or CNPJ (returns, advances): the balance at hand.
create table CREDITOS (
  ID        integer        not null,
  CPF_CNPJ  varchar(18)    character set ISO8859_1,
  NOME      varchar(60)    character set ISO8859_1,
  VR_SALDO  numeric(15,2)  default 0,
  constraint PK_CREDITOS primary key (ID)
);
create index IX_CREDITOS_CPF_CNPJ on CREDITOS (CPF_CNPJ);

-- The vehicles of the workshop's service orders, by plate. TIPO_COMBUSTIVEL:
-- A alcohol, G petrol, D diesel, N natural gas, T flex.
create table VEICULOS_TIPOS (
  ID          integer       not null,
  ADESCRICAO  varchar(100)  character set ISO8859_1,
  constraint PK_VEICULOS_TIPOS primary key (ID)
);

create table VEICULOS (
  PLACA             varchar(8)    character set ISO8859_1 not null,
  TIPO_ID           integer,
  MODELO            varchar(30)   character set ISO8859_1,
  ANO               integer,
  NUM_CHASSI        varchar(20)   character set ISO8859_1,
  TIPO_COMBUSTIVEL  char(1)       character set ISO8859_1,
  DESCR_VEICULO     varchar(30)   character set ISO8859_1,
  COR               varchar(20)   character set ISO8859_1,
  OBSERVACOES       varchar(500)  character set ISO8859_1,
  constraint PK_VEICULOS primary key (PLACA),
  constraint FK_VEICULOS_TIPO foreign key (TIPO_ID) references VEICULOS_TIPOS (ID)
);

-- The situations a service order goes through in the workshop.
create table SITUACOES (
  ID         integer      not null,
  DESCRICAO  varchar(30)  character set ISO8859_1,
  constraint PK_SITUACOES primary key (ID)
);

-- Deliveries of an order: the station (CAIXA_ID) that dispatched it, the
-- delivery person, the change and the amount to collect, and the times of
-- creation, departure and conclusion. STATUS: A open, E under way, F
-- finished, D awaiting return, C cancelled.
alter table ENTREGAS
  add PEDIDO_ID                  integer,
  add CAIXA_ID                   integer,
  add ENTREGADOR_ID              integer,
  add OBSERVACOES                varchar(500)   character set ISO8859_1,
  add VR_TROCO                   numeric(15,2)  default 0,
  add VR_A_RECEBER               numeric(15,2)  default 0,
  add COMPROVANTE                varchar(60)    character set ISO8859_1,
  add ORVANTI_TRANSACAO_ID       varchar(60)    character set ISO8859_1,
  add ORVANTI_TRANSACAO_CANC_ID  varchar(60)    character set ISO8859_1,
  add DH_CRIACAO                 timestamp,
  add DH_SAIDA                   timestamp,
  add DH_CONCLUSAO               timestamp;
create index IX_ENTREGAS_PEDIDO on ENTREGAS (PEDIDO_ID);

set term ^ ;

create trigger PEDIDOS_BI for PEDIDOS
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_PEDIDOS_ID, 1);
end^

create trigger PEDIDOS_HIST_BI for PEDIDOS_HIST
active before insert position 0
as
begin
  if (new.ROW_ID is null) then
    new.ROW_ID = gen_id(GEN_PEDIDOS_HIST_ID, 1);
end^

create trigger CREDITOS_BI for CREDITOS
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_CREDITOS_ID, 1);
end^

set term ; ^
