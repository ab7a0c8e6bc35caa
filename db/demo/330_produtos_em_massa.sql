-- A catalogue of the size a store lives with, for the advanced product query
-- and the bulk tools over it: company '1' grows by 1 880 products (codes
-- 600001 to 601880) in three groups of their own, electrical, paint and
-- garden, with cost, the six sale prices, an NCM and a location; no stock,
-- so the stock reports and their totals stay as they were.
insert into CLASSES (ACODCLASSE, ADESCRICAO) values (31, 'MATERIAL ELÉTRICO');
insert into CLASSES (ACODCLASSE, ADESCRICAO) values (32, 'PINTURA');
insert into CLASSES (ACODCLASSE, ADESCRICAO) values (33, 'JARDINAGEM');

set term ^ ;
execute block
as
  declare variable i integer = 1;
  declare variable grupo integer;
  declare variable custo numeric(15,4);
  declare variable nome varchar(45) character set ISO8859_1;
begin
  while (i <= 1880) do
  begin
    grupo = 31 + mod(i, 3);
    custo = 2 + mod(i * 37, 400) + mod(i, 100) / 100.0;
    nome = decode(grupo, 31, 'FIO FLEXIVEL ', 32, 'TINTA ACRILICA ', 'MANGUEIRA JARDIM ') || 'MOD ' || lpad(i, 4, '0');
    insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, ACODBARRAS, ALOCALIZACAO,
                          ACLASSE, ICODFORN, CLASS_FISCAL, ALEGENDAALIQUOTA, APOSICAOALIQUOTA, ASITUACAOTRIB,
                          NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA, NPRECOVENDALIQ, NPRECO_A, NPRECO_B, NPRECOATACADO_AP,
                          NPRECOATACADO_AV, NLUCRO, NESTOQATUAL, NESTOQBLOQ, NESTOQRESERV, LINATIVO,
                          LSAINALISTADEPRECOS, DCADASTRO, DULT_ATLZ_PRECO, LBALANCO)
    values (gen_id(PRODUTOS_IDGEN, 1), '1', 600000 + :i, :nome, '1', 'UN', '789' || lpad(600000 + :i, 10, '0'),
            'M-' || lpad(mod(:i, 40), 2, '0'), :grupo, 1,
            decode(:grupo, 31, '85444900', 32, '32091010', '39173900'), 'F', '00', '000', :custo, :custo,
            round(:custo * 1.80, 2), round(:custo * 1.71, 2), round(:custo * 1.65, 2), round(:custo * 1.60, 2),
            round(:custo * 1.50, 2), round(:custo * 1.45, 2), 80, 0, 0, 0, 'F', 'T', '2025-06-01', '2026-06-01',
            'F');
    i = i + 1;
  end
end^
set term ; ^
