// Unit uSQLNegocio: statement pieces and small handlers the business objects
// share.
#pragma once

#include <DBClient.h>
#include <IBUpdateSQL.h>
#include <dmConsulta.h>
#include <uPergunta.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// Text compared as text of its own length, so a value longer than the column
// matches no row instead of raising "string right truncation":
// "cast(:Nome as varchar(n))".
QString ParametroTexto(const QString& Nome, const QString& Valor);

// The four statements of an update object that writes every one of Colunas
// of Tabela, keyed by Chave (one of them): insert, modify by the old key and
// every column as it was read (a row another station changed since is found
// no more: "changed by another user"), delete by the old key, refresh of the
// whole row by the key. Names come from code.
void DefinirAtualizacao(TIBUpdateSQL& Atualizacao, const QString& Tabela, const QStringList& Colunas,
                        const QString& Chave);

// The first column of the first row of Sql (through a new IConsulta on the
// shared connection) into Texto; false, Texto untouched, when no row came.
bool LerPrimeiroTexto(const QString& Sql, const QVariantMap& Parametros, QString& Texto);

// One row of the current company by its code: "ACODEMPRESA = :acodempresa"
// and "<CampoChave> = :key" ("is null" for a Null key: no row, ready for
// insertion), and their parameters.
struct TCondicoesChave {
    QStringList Condicoes;
    QVariantMap Parametros;
};
TCondicoesChave ChaveNaEmpresa(const QString& CampoChave, const QVariant& Key);

// The generator's next value that no row of Tabela holds in Coluna yet, read
// through statements Nova makes (the object's transaction): tables loaded with
// their keys often leave their generators behind. Names come from code.
int ProximaChaveLivre(const std::function<IConsultaPtr()>& Nova, const QString& Gerador, const QString& Tabela,
                      const QString& Coluna);

// What the user reads of the row Dados's provider refused: a lock conflict
// with another station (the engine's text, meant for no user) as a message
// of its own, the engine's text to the log; any other refusal as it came,
// worded by TextoAoUsuario (a row changed or deleted meanwhile).
QString TextoRecusa(const TClientDataSet& Dados, const EReconcileError& E);

// A client dataset's OnReconcileError: the refusal (TextoRecusa) told to
// Pergunta, the row left pending as the user typed it, to be corrected and
// saved again or cancelled. Pergunta is kept by reference: pass the owning
// object's OnPergunta, so a screen may set it later.
decltype(TClientDataSet::OnReconcileError) MostrarErroAplicacao(const TPergunta& Pergunta);
