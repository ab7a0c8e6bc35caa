-- The older installation's tables as version 6.109 has them, where they differ from ours.

-- Payment methods: TEF and the card administrator came with 6.110.
alter table FORMAS_PGTO
  drop PERMITE_TEF,
  drop ADM_CARTAO_ID;

-- The per-cashier settings belonged to a company and kept what the drawer held.
alter table FORMPGTO
  add ACODEMPRESA  char(2)        character set ISO8859_1,
  add VINCULADO    char(1)        character set ISO8859_1,
  add ACUMULADO    numeric(15,2)  default 0;

-- Companies: the municipal registration, the contact and the SPED profile
-- came after 6.109.
alter table CADEMP
  drop IM,
  drop ANOME_CONTATO,
  drop AENDERECO_CONTATO,
  drop NNUMERO_END_CONTATO,
  drop ACOMPL_END_CONTATO,
  drop ABAIRRO_CONTATO,
  drop ACIDADE_CONTATO,
  drop AFONE_CONTATO,
  drop AUF_CONTATO,
  drop ACEP_CONTATO,
  drop PERFIL_SPED;

-- Tax rates were kept per company.
alter table ALIQUOTAS
  add ACODEMPRESA  char(2)  character set ISO8859_1;

-- Classes said whether their products took a discount.
alter table CLASSES
  add LPERMITE_DESCONTO  smallint;

-- The products' second unit is in 040_produtos.sql.
