#include "uMetasVendedores.h"

#include <uCompras.h>

#include <DateUtils.h>
#include <Dinheiro.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <uAppCore.h>

#include <cmath>

namespace uMetasVendedores {

namespace {

// Percentages, tickets and the quarter and year guards divide only by what
// lies beyond 0.0001 of zero; the traffic light and the month's daily values
// compare within 0.001.
constexpr double Tolerancia = 0.0001;
constexpr double ToleranciaMes = 0.001;

bool Zero(double X, double T) { return std::fabs(X) <= T; }
bool Zero(Currency X, double T) { return Zero(X.ToDouble(), T); }

void Semaforo(TParte& P) {
    if (Zero(P.Planejado, ToleranciaMes))
        P.Semaforo = QStringLiteral("0");
    else
        P.Semaforo = P.Realizado < P.Planejado - Currency(ToleranciaMes) ? QStringLiteral("1") : QStringLiteral("2");
}

// Fracao as a percentage of Todo, from the exact amounts.
double Percentual(Currency Fracao, Currency Todo) { return Razao(Fracao, Todo) * 100; }

// An amount shared over a count of orders or of business days: money at the
// centavo, rounded once (the grids show it as it is).
Currency Dividir(Currency Valor, double Por) { return DividirPorTaxa(Valor, Por, TRegraDinheiro::ABNT); }

// A quarter or the year: the shares and the ticket guarded, the daily
// averages over D business days.
void CalcularGrupo(TParte& P, double D) {
    P.Percentual = Zero(P.Planejado, Tolerancia) ? 0 : Percentual(P.Realizado, P.Planejado);
    P.Restante = P.Planejado - P.Realizado;
    P.PercentualRestante = Zero(P.Planejado, Tolerancia) ? 0 : Percentual(P.Restante, P.Planejado);
    P.ValorMedio = Zero(P.Qtde, Tolerancia) ? Currency() : Dividir(P.Realizado, P.Qtde);
    if (D > Tolerancia) {
        P.MediaDiariaPlanejada = Dividir(P.Planejado, D);
        P.MediaDiariaRealizada = Dividir(P.Realizado, D);
    } else {
        P.MediaDiariaPlanejada = P.MediaDiariaRealizada = Currency();
    }
    P.MediaDiariaRealizar.reset();
    Semaforo(P);
}

}  // namespace

double ValorDoDia(const TPesos& Pesos, const TFeriados& Feriados, const QDate& Dia) {
    const auto feriado = Feriados.constFind(Dia);
    if (feriado == Feriados.constEnd()) return Pesos[size_t(Dia.dayOfWeek() % 7)];
    return *feriado > 0 ? *feriado : 0;
}

bool EDiaUtil(const TPesos& Pesos, const TFeriados& Feriados, const QDate& Dia) {
    if (Pesos[size_t(Dia.dayOfWeek() % 7)] <= 0) return false;
    const auto feriado = Feriados.constFind(Dia);
    return feriado == Feriados.constEnd() || *feriado > 0;
}

TDiasMes CalcularDiasUteisPorMes(int Ano, const TPesos& Pesos, const TFeriados& Feriados, const QDate& Hoje) {
    TDiasMes dias{};
    if (Ano > Hoje.year()) return dias;
    for (int m = 1; m <= 12; ++m) {
        if (Ano == Hoje.year() && m > Hoje.month()) break;
        const QDate inicio(Ano, m, 1);
        for (QDate d = inicio; d.month() == m; d = d.addDays(1)) dias[size_t(m - 1)] += ValorDoDia(Pesos, Feriados, d);
    }
    return dias;
}

double CalcularDiasUteisDecorridos(const TPesos& Pesos, const TFeriados& Feriados, const QDate& Hoje) {
    const QDate inicio(Hoje.year(), Hoje.month(), 1);
    QDate ultimo = Hoje.addDays(-1);
    while (ultimo >= inicio && !EDiaUtil(Pesos, Feriados, ultimo)) ultimo = ultimo.addDays(-1);
    double dias = 0;
    for (QDate d = inicio; d <= ultimo; d = d.addDays(1)) dias += ValorDoDia(Pesos, Feriados, d);
    return dias;
}

void DefinirMediasDiarias(TParte& Mes, int Ano, int NumeroMes, double DiasUteisMes, double DiasRestantes,
                          const QDate& Hoje) {
    if (DiasUteisMes > ToleranciaMes) {
        Mes.MediaDiariaPlanejada = Dividir(Mes.Planejado, DiasUteisMes);
        Mes.MediaDiariaRealizada = Dividir(Mes.Realizado, DiasUteisMes);
    } else {
        Mes.MediaDiariaPlanejada = Mes.MediaDiariaRealizada = Currency();
    }
    // Only today's month still has days to realise anything in: the same
    // month of another year has none left.
    Mes.MediaDiariaRealizar = Ano == Hoje.year() && NumeroMes == Hoje.month() && DiasRestantes > ToleranciaMes
                                  ? Dividir(Mes.Planejado - Mes.Realizado, DiasRestantes)
                                  : Currency();
}

void CalcularLinha(TLinha& L, const TDiasMes& DiasUteis) {
    L.Total.Planejado = L.Total.Realizado = Currency();
    L.Total.Qtde = 0;
    double ano = 0;
    for (int t = 0; t < 4; ++t) {
        TParte& q = L.Trimestres[size_t(t)];
        q.Planejado = q.Realizado = Currency();
        q.Qtde = 0;
        double dias = 0;
        for (int m = 3 * t; m < 3 * t + 3; ++m) {
            const TParte& mes = L.Meses[size_t(m)];
            q.Planejado += mes.Planejado;
            q.Realizado += mes.Realizado;
            q.Qtde += mes.Qtde;
            dias += DiasUteis[size_t(m)];
        }
        L.Total.Planejado += q.Planejado;
        L.Total.Realizado += q.Realizado;
        L.Total.Qtde += q.Qtde;
        CalcularGrupo(q, dias);
        ano += dias;
    }
    for (TParte& mes : L.Meses) {
        const Currency p = mes.Planejado, v = mes.Realizado;
        mes.Percentual = p.ToDouble() > Tolerancia ? Percentual(v, p) : 0;
        mes.Restante = p - v;
        mes.PercentualRestante = p.ToDouble() > Tolerancia ? Percentual(mes.Restante, p) : 0;
        mes.ValorMedio = mes.Qtde > Tolerancia ? Dividir(v, mes.Qtde) : Currency();
        Semaforo(mes);
    }
    CalcularGrupo(L.Total, ano);
    L.Media = Dividir(L.Total.Realizado, 12);
}

void AdicionarTotal(std::vector<TLinha>& Linhas, const TDiasMes& DiasUteis) {
    TLinha total;
    total.Participante = QStringLiteral("TOTAL");
    for (const TLinha& l : Linhas)
        for (size_t m = 0; m < 12; ++m) {
            const TParte& de = l.Meses[m];
            TParte& para = total.Meses[m];
            para.Planejado += de.Planejado;
            para.Realizado += de.Realizado;
            para.Qtde += de.Qtde;
            const auto somar = [](std::optional<Currency>& Soma, const std::optional<Currency>& Valor) {
                Soma = Soma.value_or(Currency()) + Valor.value_or(Currency());
            };
            somar(para.MediaDiariaPlanejada, de.MediaDiariaPlanejada);
            somar(para.MediaDiariaRealizada, de.MediaDiariaRealizada);
            somar(para.MediaDiariaRealizar, de.MediaDiariaRealizar);
        }
    Currency equipe;
    for (const TParte& m : total.Meses) equipe += m.Realizado;
    Linhas.push_back(total);
    for (TLinha& l : Linhas) {
        CalcularLinha(l, DiasUteis);
        l.PercTotal = Zero(equipe, Tolerancia) ? 0 : Percentual(l.Total.Realizado, equipe);
    }
}

namespace {

// A quarter or the year of the basic row: shares empty without a goal, the
// ticket empty without sales.
void CalcularGrupoBasico(TParteBasica& P) {
    const Currency p = P.Planejado.value_or(Currency());
    P.Restante = p - P.Realizado;
    if (Zero(p, Tolerancia)) {
        P.Percentual.reset();
        P.PercentualRestante.reset();
    } else {
        P.Percentual = Percentual(P.Realizado, p);
        P.PercentualRestante = Percentual(p - P.Realizado, p);
    }
    if (P.Qtde == 0)
        P.ValorMedio.reset();
    else
        P.ValorMedio = Dividir(P.Realizado, P.Qtde);
}

}  // namespace

void CalcularLinhaBasica(TLinhaBasica& L) {
    L.Total = TParteBasica{};
    L.Total.Planejado = Currency();
    for (int t = 0; t < 4; ++t) {
        TParteBasica& q = L.Trimestres[size_t(t)];
        q = TParteBasica{};
        q.Planejado = Currency();
        for (int m = 3 * t; m < 3 * t + 3; ++m) {
            const TParteBasica& mes = L.Meses[size_t(m)];
            *q.Planejado += mes.Planejado.value_or(Currency());
            q.Realizado += mes.Realizado;
            q.Qtde += mes.Qtde;
        }
        *L.Total.Planejado += *q.Planejado;
        L.Total.Realizado += q.Realizado;
        L.Total.Qtde += q.Qtde;
        CalcularGrupoBasico(q);
    }
    for (TParteBasica& mes : L.Meses) {
        const Currency p = mes.Planejado.value_or(Currency());
        if (Zero(p, Tolerancia)) {
            mes.Percentual.reset();
            mes.Restante.reset();
            mes.PercentualRestante.reset();
        } else {
            mes.Percentual = Percentual(mes.Realizado, p);
            mes.Restante = p - mes.Realizado;
            mes.PercentualRestante = Percentual(p - mes.Realizado, p);
        }
        mes.ValorMedio = mes.Qtde == 0 ? Currency() : Dividir(mes.Realizado, mes.Qtde);
    }
    CalcularGrupoBasico(L.Total);
    L.Media = Dividir(L.Total.Realizado, 12);
}

void AdicionarTotalBasico(std::vector<TLinhaBasica>& Linhas) {
    TLinhaBasica total;
    total.Participante = QStringLiteral("TOTAL");
    Currency equipe;
    for (const TLinhaBasica& l : Linhas)
        for (size_t m = 0; m < 12; ++m) {
            TParteBasica& para = total.Meses[m];
            para.Planejado = para.Planejado.value_or(Currency()) + l.Meses[m].Planejado.value_or(Currency());
            para.Realizado += l.Meses[m].Realizado;
            para.Qtde += l.Meses[m].Qtde;
            equipe += l.Meses[m].Realizado;
        }
    Linhas.push_back(total);
    for (TLinhaBasica& l : Linhas) {
        CalcularLinhaBasica(l);
        l.PercTotal = Zero(equipe, Tolerancia) ? 0 : Percentual(l.Total.Realizado, equipe);
    }
}

namespace {

QString Mes(int M) { return QStringLiteral("%1").arg(M, 2, 10, QLatin1Char('0')); }

// "007-MARIA"; a code beyond 999 stays whole ("1503-RAFAEL"), where lpad
// would cut it to its first three digits.
QString Descricao() {
    return QStringLiteral("trim(iif(v.acodvendedor < 1000, lpad(v.acodvendedor, 3, '0'), "
                          "cast(v.acodvendedor as varchar(11))) || '-' || v.anome)");
}

// "<Coluna> in (:vendedor0, …)", each code bound as a whole number; none
// chosen is refused before anything runs.
QString CondicaoVendedores(const QStringList& Codigos, const QString& Coluna) {
    if (Codigos.isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Selecione pelo menos um vendedor e tente novamente"));
    QStringList nomes;
    for (int i = 0; i < Codigos.size(); ++i) nomes << QStringLiteral(":vendedor%1").arg(i);
    return QStringLiteral("(%1 in (%2))").arg(Coluna, nomes.join(u','));
}

IConsultaPtr Abrir(const QStringList& Linhas, int Ano, const QStringList& Codigos) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Linhas.join(u'\n'));
    q->ParamByName(QStringLiteral("ano")).SetAsInteger(Ano);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(uCompras::CodigoEmpresa());
    if (TParam* hoje = q->Params().FindParam(QStringLiteral("hoje"))) hoje->SetAsDate(Date());
    for (int i = 0; i < Codigos.size(); ++i)
        q->ParamByName(QStringLiteral("vendedor%1").arg(i)).SetAsInteger(Codigos[i].toInt());
    q->Open();
    return q;
}

}  // namespace

