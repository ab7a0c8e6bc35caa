-- Purchase orders of the demo company waiting for their goods, to be
-- recorded on the inbound entry screens: order 1870 (supplier 1, carrier 2)
-- for 6 adjustable wrenches at 32,50 and 10 universal pliers at 22,40, the
-- pliers asked for by request 1870; order 1871 for 12 cutting pliers at
-- 19,90; order 1872 still awaiting approval. The purchase type takes the
-- CFOPs of resale (1102), use and consumption (1556) and fixed assets
-- (1551) as the entry screens write them, and the company's use and asset
-- sectors 4 and 5 exist.

insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (2, '1102');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (2, '1556');
insert into TIPOS_NOTA_CFOPS (TIPO_ID, CFOP) values (2, '1551');
update or insert into SETORES_EMP (ID, NOME, ACODEMPRESA, SIGLA, TIPO) values (4, 'USO E CONSUMO', '1', 'UC', '01')
  matching (ID);
update or insert into SETORES_EMP (ID, NOME, ACODEMPRESA, SIGLA, TIPO) values (5, 'ATIVO IMOBILIZADO', '1', 'AI', '01')
  matching (ID);

-- The unit the orders are written in, for the products they buy.
insert into PRODUTOS_UNIDADES (ID, ACODPRODUTO, UNIDADE, FATOR_CONV) values (18700, '100007', 'UN', 1);
insert into PRODUTOS_UNIDADES (ID, ACODPRODUTO, UNIDADE, FATOR_CONV) values (18701, '100009', 'UN', 1);
insert into PRODUTOS_UNIDADES (ID, ACODPRODUTO, UNIDADE, FATOR_CONV) values (18702, '100010', 'UN', 1);
insert into PRODUTOS_UNIDADES (ID, ACODPRODUTO, UNIDADE, FATOR_CONV) values (18703, '100012', 'UN', 1);

insert into SOLICITACOES_COMPRAS (ID, CODIGO, ACODEMPRESA, DESCRICAO, DH_CRIACAO, DH_NECESSIDADE, DH_LIMITE, TIPO,
                                  ORIGEM, STATUS, STATUS_APROV, CODIGO_PRODUTO, DESCRICAO_PRODUTO,
                                  UNIDADE_PRODUTO, QTDE, USUARIO_ID, NOME_SOLICITADOR)
values (18700, 1870, '1', 'ALICATES PARA A REVENDA', '2026-12-08 09:00', '2026-12-15 09:00', '2026-12-22 18:00', 'R',
        'L', 'P', 'A', '100009', 'ALICATE UNIVERSAL 8"', 'UN', 10, 11, 'MARIA');
insert into SOLICITACOES_COMPRAS_HIST (ID, SOLICITACAO_COMPRA_ID, DH_CRIACAO, OBSERVACOES, STATUS, USUARIO_ID)
values (18700, 18700, '2026-12-08 09:00', 'Solicitação criada. Tipo: Rotineira', 'A', 11);
update or insert into TBL_SEQUENCIAS (ACODEMPRESA, NOME, VALOR) values ('1', 'SOLICITACOES_COMPRAS', 1870)
  matching (ACODEMPRESA, NOME);

insert into PEDIDOS (ID, NUMERO, TIPO, TIPONOTA, STATUS, STATUS_ATEND, ACODNATOPE, TIPO_FRETE, TRANSP_ID,
                     FATURADO, DOMICILIO, FORMAPGTO, ACONDICAO_PGTO, ESTACAO_ID, ACODUSUARIO, ACODFORNECEDOR,
                     ACODEMPRESA, DATAEMISSAO, DATA_ENTREGA, VALORPEDIDO, NVALORBRUTO, VR_FRETE, ACONTATO)
values (18700, 1870, 'C', 'C', 'P', 'A', '1102', '0', 2, 'F', 'F', '01', 'ENTRADA + 28 DIAS', 1, 0, 1, '1',
        '2026-12-09 10:00', '2026-12-16', 419.00, 419.00, 0, 'CARLOS');
