-- The slip tells the payer its interest and fine from the company's own rates
-- (1 % a month, 2 %): the agent's typed instructions no longer name others.
update AGENTES_COBRANCA set MSG_INSTRUCAO1 = null, MSG_INSTRUCAO2 = null where ID = 1 and ACODEMPRESA = '1';
