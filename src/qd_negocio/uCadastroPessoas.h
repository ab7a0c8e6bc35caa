// Plumbing the customer and supplier objects share: statements in the
// object's transaction, what a written row will hold, and the copy of
// changed columns to the linked row of the other registry.
#pragma once

#include <dmConnection.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class TDeltaDataSet;
class TField;

// A statement on Ctx's database and transaction.
IConsultaPtr ConsultaNoContexto(const TDBContext& Ctx);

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
