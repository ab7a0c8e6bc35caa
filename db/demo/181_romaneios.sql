-- The packing slips in the demo store: the lock installation service (a
-- type "3" service, with no ICMS) and a service order of Maria settled and
-- waiting for its services' packing slip (number 18100), its goods line
-- invoiced apart; the packing-slip counter at 120 (999_numeracao.sql then
-- moves it past the demo's own slips).
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, ACODBARRAS,
                      NPRECOVENDA, ALEGENDAALIQUOTA, APOSICAOALIQUOTA, LBALANCO, UPDATED, NISS)
values (18100, '1', '181001', 'INSTALACAO DE FECHADURA', '3', 'UN', 'SRV-FECH', null, 85.00, 'F', '00', 'F', 'F',
        5);

insert into PEDIDOS (NUMERO, TIPO, STATUS, ACODEMPRESA, ESTACAO_ID, CLIENTE_ID, NOMECLIENTE, DATAEMISSAO,
                     VALORPEDIDO, LFATURADO, LFATURADO_SERVICOS, LIMPRESSO, FORMAPGTO, VENDEDOR_ID, MODIFY,
                     ACODNATOPE, TIPO_FRETE, VR_FRETE, VOLUME, NVALORDESC, IND_PRES, OBSERVACAO)
values (18100, 'R', 'B', '1', 1, 2, 'MARIA APARECIDA DOS SANTOS', '2026-12-12 14:00:00', 177.45, 'F', 'F', 'F',
        '01', 1, 0, '5102', '9', 0, 1, 0, 1, 'TROCA DA FECHADURA DA PORTA DOS FUNDOS');
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, QUANT_ATEND, VALORUNIT, DESCONTO, NPERCIPI, STATUS,
                         ACODEMPRESA, SERVICO_TERC, DESCR_SERVICO)
select p.ID, 1, '181001', 2, 0, 85.00, 0, 0, 'E', '1', 'F', 'INSTALACAO DE FECHADURA'
from PEDIDOS p where p.NUMERO = 18100 and p.TIPO = 'R' and p.ACODEMPRESA = '1';
insert into ITEMSPEDIDO (PEDIDO_ID, ITEM_ID, PRODUTO_ID, QTDE, QUANT_ATEND, VALORUNIT, DESCONTO, NPERCIPI, STATUS,
                         ACODEMPRESA, SERVICO_TERC, DESCR_SERVICO)
select p.ID, 2, '900001', 21, 0, 0.35, 0, 0, 'E', '1', 'F', 'PARAFUSO SEXTAVADO 1/4'
from PEDIDOS p where p.NUMERO = 18100 and p.TIPO = 'R' and p.ACODEMPRESA = '1';

update or insert into ULTIMOS_NUMEROS (ACODEMPRESA, ULT_ROMANEIO) values ('1', 120) matching (ACODEMPRESA);
