// Unit uMotorFiscalVariantes: the tax engines of the screens whose lines do
// not take the registry's situation as it stands. A future-delivery billing
// moves no goods, so its lines carry a non-taxed situation; a note linked to
// a consumer receipt repeats what the receipt already taxed, by the rate
// legend of the product's rule and with its rate unreduced.
#pragma once

#include "uMotorFiscalNota.h"

// The CFOP of a future-delivery billing: "5922" inside the company's state,
// "6922" to another.
QString CFOPEntregaFutura(const QString& UFDestino, const QString& UFEmpresa);

class TMotorFiscalEntregaFutura : public TMotorFiscalNota {
public:
    // Modelo1: every line "041"; else the origin followed by "90" for a taxed
    // or substituted legend (T, F) and "41" for any other.
    TMotorFiscalEntregaFutura(TDataSet& Dados, TDataSet& Itens, TParametrosFiscais Parametros, bool Modelo1);
    QString ObterCSTItem(IConsulta& Regra) override;
    static QString CST(const QString& Situacao, const QString& Legenda, bool Modelo1);

private:
    bool FModelo1;
};

class TMotorFiscalVincCupom : public TMotorFiscalNota {
public:
    using TMotorFiscalNota::TMotorFiscalNota;
    // The origin followed by "00" (T), "60" (F), "40" (I), "41" (N); the
    // origin alone for any other legend.
    QString ObterCSTItem(IConsulta& Regra) override;
    static QString CST(const QString& Situacao, const QString& Legenda);
    double ObterFatorReducao(const QVariant&) override { return 1; }
    // The rule's own rate (perc_aliquota).
    double ObterAliquotaICMSItem(IConsulta& Regra, double AliquotaCalculada) override;
};
