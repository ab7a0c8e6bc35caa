#include "uMotorFiscalVariantes.h"

#include <dmConsulta.h>

namespace uMotorFiscalVariantes_impl {

QString TextoRegra(IConsulta& Regra, const char* Campo) {
    return Regra.FieldByName(QLatin1String(Campo)).AsString().trimmed();
}

}  // namespace uMotorFiscalVariantes_impl

using namespace uMotorFiscalVariantes_impl;

QString CFOPEntregaFutura(const QString& UFDestino, const QString& UFEmpresa) {
    return UFDestino == UFEmpresa ? QStringLiteral("5922") : QStringLiteral("6922");
}

TMotorFiscalEntregaFutura::TMotorFiscalEntregaFutura(TDataSet& Dados, TDataSet& Itens, TParametrosFiscais Parametros,
                                                     bool Modelo1)
    : TMotorFiscalNota(Dados, Itens, std::move(Parametros)), FModelo1(Modelo1) {}

QString TMotorFiscalEntregaFutura::CST(const QString& Situacao, const QString& Legenda, bool Modelo1) {
    if (Modelo1) return QStringLiteral("041");
    // An empty legend is no taxed one.
    const bool tributado = !Legenda.isEmpty() && QStringLiteral("T,F").contains(Legenda);
    return Situacao.left(1) + (tributado ? QStringLiteral("90") : QStringLiteral("41"));
}

QString TMotorFiscalEntregaFutura::ObterCSTItem(IConsulta& Regra) {
    return CST(TextoRegra(Regra, "asituacaotrib"), TextoRegra(Regra, "alegendaaliquota"), FModelo1);
}

QString TMotorFiscalVincCupom::CST(const QString& Situacao, const QString& Legenda) {
    const QString origem = Situacao.left(1);
    if (Legenda == QLatin1String("T")) return origem + QStringLiteral("00");
    if (Legenda == QLatin1String("F")) return origem + QStringLiteral("60");
    if (Legenda == QLatin1String("I")) return origem + QStringLiteral("40");
    if (Legenda == QLatin1String("N")) return origem + QStringLiteral("41");
    return origem;
}

QString TMotorFiscalVincCupom::ObterCSTItem(IConsulta& Regra) {
    return CST(TextoRegra(Regra, "asituacaotrib"), TextoRegra(Regra, "alegendaaliquota"));
}

double TMotorFiscalVincCupom::ObterAliquotaICMSItem(IConsulta& Regra, double) {
    return Regra.FieldByName(QStringLiteral("perc_aliquota")).AsFloat();
}
