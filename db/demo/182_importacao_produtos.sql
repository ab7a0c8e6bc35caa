-- Two tools bought from the Argentinian supplier, taxed in full as goods of
-- foreign origin (CST 100), sold and bought by the unit. The items file and
-- the import NF-e in importacao/ name them, so "Carregar CSV" and "Importar
-- XML" of the import note load on the demo as they would at a shop.
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, ACODBARRAS, ALOCALIZACAO,
                      ACLASSE, ASUBCLASSE, ICODFORN, FABRICANTE_ID, MARCA_ID, MARCA, CLASS_FISCAL, ALEGENDAALIQUOTA,
                      APOSICAOALIQUOTA, ASITUACAOTRIB, NICMSVENDA, NIPI_VENDA, NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA,
                      NPRECOVENDALIQ, NPRECO_A, NPRECO_B, NPRECOATACADO_AP, NPRECOATACADO_AV, NESTOQATUAL, NESTOQBLOQ,
                      LINATIVO, LSAINALISTADEPRECOS, DCADASTRO, DULT_ATLZ_PRECO, LBALANCO, UPDATED)
select gen_id(PRODUTOS_IDGEN, 1), '1', p.CODIGO, p.DESCRICAO, '1', 'UN', p.REFERENCIA, p.BARRAS, p.LOCALIZACAO, 1,
       p.SUBCLASSE, 1502, 1, 1, 'FORTEX', p.NCM, 'T', '01', '100', 18, 0.00, p.COMPRA, p.COMPRA, p.VENDA,
       round(p.VENDA * 0.95, 2), round(p.VENDA * 0.92, 2), round(p.VENDA * 0.88, 2), round(p.VENDA * 0.85, 2),
       round(p.VENDA * 0.81, 2), 0, 0, 'F', 'T', '2026-12-01', '2026-12-01', 'F', 'F'
from (select '100901' CODIGO, 'CHAVE INGLESA 10 POL IMPORTADA' DESCRICAO, 'DP-CI10' REFERENCIA,
             '7891151009010' BARRAS, 'E-01-01' LOCALIZACAO, 101 SUBCLASSE, '82054000' NCM, 30.00 COMPRA, 59.90 VENDA
      from RDB$DATABASE
      union all
      select '100902', 'ALICATE UNIVERSAL 8 POL IMPORTADO', 'DP-AU8', '7891151009027', 'E-01-02', 102, '82032010',
             22.00, 43.90
      from RDB$DATABASE) p;
insert into PRODUTOS_ESTOQUE (ACODEMPRESA, ACODPRODUTO, SETOR_ID, NESTOQATUAL, NESTOQBLOQ)
select '1', p.ACODPRODUTO, s.SETOR_ID, 0, 0
from PRODUTOS p cross join (select distinct SETOR_ID from PRODUTOS_ESTOQUE where ACODPRODUTO = '100001') s
where p.ACODPRODUTO in ('100901', '100902');
insert into PRODUTOS_UNIDADES (ID, ACODPRODUTO, UNIDADE, FATOR_CONV)
values (gen_id(PRODUTOS_UNIDADES_IDGEN, 1), '100901', 'UN', 1);
insert into PRODUTOS_UNIDADES (ID, ACODPRODUTO, UNIDADE, FATOR_CONV)
values (gen_id(PRODUTOS_UNIDADES_IDGEN, 1), '100902', 'UN', 1);
-- Abroad is state 99 of the NF-e's tables: without it the foreign supplier's
-- note is refused before it is sent.
update REGIOES set ACODUF = '99' where AUF = 'EX';
