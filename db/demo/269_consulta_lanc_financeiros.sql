-- The demo's transactions were recorded an hour after they occurred, but the
-- branch's sales of November (made the branch's in 268), typed on the next
-- morning.
update CONTAS_CONTABEIS_TRANS set DT_TRANSACAO = dateadd(1 hour to DT_OCORRENCIA) where ROW_ID between 1 and 9;
update CONTAS_CONTABEIS_TRANS set DT_TRANSACAO = '2026-11-15 08:20:00' where ROW_ID = 7;
