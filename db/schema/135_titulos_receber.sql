-- Receivable titles: the columns the title object, the entry and receipt
-- screens and the reports read, the collection agents' boleto and remittance
-- data, the collection instructions of each bank, and the database's refusal
-- of a title that repeats a document.

-- Columns the title-entry screens' own file may add first: added here only
-- when missing, so either file may run alone.
set term ^ ;
execute block
as
begin
  if (not exists(select 1 from rdb$relation_fields
                 where rdb$relation_name = 'CONTASRECEBER' and rdb$field_name = 'CHEQUE_C3')) then
    execute statement 'alter table CONTASRECEBER add CHEQUE_C3 char(1) character set ISO8859_1';
  if (not exists(select 1 from rdb$relation_fields
                 where rdb$relation_name = 'CONTASRECEBER' and rdb$field_name = 'STATUS_ANT')) then
    execute statement 'alter table CONTASRECEBER add STATUS_ANT char(1) character set ISO8859_1';
  if (not exists(select 1 from rdb$relation_fields
                 where rdb$relation_name = 'CONTASRECEBER' and rdb$field_name = 'CRT_REDE_ADQ')) then
    execute statement 'alter table CONTASRECEBER add CRT_REDE_ADQ varchar(20) character set ISO8859_1';
  if (not exists(select 1 from rdb$relation_fields
                 where rdb$relation_name = 'CONTASRECEBER' and rdb$field_name = 'CRT_NSU')) then
    execute statement 'alter table CONTASRECEBER add CRT_NSU varchar(40) character set ISO8859_1';
  if (not exists(select 1 from rdb$relation_fields
                 where rdb$relation_name = 'CONTASRECEBER' and rdb$field_name = 'CRT_NOME_ADM')) then
    execute statement 'alter table CONTASRECEBER add CRT_NOME_ADM varchar(20) character set ISO8859_1';
  if (not exists(select 1 from rdb$relation_fields
                 where rdb$relation_name = 'CONTASRECEBER' and rdb$field_name = 'CRT_NUM_AUTZ')) then
    execute statement 'alter table CONTASRECEBER add CRT_NUM_AUTZ varchar(15) character set ISO8859_1';
end^
set term ; ^

-- The invoice that groups a title, the boleto's wallet and species (read by
-- reports), the electronic receipt that paid it, and the flag other insert
-- paths write.
alter table CONTASRECEBER
  add FATURA_ID            integer,
  add CARTEIRA             varchar(10)  character set ISO8859_1,
  add ESPECIE              char(1)      character set ISO8859_1,
  add RECBTO_ELETR_ID      integer,
  add LANCONTASRECEBER_VK  char(1)      character set ISO8859_1;
create index IX_CONTASRECEBER_VENDA on CONTASRECEBER (VENDA_ID);
create index IX_CONTASRECEBER_NOSSO_NUMERO on CONTASRECEBER (NOSSO_NUMERO);
create index IX_CONTASRECEBER_PARENT on CONTASRECEBER (PARENT_ID);

-- Collection agents: the agreement's boleto data, protest and remittance.
-- TIPO_CARTEIRA 0 simple, 1 registered; TIPO_DIAS_PROTESTO 0 calendar days,
-- 1 business days; TIPO_IMPRESSAO_BOLETO F pre-printed form, L laser.
alter table AGENTES_COBRANCA
  add ACODEMPRESA                 char(2)       character set ISO8859_1,
  add CONVENIO                    varchar(20)   character set ISO8859_1,
  add CARTEIRA                    varchar(10)   character set ISO8859_1,
  add TIPO_CARTEIRA               smallint      default 0,
  add MODALIDADE                  varchar(10)   character set ISO8859_1,
  add ESPECIE                     varchar(10)   character set ISO8859_1,
  add QTDE_DIG_NOSSO_NUMERO       integer,
  add LOCAL_PAGAMENTO             varchar(100)  character set ISO8859_1,
  add MSG_INSTRUCAO1              varchar(100)  character set ISO8859_1,
  add MSG_INSTRUCAO2              varchar(100)  character set ISO8859_1,
  add MSG_INSTRUCAO3              varchar(100)  character set ISO8859_1,
  add MSG_PROTESTO                varchar(100)  character set ISO8859_1,
  add IMPRIMIR_MSG_PROTESTO_AUTO  bool_str      default 'F',
  add DIAS_PROTESTO               integer,
  add TIPO_DIAS_PROTESTO          smallint      default 0,
  add EMITE_BOLETO                bool_str      default 'T',
  add TIPO_IMPRESSAO_BOLETO       char(1)       character set ISO8859_1,
  add CONTA_AGENTE_COB_ID         integer,
  add COD_INSTR_COB1              varchar(5)    character set ISO8859_1,
  add COD_INSTR_COB2              varchar(5)    character set ISO8859_1,
  add LOCAL_ARQ_REMESSA           varchar(250)  character set ISO8859_1,
  add NOME_ARQ_REMESSA            varchar(100)  character set ISO8859_1,
  add NUM_ULT_LOTE                integer,
  add SEQ_REMESSA                 integer,
  add CODIGO_TRANSMISSAO          varchar(20)   character set ISO8859_1,
  add COD_RESPONS                 varchar(20)   character set ISO8859_1,
  add DIG_COD_RESPONS             varchar(2)    character set ISO8859_1;

create generator GEN_AGENTES_COBRANCA_ID;

-- The collection instructions a bank accepts in a remittance file.
create table INSTRUCOES_COBRANCA (
  ACODBANCO  varchar(5)    character set ISO8859_1 not null,
  CODIGO     varchar(5)    character set ISO8859_1 not null,
  DESCRICAO  varchar(100)  character set ISO8859_1,
  constraint PK_INSTRUCOES_COBRANCA primary key (ACODBANCO, CODIGO)
);

-- A title typed in repeats a document when another title of the same
-- company and customer carries its document number and instalment suffix;
-- cancelled titles free their number. Titles the system writes itself
-- (LANC_AUTOM 'T': the remainder of a partial payment, a fixed monthly
-- receipt) may repeat their origin's document.
create exception ECR_DOC_REPET 'Já existe um documento cadastrado com o mesmo número';

set term ^ ;

create trigger AGENTES_COBRANCA_BI for AGENTES_COBRANCA
active before insert position 0
as
begin
  if (new.ID is null) then
    new.ID = gen_id(GEN_AGENTES_COBRANCA_ID, 1);
end^

create trigger CONTASRECEBER_DOC_REPET for CONTASRECEBER
active before insert or update position 10
as
begin
  if (new.STATUS is distinct from 'C' and new.LANC_AUTOM is distinct from 'T' and
      (inserting or new.DOCUMENTO is distinct from old.DOCUMENTO or
       new.DESDOBRAMENTO is distinct from old.DESDOBRAMENTO or new.CLIENTE_ID is distinct from old.CLIENTE_ID or
       new.ACODEMPRESA is distinct from old.ACODEMPRESA or old.STATUS = 'C')) then
    if (exists(select 1 from CONTASRECEBER c
               where c.ACODEMPRESA is not distinct from new.ACODEMPRESA
                 and c.DOCUMENTO = new.DOCUMENTO
                 and c.DESDOBRAMENTO is not distinct from new.DESDOBRAMENTO
                 and c.CLIENTE_ID is not distinct from new.CLIENTE_ID
                 and c.STATUS is distinct from 'C'
                 and c.ID <> new.ID)) then
      exception ECR_DOC_REPET;
end^

set term ; ^
