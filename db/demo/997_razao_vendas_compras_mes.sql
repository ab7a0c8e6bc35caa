-- The current month's own notes in the books of both companies, each on
-- its day, as the house posts them when it keeps its ledger with its titles
-- (401): a sale debits the customers' account and credits the revenue of
-- goods sold, a purchase debits the stock and credits the suppliers'
-- account, each transaction naming its note. 995's round settles the
-- month's receipts and payments; with these the income statement's revenue
-- of the month is the month's sales to the centavo.
--   * A sale is a regular note (in time or late) of the sale type, or of no
--     type at all going out under a sale CFOP, as the sales reports count it; a purchase a
--     regular note of the purchase type, by its entry date.
--   * Like 995, nothing is posted in a month 311 and 316 keep: those years
--     carry their own sales round.
-- Ids from 9960001.
set term ^ ;
execute block as
  declare variable hoje date;
  declare variable inicio date;
  declare variable m integer;
  declare variable id integer = 9960000;
  declare variable nota integer;
  declare variable empresa integer;
  declare variable documento varchar(20);
  declare variable quando timestamp;
  declare variable valor numeric(15,2);
  declare variable venda smallint;
begin
  hoje = current_date;
  inicio = dateadd(1 - extract(day from hoje) day to hoje);
  m = datediff(month from date '2024-12-01' to inicio);
  if (m between 0 and 23) then exit;
  for select n.ID, cast(n.ACODEMPRESA as integer), coalesce(n.DOCUMENTO, ''),
             iif(t.ATIPO = '02', n.DENTSAID, n.DVENDA), cast(n.VALOR_CONTABIL as numeric(15,2)),
             iif(t.ATIPO = '02', 0, 1)
        from NOTAS n
        left join TIPOS_NOTA t on (t.ID = n.TIPO_NOTA_ID)
       where n.ACODEMPRESA in ('1', '2') and n.ASTATUS in ('E', 'T') and coalesce(n.VALOR_CONTABIL, 0) > 0 and
             ((t.ATIPO = '01' or n.TIPO_NOTA_ID is null and n.TIPO = 'S' and
                replace(n.CFOP, '.', '') in (
                '5101','5102','5103','5104','5105','5106','5109','5110','5111','5112','5113','5114',
                '5115','5116','5117','5118','5119','5120','5122','5123','5251','5252','5253','5254',
                '5255','5256','5257','5258','5401','5402','5403','5405','5551','5651','5652','5653',
                '5654','5655','5656','5667','6101','6102','6103','6104','6105','6106','6107','6108',
                '6109','6110','6111','6112','6113','6114','6115','6116','6117','6118','6119','6120',
                '6122','6123','6251','6252','6253','6254','6255','6256','6257','6258','6401','6402',
                '6403','6404','6405','6551','6651','6652','6653','6654','6655','6656','6667','7100',
                '7101','7102','7105','7106','7127','7250','7251','7300','7301','7350','7358','7500',
                '7501','7551','7651','7654','7667')) and
              n.DVENDA >= :inicio and n.DVENDA < dateadd(1 day to :hoje) or
              t.ATIPO = '02' and n.DENTSAID >= :inicio and n.DENTSAID < dateadd(1 day to :hoje))
       order by n.ID
        into :nota, :empresa, :documento, :quando, :valor, :venda do
  begin
    id = id + 1;
    insert into CONTAS_CONTABEIS_TRANS (ROW_ID, DESCRICAO, DT_OCORRENCIA, DT_TRANSACAO, USUARIO_ID, NOTA_ID, EMPRESA_ID)
    values (:id, iif(:venda = 1, 'VENDA - NOTA ', 'COMPRA - NOTA ') || :documento, :quando, :quando, 0, :nota,
            :empresa);
    insert into CONTAS_CONTABEIS_LANC (ROW_ID, CODEMPRESA, DATA, VALOR, CONTA_DEB_ID, CONTA_CRED_ID, TRANSACAO_ID,
                                       LANCADO_POR_BAIXA_TITULO, STATUS)
    values (:id, :empresa, cast(:quando as date), :valor, iif(:venda = 1, 31101, 14), iif(:venda = 1, 25, 31105), :id,
            'F', null);
  end
end^
set term ; ^

-- With the sales in the revenue, what the banks took in for them in
-- December settles the customers' account: crediting the revenue again
-- counted the sale twice.
update CONTAS_CONTABEIS_LANC set CONTA_CRED_ID = 31101 where ROW_ID in (28601, 28604) and CONTA_CRED_ID = 25;
