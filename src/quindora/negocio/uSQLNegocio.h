// Unit uSQLNegocio: statement pieces the business objects share.
#pragma once

#include <IBUpdateSQL.h>

#include <QString>
#include <QStringList>

// Text compared as text of its own length, so a value longer than the column
// matches no row instead of raising "string right truncation":
// "cast(:Nome as varchar(n))".
QString ParametroTexto(const QString& Nome, const QString& Valor);

// The four statements of an update object that writes every one of Colunas
// of Tabela, keyed by Chave (one of them): insert, modify and delete by the
// old key, refresh of the whole row by the key. Names come from code.
void DefinirAtualizacao(TIBUpdateSQL& Atualizacao, const QString& Tabela, const QStringList& Colunas,
                        const QString& Chave);
