-- Two settings the system settings report prints and the migration brings
-- from an older installation: whether the product registry shows the fields
-- of another product's stock drop, and the purchase value above which the
-- fiscal coupon asks for the customer's CPF or CNPJ.
alter table TABPARAM
  add EXIBIR_BX_ESTOQ_PRODUTO    BOOL_STR,
  add LIMITE_MIN_CPF_CNPJ_NO_CF  numeric(15,2);
