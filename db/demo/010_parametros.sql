-- The demo company's settings: Simples Nacional in São Paulo, NF-e and NFC-e
-- in the homologation environment, six-digit product codes. The schema tool
-- stamps the version into this row afterwards. No SMTP password is shipped.
-- A quotation stays valid 7 days: the settings dialog refuses an empty count.
-- SEFAZ is asked again 3 seconds apart (the interval is in milliseconds).
-- Customer personalisation 4: the shop keeps its ledger and its factory, so
-- the production orders and the financial reports of the demo are reachable.
update or insert into TABPARAM (
  ACODEMPRESA, COD_CLIENTE, TEMA_SISTEMA, LTAB_ENTER, LAYOUT_ETIQUETA,
  LREFERENCIAOUCODIGO, LDIGITO_VERIFICADOR, QTDEDIGCODPRODUTO,
  NPIS, NCOFINS, NIRPJ, NCONTRSOCIAL, NCUSTOFIXO, NPERDAS, NDESCONTO,
  LCALCAUTOPRECOS, LMUDARPRECOUNIT, NMAIORDESCUNIT, NMAIORDESCGLOBAL, METODO_ARRED,
  LVENDERSEMESTOQUE, PRAZO_VALIDADE_ORC, PERMITE_EMISSAO_ROMANEIO, TIPO_FRETE_PADRAO,
  NJUROSMORA, NPERCMULTA, CONTROLAR_CREDITO, DIAS_ATRASO_CONTAS,
  ASITUACAO1, ASITUACAO2, ASITUACAO3, ASITUACAO4, ASITUACAO5, OBS_DEFAULT_DUPLICATA,
  AMBIENTE, EMITE_NFE, SERIE_NFE, FORMA_DANFE, GRAVAR_XML_WS,
  INTERVALOENTRECONSULTASWS, NUMMAXTENTATIVASWS, UF, LAYOUT_NFE,
  CFOVENDA_DENTROESTADO, CFOVENDA_FORAESTADO, TN_OUTRAS, TN_DEV_VENDA,
  MODO_EMISSAO_NFE, NUM_SERIE_CONTING,
  SUBSTITUIDOTRIBUTARIO, ALIQ_CRED_SN, FAT_12_MESES, LIM_ISENCAO_SN,
  ALINHACOM1, ALINHACOM2,
  MODELO_ROMANEIO, MODELO_PEDIDO, MODELO_PRE_VENDA, MODELO_ORCAMENTO, MODELO_ROMANEIO_SEPARACAO,
  MODELO_CARNE, MODELO_SERVICE_ORCAMENTO, MODELO_SERVICE_OS,
  NFCE_AMBIENTE, NFCE_SERIE, NFCE_UF_SEFAZ, NFCE_WS_CONS_PROD, NFCE_WS_CONS_HOM, NFCE_WS_CONS_QRCODE_CHAVE,
  EMAIL_GERAL, SMTPSERVER_GERAL, SMTPSERVERPORT_GERAL, USUARIOEMAIL_GERAL,
  REQUER_AUTENTICACAO_GERAL, TIPOCRIPTOGRAFIA_GERAL, NOME_AMIGAVEL_EMAIL_GERAL, DIAS_VALIDADE_COTACAO)
values (
  '1', 4, 0, 'T', 0,
  'F', 'F', 6,
  0.65, 3.00, 1.20, 1.08, 8.00, 0.50, 5.00,
  'T', 'F', 10.00, 5.00, 'N',
  'F', 10, 'T', 9,
  1.00, 2.00, 'T', 30,
  'CARTÓRIO', 'PROTESTO', 'COBRANÇA EXTERNA', 'JURÍDICO', 'PERDA', 'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO',
  2, 'T', 1, 1, 'F',
  3000, 10, 'SP', 5,
  '5102', '6102', 1, 2,
  0, 900,
  'F', 1.25, 480000.00, 3600000.00,
  'OBRIGADO PELA PREFERÊNCIA', 'VOLTE SEMPRE',
  0, 0, 0, 0, 1,
  0, 0, 0,
  2, 1, 'SP', 'https://www.nfce.fazenda.sp.gov.br/consulta', 'https://www.homologacao.nfce.fazenda.sp.gov.br/consulta',
  'https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode',
  'contato@ferragenssaojoao.com.br', 'smtp.ferragenssaojoao.com.br', 587, 'contato@ferragenssaojoao.com.br',
  'T', 2, 'Ferragens São João', 7)
matching (ACODEMPRESA);
