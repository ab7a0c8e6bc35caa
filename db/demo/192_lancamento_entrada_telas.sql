-- The inbound entry screens on the demo company: the CFOPs each note type
-- offers as those screens write them (sale return 1202, transfer in 1152,
-- other inbound 1949), and the type of the simple entry that moves no stock
-- ("10", CFOPs 1949 and 1102).

insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (3, '1202');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (17900, '1152');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (17901, '1949');

insert into TIPOS_NOTA (ID, ADESCRICAO, ATIPO, LBAIXA_ESTOQUE, LIMPRIME_NOBS)
values (19200, 'SIMPLES LANCAMENTO', '10', 'F', 'T');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (19200, '1949');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (19200, '1102');

-- The demo's supplier NF-e db/demo/nfe_fornecedor/nfe_dispafer_pedido_1871.xml:
-- DISPAFER invoices order 1871 (12 cutting pliers at 19,90 under ST) with its
-- own code FX-610, tied here to our product.
insert into PRODUTOS_FORNECEDOR (ID, ACODPRODUTO, ACODPRODUTO_FORNECEDOR, CNPJ_FORNECEDOR)
  values (19201, '100010', 'FX-610', '45678901000175');
