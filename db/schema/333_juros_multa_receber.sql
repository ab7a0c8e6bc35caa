-- What an open receivable owes today, as the receivables' own calculation
-- gives it (TContasReceber::CalcularJurosMulta, which this follows step by
-- step): the days late from the real due day (the nominal one when there is
-- none; a payment after the due date counts to the payment), simple interest
-- at TAXA_JUROS % a month of 30 days on the face value less the abatement,
-- the product cut to 1/10 000 and the month's share to cents; the stored
-- fine, or once late TAXA_MULTA % of that base; the open amount. Every cut
-- is ties to even. The rates come as ten-thousandths of a percent (3 % is
-- 30000), so the arithmetic is whole numbers throughout and a sum of these
-- rows is the sum of the rows the calculation gives one by one.
set term ^ ;
create or alter procedure JUROS_MULTA_TITULO_RECEBER (
  VALOR_NOMINAL     numeric(15,2),
  VR_ABATIMENTO     numeric(15,2),
  MULTA_GRAVADA     numeric(15,2),
  DESCONTO          numeric(15,2),
  DATA_PGTO         date,
  DATA_VENCTO       date,
  DATA_VENCTO_REAL  date,
  HOJE              date,
  TAXA_JUROS        bigint,
  TAXA_MULTA        bigint)
returns (
  JUROS   numeric(18,2),
  MULTA   numeric(18,2),
  ABERTO  numeric(18,2))
as
  declare variable BASE bigint;
  declare variable PGTO integer;
  declare variable VENCTO integer;
  declare variable VENCTO_REAL integer;
  declare variable DIA integer;
  declare variable DIAS integer;
  declare variable J bigint;
  declare variable M bigint;
  -- A / D to a whole number, ties to even.
  declare function DIVIDIR_ABNT (A bigint, D bigint) returns bigint
  as
    declare variable Q bigint;
    declare variable R bigint;
  begin
    q = abs(a) / d;
    r = abs(a) - q * d;
    if (2 * r > d or (2 * r = d and mod(q, 2) = 1)) then
      q = q + 1;
    return sign(a) * q;
  end
begin
  -- Dates as days since 30/12/1899 (0 for none), amounts in cents.
  base = cast((coalesce(valor_nominal, 0) - coalesce(vr_abatimento, 0)) * 100 as bigint);
  pgto = coalesce(datediff(day from date '1899-12-30' to data_pgto), 0);
  vencto = coalesce(datediff(day from date '1899-12-30' to data_vencto), 0);
  vencto_real = coalesce(datediff(day from date '1899-12-30' to data_vencto_real), 0);
  if (vencto_real <= 0) then
    vencto_real = vencto;
  dia = datediff(day from date '1899-12-30' to hoje);
  if (vencto < pgto) then
    dias = pgto - vencto_real;
  else if (dia <= vencto_real) then
    dias = 0;
  else if (pgto = 0 or dia <= pgto) then
    dias = dia - vencto_real;
  else
    dias = pgto - vencto_real;

  j = 0;
  m = cast(coalesce(multa_gravada, 0) * 100 as bigint);
  if (dias > 0) then
  begin
    -- Base x days x rate to 1/10 000 of a real, that over the month of 30
    -- days to cents.
    j = dividir_abnt(dividir_abnt(base * dias * taxa_juros, 10000), 3000);
    if (m = 0) then
      m = dividir_abnt(base * taxa_multa, 1000000);
  end
  juros = j * 0.01;
  multa = m * 0.01;
  aberto = (base + j + m - cast(coalesce(desconto, 0) * 100 as bigint)) * 0.01;
  suspend;
end^
set term ; ^
