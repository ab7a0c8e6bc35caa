// Unit dmDiasUteis: the working days of each month (tab_ano_mes) and the
// planned end of production counted in working days, skipping weekends and
// the company's holidays (TFeriados).
#pragma once

#include <System.h>
#include <dmConnection.h>

class TDiasUteis {
public:
    // The twelve months of the year, each created with 0 working days when
    // missing; in Ctx's transaction, not committed.
    static void GerarMeses(TDBContext Ctx, int Ano);
    // EValidationError "Ano e Mes não foram encontrados" for a month never generated.
    static int ObterDiasUteis(int Ano, int Mes, TDBContext Ctx = TDBContext::Compartilhado());
    // EValidationError "Quantidade de dias não permitida para este mês"
    // unless 0 ≤ Dias ≤ the calendar days of the month.
    static void ValidarDiasMes(int Ano, int Mes, int Dias);
    static void GravarDiasUteis(TDBContext Ctx, int Ano, int Mes, int Dias);
    // Dias over the month only while it still holds Lido, the value the
    // caller read (null counts as 0): false when another station changed it
    // since, or the month is gone, and nothing written.
    static bool GravarDiasUteisLidos(TDBContext Ctx, int Ano, int Mes, int Lido, int Dias);
    // The working day on which Dias working days starting on Inicio end:
    // Inicio itself counts when it is a working day; weekends and holidays
    // are skipped. The time of day of Inicio is kept.
    static TDateTime DataFimPrevista(TDateTime Inicio, int Dias);
    static bool DiaUtil(TDateTime Data);
};
