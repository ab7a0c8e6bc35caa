// What the title entry and the receipt dialog share: the new title's id, the
// user of the movements, and the credit checks of a receivable's customer: the company's credit control on the customer's
// financial account, and the situation of the customer and of a cheque's
// issuer, which a supervisor may overrule.
#pragma once

#include <Currency.h>
#include <dmConnection.h>

#include <QVariant>

class QWidget;

// A new receivable's ID from generator CR_IDGEN, drawn in Sessao.
int NovoIdTitulo(IConnectionSession& Sessao);

// The customer whose CPF (or CNPJ) is Documento's digits, in any company;
// when there is none, a cheque customer (registration kind "Q") made from
// the name and telephone the cheque-customer dialog asks for, committed
// (retaining) in Sessao. Null when that dialog was cancelled; Achado tells
// whether the customer existed.
QVariant EmitentePorDocumento(IConnectionSession& Sessao, const QString& Documento, bool CNPJ, bool& Achado);
// The customer's name; empty for Null or an unknown code.
QString NomeDoCliente(const QVariant& Codigo);

// The logged-on user's code, written with every account movement; 0 when
// nobody is logged on.
int CodigoUsuarioAtual();

// False after its warning. Valor is the movement the customer's account must
// accept. An account created through the credit-approval wizard is committed
// (retaining) in Sessao at once; "Crédito não aprovado" is raised when the
// wizard is cancelled. FocoCliente and FocoEmitente take the focus of a refusal.
bool ValidarCreditoCliente(IConnectionSession& Sessao, const QVariant& Cliente, const QVariant& Emitente, bool Cheque,
                           Currency Valor, QWidget* FocoCliente, QWidget* FocoEmitente);
