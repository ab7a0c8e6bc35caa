-- The first half of December 2026 at the head office's cash desk, so the
-- cash book and the daily summary of the current month have rows: the
-- float taken from the bank, customers paying in cash, the day's deposits
-- and a withdrawal back to the bank. None of it touches revenues or
-- expenses, so the statements of the earlier months stay as they were; the
-- branch's cash keeps the balance its own stories count on.
set term ^ ;
execute block as
  declare variable i integer;
  declare variable id integer = 3150000;
  declare variable dia date;
  declare variable deb integer;
  declare variable cred integer;
  declare variable valor numeric(15,2);
  declare variable texto varchar(60);
begin
  i = 1;
  while (i <= 6) do
  begin
    -- Day, debit, credit, value and text.
    if (i = 1) then select date '2026-12-01', 4, 31102, 800, 'SUPRIMENTO DO CAIXA' from rdb$database into :dia, :deb, :cred, :valor, :texto;
    if (i = 2) then select date '2026-12-03', 4, 31101, 1250.40, 'RECEBIMENTO DE CLIENTES EM DINHEIRO' from rdb$database into :dia, :deb, :cred, :valor, :texto;
    if (i = 3) then select date '2026-12-03', 31102, 4, 1000, 'DEPÓSITO DO DIA' from rdb$database into :dia, :deb, :cred, :valor, :texto;
    if (i = 4) then select date '2026-12-08', 4, 31101, 930.15, 'RECEBIMENTO DE CLIENTES EM DINHEIRO' from rdb$database into :dia, :deb, :cred, :valor, :texto;
    if (i = 5) then select date '2026-12-10', 31102, 4, 700, 'DEPÓSITO DO DIA' from rdb$database into :dia, :deb, :cred, :valor, :texto;
    if (i = 6) then select date '2026-12-15', 4, 31101, 415.90, 'RECEBIMENTO DE CLIENTES EM DINHEIRO' from rdb$database into :dia, :deb, :cred, :valor, :texto;
    id = id + 1;
    insert into CONTAS_CONTABEIS_TRANS (ROW_ID, DESCRICAO, DT_OCORRENCIA, DT_TRANSACAO, USUARIO_ID, EMPRESA_ID)
    values (:id, :texto, dateadd(540 + 60 * :i minute to cast(:dia as timestamp)),
            dateadd(600 + 60 * :i minute to cast(:dia as timestamp)), 0, 1);
    insert into CONTAS_CONTABEIS_LANC (ROW_ID, CODEMPRESA, DATA, VALOR, CONTA_DEB_ID, CONTA_CRED_ID, TRANSACAO_ID, LANCADO_POR_BAIXA_TITULO, STATUS)
    values (:id, 1, :dia, :valor, :deb, :cred, :id, 'F', 'M');
    i = i + 1;
  end
end^
set term ; ^
