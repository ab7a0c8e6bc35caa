-- The stock of a period per company, sector and product, replayed from the
-- movement journal: the quantity before the period (QTD_INI), the entries
-- and exits of the period and the quantity at its end (QTD_FIN = QTD_INI +
-- QTD_ENT - QTD_SAI). An initial stock ('I') sets its sector's balance, so
-- inside the period its difference to the balance counts as an entry or an
-- exit, as the stock audit counts it. ORIGEM 'L' reads the journal (the
-- only source there is); ACODEMPRESA, when given, keeps to one company.
-- Every sector a product has a journal in up to the period's end gets a
-- row; MOVEU says whether it moved inside the period.
set term ^ ;
create or alter procedure SP_GET_DEMONST_ESTOQUE_ME (
  DT_INI       timestamp,
  DT_FIN       timestamp,
  ORIGEM       char(1) character set ISO8859_1,
  EMPRESA      char(2) character set ISO8859_1 = null)
returns (
  ACODEMPRESA  char(2)        character set ISO8859_1,
  SETOR_ID     integer,
  ACODPRODUTO  varchar(14)    character set ISO8859_1,
  QTD_INI      numeric(15,4),
  QTD_ENT      numeric(15,4),
  QTD_SAI      numeric(15,4),
  QTD_FIN      numeric(15,4),
  MOVEU        smallint)
as
  declare variable INI_DATA timestamp;
  declare variable INI_CONT bigint;
  declare variable QTDE numeric(15,4);
  declare variable TIPO char(1) character set ISO8859_1;
begin
  if (origem is distinct from 'L') then
    exit;
  for select m.acodempresa, m.setor_id, m.acodproduto
      from movestoq m
      where (:empresa is null or m.acodempresa = :empresa) and m.dimplantacao <= :dt_fin
      group by 1, 2, 3
      order by 1, 3, 2
      into :acodempresa, :setor_id, :acodproduto
  do
  begin
    ini_data = null;
    ini_cont = null;
    qtd_ini = 0;
    select first 1 m.dimplantacao, m.icontador, coalesce(m.nqtdemov, 0)
    from movestoq m
    where m.acodempresa = :acodempresa and m.acodproduto = :acodproduto
      and m.setor_id is not distinct from :setor_id and m.atipomov = 'I' and m.dimplantacao < :dt_ini
    order by m.dimplantacao desc, m.icontador desc
    into :ini_data, :ini_cont, :qtd_ini;
    select :qtd_ini + coalesce(sum(m.nqtdemov), 0)
    from movestoq m
    where m.acodempresa = :acodempresa and m.acodproduto = :acodproduto
      and m.setor_id is not distinct from :setor_id and coalesce(m.atipomov, '') <> 'I' and m.dimplantacao < :dt_ini
      and (:ini_data is null or m.dimplantacao > :ini_data
           or (m.dimplantacao = :ini_data and m.icontador > :ini_cont))
    into :qtd_ini;

    qtd_ent = 0;
    qtd_sai = 0;
    qtd_fin = qtd_ini;
    moveu = 0;
    for select m.atipomov, coalesce(m.nqtdemov, 0)
        from movestoq m
        where m.acodempresa = :acodempresa and m.acodproduto = :acodproduto
          and m.setor_id is not distinct from :setor_id and m.dimplantacao between :dt_ini and :dt_fin
        order by m.dimplantacao, m.icontador
        into :tipo, :qtde
    do
    begin
      moveu = 1;
      if (tipo = 'I') then
        qtde = qtde - qtd_fin;
      if (qtde > 0) then
        qtd_ent = qtd_ent + qtde;
      else
        qtd_sai = qtd_sai - qtde;
      qtd_fin = qtd_fin + qtde;
    end
    suspend;
  end
end^
set term ; ^

-- The stock statement of a period per product of a company: the sectors'
-- rows summed, the balance before the period (A), the entries (B), the
-- exits (C) and the balance at its end (T = A + B - C). Values are the
-- quantities at the product's current cost, so A + B - C holds for the
-- values as well. A product that did not move in the period comes out only
-- when COM_PARADOS is 'T' and it has a balance: a statement of movements
-- leaves idle stock out unless the caller asks for it.
set term ^ ;
create or alter procedure ESTOQUE_DEMONSTRATIVO (
  ACODEMPRESA  char(2) character set ISO8859_1,
  DT_INI       timestamp,
  DT_FIN       timestamp,
  COM_PARADOS  char(1) character set ISO8859_1 = 'F')
returns (
  ACODPRODUTO  varchar(14)    character set ISO8859_1,
  ADESCRICAO   varchar(45)    character set ISO8859_1,
  AUNIDADE     varchar(6)     character set ISO8859_1,
  A_QUANT      numeric(15,4),
  A_VALOR      numeric(18,2),
  B_QUANT      numeric(15,4),
  B_VALOR      numeric(18,2),
  C_QUANT      numeric(15,4),
  C_VALOR      numeric(18,2),
  T_QUANT      numeric(15,4),
  T_VALOR      numeric(18,2))
as
  declare variable MOVEU smallint;
  declare variable CUSTO double precision;
begin
  for select d.acodproduto, sum(d.qtd_ini), sum(d.qtd_ent), sum(d.qtd_sai), sum(d.qtd_fin), max(d.moveu)
      from sp_get_demonst_estoque_me(:dt_ini, :dt_fin, 'L', :acodempresa) d
      group by 1
      into :acodproduto, :a_quant, :b_quant, :c_quant, :t_quant, :moveu
  do
  begin
    if (moveu = 1 or (com_parados = 'T' and a_quant <> 0)) then
    begin
      adescricao = null;
      aunidade = null;
      custo = 0;
      select p.adescricao, p.aunidade, coalesce(p.nprecocusto, 0)
      from produtos p
      where p.acodempresa = :acodempresa and p.acodproduto = :acodproduto
      into :adescricao, :aunidade, :custo;
      a_valor = a_quant * custo;
      b_valor = b_quant * custo;
      c_valor = c_quant * custo;
      t_valor = a_valor + b_valor - c_valor;
      suspend;
    end
  end
end^
set term ; ^