// The notes of one order in one month make one sale; a note going out
// without type is a sale too. A note without IPI or ICMS-ST counts with zero
// for them: unset, they would drop its whole value.
std::shared_ptr<IConsulta> ConsultarVendas(int Ano, const QStringList& Codigos, bool ComMeta) {
    const QString vendedores = CondicaoVendedores(Codigos, QStringLiteral("n.acodvendedor"));
    QStringList l{
        QStringLiteral("with vendas as ("),
        QStringLiteral("  select p.id, n.acodvendedor, extract(month from n.dvenda) mes_venda, "
                       "sum(n.valor_contabil) valor_contabil, sum(coalesce(n.valor_ipi, 0)) valor_ipi, "
                       "sum(coalesce(n.vr_icms_subst, 0)) vr_icms_subst"),
        QStringLiteral("  from notas n"),
        QStringLiteral("    left join tipos_nota tn on (n.tipo_nota_id = tn.id)"),
        QStringLiteral("    inner join pedidos p on (n.pedido_id = p.id)"),
        QStringLiteral("  where"),
        QStringLiteral("    (n.modelo in ('00','01','59','55','65')) and"),
        QStringLiteral("    (n.tipo = 'S') and"),
        QStringLiteral("    (n.acodempresa = :empresa) and"),
        QStringLiteral("    (extract(year from n.dvenda) = :ano) and"),
        QStringLiteral("    (tn.atipo in ('01','08') or n.tipo_nota_id is null) and"),
        QStringLiteral("    (n.astatus in ('E','T'))")};
    // Today is the code's, the one the goals' days count from, not the server's.
    if (ComMeta) l << QStringLiteral("    and (n.dvenda < :hoje)");
    l << QStringLiteral("  group by 1, 2, 3") << QStringLiteral(")") << QStringLiteral("select")
      << QStringLiteral("    %1 as descricao,").arg(Descricao());
    for (int m = 1; m <= 12; ++m)
        l << QStringLiteral("    sum(case when n.mes_venda = %1 then n.valor_contabil - n.valor_ipi - n.vr_icms_subst "
                            "else 0 end) as m_%2, count(case when n.mes_venda = %1 then 1 else null end) as qtd_%2,")
                 .arg(m)
                 .arg(Mes(m));
    l << QStringLiteral("    sum(n.valor_contabil - n.valor_ipi - n.vr_icms_subst) as total") << QStringLiteral("from ")
      << QStringLiteral("    vendas n") << QStringLiteral("    inner join vendedores v on (n.acodvendedor = v.acodvendedor)");
    if (ComMeta)
        l << QStringLiteral("    inner join metas_venda meta on (v.acodvendedor = meta.acodvendedor and "
                            "meta.acodempresa = :empresa and meta.ano = :ano)");
    l << QStringLiteral("where ") + vendedores << QStringLiteral("group by") << QStringLiteral("    1")
      << QStringLiteral("order by ") << QStringLiteral("    1");
    return Abrir(l, Ano, Codigos);
}

