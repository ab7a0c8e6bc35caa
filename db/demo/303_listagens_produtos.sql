-- Goods that stopped selling, dated back from the day the database is made,
-- for the listing of products without sales for N days, in both companies:
-- each kept in its company's store sector from 1000 up (the packing slips'
-- twins, whose sum is the product's stock) with one initial stock in the
-- journal, so the stock check and the sector statements agree. In the store:
-- the extension cord last sold 45 days ago (12 at 18,40), the junction box
-- 10 days ago, the conduit never, the timer 120 days ago (3 available and
-- 2 reserved at 52,00); the branch's cord 200 days ago. The cord has the
-- box and the timer as similar products, in both companies.
-- Product ids from 30301.

insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, ACLASSE, ICODFORN,
                      FABRICANTE_ID, MARCA, NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA, NESTOQATUAL, NESTOQRESERV, LINATIVO,
                      DULTIMACOMPRA, DULTIMAVENDA)
values (30301, '1', '303001', 'EXTENSAO ELETRICA 5M', '1', 'UN', 'EXT-5M', 5, 1, 1, 'FORTEX', 18.40, 18.40, 32.90, 12,
        0, 'F', current_date - 200, current_date - 45);
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, ACLASSE, ICODFORN,
                      FABRICANTE_ID, MARCA, NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA, NESTOQATUAL, NESTOQRESERV, LINATIVO,
                      DULTIMACOMPRA, DULTIMAVENDA)
values (30302, '1', '303002', 'CAIXA DE PASSAGEM 4X2', '1', 'UN', 'CX-4X2', 5, 1, 1, 'FORTEX', 2.10, 2.10, 4.50, 40, 0,
        'F', current_date - 90, current_date - 10);
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, ACLASSE, ICODFORN,
                      FABRICANTE_ID, MARCA, NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA, NESTOQATUAL, NESTOQRESERV, LINATIVO,
                      DULTIMACOMPRA, DULTIMAVENDA)
values (30303, '1', '303003', 'ELETRODUTO CORRUGADO 3/4', '1', 'RL', 'ELC-34', 5, 1, 1, 'FORTEX', 35.00, null, 59.90, 4, 0,
        'F', current_date - 300, null);
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, ACLASSE, ICODFORN,
                      FABRICANTE_ID, MARCA, NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA, NESTOQATUAL, NESTOQRESERV, LINATIVO,
                      DULTIMACOMPRA, DULTIMAVENDA)
values (30304, '1', '303004', 'TIMER DIGITAL DE TOMADA', '1', 'UN', 'TMR-DG', 5, 1, 1, 'FORTEX', 52.00, 52.00, 89.00, 3, 2,
        'F', current_date - 240, current_date - 120);
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, ACLASSE, ICODFORN,
                      FABRICANTE_ID, MARCA, NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA, NESTOQATUAL, NESTOQRESERV, LINATIVO,
                      DULTIMACOMPRA, DULTIMAVENDA)
values (30311, '2', '303001', 'EXTENSAO ELETRICA 5M', '1', 'UN', 'EXT-5M', 5, 1, 1, 'FORTEX', 18.40, 18.40, 32.90, 7, 0,
        'F', current_date - 260, current_date - 200);
insert into PRODUTOS (ID, ACODEMPRESA, ACODPRODUTO, ADESCRICAO, TIPOPRODUTO, AUNIDADE, AREFERENCIA, ACLASSE, ICODFORN,
                      FABRICANTE_ID, MARCA, NPRECOCOMPRA, NPRECOCUSTO, NPRECOVENDA, NESTOQATUAL, NESTOQRESERV, LINATIVO,
                      DULTIMACOMPRA, DULTIMAVENDA)
values (30312, '2', '303002', 'CAIXA DE PASSAGEM 4X2', '1', 'UN', 'CX-4X2', 5, 1, 1, 'FORTEX', 2.10, 2.10, 4.50, 0, 0,
        'F', current_date - 90, current_date - 15);

insert into PRODUTOS_ESTOQUE (ACODEMPRESA, ACODPRODUTO, SETOR_ID, NESTOQATUAL, NESTOQRESERV)
select acodempresa, acodproduto, iif(acodempresa = '1', 1001, 1021), nestoqatual, nestoqreserv
from produtos where id between 30301 and 30312;
-- The journal holds the whole stock, the reserved part too.
insert into MOVESTOQ (DIMPLANTACAO, ACODEMPRESA, ACODPRODUTO, NQTDEMOV, AOBSERVACAO, ACODUSUARIO, ATIPOMOV, SETOR_ID)
select dultimacompra, acodempresa, acodproduto, nestoqatual + nestoqreserv, 'Estoque Inicial', 1, 'I',
       iif(acodempresa = '1', 1001, 1021)
from produtos where id between 30301 and 30312 and nestoqatual + nestoqreserv > 0;

insert into PRODUTOS_SEMELHANTES (ACODPRODUTO, ACODPRODUTO_SEMELHANTE, TIPO) values ('303001', '303002', 'B');
insert into PRODUTOS_SEMELHANTES (ACODPRODUTO, ACODPRODUTO_SEMELHANTE, TIPO) values ('303001', '303004', 'B');
