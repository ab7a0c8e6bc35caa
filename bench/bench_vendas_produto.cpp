// Sales by product, analytic, over N notes (--notes, default 100 000) of five
// lines each spread over 200 products, to PDF: the report (its statement
// read, Prepare and the PDF export) against the same statement run straight
// on the attachment and its rows drawn with QPdfWriter. Alternating rounds
// (--rounds, default 5); both sides' lines (document and net value) must be
// the same text. Reports the ratio of the report to the direct side.
#include "Comparacao.h"
#include "InicioBancoTeste.h"

#include "BancoRelatoriosVendas.h"

#include <Currency.h>
#include <DateUtils.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <repListagemVendas.h>
#include <uRelVendas.h>

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace bench_vendas_produto_impl {

class TBanco : public TBancoRelatoriosVendas {
public:
    void TestBody() override {}

    void Popular(int Notas) {
        for (int p = 1; p <= 200; ++p)
            Produto("1", QStringLiteral("%1").arg(p, 6, 10, QLatin1Char('0')).toLatin1().constData(),
                    QStringLiteral("PRODUTO %1").arg(p));
        auto tra = Banco().Start();
        auto nota = Banco().Prepare(
            *tra, QStringLiteral("insert into notas (id, documento, acodempresa, tipo_nota_id, dvenda, astatus, "
                                 "valor_contabil, tipo, anomecliente) values (:id, :id, '1', 1, :d, :s, 0, 'S', "
                                 "'CONSUMIDOR')"));
        auto item = Banco().Prepare(
            *tra, QStringLiteral("insert into notas_items (id, nota_id, acodempresa, acodproduto, aunidade, nqtde, "
                                 "npreco, nsubtotal, vr_liq, astatus, vr_frete, vr_seguro, vr_despesas) values (:id, "
                                 ":n, '1', :p, 'UN', :q, :pr, :st, :l, 'E', 0, 0, 0)"));
        for (int i = 1; i <= Notas; ++i) {
            fb::ParamValues p;
            p.Set(QStringLiteral("id"), i);
            p.Set(QStringLiteral("d"), QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(10, 0)));
            p.Set(QStringLiteral("s"), i % 29 ? QStringLiteral("E") : QStringLiteral("C"));
            nota->Execute(*tra, p);
            for (int l = 0; l < 5; ++l) {
                const int id = i * 5 + l;
                const double q = 1 + id % 4, pr = 5 + id % 97;
                fb::ParamValues pi;
                pi.Set(QStringLiteral("id"), id);
                pi.Set(QStringLiteral("n"), i);
                pi.Set(QStringLiteral("p"),
                       QStringLiteral("%1").arg(1 + (i * 7 + l * 13) % 200, 6, 10, QLatin1Char('0')));
                pi.Set(QStringLiteral("q"), q);
                pi.Set(QStringLiteral("pr"), pr);
                pi.Set(QStringLiteral("st"), q * pr);
                pi.Set(QStringLiteral("l"), id % 3 ? q * pr : q * pr * 0.95);
                item->Execute(*tra, pi);
            }
        }
        tra->Commit();
    }
    using TBancoRelatoriosVendas::Banco;
};

const TDateTime Ini() { return EncodeDate(2026, 1, 1); }
const TDateTime Fin() { return EncodeDate(2026, 12, 31); }

// The report's side: each printed line's document and net value.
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
                linhas += (t.value(0) + u'|' + t.value(t.size() - 1)).toUtf8() + '\n';
            }
    });
    TqrVendasPorProdutoAnalitico::Executar({}, {}, Ini(), Fin());
    QRSetPreviewInterface(nullptr);
    return linhas;
}

// The direct side: the report's statement on the attachment, drawn by hand.
QByteArray Direto(TBanco& B, const QString& Pdf) {
    const uRelVendas::TConsulta c = uRelVendas::VendasPorProdutoAnalitico(Ini(), Fin(), {}, false);
    auto tra = B.Banco().Start();
    fb::ParamValues p;
    for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it)
        p.Set(it.key(),
              it->userType() == qMetaTypeId<TDateTime>() ? QVariant(ToQDateTime(it->value<TDateTime>())) : *it);
    auto q = B.Banco().Prepare(*tra, c.SQL);
    auto cur = q->Open(*tra, p);
    QPdfWriter pdf(Pdf);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(96);
    QPainter g(&pdf);
    g.setFont(QFont(QStringLiteral("Courier New"), 8));
    QByteArray linhas;
    qreal y = 20;
    fb::Row linha;
    while (cur->Fetch(linha)) {
        // documento (5), cliente (8), data (9), qtde (12), preco (11), vr_liq (19)
        const QString valor = FormatCurr(QStringLiteral("###,##0.00"), linha.value(19).value<Currency>());
        linhas += (linha.value(5).toString() + u'|' + valor).toUtf8() + '\n';
        g.drawText(QPointF(0, y), QStringList{linha.value(0).toString(), linha.value(5).toString(),
                                              linha.value(9).toString(), linha.value(8).toString().trimmed(),
                                              linha.value(12).toString(), linha.value(11).toString(), valor}
                                      .join(QStringLiteral("   ")));
        y += 14;
        if (y > 700) {
            pdf.newPage();
            y = 20;
        }
    }
    tra->Commit();
    g.end();
    return linhas;
}

int Medir(int Notas, int Rodadas) {
    TBanco banco;
    banco.Popular(Notas);
    return Comparacao::CompararPdf(
        QStringLiteral("sales by product (analytic), %1 notes of 5 lines, to PDF").arg(Notas), &Relatorio,
        [&](const QString& Pdf) { return Direto(banco, Pdf); }, Rodadas, "ratio report / direct reported");
}

}  // namespace bench_vendas_produto_impl

int main(int argc, char** argv) {
    return InicioBancoTeste::Rodar(argc, argv, [](const QStringList& Args) {
        return bench_vendas_produto_impl::Medir(int(Comparacao::Argumento(Args, "--notes", 100000)),
                                                int(Comparacao::Argumento(Args, "--rounds", 5)));
    });
}