insert into ITEMSPEDIDO (ID, PEDIDO_ID, ITEM_ID, PRODUTO_ID, DESCR_SERVICO, QTDE, QUANT_ATEND, AUNIDADE, NUNID_TRANS,
                         VALORUNIT, DESCONTO, NPERCIPI, VR_DESCONTO, ACODEMPRESA, STATUS, DATAINCLUSAO, PRAZO_ENTREGA,
                         QTDE_DECIMAIS_QTDE, QTDE_DECIMAIS_VALORUNIT)
values (18700, 18700, 1, '100007', 'CHAVE INGLESA 10"', 6, 0, 'UN', 1, 32.50, 0, 0, 0, '1', 'E', '2026-12-09 10:00',
        7, 3, 2);
insert into ITEMSPEDIDO (ID, PEDIDO_ID, ITEM_ID, PRODUTO_ID, DESCR_SERVICO, QTDE, QUANT_ATEND, AUNIDADE, NUNID_TRANS,
                         VALORUNIT, DESCONTO, NPERCIPI, VR_DESCONTO, ACODEMPRESA, STATUS, DATAINCLUSAO, PRAZO_ENTREGA,
                         QTDE_DECIMAIS_QTDE, QTDE_DECIMAIS_VALORUNIT)
values (18701, 18700, 2, '100009', 'ALICATE UNIVERSAL 8"', 10, 0, 'UN', 1, 22.40, 0, 0, 0, '1', 'E', '2026-12-09 10:00',
        7, 3, 2);
insert into ITEMSPEDIDO_SOLICITACOES (ID, SOLICITACAO_COMPRA_ID, PEDIDO_ID, ACODPRODUTO) values (18700, 18700, 18700,
                                                                                                 '100009');

insert into PEDIDOS (ID, NUMERO, TIPO, TIPONOTA, STATUS, STATUS_ATEND, ACODNATOPE, TIPO_FRETE, TRANSP_ID,
                     FATURADO, DOMICILIO, FORMAPGTO, ACONDICAO_PGTO, ESTACAO_ID, ACODUSUARIO, ACODFORNECEDOR,
                     ACODEMPRESA, DATAEMISSAO, DATA_ENTREGA, VALORPEDIDO, NVALORBRUTO, VR_FRETE, ACONTATO)
values (18701, 1871, 'C', 'C', 'P', 'A', '1102', '1', null, 'F', 'F', '01', 'ENTRADA + 28 DIAS', 1, 0, 1, '1',
        '2026-12-09 10:30', '2026-12-18', 238.80, 238.80, 0, 'CARLOS');
insert into ITEMSPEDIDO (ID, PEDIDO_ID, ITEM_ID, PRODUTO_ID, DESCR_SERVICO, QTDE, QUANT_ATEND, AUNIDADE, NUNID_TRANS,
                         VALORUNIT, DESCONTO, NPERCIPI, VR_DESCONTO, ACODEMPRESA, STATUS, DATAINCLUSAO, PRAZO_ENTREGA,
                         QTDE_DECIMAIS_QTDE, QTDE_DECIMAIS_VALORUNIT)
values (18702, 18701, 1, '100010', 'ALICATE DE CORTE DIAGONAL 6"', 12, 0, 'UN', 1, 19.90, 0, 0, 0, '1', 'E',
        '2026-12-09 10:30', 9, 3, 2);

insert into PEDIDOS (ID, NUMERO, TIPO, TIPONOTA, STATUS, STATUS_ATEND, ACODNATOPE, TIPO_FRETE, TRANSP_ID,
                     FATURADO, DOMICILIO, FORMAPGTO, ACONDICAO_PGTO, ESTACAO_ID, ACODUSUARIO, ACODFORNECEDOR,
                     ACODEMPRESA, DATAEMISSAO, DATA_ENTREGA, VALORPEDIDO, NVALORBRUTO, VR_FRETE, ACONTATO)
