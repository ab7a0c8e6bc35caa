// Unit uGravacaoTitulos: how the receivable entry's dataset stores a title:
// the insert, update and delete of a CONTASRECEBER row by ID over the
// columns the entry edits (DefinirAtualizacao), each write under its right.
#pragma once

#include <DB.h>

#include <QString>

class TIBQuery;
class TIBUpdateSQL;

// Titulos writes through Gravacao; each insert, update or delete asks the
// include, alter or delete right of CADRECEBIMENTOS first (ESecurityError,
// nothing written).
void PrepararGravacaoContasReceber(TIBQuery& Titulos, TIBUpdateSQL& Gravacao);

// The same guard for any entry's dataset: each write asks Chave's right of
// its kind, and refuses a row typed or read as another company's
// (EValidationError, nothing written).
void ExigirDireitoAoGravar(TIBQuery& Titulos, const QString& Chave);
