-- Customers (with agreement holders, cheque issuers and card administrators)
-- and suppliers (with manufacturers, representatives and carriers), the
-- contacts and supplied product classes of a supplier, and the credit
-- situation procedures of a customer.
-- Every text column is ISO8859_1 (the connection's character set).

create generator CLIENTES_IDGEN;
create generator FORNECEDORES_IDGEN;
create generator GEN_FORNECEDORES_CONTATOS_ID;
create generator GEN_FORNECEDORES_CLASSES_ID;

-- TIPO_CADASTRO: N normal, C agreement, Q cheque issuer, A card administrator.
-- MD5 is the record digest of ANOME, ACGC and ACGF. The columns a linked
-- supplier row copies (name, nickname, address, WhatsApp) have the supplier's
-- widths, so a copy never overflows.
create table CLIENTE (
  ACODCLIENTE              integer        not null,
  ACODEMPRESA              char(2)        character set ISO8859_1,
  ANOME                    varchar(55)    character set ISO8859_1,
  AAPELIDO                 varchar(30)    character set ISO8859_1,
  ATIPO                    char(1)        character set ISO8859_1,
  ACPF                     varchar(14)    character set ISO8859_1,
  ACGC                     varchar(18)    character set ISO8859_1,
  ACGF                     varchar(22)    character set ISO8859_1,
  IND_IE                   char(1)        character set ISO8859_1,
  ARG                      varchar(20)    character set ISO8859_1,
  CRT                      char(1)        character set ISO8859_1,
  AENDERECO                varchar(50)    character set ISO8859_1,
  NNUMERO                  integer,
  ABAIRRO                  varchar(72)    character set ISO8859_1,
  ACIDADE                  varchar(72)    character set ISO8859_1,
  AUF                      char(2)        character set ISO8859_1,
  ACEP                     varchar(8)     character set ISO8859_1,
  COD_MUNICIPIO            varchar(8)     character set ISO8859_1,
  COD_PAIS                 varchar(4)     character set ISO8859_1,
  APONTO_REFERENCIA        varchar(100)   character set ISO8859_1,
  AENDERECO2               varchar(60)    character set ISO8859_1,
  NNUMERO2                 integer,
  ABAIRRO2                 varchar(72)    character set ISO8859_1,
  ACIDADE2                 varchar(72)    character set ISO8859_1,
  AUF2                     char(2)        character set ISO8859_1,
  ACEP2                    varchar(8)     character set ISO8859_1,
  COD_MUNICIPIO2           varchar(8)     character set ISO8859_1,
  COD_PAIS2                varchar(4)     character set ISO8859_1,
  APONTO_REFERENCIA2       varchar(100)   character set ISO8859_1,
  AFONE                    varchar(20)    character set ISO8859_1,
  AFAX                     varchar(20)    character set ISO8859_1,
  ACELULAR                 varchar(20)    character set ISO8859_1,
  WHATSAPP                 varchar(15)    character set ISO8859_1,
  AEMAIL                   varchar(60)    character set ISO8859_1,
  EMAIL_NFE                varchar(80)    character set ISO8859_1,
  ASITE                    varchar(60)    character set ISO8859_1,
  INSTAGRAM                varchar(80)    character set ISO8859_1,
  FACEBOOK                 varchar(80)    character set ISO8859_1,
  TWITTER                  varchar(80)    character set ISO8859_1,
  SEXO                     char(1)        character set ISO8859_1,
  FORMA_TRATAMENTO         varchar(20)    character set ISO8859_1,
  ACONTATO                 varchar(30)    character set ISO8859_1,
  ACARGO                   varchar(20)    character set ISO8859_1,
  ANOMEMAE                 varchar(60)    character set ISO8859_1,
  ANATURALIDADE            varchar(40)    character set ISO8859_1,
  DNASCIMENTO              date,
  NRENDIMENTOS             double precision,
  DCADASTRO                date,
  DDATAULTIMACOMPRA        date,
  NVALORULTCOMPRA          double precision,
  NLIMITECREDITO           double precision,
  NSALDO                   double precision,
  ACARTAO                  varchar(20)    character set ISO8859_1,
  DDATAVENCIMENTO          date,
  ACODBANCO                varchar(3)     character set ISO8859_1,
  AAGENCIA                 varchar(7)     character set ISO8859_1,
  ACONTA                   varchar(10)    character set ISO8859_1,
  TIPO_CADASTRO            char(1)        character set ISO8859_1,
  CLASSE_ABC               char(1)        character set ISO8859_1,
  NDESCCONV                double precision,
  PERC_ACRESCIMO           double precision,
  PERC_TAXA_DEB            double precision,
  PERC_TAXA_CRED           double precision,
  PERC_TAXA_PARC           double precision,
  QTDE_DIAS_GER_CR_ADM     integer,
  ANTECIP_CR_AUTO_ADM      BOOL_STR,
  CONTA_ADM_CARTAO_ID      integer,
  VENDEDOR_ID              integer,
  CORRETOR_ID              integer,
  CONTA_CREDITO_ID         integer,
  PRAZO_ID                 integer,
  PERFIL_PGTO_ID           integer,
  PAGAMENTO                varchar(20)    character set ISO8859_1,
  DIA_PGTO                 integer,
  TRANSPORTADORA_ID        integer,
  LORGAO_PUB               BOOL_STR,
  INSCR_SUFRAMA            varchar(14)    character set ISO8859_1,
  DVALID_INSCR_SUFRAMA     date,
  SEMPRE_DESTACA_IMPOSTO   BOOL_STR,
  SUBSTITUIDO_TRIBUTARIO   BOOL_STR,
  CONTRIBUINTE_IPI         BOOL_STR,
  NAO_DESTAC_REF_PROD_NFE  BOOL_STR,
  LINATIVO                 BOOL_STR,
  BLOQUEADO                BOOL_STR,
  LCLIENTE_MATRIZ          BOOL_STR,
  TIPO_PARCELAMENTO        char(1)        character set ISO8859_1,
  OBSERVACOES              blob sub_type text character set ISO8859_1,
  AREFERENCIAS             blob sub_type text character set ISO8859_1,
  DOC_ESTRANGEIRO          varchar(20)    character set ISO8859_1,
  ROTA_ID                  integer,
  AGENTE_COBRANCA_ID       integer,
  CHAVE_REQUISICAO_VFPE    varchar(60)    character set ISO8859_1,
  PARENT_ID                integer,
  MD5                      varchar(32)    character set ISO8859_1,
  constraint PK_CLIENTE primary key (ACODCLIENTE)
);
create index IDX_CLIENTE_EMPRESA on CLIENTE (ACODEMPRESA);
create index IDX_CLIENTE_CPF on CLIENTE (ACPF);
create index IDX_CLIENTE_CGC on CLIENTE (ACGC);
create index IDX_CLIENTE_CONTA_CREDITO on CLIENTE (CONTA_CREDITO_ID);

-- ATIPOCADASTRO: F supplier, B manufacturer, R representative, T carrier,
-- V seller. CLIENTE_ID is the customer made from or linked to the supplier.
-- USUARIO_COTACAO and SENHA_COTACAO are the supplier's own login for
-- quotations, sent back to its system, so they are kept as typed.
create table FORNECEDOR (
  ACODFORNECEDOR           integer        not null,
  ARAZAOSOCIAL             varchar(55)    character set ISO8859_1,
  AFANTASIA                varchar(30)    character set ISO8859_1,
  ATIPO                    char(1)        character set ISO8859_1,
  ATIPOCADASTRO            char(1)        character set ISO8859_1,
  ACGC                     varchar(18)    character set ISO8859_1,
  ACPF                     varchar(14)    character set ISO8859_1,
  ACGF                     varchar(22)    character set ISO8859_1,
  ARG                      varchar(20)    character set ISO8859_1,
  IND_IE                   char(1)        character set ISO8859_1,
  IS_CONTRBICMS            char(1)        character set ISO8859_1,
  CRT                      char(1)        character set ISO8859_1,
  INSCR_SUFRAMA            varchar(14)    character set ISO8859_1,
  AENDERECO                varchar(50)    character set ISO8859_1,
  NNUMERO                  integer,
  ABAIRRO                  varchar(72)    character set ISO8859_1,
  ACIDADE                  varchar(72)    character set ISO8859_1,
  AUF                      char(2)        character set ISO8859_1,
  ACEP                     varchar(8)     character set ISO8859_1,
  COD_MUNICIPIO            varchar(8)     character set ISO8859_1,
  COD_PAIS                 varchar(4)     character set ISO8859_1,
  AFONE                    varchar(20)    character set ISO8859_1,
  AFAX                     varchar(20)    character set ISO8859_1,
  ACELULAR                 varchar(20)    character set ISO8859_1,
  WHATSAPP                 varchar(15)    character set ISO8859_1,
  AEMAIL                   varchar(60)    character set ISO8859_1,
  ASITE                    varchar(60)    character set ISO8859_1,
  EMAIL_NFE                varchar(80)    character set ISO8859_1,
  INSTAGRAM                varchar(80)    character set ISO8859_1,
  FACEBOOK                 varchar(80)    character set ISO8859_1,
  TWITTER                  varchar(80)    character set ISO8859_1,
  ACONTATO                 varchar(30)    character set ISO8859_1,
  ACARGO                   varchar(10)    character set ISO8859_1,
  AASSUNTO                 varchar(30)    character set ISO8859_1,
  DULTCONTATO              timestamp,
  ACODBANCO                varchar(3)     character set ISO8859_1,
  AAGENCIA                 varchar(7)     character set ISO8859_1,
  ACONTA                   varchar(10)    character set ISO8859_1,
  PRZ_ENTRG                integer,
  ACODEMPRESA              char(2)        character set ISO8859_1,
  REPRESENTANTE_ID         integer,
  NCOMISSAO_VAREJO         double precision,
  NCOMISSAO_ATACADO        double precision,
  CLIENTE_ID               integer,
  OBSERVACOES              blob sub_type text character set ISO8859_1,
  DOC_ESTRANGEIRO          varchar(20)    character set ISO8859_1,
  USUARIO_COTACAO          varchar(60)    character set ISO8859_1,
  SENHA_COTACAO            varchar(30)    character set ISO8859_1,
  LINATIVO                 BOOL_STR,
  DCADASTRO                timestamp,
  DIAS_ATUALIZACAO_PRECOS  integer,
  NAO_DESTAC_REF_PROD_NFE  BOOL_STR,
  constraint PK_FORNECEDOR primary key (ACODFORNECEDOR)
);
create index IDX_FORNECEDOR_EMPRESA on FORNECEDOR (ACODEMPRESA);
create index IDX_FORNECEDOR_CPF on FORNECEDOR (ACPF);
create index IDX_FORNECEDOR_CGC on FORNECEDOR (ACGC);
create index IDX_FORNECEDOR_CLIENTE on FORNECEDOR (CLIENTE_ID);

create table FORNECEDORES_CONTATOS (
  ID             integer       not null,
  FORNECEDOR_ID  integer       not null,
  NOME           varchar(30)   character set ISO8859_1,
  CARGO          varchar(30)   character set ISO8859_1,
  SETOR          varchar(30)   character set ISO8859_1,
  FONE           varchar(20)   character set ISO8859_1,
  CELULAR        varchar(20)   character set ISO8859_1,
  EMAIL          varchar(60)   character set ISO8859_1,
  constraint PK_FORNECEDORES_CONTATOS primary key (ID)
);
create index IDX_FORN_CONTATOS_FORNECEDOR on FORNECEDORES_CONTATOS (FORNECEDOR_ID);

-- Product classes and subclasses: what the supplied-classes list names.
create table CLASSES (
  ACODCLASSE  integer      not null,
  ADESCRICAO  varchar(30)  character set ISO8859_1,
  constraint PK_CLASSES primary key (ACODCLASSE)
);

create table SUBCLASSES (
  ACODSUBCLASSE  integer      not null,
  ADESCRICAO     varchar(30)  character set ISO8859_1,
  constraint PK_SUBCLASSES primary key (ACODSUBCLASSE)
);

create table FORNECEDORES_CLASSES (
  ID             integer  not null,
  FORNECEDOR_ID  integer  not null,
  CLASSE_ID      integer,
  SUBCLASSE_ID   integer,
  constraint PK_FORNECEDORES_CLASSES primary key (ID)
);
create index IDX_FORN_CLASSES_FORNECEDOR on FORNECEDORES_CLASSES (FORNECEDOR_ID);

set term ^ ;

-- The credit situation of a customer (as buyer, or as cheque issuer): days of
-- the oldest overdue title and counts of overdue, protested, at-law and
-- returned titles, plus five counters kept for later rules. They answer one
-- row of zeros until the receivables tables exist; the receivables schema
-- alters them.
create procedure SITUACAO_CLIENTE_CR (CLIENTE_ID integer)
returns (DIAS_ATRASO integer, EM_ATRASO integer, EM_ADVOGADO integer, EM_PROTESTO integer, DEVOLVIDOS integer,
         SLOT1 integer, SLOT2 integer, SLOT3 integer, SLOT4 integer, SLOT5 integer)
as
begin
  DIAS_ATRASO = 0; EM_ATRASO = 0; EM_ADVOGADO = 0; EM_PROTESTO = 0; DEVOLVIDOS = 0;
  SLOT1 = 0; SLOT2 = 0; SLOT3 = 0; SLOT4 = 0; SLOT5 = 0;
  suspend;
end^

create procedure SITUACAO_EMITENTE_CR (CLIENTE_ID integer)
returns (DIAS_ATRASO integer, EM_ATRASO integer, EM_ADVOGADO integer, EM_PROTESTO integer, DEVOLVIDOS integer,
         SLOT1 integer, SLOT2 integer, SLOT3 integer, SLOT4 integer, SLOT5 integer)
as
begin
  DIAS_ATRASO = 0; EM_ATRASO = 0; EM_ADVOGADO = 0; EM_PROTESTO = 0; DEVOLVIDOS = 0;
  SLOT1 = 0; SLOT2 = 0; SLOT3 = 0; SLOT4 = 0; SLOT5 = 0;
  suspend;
end^

set term ; ^
