-- A purchase order of the demo company to print and send: 3 boxes of
-- screwdrivers at 10,00 with 10 % off and IPI of 5 % (27,00 net, 28,35 in
-- all), approved, supplier 1, carrier 2, with the history of its entry and
-- approval.

insert into PEDIDOS (ID, NUMERO, TIPO, TIPONOTA, STATUS, STATUS_ATEND, ACODNATOPE, TIPO_FRETE, TRANSP_ID,
                     FATURADO, DOMICILIO, FORMAPGTO, ACONDICAO_PGTO, ESTACAO_ID, ACODUSUARIO, ACODFORNECEDOR,
                     ACODEMPRESA, DATAEMISSAO, DATA_ENTREGA, VALORPEDIDO, NVALORBRUTO, VR_FRETE, ACONTATO)
values (16300, 1630, 'C', 'C', 'P', 'A', '1102', '0', 2, 'F', 'F', '01', 'ENTRADA + 28 DIAS', 1, 0, 1, '1',
        '2026-12-07 10:30', '2026-12-21', 28.35, 30.00, 0, 'CARLOS');
insert into ITEMSPEDIDO (ID, PEDIDO_ID, ITEM_ID, PRODUTO_ID, DESCR_SERVICO, QTDE, QUANT_ATEND, AUNIDADE, NUNID_TRANS,
                         VALORUNIT, DESCONTO, NPERCIPI, VR_DESCONTO, ACODEMPRESA, STATUS, DATAINCLUSAO, PRAZO_ENTREGA,
                         QTDE_DECIMAIS_QTDE, QTDE_DECIMAIS_VALORUNIT)
values (16300, 16300, 1, '100001', 'CHAVE DE FENDA 1/8" X 4"', 3, 0, 'UN', 1, 10.00, 10, 5, 3.00, '1', 'E',
        '2026-12-07 10:30', 14, 3, 2);
insert into PEDIDOS_HIST (ROW_ID, PEDIDO_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
values (16300, 16300, '2026-12-07 10:30', 'LANÇAMENTO DE PEDIDO INICIADO', 'A', 0);
insert into PEDIDOS_HIST (ROW_ID, PEDIDO_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
values (16301, 16300, '2026-12-07 10:31', 'INCL. ITEM 001: 100001 3 UN x 10,00 - 10,00% = 27,00', 'A', 0);
insert into PEDIDOS_HIST (ROW_ID, PEDIDO_ID, DATA_HORA, OBSERVACOES, STATUS, USUARIO_ID)
values (16302, 16300, '2026-12-07 10:40', 'PEDIDO DE COMPRA APROVADO', 'P', 0);

-- New orders, lines and history lines take ids past every one written
-- directly, and new purchase orders numbers past this one.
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
  select max(numero) from pedidos where tipo = 'C' and acodempresa = '1' into :maior;
  update or insert into TBL_SEQUENCIAS (ACODEMPRESA, NOME, VALOR) values ('1', 'pedidos_compra', :maior)
    matching (ACODEMPRESA, NOME);
end^
set term ; ^
