// Unit uAtualizarTabelaNCM: the hub's "Atualizar Tabela NCM": asks, then
// updates the NCM table from the public nomenclature in a session of its own
// behind a status window. Nothing is said after a download; a run that had to
// fall back on the local copy says so with the copy's date.
#pragma once

void AtualizarTabelaNCM();
