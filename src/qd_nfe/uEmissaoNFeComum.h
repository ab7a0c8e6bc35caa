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
// The first column of the first row, in the note's transaction, through the
// statement the attachment keeps prepared; Null when there is no row. For a
// look-up of one value a registry's dataset would open every column for.
QVariant ValorUnico(const TDBContext& Contexto, const QString& Sql, const QString& Parametro, const QVariant& Valor);
// The IBGE code of a state (regioes.acoduf of its abbreviation); empty when
// the state has no row or no code.
QString CodigoUF(const TDBContext& Contexto, const QString& UF);

QString Digitos(const QString& Texto);
// The digits of a telephone; more than 14 raise EValidationError Mensagem.
QString Telefone(const QString& Texto, const QString& Mensagem);

// Whether the note carries the IBS/CBS groups (RegrasFiscais::LevaGrupoIBSCBS
// on its issuer's regime, its year and its environment). Needs the note's
// date, environment and the issuer's regime filled.
bool EnviarReformaTributaria(const TNFe& NFe);
// The year the reform's rules read: the note's date (today's while it has none).
int AnoReforma(const TNFe& NFe);

// Export and technical responsible: filled between transport and payments.
void PreencherExportacaoERespTec(TNFe& NFe, const TFontesEmissaoNFe& Fontes);

}  // namespace uEmissaoNFe_impl
