-- Tax look-ups and the tax defaults of the demo NCM codes.
--
-- The PIS/COFINS tax situations are the list the simplified NCM registry
-- shows (the CST table of PIS and COFINS), without its "em branco" entry.
--
-- The tax-reform situations and classification seeded here are only rows of
-- the national "Tabela de CST e cClassTrib" of IBS/CBS, published with the
-- NF-e technical note 2025.002 on the Portal Nacional da NF-e ("Documentos >
-- Diversos"), whose code and text were checked: CST 000 "Tributação
-- integral", 200 "Alíquota reduzida", 510 "Diferimento", 550 "Suspensão", and
-- classification 000001. The document-model flags of 000001 are the
-- registry's defaults for a new classification, not the table's columns.
--
-- The demo NCM rows carry no tax rate: outbound situation 49 and inbound 98
-- ("other operations") need no rate and no nature of revenue, so the demo
-- makes no claim about any product's real taxation.
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('01', 'Operação Tributável - Base de Cálculo = Valor da Operação Alíquota Normal (Cumulativo/Não Cumulativo)');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('02', 'Operação Tributável - Base de Calculo = Valor da Operação (Alíquota Diferenciada)');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('03', 'Operação Tributável - Base de Calculo = Quantidade Vendida x Alíquota por Unidade de Produto');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('04', 'Operação Tributável - Tributação Monofásica - (Alíquota Zero)');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('05', 'Operação Tributável - (Substituição Tributária)');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('06', 'Operação Tributável - Alíquota Zero');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('07', 'Operação Isenta da Contribuição');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('08', 'Operação Sem Incidência da Contribuição');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('09', 'Operação com Suspensão da Contribuição');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('49', 'Outras Operações de Saída');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('50', 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('51', 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('52', 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('53', 'Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não Tributadas no Mercado Interno');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('54', 'Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de Exportação');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('55', 'Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('56', 'Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não Tributadas no Mercado Interno, e de Exportação');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('60', 'Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('61', 'Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no Mercado Interno');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('62', 'Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('63', 'Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('64', 'Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de Exportação');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('65', 'Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('66', 'Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno e de Exportação');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('67', 'Crédito Presumido - Outras Operações');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('70', 'Operação de Aquisição sem Direito a Crédito');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('71', 'Operação de Aquisição com Isenção');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('72', 'Operação de Aquisição com Suspensão');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('73', 'Operação de Aquisição a Alíquota Zero');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('74', 'Operação de Aquisição sem Incidência da Contribuição');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('75', 'Operação de Aquisição por Substituição Tributária');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('98', 'Outras Operações de Entrada');
insert into CST_PIS_COFINS (CODIGO, DESCRICAO) values ('99', 'Outras Operações');

insert into TBL_CST_IBS_CBS (CODIGO, DESCRICAO) values ('000', 'Tributação integral');
insert into TBL_CST_IBS_CBS (CODIGO, DESCRICAO) values ('200', 'Alíquota reduzida');
insert into TBL_CST_IBS_CBS (CODIGO, DESCRICAO) values ('510', 'Diferimento');
insert into TBL_CST_IBS_CBS (CODIGO, DESCRICAO) values ('550', 'Suspensão');

insert into CLASS_TRIB_IBS_CBS (CODIGO, DESCRICAO, DESCRICAO_COMPLETA, PERC_RED_IBS, PERC_RED_CBS,
  IND_TRIB_REGULAR, IND_CRED_PRES, IND_ESTORNO_CRED, IND_NFE, IND_NFCE, IND_CTE, IND_CTEOS, IND_BPE, IND_BPETA,
  IND_BPETM, IND_NF3E, IND_NFCOM, IND_NFSE, IND_NFAG, IND_NFSVIA, IND_NFABI, IND_NFGAS, IND_DERE)
values ('000001', 'Situações tributadas integralmente pelo IBS e CBS.',
  'Situações tributadas integralmente pelo IBS e CBS.', 0, 0,
  'T', 'T', 'T', 'T', 'T', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F', 'F');

-- The fiscal printer's rate positions the demo products point at ('00').
insert into ALIQUOTAS (ALIQUOTA, PERCENTUAL) values ('00', 0);
insert into ALIQUOTAS (ALIQUOTA, PERCENTUAL) values ('01', 18);
insert into ALIQUOTAS (ALIQUOTA, PERCENTUAL) values ('02', 12);

update TABELA_NCM set
  CODIGO_CST_PIS = '49', CODIGO_CST_COFINS = '49',
  CODIGO_CST_PIS_ENTRADA = '98', CODIGO_CST_COFINS_ENTRADA = '98',
  PERC_PIS = 0, PERC_COFINS = 0, PERC_IPI = 0, PERC_MVA_ORIGINAL = 0, PERC_FCP = 0,
  PERC_FCP_AC = 0, PERC_FCP_AL = 0, PERC_FCP_AM = 0, PERC_FCP_AP = 0, PERC_FCP_BA = 0, PERC_FCP_CE = 0,
  PERC_FCP_DF = 0, PERC_FCP_ES = 0, PERC_FCP_GO = 0, PERC_FCP_MA = 0, PERC_FCP_MG = 0, PERC_FCP_MS = 0,
  PERC_FCP_MT = 0, PERC_FCP_PA = 0, PERC_FCP_PB = 0, PERC_FCP_PE = 0, PERC_FCP_PI = 0, PERC_FCP_PR = 0,
  PERC_FCP_RJ = 0, PERC_FCP_RN = 0, PERC_FCP_RO = 0, PERC_FCP_RR = 0, PERC_FCP_RS = 0, PERC_FCP_SC = 0,
  PERC_FCP_SE = 0, PERC_FCP_SP = 0, PERC_FCP_TO = 0,
  CST_IBS_CBS = '000', CLASS_TRIB_IBS_CBS = '000001';
