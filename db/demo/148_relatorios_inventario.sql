-- The paint's two reserved units (PRODUTOS.NESTOQRESERV) belong to an open
-- order of the second counter, so the quantitative listing shows the
-- reservation under the product.
insert into ESTOQ_RESERV (ACODEMPRESA, ACODPRODUTO, SESTACAO, QUANT, PEDIDO_ID) values ('1', '142001', 2, 2, 1007);
