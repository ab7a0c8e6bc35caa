-- The request registry's demo attachments: the approved emergency request
-- 1491 carries the supplier's price list (text) and a photo's name of a
-- program type, which the registry refuses to hand to the desktop.

insert into SOLICITACOES_COMPRAS_ANEXOS (ID, SOLICITACAO_COMPRA_ID, DESCRICAO, CONTEUDO, NOME_ARQUIVO, DH_CRIACAO,
                                         USUARIO_ID)
values (15300, 14901, 'LISTA DE PRECOS DO FORNECEDOR',
        x'43484156452044452046454E444120332F313622205820352220202D2052242031342C39300D0A',
        'lista_precos.txt', '2026-12-01 09:05', 11);
insert into SOLICITACOES_COMPRAS_ANEXOS (ID, SOLICITACAO_COMPRA_ID, DESCRICAO, CONTEUDO, NOME_ARQUIVO, DH_CRIACAO,
                                         USUARIO_ID)
values (15301, 14901, 'PROGRAMA RECEBIDO POR E-MAIL', x'4D5A9000', 'foto_bancada.exe', '2026-12-01 09:06', 11);

set generator GEN_SOLICIT_COMPRAS_ANEXOS_ID to 15399;
