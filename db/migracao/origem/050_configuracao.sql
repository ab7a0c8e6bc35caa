-- The older installation's tables as version 6.109 has them, where they differ from ours.

-- Nothing here: the settings row and the Z reductions of version 6.109 are
-- ours column for column (db/schema/455_configuracao_reducoes_z_migradas.sql).