std::shared_ptr<IConsulta> ConsultarMetas(int Ano, const QStringList& Codigos) {
    const QString vendedores = CondicaoVendedores(Codigos, QStringLiteral("meta.acodvendedor"));
    QStringList l{QStringLiteral("select"),
                  QStringLiteral("  %1 descricao,").arg(Descricao())};
    QStringList soma;
    for (int m = 1; m <= 12; ++m) {
        l << QStringLiteral("  meta.mes_%1 m_%1,").arg(Mes(m));
        soma << QStringLiteral("  meta.mes_%1").arg(Mes(m));
    }
    l << soma.join(QStringLiteral(" +\n")) + QStringLiteral(" total") << QStringLiteral("from")
      << QStringLiteral("  metas_venda meta")
      << QStringLiteral("  inner join vendedores v on (meta.acodvendedor = v.acodvendedor)")
      << QStringLiteral("where (meta.ano = :ano) and (meta.acodempresa = :empresa) and ") + vendedores
      << QStringLiteral("order by 1");
    return Abrir(l, Ano, Codigos);
}

TFeriados CarregarFeriados(int Ano) {
    IConsultaPtr q = uCompras::Consulta(
        TDBContext(),
        QStringLiteral("select data, peso_dia from feriados where extract(year from data) = :ano and "
                       "acodempresa = :empresa"),
        {{"ano", Ano}, {"empresa", uCompras::CodigoEmpresa()}});
    q->Open();
    TFeriados feriados;
    for (; !q->Eof(); q->Next())
        feriados.insert(ToQDate(q->FieldByName(QStringLiteral("data")).AsDateTime()),
                        q->FieldByName(QStringLiteral("peso_dia")).AsFloat());
    return feriados;
}

}  // namespace uMetasVendedores
