// Unit uGravacaoTitulos: how the receivable entry's dataset stores a title:
// the insert, update and delete of a CONTASRECEBER row by ID over the
// columns the entry edits (DefinirAtualizacao).
#pragma once

class TIBUpdateSQL;

void PrepararGravacaoContasReceber(TIBUpdateSQL& Gravacao);
