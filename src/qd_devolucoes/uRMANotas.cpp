#include "uRMANotas.h"

#include <uAppCore.h>

#include <QStringList>

namespace uRMANotas_impl {

QString MensagemStatus(const QString& Status) {
    const QString s = Status.trimmed();
    if (s == QLatin1String("1")) return QStringLiteral("RMA aguardando entrada de mercadoria");
    if (s == QLatin1String("2")) return QStringLiteral("RMA aguardando envio ao fabricante");
    if (s == QLatin1String("3")) return QStringLiteral("RMA aguardando retorno do fabricante");
    if (s == QLatin1String("8")) return QStringLiteral("RMA aguardando entrega ao cliente");
    if (s == QLatin1String("9")) return QString::fromUtf8("RMA concluído");
    if (s == QLatin1String("C")) return QStringLiteral("RMA cancelado");
    return QString::fromUtf8("RMA com status inválido: \"%1\"").arg(s);
}

QStringList CFOPs(TNotaRMA Nota) {
    switch (Nota) {
        case TNotaRMA::Remessa: return {QStringLiteral("5915"), QStringLiteral("6915")};
        case TNotaRMA::Entrega: return {QStringLiteral("5949"), QStringLiteral("6949")};
        case TNotaRMA::Retorno: break;
    }
    return {};
}

}  // namespace uRMANotas_impl

using namespace uRMANotas_impl;

QString uRMANotas::StatusAceito(TNotaRMA Nota) {
    switch (Nota) {
        case TNotaRMA::Remessa: return QStringLiteral("2");
        case TNotaRMA::Retorno: return QStringLiteral("3");
        case TNotaRMA::Entrega: return QStringLiteral("8");
    }
    return QString();
}

void uRMANotas::ConferirStatus(TNotaRMA Nota, const QString& Status) {
    if (Status.trimmed() != StatusAceito(Nota)) throw uAppCore::EValidationError(MensagemStatus(Status));
}

void uRMANotas::ConferirCFOPCarga(TNotaRMA Nota, const QString& Cfop) {
    if (Nota == TNotaRMA::Retorno) return;
    const QString c = Cfop.trimmed();
    if (c.isEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Operação inválida. Por favor, informe a natureza da operação e tente novamente"));
    if (CFOPs(Nota).contains(c)) return;
    if (Nota == TNotaRMA::Remessa)
        throw uAppCore::EValidationError(QStringLiteral("Informe um desses CFOPs: 5915, 6915 antes de carregar o RMA"));
    throw uAppCore::EValidationError(
        QString::fromUtf8("Informe um dos CFOPs de saída (5949 ou 6949) antes de carregar o RMA"));
}

void uRMANotas::ConferirCFOPGravacao(TNotaRMA Nota, const QString& Cfop) {
    if (Nota == TNotaRMA::Retorno || CFOPs(Nota).contains(Cfop.trimmed())) return;
    if (Nota == TNotaRMA::Remessa)
        throw uAppCore::EValidationError(
            QString::fromUtf8("CFOP inválido. Só serão permitidos os CFOPs de remessa 5915 ou 6915"));
    throw uAppCore::EValidationError(
        QString::fromUtf8("CFOP inválido. Só serão permitidos os CFOPs de saída 5949 ou 6949"));
}

QString uRMANotas::SqlSetores() {
    return QStringLiteral(
        "select id, nome from setores_emp where acodempresa = :acodempresa and id in ('9') and id < :id order by id");
}
