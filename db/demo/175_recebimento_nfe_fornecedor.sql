-- What the supplier NF-e pre-entry finds for the demo notes of
-- db/demo/nfe_fornecedor: DISPAFER's own codes of two screwdrivers
-- (its third item, a plier, is unknown and is registered from the note),
-- and the supplier's unit of each so that the confirmation goes through.
insert into PRODUTOS_FORNECEDOR (ID, ACODPRODUTO, ACODPRODUTO_FORNECEDOR, CNPJ_FORNECEDOR)
  values (1751, '100001', 'FX-18', '45678901000175');
insert into PRODUTOS_FORNECEDOR (ID, ACODPRODUTO, ACODPRODUTO_FORNECEDOR, CNPJ_FORNECEDOR)
  values (1752, '100002', 'FX-316', '45678901000175');
insert into PRODUTOS_UNIDADES (ID, ACODPRODUTO, UNIDADE, FATOR_CONV) values (1751, '100001', 'UN', 1);
insert into PRODUTOS_UNIDADES (ID, ACODPRODUTO, UNIDADE, FATOR_CONV) values (1752, '100002', 'UN', 1);
set generator GEN_PRODUTOS_FORNECEDOR_ID to 1799;
set generator PRODUTOS_UNIDADES_IDGEN to 1799;
