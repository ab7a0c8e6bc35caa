#include "uAppCoreExcecoes.h"

#include <SysUtils.h>

uAppCore::ERecNotFoundError::ERecNotFoundError(const QString& Entidade, const QString& Chave)
    : EAplicacaoLocalError(Format(QStringLiteral("%s não cadastrado(a) (%s)"), {Entidade, Chave})) {}

TApresentacaoErro ApresentacaoDoErro(const std::exception& E) {
    return dynamic_cast<const uAppCore::EValidationError*>(&E) ? apValidacao : apExcecaoPadrao;
}
