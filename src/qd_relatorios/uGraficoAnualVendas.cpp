#include "uGraficoAnualVendas.h"

#include "uRelVendas.h"

#include <DB.h>
#include <DateUtils.h>
#include <IBQuery.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uAppCoreExcecoes.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <QMap>
#include <QStringList>

namespace uGraficoAnualVendas {

namespace {

const char* const NomesMeses[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};

QString Coluna(int Mes) { return QStringLiteral("m_%1").arg(Mes, 2, 10, QLatin1Char('0')); }

}  // namespace

Currency TLinhaAno::Total() const {
    Currency t;
    for (const TParte& q : Trimestres) t += q.Valor;
    return t;
}

double Evolucao(Currency Atual, Currency Anterior) {
    if (SameValue(Anterior.ToDouble(), 0, 0.0001)) return 100;
    return (Atual - Anterior).ToDouble() / Anterior.ToDouble() * 100;
}

QList<TLinhaAno> MontarLinhas(const QList<TVendasAno>& Vendas) {
    QMap<int, TVendasAno> porAno;
    for (const TVendasAno& v : Vendas) porAno.insert(v.Ano, v);
    QList<TLinhaAno> linhas;
    for (const TVendasAno& v : porAno) {
        TLinhaAno l;
        l.Ano = v.Ano;
        // A gap in the years (the year before sold nothing) compares with
        // nothing: against the row before it, the growth would claim a year
        // that is not the previous one.
        const auto anterior = porAno.constFind(v.Ano - 1);
        const bool comparar = anterior != porAno.cend();
        Currency acumulado;
        for (int m = 0; m < 12; ++m) {
            TParte& p = l.Meses[size_t(m)];
            p.Valor = v.Meses[size_t(m)];
            acumulado += p.Valor;
            p.Acumulado = acumulado;
            if (comparar) p.Evolucao = Evolucao(p.Valor, anterior->Meses[size_t(m)]);
        }
        for (int t = 0; t < 4; ++t) {
            TParte& q = l.Trimestres[size_t(t)];
            Currency antes;
            for (int m = 3 * t; m < 3 * t + 3; ++m) {
                q.Valor += l.Meses[size_t(m)].Valor;
                if (comparar) antes += anterior->Meses[size_t(m)];
            }
            q.Acumulado = l.Meses[size_t(3 * t + 2)].Acumulado;
            if (comparar) q.Evolucao = Evolucao(q.Valor, antes);
        }
        linhas << l;
    }
    return linhas;
}

QString SQLVendas() {
    QStringList s{QStringLiteral("/* TfrmGraficoVendas */"),
                  QStringLiteral("select extract(year from n.dvenda) ano_venda,")};
    for (int m = 1; m <= 12; ++m)
        s << QStringLiteral("  sum(case when extract(month from n.dvenda) = %1 then n.valor_contabil else 0 end) %2%3")
                 .arg(m)
                 .arg(Coluna(m), m < 12 ? QStringLiteral(",") : QString());
    s << QStringLiteral("from notas n") << QStringLiteral("left join tipos_nota tn on (n.tipo_nota_id = tn.id)")
      << QStringLiteral("where n.acodempresa = :empresa")
      // By date range, not by the year of the date: the sale-date index serves it.
      << QStringLiteral("  and n.dvenda between :dt_ini and :dt_fin")
      << QStringLiteral("  and ") + uRelVendas::CondicaoVenda(QStringLiteral("tn"))
      << QStringLiteral("  and ") + uRelVendas::CondicaoStatusVenda()
      << QStringLiteral("group by 1") << QStringLiteral("order by 1");
    return s.join(QStringLiteral("\r\n"));
}

QList<TVendasAno> LerVendas(int Ano) {
    // The first of the three years must be a date's year.
    if (Ano < 3 || Ano > 9999)
        throw uAppCore::EValidationError(QString::fromUtf8("Ano inválido: informe um ano entre 0003 e 9999."));
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(SQLVendas());
    q.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(EncodeDate(Word(Ano - 2), 1, 1)));
    q.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(EncodeDate(Word(Ano), 12, 31)));
    q.Open();
    QList<TVendasAno> vendas;
    for (; !q.Eof(); q.Next()) {
        TVendasAno v;
        v.Ano = q.FieldByName(QStringLiteral("ano_venda")).AsInteger();
        for (int m = 1; m <= 12; ++m) v.Meses[size_t(m - 1)] = q.FieldByName(Coluna(m)).AsCurrency();
        vendas << v;
    }
    q.Close();
    return vendas;
}

QString NomeMes(int Mes) { return QLatin1String(NomesMeses[Mes - 1]); }

QString LetraMes(int Mes) { return FormatSettings.ShortMonthNames[Mes - 1].left(1).toUpper(); }

}  // namespace uGraficoAnualVendas
