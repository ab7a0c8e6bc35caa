-- The company registry's remaining columns and its activity codes (CNAE), the
-- chart of ledger accounts with the reference chart (CICC) and the postings
-- it is balanced from, and the banks with their print positions.
-- Every text column is ISO8859_1 (the connection's character set).

alter table CADEMP
  add IM                        varchar(20)   character set ISO8859_1,
  add AFAX                      varchar(20)   character set ISO8859_1,
  add AENDERECOWEB              varchar(100)  character set ISO8859_1,
  add ANOME_CONTATO             varchar(60)   character set ISO8859_1,
  add AFONE_CONTATO             varchar(20)   character set ISO8859_1,
  add AENDERECO_CONTATO         varchar(60)   character set ISO8859_1,
  add NNUMERO_END_CONTATO       integer,
  add ACOMPL_END_CONTATO        varchar(60)   character set ISO8859_1,
  add ABAIRRO_CONTATO           varchar(60)   character set ISO8859_1,
  add ACIDADE_CONTATO           varchar(60)   character set ISO8859_1,
  add AUF_CONTATO               char(2)       character set ISO8859_1,
  add ACEP_CONTATO              varchar(8)    character set ISO8859_1,
  add GLOGOTIPO                 blob sub_type 0,
  add EQUIPARADA_INDUSTRIA      BOOL_STR default 'F',
  add PERFIL_SPED               char(1)       character set ISO8859_1,
  add COD_RECEITA_SPED          varchar(10)   character set ISO8859_1,
  add INCL_PRG_CONCESSAO_CRED   BOOL_STR default 'F';

-- The national classification of economic activities.
create generator GEN_CNAE_ID;

create table CNAE (
  ID         integer       not null,
  CODIGO     varchar(10)   character set ISO8859_1 not null,
  DESCRICAO  varchar(200)  character set ISO8859_1,
  constraint PK_CNAE primary key (ID),
  constraint UNQ_CNAE_CODIGO unique (CODIGO)
);

-- A company's activities; PRINCIPAL 'T' marks its main one.
create table EMPRESAS_CNAE (
  ACODEMP    char(2)   character set ISO8859_1 not null,
  CNAE_ID    integer   not null,
  PRINCIPAL  BOOL_STR default 'F',
  constraint PK_EMPRESAS_CNAE primary key (ACODEMP, CNAE_ID),
  constraint FK_EMPRESAS_CNAE_EMPRESA foreign key (ACODEMP) references CADEMP (ACODEMP),
  constraint FK_EMPRESAS_CNAE_CNAE foreign key (CNAE_ID) references CNAE (ID)
);

-- The reference chart of accounts (CICC) the company's accounts map to.
create table TABELA_CICC (
  CODIGO     varchar(30)   character set ISO8859_1 not null,
  DESCRICAO  varchar(200)  character set ISO8859_1,
  constraint PK_TABELA_CICC primary key (CODIGO)
);

-- The chart of ledger accounts: a tree by CONTA_MAE_ID. TIPO 'D' debit or
-- 'C' credit nature; CLASSIFICACAO 'A' analytic or 'S' synthetic. A code is
-- unique: two stations creating the account of the same customer at once
-- must end with one row, not two.
create generator GEN_CONTAS_CTB_ID;

create table CONTAS_CONTABEIS (
  ROW_ID         integer       not null,
  CODIGO         varchar(80)   character set ISO8859_1 not null,
  NOME           varchar(100)  character set ISO8859_1,
  DT_ABERTURA    date,
  TIPO           char(1)       character set ISO8859_1,
  CLASSIFICACAO  char(1)       character set ISO8859_1,
  CONTA_MAE_ID   integer,
  CODIGO_CICC    varchar(30)   character set ISO8859_1,
  SISTEMA        BOOL_STR default 'F',
  INVISIVEL      BOOL_STR default 'F',
  UID            char(16) character set octets,
  constraint PK_CONTAS_CONTABEIS primary key (ROW_ID),
  constraint UNQ_CONTAS_CONTABEIS_CODIGO unique (CODIGO),
  constraint FK_CONTAS_CONTABEIS_MAE foreign key (CONTA_MAE_ID) references CONTAS_CONTABEIS (ROW_ID)
);
create index IDX_CONTAS_CONTABEIS_CICC on CONTAS_CONTABEIS (CODIGO_CICC);

-- Double-entry postings: VALOR is debited to one account and credited to another.
create generator GEN_CONTAS_CTB_LANC_ID;

create table CONTAS_CONTABEIS_LANC (
  ROW_ID         integer        not null,
  CODEMPRESA     integer        not null,
  DATA           date           not null,
  VALOR          numeric(15,2)  not null,
  CONTA_DEB_ID   integer,
  CONTA_CRED_ID  integer,
  HISTORICO      varchar(200)   character set ISO8859_1,
  constraint PK_CONTAS_CONTABEIS_LANC primary key (ROW_ID),
  constraint FK_CTB_LANC_DEB foreign key (CONTA_DEB_ID) references CONTAS_CONTABEIS (ROW_ID),
  constraint FK_CTB_LANC_CRED foreign key (CONTA_CRED_ID) references CONTAS_CONTABEIS (ROW_ID)
);
create index IDX_CTB_LANC_DATA on CONTAS_CONTABEIS_LANC (CODEMPRESA, DATA);

set term ^ ;
create trigger CONTAS_CONTABEIS_BI for CONTAS_CONTABEIS
active before insert position 0
as
begin
  if (new.ROW_ID is null) then new.ROW_ID = gen_id(GEN_CONTAS_CTB_ID, 1);
  if (new.UID is null) then new.UID = gen_uuid();
end^

create trigger CONTAS_CONTABEIS_LANC_BI for CONTAS_CONTABEIS_LANC
active before insert position 0
as
begin
  if (new.ROW_ID is null) then new.ROW_ID = gen_id(GEN_CONTAS_CTB_LANC_ID, 1);
end^

-- The balance of an account at a date, in its own nature (debits minus
-- credits for a debit account, the reverse for a credit one), over the
-- account and every account below it.
create procedure SP_GET_SALDO_CONTA (
  CODEMPRESA  integer,
  CONTA_ID    integer,
  DTSALDO     date)
returns (
  SALDO  double precision)
as
  declare variable v_tipo char(1) character set ISO8859_1;
  declare variable v_debitos double precision;
  declare variable v_creditos double precision;
begin
  select tipo from contas_contabeis where row_id = :conta_id into :v_tipo;
  with recursive arvore as (
    select row_id from contas_contabeis where row_id = :conta_id
    union all
    select c.row_id from contas_contabeis c inner join arvore a on (c.conta_mae_id = a.row_id))
  select coalesce(sum(iif(l.conta_deb_id = a.row_id, l.valor, 0)), 0),
         coalesce(sum(iif(l.conta_cred_id = a.row_id, l.valor, 0)), 0)
    from arvore a
    inner join contas_contabeis_lanc l
      on (l.conta_deb_id = a.row_id or l.conta_cred_id = a.row_id)
   where l.codempresa = :codempresa and l.data <= :dtsaldo
    into :v_debitos, :v_creditos;
  saldo = iif(coalesce(v_tipo, 'D') = 'C', v_creditos - v_debitos, v_debitos - v_creditos);
  suspend;
end^

-- An account's name after the names of its ancestors: "ATIVO / CIRCULANTE / CAIXA".
create procedure SP_GET_NOME_COMPL_CONTA_CTB (
  CONTA_ID  integer)
returns (
  NOME_COMPLETO  varchar(1000) character set ISO8859_1)
as
  declare variable v_id integer;
  declare variable v_nome varchar(100) character set ISO8859_1;
  declare variable v_mae integer;
begin
  nome_completo = null;
  v_id = conta_id;
  while (v_id is not null) do
  begin
    v_nome = null;
    v_mae = null;
    select nome, conta_mae_id from contas_contabeis where row_id = :v_id into :v_nome, :v_mae;
    if (row_count = 0) then leave;
    nome_completo = iif(nome_completo is null, coalesce(v_nome, ''), coalesce(v_nome, '') || ' / ' || nome_completo);
    v_id = v_mae;
  end
  suspend;
end^
set term ; ^

-- The banks: the company's collection data at each and the print positions
-- (line, column) of the cheque, the bank slip (…BLOQ) and the promissory note (…_PROM).
create table BANCOS (
  ACODBANCO                  varchar(5)    character set ISO8859_1 not null,
  ADIGITOBANCO               varchar(2)    character set ISO8859_1,
  ADESCRICAO                 varchar(60)   character set ISO8859_1,
  ACODEMPRESA                char(2)       character set ISO8859_1,
  BANCO_CEDENTE              varchar(5)    character set ISO8859_1,
  AGENCIA_CEDENTE            varchar(10)   character set ISO8859_1,
  AGENCIA_DIGITO_CEDENTE     varchar(2)    character set ISO8859_1,
  CONTA_CEDENTE              varchar(20)   character set ISO8859_1,
  CONTA_DIGITO_CEDENTE       varchar(2)    character set ISO8859_1,
  CODIGO_CEDENTE             varchar(20)   character set ISO8859_1,
  CODIGO_DIGITO_CEDENTE      varchar(2)    character set ISO8859_1,
  CONVENIO_CEDENTE           varchar(20)   character set ISO8859_1,
  CARTEIRA                   varchar(10)   character set ISO8859_1,
  ESPECIE                    varchar(10)   character set ISO8859_1,
  AESPDOCUMENTO              varchar(10)   character set ISO8859_1,
  NOSSO_NUMERO               varchar(20)   character set ISO8859_1,
  QTDE_DIGITOS_NOSSO_NUMERO  integer,
  SEU_NUMERO                 varchar(20)   character set ISO8859_1,
  USO_BANCO                  varchar(20)   character set ISO8859_1,
  ALOCALPAGTOBLOQ            varchar(100)  character set ISO8859_1,
  AINSTBLOQ1                 varchar(100)  character set ISO8859_1,
  AINSTBLOQ2                 varchar(100)  character set ISO8859_1,
  AMSGPROTESTO               varchar(100)  character set ISO8859_1,
  AOUTRAMSG1                 varchar(100)  character set ISO8859_1,
  AOUTRAMSG2                 varchar(100)  character set ISO8859_1,
  AOUTRAMSG3                 varchar(100)  character set ISO8859_1,
  SLINDATACHEQ               integer,
  SCOLDIACHEQ                integer,
  SCOLMESCHEQ                integer,
  SCOLANOCHEQ                integer,
  SFORMATOANOCHEQ            integer,
  SCOLCIDADECHEQ             integer,
  SLINVALORCHEQ              integer,
  SCOLVALORCHEQ              integer,
  SLINEXTENSOCHEQ            integer,
  SCOLEXTENSOCHEQ            integer,
  SLINNOMINALCHEQ            integer,
  SCOLNOMINALCHEQ            integer,
  SCOMPVERTCHEQ              integer,
  SLINDOCBLOQ                integer,
  SCOLDOCBLOQ                integer,
  SLINVENCBLOQ               integer,
  SCOLVENCBLOQ               integer,
  SLINVALORBLOQ              integer,
  SCOLVALORBLOQ              integer,
  SLINDATADOCBLOQ            integer,
  SCOLDATADOCBLOQ            integer,
  SLINESPDOCBLOQ             integer,
  SCOLESPDOCBLOQ             integer,
  SLINACEITEBLOQ             integer,
  SCOLACEITEBLOQ             integer,
  SLINLOCALBLOQ              integer,
  SCOLLOCALBLOQ              integer,
  SLINSACADO                 integer,
  SCOLSACADO                 integer,
  SLINOBSERVACOES            integer,
  SCOLOBSERVACOES            integer,
  SCOMPVERTBLOQ              integer,
  LIN_DATA_EXTENSO_1_PROM    integer,
  COL_DATA_EXTENSO_1_PROM    integer,
  LIN_DATA_EXTENSO_2_PROM    integer,
  COL_DATA_EXTENSO_2_PROM    integer,
  LIN_NOME_EMPRESA_PROM      integer,
  COL_NOME_EMPRESA_PROM      integer,
  LIN_EMPRESA_CNPJ_PROM      integer,
  COL_EMPRESA_CNPJ_PROM      integer,
  LIN_VALOREXTENSO_1_PROM    integer,
  COL_VALOREXTENSO_1_PROM    integer,
  LIN_JUROS_PROM             integer,
  COL_JUROS_PROM             integer,
  LIN_MULTA_PROM             integer,
  COL_MULTA_PROM             integer,
  LIN_LOCALPGTO_PROM         integer,
  COL_LOCALPGTO_PROM         integer,
  LIN_NOMECLIENTE_PROM       integer,
  COL_NOMECLIENTE_PROM       integer,
  LIN_CPF_CNPJ_PROM          integer,
  COL_CPF_CNPJ_PROM          integer,
  LIN_ENDERECO_1_PROM        integer,
  COL_ENDERECO_1_PROM        integer,
  LIN_OBSERV_1_PROM          integer,
  COL_OBSERV_1_PROM          integer,
  LIN_OBSERV_2_PROM          integer,
  COL_OBSERV_2_PROM          integer,
  LIN_OBSERV_3_PROM          integer,
  COL_OBSERV_3_PROM          integer,
  constraint PK_BANCOS primary key (ACODBANCO)
);
