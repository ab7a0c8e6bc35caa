#include "dmDiasUteis.h"

#include "uComandoProducao.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmFeriados.h>
#include <uAppCoreExcecoes.h>

#include <QDate>

void TDiasUteis::GerarMeses(TDBContext Ctx, int Ano) {
    for (int mes = 1; mes <= 12; ++mes) {
        TComandoProducao q(Ctx, QStringLiteral("select id from tab_ano_mes where ano = :ano and mes = :mes"));
        if (!q.Param("ano", Ano).Param("mes", mes).Executar().Eof()) continue;
        TComandoProducao(Ctx, QStringLiteral("insert into tab_ano_mes (ano, mes, dias_uteis_mes) values (:ano, :mes, 0)"))
            .Param("ano", Ano)
            .Param("mes", mes)
            .Executar();
    }
}

int TDiasUteis::ObterDiasUteis(int Ano, int Mes, TDBContext Ctx) {
    TComandoProducao q(Ctx, QStringLiteral("select dias_uteis_mes from tab_ano_mes where ano = :ano and mes = :mes"));
    q.Param("ano", Ano).Param("mes", Mes).Executar();
    if (q.Eof()) throw uAppCore::EValidationError(QStringLiteral("Ano e Mes não foram encontrados"));
    return q.Inteiro("dias_uteis_mes");
}

void TDiasUteis::ValidarDiasMes(int Ano, int Mes, int Dias) {
    const QDate d(Ano, Mes, 1);
    if (!d.isValid() || Dias < 0 || Dias > d.daysInMonth())
        throw uAppCore::EValidationError(QStringLiteral("Quantidade de dias não permitida para este mês"));
}

void TDiasUteis::GravarDiasUteis(TDBContext Ctx, int Ano, int Mes, int Dias) {
    ValidarDiasMes(Ano, Mes, Dias);
    TComandoProducao u(Ctx, QStringLiteral("update tab_ano_mes set dias_uteis_mes = :dias where ano = :ano and mes = :mes"));
    u.Param("dias", Dias).Param("ano", Ano).Param("mes", Mes).Executar();
    if (u.Linhas() == 0) throw uAppCore::EValidationError(QStringLiteral("Ano e Mes não foram encontrados"));
}

bool TDiasUteis::GravarDiasUteisLidos(TDBContext Ctx, int Ano, int Mes, int Lido, int Dias) {
    ValidarDiasMes(Ano, Mes, Dias);
    TComandoProducao u(Ctx, QStringLiteral("update tab_ano_mes set dias_uteis_mes = :dias where ano = :ano and mes = :mes "
                                           "and coalesce(dias_uteis_mes, 0) = :lido"));
    u.Param("dias", Dias).Param("ano", Ano).Param("mes", Mes).Param("lido", Lido).Executar();
    return u.Linhas() > 0;
}

bool TDiasUteis::DiaUtil(TDateTime Data) {
    const int dia = DayOfTheWeek(Data);  // 1 Monday .. 7 Sunday
    return dia < 6 && !TFeriados::EFeriado(Data);
}

TDateTime TDiasUteis::DataFimPrevista(TDateTime Inicio, int Dias) {
    const double hora = Inicio.Value() - static_cast<double>(static_cast<long long>(Inicio.Value()));
    TDateTime dia = DateOf(Inicio);
    while (!DiaUtil(dia)) dia = dia.Value() + 1;
    for (int n = 1; n < Dias; ++n) {
        dia = dia.Value() + 1;
        while (!DiaUtil(dia)) dia = dia.Value() + 1;
    }
    return dia.Value() + hora;
}
