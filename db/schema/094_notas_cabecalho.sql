-- Fiscal-document headers: the columns of the header object besides those of
-- the record digest, its id generator, and the history log of a document.
-- Amounts and weights keep four decimals (the setters cut them to two or
-- three); rates, and the PIS and COFINS bases, which are stored as given,
-- are double precision. Flags are 'T' or 'F'.

create generator NOTAS_IDGEN;

-- ESPECIE 'N' note, 'C' consumer receipt; TIPO 'E' entry, 'S' exit.
alter table NOTAS
  add ACODEMPRESA              char(2)        character set ISO8859_1,
  add SESTACAO                 integer,
  add SETOR_ID                 integer,
  add ESPECIE                  char(1)        character set ISO8859_1,
  add CFOP                     varchar(5)     character set ISO8859_1,
  add EMITIDA                  bool_str,
  add CAN_CANCEL               bool_str,
  add IS_VENDA                 bool_str,
  add LIMPRESSO                bool_str,
  add LROMANEIO_IMPRESSO       bool_str,
  add IS_NF_SERVICO            bool_str,
  add TIPOPRECONFENTRADA       bool_str,
  add TOTALIZADO               bool_str,
  add FIN_NFE                  char(1)        character set ISO8859_1,
  add FIN_CUPOM                char(1)        character set ISO8859_1,
  add IND_PRES                 char(1)        character set ISO8859_1,
  add IND_INTERMED             char(1)        character set ISO8859_1,
  add ACODINTERMED             integer,
  add FRETE                    char(1)        character set ISO8859_1,
  add TIPOFATURA               char(1)        character set ISO8859_1,
  add SELO_FIN                 integer,
  add TRANSPORTADOR_ID         integer,
  add VOLUMES                  integer,
  add VOLUMES_ESP              varchar(60)    character set ISO8859_1,
  add NPESO_BRUTO              numeric(15,4),
  add NPESO_LIQ                numeric(15,4),
  add AOBSERVACAO              blob sub_type text character set ISO8859_1,
  add OBS_FISCO                blob sub_type text character set ISO8859_1,
  add ACODUSUARIO              integer,
  add ACODVENDEDOR             integer,
  add ACODCORRETOR             integer,
  add ACODFORNECEDOR           integer,
  add NNUMERO                  integer,
  add AUF                      char(2)        character set ISO8859_1,
  add AFONE                    varchar(20)    character set ISO8859_1,
  add COD_MUNICIPIO            integer,
  add NTOTAL                   numeric(15,4),
  add NVALORDESC               numeric(15,4),
  add NTOTDESCIT               numeric(15,4),
  add NVRDESCSUFRAMA           numeric(15,4),
  add VALOR_FRETE              numeric(15,4),
  add VALOR_SEGURO             numeric(15,4),
  add OUTRAS_DESPESAS          numeric(15,4),
  add VR_SERVICOS              numeric(15,4),
  add NVALORCOMISSAO           numeric(15,4),
  add NVALORCOMISSAO_CORRETOR  numeric(15,4),
  add NPERCICMSFRETE           double precision,
  add BASE_ICMS_NORMAL         numeric(15,4),
  add VR_ICMS_NORMAL           numeric(15,4),
  add BASE_CALC_2              numeric(15,4),
  add VR_ICMS_2                numeric(15,4),
  add BASE_CALC_3              numeric(15,4),
  add VR_ICMS_3                numeric(15,4),
  add BASE_ICMS_SUBST          numeric(15,4),
  add VR_ICMS_SUBST            numeric(15,4),
  add BASE_ISENTAS             numeric(15,4),
  add BASE_OUTRAS              numeric(15,4),
  add BASE_NAO_TRIB_ICMS       numeric(15,4),
  add BASE_REDUCAO             numeric(15,4),
  add BASE_ANTECIPADO          numeric(15,4),
  add ICMS_ANTECIPADO          numeric(15,4),
  add ICMS_RETIDO              numeric(15,4),
  add BASE_IPI                 numeric(15,4),
  add VALOR_IPI                numeric(15,4),
  add VR_ISENTAS_IPI           numeric(15,4),
  add VR_OUTRAS_IPI            numeric(15,4),
  add VR_IPI_DEVOLUCAO         numeric(15,4),
  add BASE_ISS                 numeric(15,4),
  add VR_ISS                   numeric(15,4),
  add VR_BASE_PIS              double precision,
  add VR_BASE_COFINS           double precision,
  add VR_BASE_FCP              numeric(15,4),
  add VR_FCP                   numeric(15,4),
  add VR_BASE_FCP_ST           numeric(15,4),
  add VR_FCP_ST                numeric(15,4),
  add VR_BASE_FCP_ST_RET       numeric(15,4),
  add VR_FCP_ST_RET            numeric(15,4),
  add VR_ICMS_UF_DEST          numeric(15,4),
  add VR_FCP_UF_DEST           numeric(15,4),
  add VR_II                    numeric(15,4),
  add VR_TOT_IMP               numeric(15,4),
  add VR_TOT_IMP_FED           numeric(15,4),
  add VR_TOT_IMP_EST           numeric(15,4),
  add VR_TOT_IMP_MUN           numeric(15,4),
  add VR_BC_IRRF               numeric(15,4),
  add VR_IRRF                  numeric(15,4),
  add VR_RET_PIS               numeric(15,4),
  add VR_RET_COFINS            numeric(15,4),
  add VR_RET_CSLL              numeric(15,4),
  add VR_BASE_IS               numeric(15,4),
  add VR_IS                    numeric(15,4),
  add VR_BASE_IBS_CBS          numeric(15,4),
  add VR_IBS_UF                numeric(15,4),
  add VR_IBS_MUN               numeric(15,4),
  add VR_CBS                   numeric(15,4),
  add VR_NF_TOT                numeric(15,4);

-- Look-ups by number, series and model, and the issued notes of a period.
create index IX_NOTAS_DOCUMENTO on NOTAS (DOCUMENTO, SERIE, MODELO);
create index IX_NOTAS_DVENDA on NOTAS (DVENDA);

-- One row per history entry of a document; DATA_HORA is the server's time.
create generator NOTAS_HIST_IDGEN;

create table NOTAS_HIST (
  ID           integer        not null,
  NOTA_ID      integer        not null,
  DATA_HORA    timestamp,
  OBSERVACOES  blob sub_type text character set ISO8859_1,
  STATUS       char(1)        character set ISO8859_1,
  USUARIO_ID   integer,
  constraint PK_NOTAS_HIST primary key (ID)
);
create index IX_NOTAS_HIST_NOTA on NOTAS_HIST (NOTA_ID);

set term ^ ;
create trigger NOTAS_HIST_BI for NOTAS_HIST
active before insert position 0
as
begin
  if (new.ID is null) then new.ID = gen_id(NOTAS_HIST_IDGEN, 1);
end^
set term ; ^
