// The core exception family and how an error reaches the user: what a tool
// with no database (the boleto command line) shares with the program.
#pragma once

#include <System.h>

#include <QString>
#include <QStringView>

#include <exception>

// ---- Core exception family ------------------------------------------------

QD_DECLARE_EXCEPTION(EAplicacaoLocalError, Exception)

namespace uAppCore {
QD_DECLARE_EXCEPTION(EValidationError, EAplicacaoLocalError)
}

QD_DECLARE_EXCEPTION(ESecurityError, EAplicacaoLocalError)
QD_DECLARE_EXCEPTION(EOperationError, EAplicacaoLocalError)

namespace uAppCore {
class ERecNotFoundError : public EAplicacaoLocalError {
public:
    ERecNotFoundError() = default;
    explicit ERecNotFoundError(const QString& Msg, int HelpContext = 0) : EAplicacaoLocalError(Msg, HelpContext) {}
    // "%s não cadastrado(a) (%s)": the entity's name and the key looked up.
    ERecNotFoundError(const QString& Entidade, const QString& Chave);
    QString ClassName() const override { return QStringLiteral("ERecNotFoundError"); }
};
}  // namespace uAppCore

QD_DECLARE_EXCEPTION(EOperacaoInvalida, EAplicacaoLocalError)
QD_DECLARE_EXCEPTION(EArgumentoInvalido, EAplicacaoLocalError)
// Belongs to the stock rules; kept here until their library exists.
QD_DECLARE_EXCEPTION(EEstoqueError, EAplicacaoLocalError)

// ---- How an error reaches the user ----------------------------------------

enum TApresentacaoErro {
    apValidacao,       // information box titled TituloValidacaoDados, logged at DEBUG
    apExcecaoPadrao    // the standard exception box, logged at ERROR
};
inline constexpr QStringView TituloValidacaoDados = u"Validação de dados";

// Only uAppCore::EValidationError and its descendants are shown as a
// validation; the namesakes of uTypes and uQD_Classes are ordinary errors.
TApresentacaoErro ApresentacaoDoErro(const std::exception& E);
