-- Financial accounts with their history and access grants; cash-register
-- sessions and what their closing summary reads; sellers and mechanics.
-- Every text column is ISO8859_1 (the connection's character set).

create generator CONTASIDGEN;
create generator HISTORICOCONTAS_IDGEN;
create generator VENDEDORES_IDGEN;
create generator MECANICOS_IDGEN;

-- Accounts and the groups (TIPO 'G') that arrange them in a tree. TIPO 'C'
-- credit, 'D' debit. SALDO changes only through the balance statements of
-- the accounts object ("saldo = saldo - :valor ... returning saldo").
create table CONTAS (
  ID                   integer        not null,
  NOME                 varchar(60)    character set ISO8859_1,
  NUMERO               varchar(20)    character set ISO8859_1,
  SALDO                numeric(15,2)  default 0,
  SALDOINICIAL         numeric(15,2)  default 0,
  DATACRIACAO          timestamp,
  DATA_ULT_MOV         timestamp,
  TIPO                 char(1)        character set ISO8859_1,
  PERMITE_SALDO_NEGAT  bool_str       default 'F',
  CLIENTE_ID           integer,
  LIMITE               numeric(15,2)  default 0,
  CHECK_LIMITE         bool_str       default 'F',
  FORNECEDOR_ID        integer,
  BLOQUEADA            bool_str       default 'F',
  MOTIVO               varchar(100)   character set ISO8859_1,
  ACODEMPRESA          char(2)        character set ISO8859_1,
  GRUPO_ID             integer,
  -- The sign of the balance: -1, 0 or 1.
  SINAL                computed by (sign(SALDO)),
  constraint PK_CONTAS primary key (ID),
  constraint FK_CONTAS_GRUPO foreign key (GRUPO_ID) references CONTAS (ID)
);
create index IDX_CONTAS_CLIENTE on CONTAS (CLIENTE_ID);
create index IDX_CONTAS_FORNECEDOR on CONTAS (FORNECEDOR_ID);

-- One row per account per movement; VALOR is the signed change applied to
-- the account's SALDO. OPERACAO 'D' debit, 'R' credit, 'T' transfer.
create table HISTORICOCONTAS (
  ID             integer        not null,
  ACODEMPRESA    char(2)        character set ISO8859_1,
  CONTA_ID       integer        not null,
  CONTRAPARTIDA  integer,
  DATAHORA       timestamp,
  DESCRICAO      varchar(80)    character set ISO8859_1,
  VALOR          numeric(15,2),
  OPERACAO       char(1)        character set ISO8859_1,
  ACODUSUARIO    integer,
  ACODCATEGORIA  integer,
  FORMAPGTO      varchar(2)     character set ISO8859_1,
  constraint PK_HISTORICOCONTAS primary key (ID),
  constraint FK_HISTORICOCONTAS_CONTA foreign key (CONTA_ID) references CONTAS (ID),
  constraint FK_HISTORICOCONTAS_CONTRAP foreign key (CONTRAPARTIDA) references CONTAS (ID)
);
create index IDX_HISTORICOCONTAS_CONTA on HISTORICOCONTAS (CONTA_ID, DATAHORA);

-- Per-user grants and denials on an account or group; "update or insert"
-- matches on the key.
create table CONTAS_PERMISSOES (
  CONTA_ID         integer   not null,
  ACODUSUARIO      integer   not null,
  LPERMITE_ACESSO  bool_str  default 'F',
  LNEGA_ACESSO     bool_str  default 'F',
  constraint PK_CONTAS_PERMISSOES primary key (CONTA_ID, ACODUSUARIO),
  constraint FK_CONTAS_PERMISSOES_CONTA foreign key (CONTA_ID) references CONTAS (ID) on delete cascade
);

-- Invoices: only what the credit a customer already commits reads. STATUS
-- 'A' open; TIPOFATURA 'R' receivable.
create table FATURAS (
  ID                    integer        not null,
  CLIENTE_ID            integer,
  STATUS                char(1)        character set ISO8859_1,
  TIPOFATURA            char(1)        character set ISO8859_1,
  VR_CREDITO_UTILIZADO  numeric(15,2)  default 0,
  constraint PK_FATURAS primary key (ID)
);
create index IDX_FATURAS_CLIENTE on FATURAS (CLIENTE_ID);

set term ^ ;

create trigger HISTORICOCONTAS_BI for HISTORICOCONTAS
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(HISTORICOCONTAS_IDGEN, 1);
end^

-- The path from an account up to the root: the account itself at level 0,
-- its group at 1 and so on. The level bound stops a cycle someone made by hand.
create procedure GET_ARVORE_CONTAS (CONTA integer)
returns (CONTA_ID integer, NIVEL integer)
as
declare variable ATUAL integer;
declare variable PAI integer;
begin
  ATUAL = :CONTA;
  NIVEL = 0;
  while (ATUAL is not null and NIVEL < 100) do
  begin
    PAI = null;
    CONTA_ID = null;
    select ID, GRUPO_ID from CONTAS where ID = :ATUAL into :CONTA_ID, :PAI;
    if (CONTA_ID is null) then
      leave;
    suspend;
    ATUAL = PAI;
    NIVEL = NIVEL + 1;
  end
end^

-- The account's name after the names of its groups, root first: "BANCOS / BANCO DO BRASIL".
create procedure SP_GET_NOME_COMPLETO_CONTA (CONTA integer)
returns (NOME varchar(1000) character set ISO8859_1)
as
declare variable PARTE varchar(60) character set ISO8859_1;
declare variable ID_NO integer;
begin
  NOME = null;
  for select CONTA_ID from GET_ARVORE_CONTAS(:CONTA) into :ID_NO do
  begin
    select NOME from CONTAS where ID = :ID_NO into :PARTE;
    if (NOME is null) then
      NOME = coalesce(PARTE, '');
    else
      NOME = coalesce(PARTE, '') || ' / ' || NOME;
  end
  suspend;
end^

-- The balance before a date: the opening balance and every history row
-- dated earlier.
create procedure SP_GET_SALDO_ANT (CONTA_ID integer, DATA timestamp)
returns (SALDO numeric(15,2))
as
begin
  select c.SALDOINICIAL + coalesce((select sum(h.VALOR) from HISTORICOCONTAS h
                                     where h.CONTA_ID = c.ID and h.DATAHORA < :DATA), 0)
    from CONTAS c
   where c.ID = :CONTA_ID
    into :SALDO;
  suspend;
end^

set term ; ^

-- Sellers ('V') and brokers ('C'); each seller has an account of its own.
-- ASENHA is kept as the seller registry screen stores it.
create table VENDEDORES (
  ACODVENDEDOR       integer        not null,
  ANOME              varchar(50)    character set ISO8859_1,
  AAPELIDO           varchar(30)    character set ISO8859_1,
  ATIPO_VENDEDOR     char(1)        character set ISO8859_1 default 'V',
  ACODCORRETOR       integer,
  ATIPO              char(1)        character set ISO8859_1 default 'F',
  ACPF               varchar(11)    character set ISO8859_1,
  ACGC               varchar(14)    character set ISO8859_1,
  ACGF               varchar(14)    character set ISO8859_1,
  ARG                varchar(20)    character set ISO8859_1,
  AENDERECO          varchar(60)    character set ISO8859_1,
  NNUMERO            integer,
  ABAIRRO            varchar(60)    character set ISO8859_1,
  ACIDADE            varchar(60)    character set ISO8859_1,
  AUF                char(2)        character set ISO8859_1,
  ACEP               varchar(8)     character set ISO8859_1,
  COD_MUNICIPIO      varchar(8)     character set ISO8859_1,
  APONTO_REFERENCIA  varchar(100)   character set ISO8859_1,
  AFONE              varchar(20)    character set ISO8859_1,
  WHATSAPP           varchar(20)    character set ISO8859_1,
  AEMAIL             varchar(60)    character set ISO8859_1,
  ASITE              varchar(100)   character set ISO8859_1,
  INSTAGRAM          varchar(60)    character set ISO8859_1,
  FACEBOOK           varchar(60)    character set ISO8859_1,
  TWITTER            varchar(60)    character set ISO8859_1,
  SEXO               char(1)        character set ISO8859_1,
  DATA_NASC          date,
  DCADASTRO          date,
  NCOMISSAO          double precision default 0,
  NCOMISSAO_PRAZO    double precision default 0,
  FREQ_PGTO_FATURA   char(1)        character set ISO8859_1 default 'I',
  CONTA_ID           integer,
  ACODFORNECEDOR     integer,
  ASENHA             varchar(128)   character set ISO8859_1,
  ACONTATO           varchar(50)    character set ISO8859_1,
  CARGO_ID           integer,
  GFOTO              blob,
  OBSERVACOES        blob sub_type text character set ISO8859_1,
  INATIVO            bool_str       default 'F',
  ACODEMPRESA        char(2)        character set ISO8859_1,
  constraint PK_VENDEDORES primary key (ACODVENDEDOR)
);
create index IDX_VENDEDORES_EMPRESA on VENDEDORES (ACODEMPRESA);

-- Mechanics; ATIPO 'M' or 'A'.
create table MECANICOS (
  ACODMECANICO  integer           not null,
  ANOME         varchar(45)       character set ISO8859_1 not null,
  AAPELIDO      varchar(30)       character set ISO8859_1 not null,
  AENDERECO     varchar(50)       character set ISO8859_1,
  ACIDADE       varchar(20)       character set ISO8859_1,
  ABAIRRO       varchar(20)       character set ISO8859_1,
  AUF           char(2)           character set ISO8859_1,
  ACEP          varchar(8)        character set ISO8859_1,
  AFONE         varchar(20)       character set ISO8859_1,
  ATIPO         char(1)           character set ISO8859_1 default 'M',
  ACODEMPRESA   char(2)           character set ISO8859_1 not null,
  OBSERVACOES   blob sub_type text character set ISO8859_1,
  NCOMISSAO     double precision  default 0,
  INATIVO       char(1)           character set ISO8859_1 default 'F',
  ACPF          varchar(11)       character set ISO8859_1,
  constraint PK_MECANICOS primary key (ACODMECANICO)
);

-- Cash-register sessions: one row per session of a register (ID, the
-- station number). STATUS 1 open, anything else closed; the VR_ totals are
-- stored when the session closes.
create table CAIXA (
  PK_ID                integer        not null,
  ID                   integer        not null,
  ACODEMPRESA          char(2)        character set ISO8859_1,
  STATUS               smallint,
  DATA                 date,
  DH_ABERTURA          timestamp,
  DATAHORA_FECHAMENTO  timestamp,
  COD_OPERADOR         integer,
  SUPERVISOR           integer,
  SALDO_INICIAL        numeric(15,2),
  VR_VENDA_BRUTA       numeric(15,2),
  VR_CANCELAMENTOS     numeric(15,2),
  VR_ADIANTAMENTOS     numeric(15,2),
  VR_RECEBIMENTOS      numeric(15,2),
  VR_SUPRIMENTOS       numeric(15,2),
  VR_SANGRIAS          numeric(15,2),
  VR_RESSARCIMENTOS    numeric(15,2),
  VR_PAGAMENTOS        numeric(15,2),
  VR_FECHAMENTO        numeric(15,2),
  DADOS                blob sub_type text character set ISO8859_1,
  MD5                  varchar(32)    character set ISO8859_1,
  constraint PK_CAIXA primary key (PK_ID)
);
create index IDX_CAIXA_REGISTRO on CAIXA (ID, STATUS);

-- Drawer amount of each session per payment form.
create table CAIXA_FP (
  ACODEMPRESA  char(2)        character set ISO8859_1,
  CAIXA_ID     integer        not null,
  SESSAO_ID    integer        not null,
  PAGAMENTO    varchar(2)     character set ISO8859_1 not null,
  VALOR_EM_CX  numeric(15,2),
  constraint PK_CAIXA_FP primary key (CAIXA_ID, SESSAO_ID, PAGAMENTO)
);

-- The documents a movement belongs to, with the number the summary counts.
create table CAIXA_SESSAO_REC (
  ID      integer  not null,
  NUMERO  integer,
  constraint PK_CAIXA_SESSAO_REC primary key (ID)
);
create table CAIXA_SESSAO_PAG (
  ID      integer  not null,
  NUMERO  integer,
  constraint PK_CAIXA_SESSAO_PAG primary key (ID)
);
create table DESPESAS (
  ID      integer  not null,
  NUMERO  integer,
  constraint PK_DESPESAS primary key (ID)
);
create table ADIANTAMENTOS (
  ID      integer  not null,
  NUMERO  integer,
  constraint PK_ADIANTAMENTOS primary key (ID)
);
create table RESSARCIMENTOS (
  ID      integer  not null,
  NUMERO  integer,
  constraint PK_RESSARCIMENTOS primary key (ID)
);
-- Deliveries: STATUS 'F' finished, 'C' cancelled.
create table ENTREGAS (
  ID      integer  not null,
  NUMERO  integer,
  STATUS  char(1)  character set ISO8859_1,
  constraint PK_ENTREGAS primary key (ID)
);

-- Cash movements: OPERACAO 'E' money in, 'S' money out; COD_OP the movement
-- code ('10' sale ... '98' closing).
alter table MOVCAIXA
  add ACODEMPRESA       char(2)        character set ISO8859_1,
  add CXID              integer,
  add SESSAO_ID         integer,
  add DATACAIXA         date,
  add HORA              time,
  add PAGAMENTO         varchar(2)     character set ISO8859_1,
  add DESCRICAO         varchar(80)    character set ISO8859_1,
  add ICODUSUARIO       integer,
  add NVALORRECEBIDO    numeric(15,2),
  add OPERACAO          char(1)        character set ISO8859_1,
  add COD_OP            char(2)        character set ISO8859_1,
  add NOTA_ID           integer,
  add PEDIDO_ID         integer,
  add ENTREGA_ID        integer,
  add RECEBIMENTO_ID    integer,
  add PAGAMENTO_ID      integer,
  add DESPESA_ID        integer,
  add ADIANTAMENTO_ID   integer,
  add RESSARCIMENTO_ID  integer;
create index IDX_MOVCAIXA_SESSAO on MOVCAIXA (CXID, SESSAO_ID);

-- Payment forms: CODIGO the two-character code movements refer to; FLAGS
-- bit 2 marks a form kept out of the drawer summary.
alter table FORMAS_PGTO
  add CODIGO     varchar(2)   character set ISO8859_1,
  add DESCRICAO  varchar(40)  character set ISO8859_1,
  add FLAGS      integer      default 0;

-- Fiscal notes: MODELO '59' CF-e SAT, '65' NFC-e; ASTATUS 'E' issued, 'C' cancelled.
alter table NOTAS
  add DOCUMENTO       integer,
  add MODELO          char(2)        character set ISO8859_1,
  add ASTATUS         char(1)        character set ISO8859_1,
  add VALOR_CONTABIL  numeric(15,2);

-- Orders: STATUS 'C' cancelled.
alter table PEDIDOS
  add VALORPEDIDO  numeric(15,2),
  add STATUS       char(1)  character set ISO8859_1;
