// What the filling steps of uEmissaoNFe share: reading the note's columns,
// look-ups in its transaction and the conversions the steps repeat.
#pragma once

#include "uEmissaoNFe.h"

#include <IBQuery.h>

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class TDocumentosFiscais;

namespace uEmissaoNFe_impl {

// A column of the note's row; Null reads as an invalid QVariant.
QVariant Coluna(TDocumentosFiscais& Nota, const QString& Nome);
QString TextoColuna(TDocumentosFiscais& Nota, const QString& Nome);
bool LogicoColuna(TDocumentosFiscais& Nota, const QString& Nome);  // "T"/"Y" true, as every flag column

// The statement open in the note's transaction, parameters bound.
std::unique_ptr<TIBQuery> Consultar(const TDBContext& Contexto, const QString& Sql, const QVariantMap& Parametros);

QString Digitos(const QString& Texto);
// The digits of a telephone; more than 14 raise EValidationError Mensagem.
QString Telefone(const QString& Texto, const QString& Mensagem);

// The IBS/CBS groups go out from 2026 on, or in homologation before, unless
// the application configuration turns them off.
bool EnviarReformaTributaria(const TNFe& NFe);

// Export and technical responsible: filled between transport and payments.
void PreencherExportacaoERespTec(TNFe& NFe, const TFontesEmissaoNFe& Fontes);

}  // namespace uEmissaoNFe_impl
