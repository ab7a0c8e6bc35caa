-- D'Ávila Açúcar, the supplier, carried the company's own CNPJ and state
-- registration, so a return NF-e issued in the company's own name named
-- D'Ávila as its counterpart. It gets its own numbers, and the company has
-- its own supplier row (from its registry), which such a return names.
update FORNECEDOR set ACGC = '45612378000184', ACGF = '244987656118' where ACODFORNECEDOR = 3;

insert into FORNECEDOR (ACODFORNECEDOR, ARAZAOSOCIAL, AFANTASIA, ATIPO, ATIPOCADASTRO, ACGC, ACGF, IND_IE, CRT,
                        AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF, ACEP, COD_MUNICIPIO, COD_PAIS, AFONE, AEMAIL,
                        ACODEMPRESA, NCOMISSAO_VAREJO, NCOMISSAO_ATACADO, DCADASTRO, NAO_DESTAC_REF_PROD_NFE)
select 3660, ARAZAOSOCIAL, ANOMEFANTASIA, 'J', 'F', ACGC, ACGF, '1', CRT, AENDERECO, NNUMERO, ABAIRRO, ACIDADE, AUF,
       ACEP, COD_MUNICIPIO, '1058', AFONE, AEMAIL, ACODEMP, 0, 0, date '2024-01-02', 'T'
from CADEMP where ACODEMP = '1';
