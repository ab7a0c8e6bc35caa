-- Promotional price tables of the demo, their periods relative to the day the
-- database is built: the store's tools promotion is running (five days ago to
-- thirty days on), last season's clearance is over, and the Valinhos branch
-- runs a promotion of its own on code 900001, a code the store also sells at
-- its own price: neither company sees the other's table.
insert into TABELA_PRECOS (ID, ACODEMPRESA, DESCRICAO, DH_INICIO, DH_FIM)
values (1, '1', 'PROMOÇÃO DE FERRAMENTAS', cast(current_date - 5 as timestamp),
        dateadd(-1 second to cast(current_date + 31 as timestamp)));
insert into TABELA_PRECOS (ID, ACODEMPRESA, DESCRICAO, DH_INICIO, DH_FIM)
values (2, '1', 'QUEIMA DE ESTOQUE DE VERÃO', cast(current_date - 60 as timestamp),
        dateadd(-1 second to cast(current_date - 29 as timestamp)));
insert into TABELA_PRECOS (ID, ACODEMPRESA, DESCRICAO, DH_INICIO, DH_FIM)
values (3, '2', 'PROMOÇÃO VALINHOS', cast(current_date - 2 as timestamp),
        dateadd(-1 second to cast(current_date + 15 as timestamp)));
set generator GEN_TABELA_PRECOS_ID to 3;

-- 10 % off the retail prices of two screwdrivers, 15 % off every price of the
-- pliers (the company truncates discounts to cents); the prices left at zero
-- were not calculated and the sale keeps the product's own.
insert into TABELA_PRECOS_IT (ID, TABELA_ID, ACODPRODUTO, NPRECOVENDALIQ, NPRECOVENDA, NPRECOATACADO_AV,
                              NPRECOATACADO_AP, NPRECO_A, NPRECO_B, PERC_DESC_VENDALIQ, PERC_DESC_VENDA,
                              PERC_DESC_ATACADO_AV, PERC_DESC_ATACADO_AP, PERC_DESC_PRECO_A, PERC_DESC_PRECO_B,
                              DESC_APLICADO)
values (1, 1, '100003', 10.00, 10.53, 0, 0, 0, 0, 10, 10, 0, 0, 0, 0, 'T');
insert into TABELA_PRECOS_IT (ID, TABELA_ID, ACODPRODUTO, NPRECOVENDALIQ, NPRECOVENDA, NPRECOATACADO_AV,
                              NPRECOATACADO_AP, NPRECO_A, NPRECO_B, PERC_DESC_VENDALIQ, PERC_DESC_VENDA,
                              PERC_DESC_ATACADO_AV, PERC_DESC_ATACADO_AP, PERC_DESC_PRECO_A, PERC_DESC_PRECO_B,
                              DESC_APLICADO)
values (2, 1, '100005', 8.98, 9.45, 0, 0, 0, 0, 10, 10, 0, 0, 0, 0, 'T');
insert into TABELA_PRECOS_IT (ID, TABELA_ID, ACODPRODUTO, NPRECOVENDALIQ, NPRECOVENDA, NPRECOATACADO_AV,
                              NPRECOATACADO_AP, NPRECO_A, NPRECO_B, PERC_DESC_VENDALIQ, PERC_DESC_VENDA,
                              PERC_DESC_ATACADO_AV, PERC_DESC_ATACADO_AP, PERC_DESC_PRECO_A, PERC_DESC_PRECO_B,
                              DESC_APLICADO)
values (3, 1, '100010', 30.60, 32.21, 26.01, 27.38, 29.64, 28.34, 15, 15, 15, 15, 15, 15, 'T');
-- Over: the product is back to its own prices.
insert into TABELA_PRECOS_IT (ID, TABELA_ID, ACODPRODUTO, NPRECOVENDALIQ, NPRECOVENDA, DESC_APLICADO)
values (4, 2, '100001', 6.40, 6.74, 'T');
insert into TABELA_PRECOS_IT (ID, TABELA_ID, ACODPRODUTO, NPRECOVENDALIQ, NPRECOVENDA, PERC_DESC_VENDA, DESC_APLICADO)
values (5, 3, '900001', 0, 0.36, 10, 'T');
set generator GEN_TABELA_PRECOS_IT_ID to 5;
