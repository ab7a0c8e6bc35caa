-- A table the IBPT publishes is known by its version and its key (one key per
-- state and version): importing the same file twice is refused by the engine
-- instead of leaving two copies of every rate.
alter table TABELA_IBPTAX add constraint UQ_TABELA_IBPTAX_VERSAO_CHAVE unique (VERSAO, CHAVE);
