#include "uAdmCartoes.h"

#include <dmAgentesCobranca.h>
#include <dmContasContabeis.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>

namespace AdmCartoes {

QString CICCContaMae() { return QStringLiteral("1.1.01.04.01"); }

QString ValidarNomeCNPJ(const QString& Nome, const QString& CNPJ) {
    const QString nome = Nome.trimmed();
    if (nome.size() < 3)
        throw uAppCore::EValidationError(QStringLiteral("Informe a Razão Social da administradora corretamente."));
    if (!TCNPJ::EhValido(CNPJ, false)) throw uAppCore::EValidationError(QStringLiteral("CNPJ inválido"));
    return nome;
}

namespace {

bool SobOBranco(const QString& Codigo) {
    const QString mae = TContasContabeis::ObterCodigoPorCICC(CICCContaMae());
    return !mae.isEmpty() && !Codigo.trimmed().isEmpty() && TContasContabeis::EhContaDescendente(mae, Codigo.trimmed());
}

}  // namespace

int ContaFinanceira(const QString& Codigo) {
    const int id = SobOBranco(Codigo) ? TContasContabeis::ObterRowID(Codigo.trimmed()) : 0;
    if (id <= 0) throw uAppCore::EValidationError(QStringLiteral("Conta financeira inválida"));
    return id;
}

QString NomeContaFinanceira(const QString& Codigo) {
    if (!SobOBranco(Codigo)) return {};
    const int id = TContasContabeis::ObterRowID(Codigo.trimmed());
    TContasContabeis contas;
    return id > 0 && contas.FindByRowID(id) ? contas.GetNome() : QString();
}

QString AgenteCobranca(int Codigo) {
    TAgentesCobranca agentes;
    if (Codigo <= 0 || !agentes.FindByKey(Codigo))
        throw uAppCore::ERecNotFoundError(QStringLiteral("Agente de cobrança não cadastrado ou é inválido."));
    if (agentes.GetContaAgenteCobId() == 0)
        throw uAppCore::ERecNotFoundError(QStringLiteral("Agente de cobrança não está com a conta financeira configurada."));
    return agentes.GetNome();
}

}  // namespace AdmCartoes
