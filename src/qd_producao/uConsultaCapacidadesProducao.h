// Unit uConsultaCapacidadesProducao: how many units a production line makes
// per hour, per day, per 30-day month and per useful month (this month's
// working days) under four definitions: effective (the resources' useful
// shift time), available (days of 8 hours), installed (24 hours, 7 days a
// week) and idle (installed less effective); the summary the capacity query
// writes and the four useful-month bars it draws. It only reads.
#pragma once

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConnection.h>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct TCapacidadePeriodos {
    double Hora = 0, Dia = 0, Mes = 0, MesUtil = 0;  // units

    TCapacidadePeriodos operator-(const TCapacidadePeriodos& B) const {
        return {Hora - B.Hora, Dia - B.Dia, Mes - B.Mes, MesUtil - B.MesUtil};
    }
};

struct TBarraCapacidade {
    QString Rotulo;
    double Valor = 0;
};

struct TCapacidadesProducao {
    QString Produto;  // the descriptions the summary names
    QString Linha;
    int DiasUteis = 0;  // of the month the query was made in
    TCapacidadePeriodos Efetiva, Disponivel, Instalada;
    // False for a line without stage time: it has no hours per unit, so
    // no capacity to speak of (every value then stays 0).
    bool TemTempo = false;

    TCapacidadePeriodos Ociosa() const { return Instalada - Efetiva; }
    QStringList Resumo() const;
    // "Efetiva", "Disponivel", "Instalada" and "Ociosa", per useful month.
    QList<TBarraCapacidade> Barras() const;
};

class TConsultaCapacidadesProducao {
public:
    // The line's capacities in the month of Hoje. A month missing from the
    // working-days table raises EValidationError "Ano e Mes não foram
    // encontrados" before anything is computed.
    static TCapacidadesProducao Consultar(TDBContext Ctx, int LinhaId, const QString& DescProduto,
                                          const QString& DescLinha, const QDate& Hoje = ToQDate(Date()));
};
