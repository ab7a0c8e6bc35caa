// The credit check and the cheque issuer's look-up as the title screens run
// them: the questions in boxes, a refusal told and its field focused, and a
// new issuer registered from the cheque-customer dialog.
#pragma once

#include <Currency.h>
#include <dmConnection.h>

#include <QVariant>

class QWidget;
class TDataSet;

// The customer whose CPF (or CNPJ) is Documento's digits, in any company;
// when there is none, a cheque customer made from the name and telephone the
// cheque-customer dialog asks for. Null when that dialog was cancelled;
// Achado tells whether the customer existed.
QVariant EmitentePorDocumento(IConnectionSession& Sessao, const QString& Documento, bool CNPJ, bool& Achado);

// The issuer of the document Documento (EmitentePorDocumento) put on the
// title's EMIT_CHQ_ID, the title put in edit; false, nothing changed, for an
// empty document or a cancelled registration.
bool GravarEmitentePorDocumento(IConnectionSession& Sessao, TDataSet& Titulos, const QString& Documento, bool CNPJ,
                                bool& Achado);

// AnalisarCreditoCliente with the screen's boxes; false after its warning.
// FocoCliente and FocoEmitente take the focus of a refusal about them.
bool ValidarCreditoCliente(IConnectionSession& Sessao, const QVariant& Cliente, const QVariant& Emitente, bool Cheque,
                           Currency Valor, QWidget* FocoCliente, QWidget* FocoEmitente);
