-- The current month in the books of both companies, from its first day to
-- the day the database is made, so the statements open on the month the
-- consoles open on: the two years of 311 and 316 end in November 2026, and
-- December has only the cash desk's and the banks' movements (315, 286). The
-- month's sales, notes, titles and bank movements are already dated from that
-- day (220, 266, 360, 425); this adds the ledger only, and nothing in a month
-- 311 and 316 hold. What the fixed books' reports count stays as it was: the
-- round posts no revenue and leaves the branch's cash alone (the statements
-- of the earlier months, the revenue charts and the branch's cash transfers
-- read those), so it runs in December 2026 too, the month of the SPED file.
--   * Each company gets 316's round of the month, the branch at four tenths
--     of the head office as 311 keeps it: the month's receipts by every
--     means (the branch's but in cash), settling the customers' account as
--     the house books its titles (401); the deposits cleared; the ICMS of the
--     month paid; the management expenses; the bank's and the card
--     administrators' fees; an application; a returned cheque. Both
--     companies post to the same accounts on the same days, so a report that
--     forgets the company adds the two. A day of the round past the day made
--     is taken on that day, so the month is whole on its first day too.
--   * The sellers' commission (6.8) is what the month's own regular sales owe
--     at their products' groups' percentages, the commission report's figure;
--     a company whose sales owe none posts none.
--   * The application is posted at 23:59:59 of its day: a period read to the
--     start of its last day loses it.
-- Ids from 9950001.
set term ^ ;
execute block as
  declare variable hoje date;
  declare variable inicio date;
  declare variable m integer;
  declare variable e integer;
  declare variable f numeric(9,4);
  declare variable k numeric(9,4);
  declare variable dia integer;
  declare variable segundos integer;
  declare variable quando timestamp;
  declare variable id integer = 9950000;
  declare variable i integer;
  declare variable deb integer;
  declare variable cred integer;
  declare variable valor numeric(15,2);
  declare variable texto varchar(60);
  declare variable cartao varchar(20);
begin
  hoje = current_date;
  inicio = dateadd(1 - extract(day from hoje) day to hoje);
  m = datediff(month from date '2024-12-01' to inicio);
  if (m between 0 and 23) then exit;
  k = 1 + mod(abs(m), 4) / 10.0;
  e = 1;
  while (e <= 2) do
  begin
    f = iif(e = 1, 1, 0.4);
    i = 1;
    while (i <= 22) do
    begin
      -- The round: day, debit, credit, the head office's value, text, card
      -- operation.
      if (i = 1) then select 2, 4, 31101, 3000 * :k, 'RECEBIMENTOS EM DINHEIRO', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 2) then select 4, 31604, 31101, 1800 * :k, 'RECEBIMENTOS NO CARTÃO VISA (CIELO)', 'C' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 3) then select 6, 31605, 31101, 1200, 'RECEBIMENTOS NO CARTÃO VISA (REDE)', 'D' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 4) then select 7, 31606, 31101, 900 * :k, 'RECEBIMENTOS NO CARTÃO MASTERCARD', 'C' from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 5) then select 9, 31601, 31101, 700, 'RECEBIMENTOS EM CHEQUE À VISTA', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 6) then select 11, 31607, 31101, 1100 * :k, 'RECEBIMENTOS EM CHEQUE PRÉ-DATADO', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 7) then select 13, 31608, 31101, 1500, 'RECEBIMENTOS EM BOLETO', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 8) then select 14, 31609, 31101, 800 * :k, 'RECEBIMENTOS POR DEPÓSITO EM CONTA', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 9) then select 19, 31102, 31609, 800 * :k, 'DEPÓSITOS COMPENSADOS NO BANCO', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 10) then select 5, 31611, 31102, 450 * :k, 'ICMS DO MÊS', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 11) then select 10, 31622, 31102, 600, 'ALUGUEL E CONDOMÍNIO', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 12) then select 10, 31624, 31102, 2200, 'FOLHA ADMINISTRATIVA', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 13) then select 10, 31629, 31102, 1800, 'FOLHA COMERCIAL', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 14) then select 10, 31630, 31102, 1600, 'FOLHA OPERACIONAL', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 15) then select 15, 31614, 31102, 2500 * :k, 'NOTAS DE ENTRADA DE ESTOQUE', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 16) then select 15, 31623, 31102, 120, 'MATERIAL DE LIMPEZA', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 17) then select 23, 31643, 31102, 60, 'TARIFAS BANCÁRIAS', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 18) then select 23, 31642, 31102, 90 * :k, 'TAXAS DAS ADMINISTRADORAS DE CARTÃO', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 19) then select 24, 31102, 31640, 1000, 'APLICAÇÃO FINANCEIRA', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 20) then select 27, 31648, 31601, 150, 'CHEQUE DEVOLVIDO', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 21) then select 28, 31649, 31102, 3000, 'PRÓ-LABORE DOS SÓCIOS', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      if (i = 22) then select 28, 31626, 31102, 200, 'CONSERTO DA VITRINE', null from rdb$database into :dia, :deb, :cred, :valor, :texto, :cartao;
      -- The branch's cash keeps the balance its transfer stories count on.
      if (deb <> 4 or e = 1) then
      begin
        id = id + 1;
        dia = minvalue(dia, extract(day from hoje));
        valor = cast(valor * f as numeric(15,2));
        segundos = iif(cred = 31640, 86399, 32400);
        quando = dateadd(:segundos second to cast(dateadd(:dia - 1 day to :inicio) as timestamp));
        insert into CONTAS_CONTABEIS_TRANS (ROW_ID, DESCRICAO, DT_OCORRENCIA, DT_TRANSACAO, USUARIO_ID, EMPRESA_ID)
        values (:id, :texto, :quando, dateadd(iif(:cred = 31640, 0, 20) minute to :quando), 0, :e);
        insert into CONTAS_CONTABEIS_LANC (ROW_ID, CODEMPRESA, DATA, VALOR, CONTA_DEB_ID, CONTA_CRED_ID, TRANSACAO_ID,
                                           TIPO_OPERACAO_CARTAO, LANCADO_POR_BAIXA_TITULO, STATUS)
        values (:id, :e, dateadd(:dia - 1 day to :inicio), :valor, :deb, :cred, :id, :cartao, 'F', null);
      end
      i = i + 1;
    end

    -- The commission the month's regular sales owe, on the day made.
    select cast(coalesce(sum(coalesce(it.VR_LIQ, 0) * coalesce(c.NCOMISSAO_VEND, 0) / 100), 0) as numeric(15,2))
      from NOTAS n
      left join TIPOS_NOTA t on (t.ID = n.TIPO_NOTA_ID)
      join NOTAS_ITEMS it on (it.NOTA_ID = n.ID)
      join VENDEDORES v on (v.ACODVENDEDOR = n.ACODVENDEDOR)
      left join PRODUTOS p on (p.ACODPRODUTO = it.ACODPRODUTO and p.ACODEMPRESA = n.ACODEMPRESA)
      left join CLASSES c on (c.ACODCLASSE = p.ACLASSE)
     where n.ACODEMPRESA = cast(:e as varchar(2)) and (t.ATIPO = '01' or n.TIPO_NOTA_ID is null and n.TIPO = 'S' and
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
           n.ASTATUS in ('E', 'T') and
           it.ASTATUS = 'E' and n.DVENDA >= :inicio and n.DVENDA < dateadd(1 day to :hoje)
      into :valor;
    if (valor > 0) then
    begin
      id = id + 1;
      insert into CONTAS_CONTABEIS_TRANS (ROW_ID, DESCRICAO, DT_OCORRENCIA, DT_TRANSACAO, USUARIO_ID, EMPRESA_ID)
      values (:id, 'COMISSÕES DOS VENDEDORES DO MÊS', dateadd(1080 minute to cast(:hoje as timestamp)),
              dateadd(1100 minute to cast(:hoje as timestamp)), 0, :e);
      insert into CONTAS_CONTABEIS_LANC (ROW_ID, CODEMPRESA, DATA, VALOR, CONTA_DEB_ID, CONTA_CRED_ID, TRANSACAO_ID,
                                         LANCADO_POR_BAIXA_TITULO, STATUS)
      values (:id, :e, :hoje, :valor, 31618, 31102, :id, 'F', null);
    end
    e = e + 1;
  end
end^
set term ; ^
