-- Freight bills: the carrier's document for bringing goods to the store, the
-- stored inbound notes it carried and (through CONTASPAGAR.CONHECIMENTO_TRANSP_ID)
-- the payables it created. Codes are kept as the fiscal books write them.
create generator GEN_CONHECIMENTO_TRANSP_ID;
create generator GEN_CONHECIMENTO_TRANSP_IT_ID;

create table CONHECIMENTO_TRANSP (
  ID                        integer        not null,
  ACODEMPRESA               varchar(2)     character set ISO8859_1,
  DOCUMENTO                 varchar(9)     character set ISO8859_1,
  TRANSPORTADORA_ID         integer,
  CFOP                      varchar(6)     character set ISO8859_1,
  FRETE                     smallint,
  MODELO                    varchar(2)     character set ISO8859_1,
  SERIE                     varchar(3)     character set ISO8859_1,
  SUB_SERIE                 varchar(3)     character set ISO8859_1,
  MODAL                     varchar(2)     character set ISO8859_1,
  TIPO                      char(1)        character set ISO8859_1,
  TIPO_SERVICO              char(1)        character set ISO8859_1,
  SITUACAO                  varchar(2)     character set ISO8859_1,
  CHAVE_ACESSO              varchar(44)    character set ISO8859_1,
  CST                       varchar(3)     character set ISO8859_1,
  DT_EMISSAO                timestamp,
  DT_ATUAL                  timestamp,
  DT_AGENDAMENTO            timestamp,
  DT_PREST_SERVICO          timestamp,
  VEICULO_MARCA             varchar(30)    character set ISO8859_1,
  VEICULO_PLACA             varchar(8)     character set ISO8859_1,
  VEICULO_LOCAL             varchar(40)    character set ISO8859_1,
  VEICULO_UF                char(2)        character set ISO8859_1,
  RESPONSAVEL_SEGURO        varchar(55)    character set ISO8859_1,
  NUMERO_APOLICE_SEGURO     varchar(20)    character set ISO8859_1,
  NUMERO_AVERBACAO_SEGURO   varchar(20)    character set ISO8859_1,
  NATUREZA_CARGA            varchar(60)    character set ISO8859_1,
  OBSERVACOES               varchar(500)   character set ISO8859_1,
  PESO_MERCADORIA           numeric(15,4)  default 0,
  PESO_AFERIDO_MERCADORIA   numeric(15,4)  default 0,
  CUBAGEM_MERCADORIA        numeric(15,4)  default 0,
  QUANT_VOLUMES_MERCADORIA  numeric(15,4)  default 0,
  VR_MERCADORIA             numeric(15,2)  default 0,
  PESO_FRETE                numeric(15,4)  default 0,
  VR_FRETE                  numeric(15,2)  default 0,
  VR_PEDAGIO                numeric(15,2)  default 0,
  VR_GRIS                   numeric(15,2)  default 0,
  VR_DESPACHO               numeric(15,2)  default 0,
  VR_ADM                    numeric(15,2)  default 0,
  VR_TAS                    numeric(15,2)  default 0,
  VR_DCE                    numeric(15,2)  default 0,
  VR_OUTROS                 numeric(15,2)  default 0,
  VR_SUBTOTAL               numeric(15,2)  default 0,
  VR_BASE_CALCULO           numeric(15,2)  default 0,
  ALIQUOTA_ICMS             numeric(15,2)  default 0,
  VR_ICMS                   numeric(15,2)  default 0,
  VR_TOTAL                  numeric(15,2)  default 0,
  constraint PK_CONHECIMENTO_TRANSP primary key (ID)
);

create index IX_CONHECIMENTO_TRANSP_DOC on CONHECIMENTO_TRANSP (TRANSPORTADORA_ID, DOCUMENTO, MODELO);
create index IX_CONHECIMENTO_TRANSP_CHAVE on CONHECIMENTO_TRANSP (CHAVE_ACESSO);

create table CONHECIMENTO_TRANSP_ITEMS (
  ID                      integer  not null,
  CONHECIMENTO_TRANSP_ID  integer  not null,
  NOTA_ID                 integer  not null,
  constraint PK_CONHECIMENTO_TRANSP_ITEMS primary key (ID),
  constraint FK_CONHECIMENTO_TRANSP_ITEMS foreign key (CONHECIMENTO_TRANSP_ID)
    references CONHECIMENTO_TRANSP (ID)
);

create index IX_CT_ITEMS_NOTA on CONHECIMENTO_TRANSP_ITEMS (NOTA_ID);
create index IX_CONTASPAGAR_CONHECIMENTO on CONTASPAGAR (CONHECIMENTO_TRANSP_ID);
