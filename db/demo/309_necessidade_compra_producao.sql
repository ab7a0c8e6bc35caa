-- The purchase needs of production: the usual supplier and last purchase of
-- the bench and table materials of the first company, so an analysis of the
-- demo's finished products comes with suppliers, prices and dates filled in.
-- The wood supplier's name carries an apostrophe, as real names do.
insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, AFANTASIA, ATIPO, ATIPOCADASTRO, ACGC, ACGF, IND_IE, CRT,
                        AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF, ACEP, COD_MUNICIPIO, COD_PAIS, AFONE, AEMAIL,
                        PRZ_ENTRG, ACODEMPRESA, NCOMISSAO_VAREJO, NCOMISSAO_ATACADO, DCADASTRO,
                        NAO_DESTAC_REF_PROD_NFE)
values (3091, 'MADEIREIRA D''OESTE LTDA', 'MADEIREIRA D''OESTE', 'J', 'F', '30910000000190', null, '9', '1',
        'ESTRADA DO PINHAL', 1500, 'ZONA RURAL', 'CAMPINAS', 'SP', '13082600', '3509502', '1058', '1932001122',
        'vendas@madeireiradoeste.example.com.br', 10, '1', 0, 0, '2025-06-02', 'T');

update PRODUTOS set ICODFORN = 3091, DULTIMACOMPRA = '2026-11-20', NQTDEULTCOMPRA = 40
where ACODEMPRESA = '1' and ACODPRODUTO = '230001';
update PRODUTOS set ICODFORN = 1, DULTIMACOMPRA = '2026-11-05', NQTDEULTCOMPRA = 1000
where ACODEMPRESA = '1' and ACODPRODUTO = '230002';
update PRODUTOS set ICODFORN = 3091, DULTIMACOMPRA = '2026-10-28', NQTDEULTCOMPRA = 6
where ACODEMPRESA = '1' and ACODPRODUTO = '230003';
