// Plumbing the customer and supplier objects share: statements in the
// object's transaction, look-ups through the clause builder, what a written
// row will hold, and the copy of changed columns to the linked row of the
// other registry.
#pragma once

#include <dmConnection.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class TClientDataSet;
class TDeltaDataSet;
class TField;
class TztIBQuery;

// A statement on Ctx's database and transaction.
IConsultaPtr ConsultaNoContexto(const TDBContext& Ctx);

// Closes both, puts Condicoes in the clause builder, rebuilds, binds
// Parametros and opens the client dataset; true when a row came.
bool AbrirDadosComCondicoes(TztIBQuery& Query, TClientDataSet& Dados, const QStringList& Condicoes,
                            const QVariantMap& Parametros);

// The first column of the first row of Sql (through a new IConsulta) into
// Texto; false, Texto untouched, when no row came.
bool LerPrimeiroTexto(const QString& Sql, const QVariantMap& Parametros, QString& Texto);

// In a provider's delta: the new value when the change assigned one, else the stored one.
QVariant ValorResultante(TField& Campo);
QString TextoResultante(TField& Campo);  // trimmed
bool CampoAlterado(TField& Campo);

// A customer and its linked supplier share the name, nickname, address,
// telephone, e-mail, identity card, state registration and IE indicator: the
// columns a written change assigned (Null included) are copied to the other
// row, the supplier whose cliente_id is CodigoCliente, or the customer
// CodigoCliente, in Ctx's transaction.
void AtualizarFornecedorVinculado(const TDBContext& Ctx, TDeltaDataSet& DeltaCliente, const QVariant& CodigoCliente);
void AtualizarClienteVinculado(const TDBContext& Ctx, TDeltaDataSet& DeltaFornecedor, const QVariant& CodigoCliente);
