-- Rows of an older installation, as a shop's database holds them.
-- Products of both companies (the same code in each), with their second
-- units, the codes two suppliers know them by, and two budget models.

-- The suppliers whose codes the products carry.
update or insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, AFANTASIA, ATIPO, ACGC, AUF)
values (100, 'DISTRIBUIDORA D''ÁGUA LTDA', 'D''ÁGUA', 'J', '11444777000161', 'SP')
matching (ACODFORNECEDOR);
update or insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, AFANTASIA, ATIPO, ACGC, AUF)
values (101, 'METALÚRGICA SÃO LUÍS S/A', 'SÃO LUÍS', 'J', '22555888000161', 'MG')
matching (ACODFORNECEDOR);

-- Three barcodes: its own here, two more as its suppliers' codes below.
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, AUNIDADE, AUNIDADE2, NUNID_TRANS, ACODBARRAS,
                      AREFERENCIA, ICODFORN, NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA, NPRECO_APRAZO_ATACADO,
                      NPRECO_APRAZO_VAREJO, NESTOQINICIAL, NESTOQATUAL, LPESAVEL, LINATIVO, ALEGENDAALIQUOTA,
                      APOSICAOALIQUOTA, ASITUACAOTRIB, CLASS_FISCAL, TIPOPRODUTO, DCADASTRO, AOBSERVACAO)
values (1, '1', '000001', ' TORNEIRA D''ÁGUA SÃO JOSÉ 1/2 ', 'PC', 'CX', 12, '7891234567895',
        'TOR-12', 100, 41.35, 45.10, 89.90, 80.50, 92.10, 10, 37, 'F', 'F', 'T',
        '01', '000', '84818019', '0', '2015-03-02 10:20:30', 'Aplicação: pia e tanque');

-- No barcode, no second unit: arrives with its code as barcode and a unit "UN".
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, AUNIDADE, AUNIDADE2, NUNID_TRANS, ACODBARRAS,
                      NPRECOCOMPRA, NPRECOVENDA, LPESAVEL, LINATIVO, TIPOPRODUTO, DCADASTRO)
values (2, '1', '000002', 'PARAFUSO SEXTAVADO 1/4"', 'UN', null, null, null,
        0.12, 0.35, 'F', 'F', '0', '2016-07-15 08:00:00');

-- Sold by weight.
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, AUNIDADE, AUNIDADE2, NUNID_TRANS, ACODBARRAS,
                      NPRECOCOMPRA, NPRECOVENDA, LPESAVEL, LINATIVO, TIPOPRODUTO, ADESCRICAO_FISCAL)
values (3, '1', '000003', 'PREGO 18X27 A GRANEL', 'KG', 'SC', 25, '7891111222237',
        9.80, 16.90, 'T', 'F', '0', 'Prego de aço com cabeça, 18x27');

-- An old row with the flags and prices never filled in.
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO)
values (4, '1', '000004', 'LUVA DE RASPA (SEM CADASTRO COMPLETO)');
update PRODUTOS set AUNIDADE = null, LINATIVO = null, LPESAVEL = null, NPRECOVENDA = null, NPRECOCUSTO = null,
                    LSAINALISTADEPRECOS = null, UPDATED = null, TIPOPRODUTO = null
where ACODEMPRESA = '1' and ACODPRODUTO = '000004';

-- The same code in the second company.
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, AUNIDADE, ACODBARRAS, NPRECOCOMPRA, NPRECOVENDA,
                      LPESAVEL, LINATIVO, TIPOPRODUTO)
values (99, '2', '000001', 'TORNEIRA D''ÁGUA SÃO JOSÉ 1/2', 'PC', '7891234567895', 41.35, 94.90, 'F', 'F', '0');

insert into PRODUTOS_FORNECEDOR (ID, CNPJ_FORNECEDOR, ACODPRODUTO, ACODPRODUTO_FORNECEDOR)
values (1, '11444777000161', '000001', '7894900011517');
insert into PRODUTOS_FORNECEDOR (ID, CNPJ_FORNECEDOR, ACODPRODUTO, ACODPRODUTO_FORNECEDOR)
values (2, '22555888000161', '000001', '7896005800010');
insert into PRODUTOS_FORNECEDOR (ID, CNPJ_FORNECEDOR, ACODPRODUTO, ACODPRODUTO_FORNECEDOR)
values (3, '22555888000161', '000002', 'PS-1/4');

insert into ORCAMENTOS_MODELOS (ID, ADESCRICAO) values (1, 'Kit banheiro d''água');
insert into ORCAMENTOS_MODELOS (ID, ADESCRICAO) values (2, 'Reforma elétrica');
insert into ORCAMENTOS_MODELOS_ITEMS (ID, ORCAMENTO_MODELO_ID, ACODPRODUTO, ACODEMPRESA, NQTDE)
values (1, 1, '000001', '1', 2);
insert into ORCAMENTOS_MODELOS_ITEMS (ID, ORCAMENTO_MODELO_ID, ACODPRODUTO, ACODEMPRESA, NQTDE)
values (2, 1, '000002', '1', 12.5);
insert into ORCAMENTOS_MODELOS_ITEMS (ID, ORCAMENTO_MODELO_ID, ACODPRODUTO, ACODEMPRESA, NQTDE)
values (3, 2, '000001', '2', null);
