// Unit uConsultaTemposProducao: how long a line takes to make a quantity of
// a product: its processes and stages (the cost query's tree), the line's
// mean total time, its resources' mean shifts and set-up and finishing
// times, and each process's mean time. It only reads.
#pragma once

#include "uConsultaCustosProducao.h"

#include <optional>

struct TTempoProcesso {
    QString Descricao;
    double Media = 0;  // minutes
};

struct TTemposProducao : TCabecalhoConsultaProducao {
    QList<TProcessoCusto> Processos;
    int QtdeProcessos = 0;
    Currency CustoProcessos;
    double Horas = 0, Minutos = 0, Segundos = 0;
    double TurnoMedio = 0, TurnoUtilMedio = 0;  // hours
    double Preparacao = 0, Finalizacao = 0;     // hours
    // The processes that take time, in their sequence.
    QList<TTempoProcesso> Medias;

    QStringList Resumo() const;
};

class TConsultaTemposProducao {
public:
    static TTemposProducao Consultar(TDBContext Ctx, const QString& CodProduto, int Qtde, int LinhaId);
    // A process's mean stage time in Unidade for Qtde units: the sum of the
    // process quantity × each listed stage's time over the number of
    // stages; none when that sum is not above 0.
    static std::optional<double> MediaProcesso(TDBContext Ctx, const TProcessoCusto& Processo, const QString& Unidade,
                                               double Qtde);
};
