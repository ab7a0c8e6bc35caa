// Unit uMetasVendedores: each salesperson's monthly sales goal against the
// sales achieved: the quarter and year sums, percentages, what remains, the
// average ticket, the traffic light, the share of the team and, from a
// business-day calendar (weekday weights and registered holidays), the daily
// averages planned, achieved and still needed. Free of widgets: the result
// frame keeps the rows and asks this unit for every derived value.
#pragma once

#include <Currency.h>

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class IConsulta;

namespace uMetasVendedores {

// Weekday weights, Sunday first: 0 closed, 0.5 half a day, 1 a full day.
using TPesos = std::array<double, 7>;
// The business value of each holiday of the year, by its date.
using TFeriados = QMap<QDate, double>;
// Business days of each month, January first.
using TDiasMes = std::array<double, 12>;

// One month, a quarter or the year of a row. Stored: Planejado, Realizado,
// Qtde and, for a month, the three daily averages (empty until the month's
// sales are merged in). Everything else is derived by CalcularLinha.
struct TParte {
    Currency Planejado, Realizado;
    double Qtde = 0;
    double Percentual = 0, PercentualRestante = 0;
    Currency Restante, ValorMedio;  // the ticket: sales / orders, at the centavo
    std::optional<Currency> MediaDiariaPlanejada, MediaDiariaRealizada, MediaDiariaRealizar;
    QString Semaforo;  // "0" no goal, "1" goal not reached, "2" goal reached
};

struct TLinha {
    QString Participante;
    std::array<TParte, 12> Meses;
    std::array<TParte, 4> Trimestres;
    TParte Total;
    Currency Media;        // the year's sales / 12
    double PercTotal = 0;  // share of the team's year, set by CalcularTotal
};

// The day's business value: a holiday's own weight (0 when not above 0),
// whatever its weekday; else the weekday's weight.
double ValorDoDia(const TPesos& Pesos, const TFeriados& Feriados, const QDate& Dia);
// A day the business opens: a weekday weight above 0, and when it is a
// holiday, a holiday weight above 0.
bool EDiaUtil(const TPesos& Pesos, const TFeriados& Feriados, const QDate& Dia);
// Business days of each month of Ano, as seen on Hoje: a year ahead has none,
// the current year none after the current month.
TDiasMes CalcularDiasUteisPorMes(int Ano, const TPesos& Pesos, const TFeriados& Feriados, const QDate& Hoje);
// The business days of Hoje's month already past: from the 1st to the last
// business day before Hoje.
double CalcularDiasUteisDecorridos(const TPesos& Pesos, const TFeriados& Feriados, const QDate& Hoje);

// The three daily averages of month Mes (1..12) of a row with Planejado and
// Realizado of year Ano, D business days in the month and R left in the
// current month; only today's month (of Hoje's year) gets what is still
// needed per day.
void DefinirMediasDiarias(TParte& Mes, int Ano, int NumeroMes, double DiasUteisMes, double DiasRestantes,
                          const QDate& Hoje);

// Every derived value of the row, from its stored ones and the business days.
void CalcularLinha(TLinha& Linha, const TDiasMes& DiasUteis);

// The "TOTAL" row summing the participants' stored values (an empty daily
// average counts as 0), appended after them; then every row's share of the
// team's year. The rows come back calculated.
void AdicionarTotal(std::vector<TLinha>& Linhas, const TDiasMes& DiasUteis);

// The basic variant: no calendar, no traffic light; a salesperson without a
// goal row keeps his goals empty, and what divides by an empty or zero goal
// stays empty too.
struct TParteBasica {
    std::optional<Currency> Planejado;
    Currency Realizado;
    double Qtde = 0;
    std::optional<double> Percentual, PercentualRestante;
    std::optional<Currency> Restante, ValorMedio;
};

struct TLinhaBasica {
    QString Participante;
    std::array<TParteBasica, 12> Meses;
    std::array<TParteBasica, 4> Trimestres;
    TParteBasica Total;
    Currency Media;
    double PercTotal = 0;
};

// Every derived value of the basic row. The year's shares follow the
// quarters' rules.
void CalcularLinhaBasica(TLinhaBasica& Linha);
// The TOTAL row of the basic variant (an empty goal counts as 0) and the shares.
void AdicionarTotalBasico(std::vector<TLinhaBasica>& Linhas);

// The statements the screens hand to the result frames, opened, for the year
// and the chosen salespeople (their codes), of the company at work, every
// value bound; no code raises "Selecione pelo menos um vendedor e tente
// novamente". Columns "descricao" ("007-MARIA"), "m_01" … "m_12", "total"
// and, for the sales, "qtd_01" … "qtd_12" (orders with notes in the month).
// Sales are net of IPI and ICMS-ST, of notes tied to an order; ComMeta keeps
// only salespeople with a goal row for the year and leaves today's notes out.
std::shared_ptr<IConsulta> ConsultarVendas(int Ano, const QStringList& Codigos, bool ComMeta);
std::shared_ptr<IConsulta> ConsultarMetas(int Ano, const QStringList& Codigos);
// The holidays of the year with their business value.
TFeriados CarregarFeriados(int Ano);

}  // namespace uMetasVendedores
