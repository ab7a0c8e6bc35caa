// The sales summary by seller over a period of N notes (--notes, default
// 100 000) spread over sixty sellers, to PDF: the report (total and rows
// read, Pareto chart, Prepare and the PDF export) against the same two
// statements run straight on the attachment and their rows drawn with
// QPdfWriter (a table and the ten bars with their shares). Alternating rounds (--rounds,
// default 5); both sides' rows (code, name, count, value, share) must be the
// same text. Target: at most 1.5 x the direct side.
#include "Comparacao.h"
#include "InicioBancoTeste.h"

#include "BancoRelatoriosVendas.h"

#include <Math.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <repResumoVendas.h>
#include <uResumoVendas.h>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace bench_resumo_vendas_impl {

class TBanco : public TBancoRelatoriosVendas {
public:
    void TestBody() override {}

    void Popular(int Notas) {
        for (int v = 1; v <= 60; ++v) Vendedor(v, QStringLiteral("VENDEDOR %1").arg(v, 3, 10, QLatin1Char('0')));
        auto tra = Banco().Start();
        auto ins = Banco().Prepare(
            *tra,
            QStringLiteral("insert into notas (id, documento, acodempresa, tipo_nota_id, dvenda, astatus, "
                           "valor_contabil, acodvendedor, tipo) values (:id, :id, '1', 1, :d, :s, :v, :vd, 'S')"));
        for (int i = 1; i <= Notas; ++i) {
            fb::ParamValues p;
            p.Set(QStringLiteral("id"), i);
            p.Set(QStringLiteral("d"), QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(10, 0)));
            p.Set(QStringLiteral("s"), i % 31 ? QStringLiteral("E") : QStringLiteral("C"));
            p.Set(QStringLiteral("v"), 10 + (i * 37) % 900 + 0.25 * (i % 4));
            // Sellers with very different shares, so the chart has a long tail.
            p.Set(QStringLiteral("vd"), 1 + (i % 7 == 0 ? i % 60 : i % 12));
            ins->Execute(*tra, p);
        }
        tra->Commit();
    }
    using TBancoRelatoriosVendas::Banco;
};

// The report's side: the rows as printed, one line each.
QByteArray Relatorio(const QString& Pdf) {
    QByteArray linhas;
    QRSetPreviewInterface([&](TQuickRep& R, bool) {
        const TQRPreparedReport p = R.Prepare();
        p.ExportToPdf(Pdf);
        for (const TQRPreparedPage& pg : p.Pages)
            for (const TQRBandInstance& b : pg.Bands) {
                if (b.Name != QLatin1String("qrbDetail")) continue;
                QStringList t;
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text) t << i.Text;
                // code, name, count, value, share
                linhas +=
                    QStringList{t.value(0), t.value(1), t.value(2), t.value(3), t.value(5)}.join(u'|').toUtf8() + '\n';
            }
    });
    TqrResumoVendasPorVendedor::Imprimir(
        std::make_shared<TPeriodo>(QVariant::fromValue(TDateTime(EncodeDate(2026, 1, 1))),
                                   QVariant::fromValue(EndOfTheDay(TDateTime(EncodeDate(2026, 12, 31))))),
        QVariantList{QVariant(), QVariant()});
    QRSetPreviewInterface(nullptr);
    return linhas;
}

// The direct side: the same statements on the attachment, drawn by hand.
QByteArray Direto(TBanco& B, const QString& Pdf) {
    const uResumoVendas::TFiltros semFiltro;
    auto tra = B.Banco().Start();
    fb::ParamValues p;
    p.Set(QStringLiteral("dt_ini"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    p.Set(QStringLiteral("dt_fin"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)));
    p.Set(QStringLiteral("empresa"), QStringLiteral("1"));
    auto total = B.Banco().Prepare(*tra, uResumoVendas::SQLTotal(uResumoVendas::TDimensao::Vendedor, semFiltro));
    auto ct = total->Open(*tra, p);
    fb::Row linha;
    ct->Fetch(linha);
    const double soma = linha.value(0).value<Currency>().ToDouble();
    auto dados = B.Banco().Prepare(*tra, uResumoVendas::SQLDados(uResumoVendas::TDimensao::Vendedor, semFiltro));
    auto cd = dados->Open(*tra, p);
    QPdfWriter pdf(Pdf);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(96);
    QPainter g(&pdf);
    g.setFont(QFont(QStringLiteral("Courier New"), 8));
    QByteArray linhas;
    qreal y = 20;
    QList<double> barras;
    while (cd->Fetch(linha)) {
        const Currency v = linha.value(3).value<Currency>();
        const QString valor = FormatCurr(QStringLiteral("##,###,##0.00"), v);
        const QString partic =
            soma == 0 ? QStringLiteral("#ERRO") : FormatFloat(QStringLiteral(",0.0"), v.ToDouble() / soma * 100);
        const QStringList t{linha.value(0).toString(), linha.value(1).toString().trimmed(), linha.value(2).toString(),
                            valor, partic};
        linhas += t.join(u'|').toUtf8() + '\n';
        g.drawText(QPointF(0, y), t.join(QStringLiteral("   ")));
        y += 14;
        if (y > 1000) {
            pdf.newPage();
            y = 20;
        }
        if (barras.size() < 10) barras << v.ToDouble();
    }
    tra->Commit();
    pdf.newPage();
    const double maior = barras.isEmpty() ? 1 : barras.first();
    for (int i = 0; i < barras.size(); ++i) {
        g.fillRect(QRectF(40 + 60 * i, 400 - 300 * barras[i] / maior, 40, 300 * barras[i] / maior), Qt::blue);
        if (soma != 0)
            g.drawText(QPointF(40 + 60 * i, 395 - 300 * barras[i] / maior),
                       FormatFloat(QStringLiteral("##0.#%"), barras[i] / soma * 100));
    }
    g.end();
    return linhas;
}

int Medir(int Notas, int Rodadas) {
    TBanco banco;
    banco.Popular(Notas);
    return Comparacao::CompararPdf(
        QStringLiteral("sales summary by seller, %1 notes, to PDF").arg(Notas), &Relatorio,
        [&](const QString& Pdf) { return Direto(banco, Pdf); }, Rodadas, "report at most 1.5 x the direct side");
}

}  // namespace bench_resumo_vendas_impl

int main(int argc, char** argv) {
    return InicioBancoTeste::Rodar(argc, argv, [](const QStringList& Args) {
        return bench_resumo_vendas_impl::Medir(int(Comparacao::Argumento(Args, "--notes", 100000)),
                                               int(Comparacao::Argumento(Args, "--rounds", 5)));
    });
}
