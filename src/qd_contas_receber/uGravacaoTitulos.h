// Unit uGravacaoTitulos: how the title entry's dataset stores a title: the
// insert, update and delete of a row of Tabela by ID over the columns the
// entry edits, and the read-back of the stored row. The receivable's columns
// are here; the payables give their own.
#pragma once

#include <QString>
#include <QStringList>

class TIBUpdateSQL;

void PrepararGravacaoTitulos(TIBUpdateSQL& Gravacao, const QString& Tabela, const QStringList& Colunas);
// The receivable entry's columns of CONTASRECEBER.
void PrepararGravacaoContasReceber(TIBUpdateSQL& Gravacao);
