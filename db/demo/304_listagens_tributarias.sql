-- The NCM codes the demo seeds are codes of the official table; the shop
-- added one of its own, for the tools it sells loose, whose PIS rate was
-- left at zero under a taxed situation (the NCM listing prints it in red).
update TABELA_NCM set TABELA_OFICIAL = 'T';
insert into TABELA_NCM (CODIGO, DESCRICAO, TABELA_OFICIAL, CODIGO_CST_PIS, PERC_PIS, CODIGO_CST_COFINS, PERC_COFINS,
                        CODIGO_CST_PIS_ENTRADA, CODIGO_CST_COFINS_ENTRADA)
values ('82059900', 'FERRAMENTAS AVULSAS (CADASTRO DA LOJA)', 'F', '01', 0, '01', 7.6, '50', '50');
