-- The older installation's tables as version 6.109 has them, where they differ from ours.

-- Its settings row still carried the company's address and document numbers
-- (kept in CADEMP here) and settings this program keeps no column for; the
-- warranty text of the service orders was a memo.
alter table TABPARAM
  add ARAZAOSOCIAL             varchar(60)   character set ISO8859_1,
  add AENDERECO                varchar(60)   character set ISO8859_1,
  add ABAIRRO                  varchar(30)   character set ISO8859_1,
  add ACIDADE                  varchar(30)   character set ISO8859_1,
  add AUF                      char(2)       character set ISO8859_1,
  add ACEP                     varchar(9)    character set ISO8859_1,
  add AFONE                    varchar(20)   character set ISO8859_1,
  add AFAX                     varchar(20)   character set ISO8859_1,
  add ACGC                     varchar(18)   character set ISO8859_1,
  add ACGF                     varchar(20)   character set ISO8859_1,
  add ASITE                    varchar(60)   character set ISO8859_1,
  add AEMAIL                   varchar(60)   character set ISO8859_1,
  add LIMPRIMIRCHEQUE          BOOL_STR,
  add ACUPOMCOMPLEM            varchar(200)  character set ISO8859_1,
  add APGTOCARTAO              varchar(100)  character set ISO8859_1,
  add NCOMISSAO_MATRIZ         double precision,
  add TIPOPRODUTO_OUTROS       varchar(20)   character set ISO8859_1,
  add CHECA_CONTA_CLIENTE_PED  BOOL_STR,
  add OBSGARANTIA_OS           blob sub_type text character set ISO8859_1,
  add ATIVAR_CTRL_ESTQ_PRD     BOOL_STR,
  add COD_SITUACAO_INICIAL     integer,
  add IMP_COMPROV_MOVESTOQ     BOOL_STR,
  add INTEGRASYSPDV            BOOL_STR,
  add RESERVAR_OS_NO_SALVAR    BOOL_STR;

-- The Z reduction of a fiscal printer as the older installation kept it
-- whole: the operator, the ISSQN flag, the cash movements, the counters of
-- its reports and vouchers, and the digest of the record.
alter table ECF_RZ
  add NUM_USUARIO                  integer,
  add INCIDE_ISSQN                 BOOL_STR,
  add VR_SANGRIAS                  numeric(15,4),
  add VR_SUPRIMENTOS               numeric(15,4),
  add VR_ACRESCIMOS_ICMS           numeric(15,4),
  add CONT_CUPONS_FISCAIS          integer,
  add CONT_GERAL_RELAT_GER         integer,
  add CONT_FITA_DET                integer,
  add CONT_ESPEC_REL_GER           integer,
  add CONT_COMP_DEB_CRED           integer,
  add CONT_COMP_DEB_CRED_CANC      integer,
  add CONT_COMP_DEB_CRED_NAO_EMIT  integer,
  add MD5                          varchar(32)   character set ISO8859_1;
