-- The bank return files read into the receivables, so that a file is never
-- applied twice: the same bytes (DIGEST, SHA-256 of the file) are refused
-- whole, and a title already settled by one occurrence of an earlier file
-- (another name, another day's file repeating it) is not settled again.
create generator GEN_ARQUIVOS_RETORNO_ID;

create table ARQUIVOS_RETORNO (
  ID                  integer       not null,
  ACODEMPRESA         char(2)       character set ISO8859_1 not null,
  DIGEST              char(64)      character set ASCII not null,
  NOME_ARQUIVO        varchar(255)  character set UTF8,
  COD_BANCO           varchar(3)    character set ISO8859_1,
  AGENTE_COBRANCA_ID  integer,
  CONTA_ID            integer,
  USUARIO_ID          integer,
  DATA_HORA           timestamp     default current_timestamp not null,
  QTDE_TITULOS        integer       default 0,
  QTDE_BAIXADOS       integer       default 0,
  VALOR_BAIXADO       numeric(15,2) default 0,
  constraint PK_ARQUIVOS_RETORNO primary key (ID),
  constraint UK_ARQUIVOS_RETORNO_DIGEST unique (ACODEMPRESA, DIGEST)
);

-- One row per title an occurrence of a file settled. OCORRENCIA is the
-- boleto library's kind of occurrence (its ordinals never change).
create table ARQUIVOS_RETORNO_TITULOS (
  ARQUIVO_RETORNO_ID  integer       not null,
  ACODEMPRESA         char(2)       character set ISO8859_1 not null,
  CONTASRECEBER_ID    integer       not null,
  OCORRENCIA          integer       not null,
  NOSSO_NUMERO        varchar(20)   character set ISO8859_1,
  VALOR_PAGO          numeric(15,2) default 0,
  DATA_OCORRENCIA     date,
  constraint PK_ARQUIVOS_RETORNO_TITULOS primary key (ACODEMPRESA, CONTASRECEBER_ID, OCORRENCIA),
  constraint FK_ARQ_RETORNO_TITULOS_ARQUIVO foreign key (ARQUIVO_RETORNO_ID) references ARQUIVOS_RETORNO (ID)
    on delete cascade
);
create index IDX_ARQ_RETORNO_TITULOS_ARQUIVO on ARQUIVOS_RETORNO_TITULOS (ARQUIVO_RETORNO_ID);