values (18702, 1872, 'C', 'C', 'A', 'A', '1102', '0', 2, 'F', 'F', '01', 'ENTRADA + 28 DIAS', 1, 0, 1, '1',
        '2026-12-10 11:00', '2026-12-20', 352.00, 352.00, 0, 'CARLOS');
insert into ITEMSPEDIDO (ID, PEDIDO_ID, ITEM_ID, PRODUTO_ID, DESCR_SERVICO, QTDE, QUANT_ATEND, AUNIDADE, NUNID_TRANS,
                         VALORUNIT, DESCONTO, NPERCIPI, VR_DESCONTO, ACODEMPRESA, STATUS, DATAINCLUSAO, PRAZO_ENTREGA,
                         QTDE_DECIMAIS_QTDE, QTDE_DECIMAIS_VALORUNIT)
values (18703, 18702, 1, '100012', 'ALICATE DE PRESSÃO 10"', 10, 0, 'UN', 1, 35.20, 0, 0, 0, '1', 'E',
        '2026-12-10 11:00', 10, 3, 2);

insert into PEDIDOS_HIST (ROW_ID, PEDIDO_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
values (18700, 18700, '2026-12-09 10:05', 'PEDIDO DE COMPRA APROVADO', 'P', 0);
insert into PEDIDOS_HIST (ROW_ID, PEDIDO_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
values (18701, 18701, '2026-12-09 10:35', 'PEDIDO DE COMPRA APROVADO', 'P', 0);
insert into PEDIDOS_HIST (ROW_ID, PEDIDO_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
values (18702, 18702, '2026-12-10 11:00', 'LANÇAMENTO DE PEDIDO INICIADO', 'A', 0);

-- New orders, lines, requests and history lines take ids past these, and
-- new purchase orders numbers past 1872.
set term ^ ;
execute block as
  declare maior integer;
begin
  select max(id) from pedidos into :maior;
  if (gen_id(GEN_PEDIDOS_ID, 0) < maior) then
    execute statement 'set generator GEN_PEDIDOS_ID to ' || maior;
  select max(row_id) from pedidos_hist into :maior;
  if (gen_id(GEN_PEDIDOS_HIST_ID, 0) < maior) then
    execute statement 'set generator GEN_PEDIDOS_HIST_ID to ' || maior;
  select max(id) from itemspedido into :maior;
  if (gen_id(ITEMSPEDIDOIDGEN, 0) < maior) then
    execute statement 'set generator ITEMSPEDIDOIDGEN to ' || maior;
  select max(id) from itemspedido_solicitacoes into :maior;
  if (gen_id(GEN_ITEMSPEDIDO_SOLICITACOES_ID, 0) < maior) then
    execute statement 'set generator GEN_ITEMSPEDIDO_SOLICITACOES_ID to ' || maior;
  select max(id) from produtos_unidades into :maior;
  if (gen_id(PRODUTOS_UNIDADES_IDGEN, 0) < maior) then
    execute statement 'set generator PRODUTOS_UNIDADES_IDGEN to ' || maior;
  select max(id) from solicitacoes_compras into :maior;
  if (gen_id(GEN_SOLICITACOES_COMPRAS_ID, 0) < maior) then
    execute statement 'set generator GEN_SOLICITACOES_COMPRAS_ID to ' || maior;
  select max(id) from solicitacoes_compras_hist into :maior;
  if (gen_id(GEN_SOLICIT_COMPRAS_HIST_ID, 0) < maior) then
    execute statement 'set generator GEN_SOLICIT_COMPRAS_HIST_ID to ' || maior;
  select max(numero) from pedidos where tipo = 'C' and acodempresa = '1' into :maior;
  update or insert into TBL_SEQUENCIAS (ACODEMPRESA, NOME, VALOR) values ('1', 'pedidos_compra', :maior)
    matching (ACODEMPRESA, NOME);
end^
set term ; ^
