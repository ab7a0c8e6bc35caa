#include "RelatoriosReceber.h"

#include <IBQuery.h>
#include <Math.h>
#include <QdTesting.h>
#include <dmConnection.h>
#include <repContasAReceber.h>
#include <repContasAReceberVencto.h>
#include <repContasReceberDetalhado.h>
#include <uCriteriosTitulos.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace tst_repContasReceber_impl {

// Today is 13/12/2026; interest 3 % a month, fine 2 %. Two customers; titles
// open (one ten days late), settled (paid after a due date moved from a
// Saturday to the Monday; paid three days early), cancelled, and one of
// another company.
class TRelatoriosConsoleTest : public TBancoRelatorios {
protected:
    TRelatoriosConsoleTest() {
        Executar(QStringLiteral("update tabparam set njurosmora = 3, npercmulta = 2 where acodempresa = '1'"));
        AjustesRelatorio(false, false, false);
        Executar(QStringLiteral("insert into cliente (acodcliente, anome) values (7, 'MARIA')"));
        Executar(QStringLiteral("insert into cliente (acodcliente, anome) values (123, 'JOSE')"));
        Titulo(1, "1", 7, "A100", "D", "A", 1000, 0, "2026-12-03", "2026-12-03", QVariant());
        Titulo(2, "1", 123, "A200", "B", "A", 250, 0, "2026-12-20", "2026-12-21", QVariant());
        Titulo(3, "1", 7, "B300", "C", "B", 400, 400, "2026-12-05", "2026-12-07", QStringLiteral("2026-12-08"));
        Titulo(4, "1", 123, "B400", "D", "B", 80, 80, "2026-12-10", "2026-12-10", QStringLiteral("2026-12-07"));
        Titulo(5, "1", 7, "C500", "Z", "C", 60, 0, "2026-12-03", "2026-12-03", QVariant());
        Titulo(6, "2", 7, "X600", "D", "A", 999, 0, "2026-12-03", "2026-12-03", QVariant());
    }
    ~TRelatoriosConsoleTest() override { QRSetPreviewInterface(nullptr); }

    void Titulo(int Id, const char* Empresa, int Cliente, const char* Doc, const char* Tipo, const char* Status,
                double Nominal, double Pago, const char* Vencto, const char* Real, const QVariant& Pgto) {
        Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, "
                                "cliente_id, status, situacao, valor_nominal, valor_pago, juros, multa, desconto, "
                                "vr_abatimento, data_emissao, data_vencto, data_vencto_real, data_pgto, observacao) "
                                "values (:id, :e, :d, 'A', :t, :c, :s, 'P', :n, :p, :j, 0, 0, 0, '2026-11-01', :v, :r, "
                                ":pg, 'OBS')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("d"), QString::fromLatin1(Doc)},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("n"), Nominal},
                  {QStringLiteral("p"), Pago},
                  {QStringLiteral("j"), Pago > 0 ? 1.5 : 0.0},
                  {QStringLiteral("v"), QString::fromLatin1(Vencto)},
                  {QStringLiteral("r"), QString::fromLatin1(Real)},
                  {QStringLiteral("pg"), Pgto}});
    }
    // The console's search: its FROM clause and, when given, its conditions.
    static TCriteriosTitulos Busca(const QString& Condicao = {}, const QVariantMap& Parametros = {}) {
        TCriteriosTitulos c;
        c.Tabelas = QStringLiteral("contasreceber cr left join cliente c on (cr.cliente_id = c.acodcliente) "
                                   "left join contas cnt on (cnt.cliente_id = cr.cliente_id)");
        if (!Condicao.isEmpty()) c.Condicao(Condicao);
        c.Parametros = Parametros;
        return c;
    }
    // The report Abrir previews, prepared where the preview would show it
    // and, given a file, exported to it.
    TQRPreparedReport Previa(const QString& Pdf, const std::function<void()>& Abrir) {
        TQRPreparedReport r;
        int previas = 0;
        QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
            ++previas;
            dynamic_cast<TqrGenHeader&>(Relatorio).SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
            r = Relatorio.Prepare();
            if (Pdf.isEmpty()) return;
            r.ExportToPdf(Pdf);
            // A picture of the first page to look at, named after the PDF.
            const QString fotos = qEnvironmentVariable("QD_FOTOS");
            if (!fotos.isEmpty() && r.PageCount() > 0)
                r.ExportToPng(QDir(fotos).filePath(QFileInfo(Pdf).completeBaseName() + QStringLiteral(".png")), 0);
        });
        Abrir();
        EXPECT_EQ(previas, 1);
        return r;
    }
    // The report as the console opens it.
    template <class T, class... A>
    TQRPreparedReport Imprimir(const QString& Pdf, A&&... Argumentos) {
        return Previa(Pdf, [&] { T::Imprimir(std::forward<A>(Argumentos)...); });
    }
    // "CONTAS A RECEBER" as the console launches it.
    TQRPreparedReport Listagem(const QString& Pdf, const QVariant& Inicio, const QVariant& Fim,
                               const TCriteriosTitulos& Filtro, const QString& Ordem) {
        return Previa(Pdf, [&] { TqrContasAReceber::Executar(Inicio, Fim, Filtro, Ordem); });
    }
};

}  // namespace tst_repContasReceber_impl

using namespace tst_repContasReceber_impl;

// With a condition (a customer's name, bound) only the open titles it
// selects, the console's order on its own joins kept and a term on another
// join dropped; the total of open values.
TEST_F(TRelatoriosConsoleTest, TheDetailedReportListsTheOpenTitlesOfTheSearch) {
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("detalhado.pdf"));
    const TQRPreparedReport r = Imprimir<TqrContasReceberDetalhado>(
        pdf, QVariant::fromValue(EncodeDate(2026, 12, 1)), QVariant(),
        Busca(QStringLiteral("c.anome like :nome"), {{QStringLiteral("nome"), QStringLiteral("%O%")}}),
        QStringLiteral("cnt.motivo, c.anome desc, cr.documento"));
    EXPECT_EQ(Corpo(r), (QStringList{
                            "qrbDetail: Boleto|A200|00123-JOSE|01/11/2026|20/12/2026|Em Protesto|Aberto|OBS|250,00",
                            "qrbSummary: TOTAL:|250,00",
                        }));
    const QString texto = QdTeste::TextoDoPdf(pdf);
    for (const char* t : {"CONTAS A RECEBER", "Período de 01/12/2026 a ___/___/____", "No.NF/CF", "Situação"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << qPrintable(texto);
}

// Without any condition every status of the company: settled titles with
// their days between payment and due date (paid after a due date moved off a
// Saturday: from the Saturday) and nothing open; a cancelled one zeros.
TEST_F(TRelatoriosConsoleTest, WithoutConditionsEveryStatusAndTheSettledDays) {
    const TQRPreparedReport r =
        Imprimir<TqrContasReceberDetalhado>(QString(), QVariant(), QVariant(), Busca(), QStringLiteral("cr.documento"));
    const QStringList linhas = Corpo(r);
    ASSERT_EQ(linhas.size(), 6) << qPrintable(linhas.join(u'\n'));
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("qrbDetail: Cheque|B300|"))) << qPrintable(linhas[2]);
    EXPECT_TRUE(linhas[2].endsWith(QStringLiteral("|Baixado|OBS|0,00"))) << qPrintable(linhas[2]);
    EXPECT_TRUE(linhas[4].contains(QStringLiteral("|Cancelado|"))) << qPrintable(linhas[4]);
    // The days of the settled titles, from the row values the detail prints.
    struct {
        int Id;
        int Dias;
    } dias[] = {{3, 3}, {4, 3}};
    for (const auto& d : dias) {
        TIBQuery q;
        q.SetDatabase(&Connection->Database1);
        q.SQL().SetText(QStringLiteral("select * from contasreceber where id = :id"));
        q.ParamByName(QStringLiteral("id")).SetAsInteger(d.Id);
        q.Open();
        EXPECT_EQ(TqrContasReceberDetalhado::ValoresDoRegistro(q).DiasAtraso, d.Dias) << d.Id;
        EXPECT_EQ(TqrContasReceberDetalhado::ValoresDoRegistro(q).Juros, Currency(1.5)) << d.Id;
    }
    EXPECT_EQ(linhas.last(), QStringLiteral("qrbSummary: TOTAL:|1.280,00"));
}

// By due date: one group per due date in date order whatever the console's
// order, each with its totals, and the grand total; the period's open ends.
TEST_F(TRelatoriosConsoleTest, TheReportByDueDateGroupsAndTotalsEachDate) {
    const TQRPreparedReport r = Imprimir<TqrContasAReceberVencto>(
        QString(), QVariant(), QVariant(), Busca(QStringLiteral("cr.status in ('A', 'B')")), QStringLiteral("c.anome desc"));
    const QStringList linhas = Corpo(r);
    EXPECT_EQ(linhas.first(), QStringLiteral("QRGroup1: 03/12/2026")) << qPrintable(linhas.join(u'\n'));
    EXPECT_TRUE(linhas.contains(QStringLiteral("qrbTotalVencto: Total:|1.000,00|0,00"))) << qPrintable(linhas.join(u'\n'));
    EXPECT_EQ(linhas.last(), QStringLiteral("qrbSummary: Total Geral:|1.730,00|480,00"));
    EXPECT_EQ(linhas.filter(QStringLiteral("QRGroup1:")).size(), 4);
}

// "CONTAS A RECEBER" with a selection (a bound value): only the open titles
// it selects, in the console's order, each in the fourteen columns, and the
// totals: received, open, nominal, interest, fine, discount, to receive.
TEST_F(TRelatoriosConsoleTest, TheReceivablesListingTakesTheSearchsOpenTitles) {
    const TQRPreparedReport r = Listagem(QString(), QVariant::fromValue(EncodeDate(2026, 12, 1)), QVariant(),
                                         Busca(QStringLiteral("cr.valor_nominal > :minimo"), {{QStringLiteral("minimo"), 100}}),
                                         QStringLiteral("cr.documento desc"));
    EXPECT_EQ(Corpo(r),
              (QStringList{"qrbDetail: A200/A|00123-JOSE|20/12/2026|Aberto|Em Protesto|-|250,00|250,00|-|-|-|250,00|0",
                           "qrbDetail: A100/A|00007-MARIA|03/12/2026|Aberto|Em Protesto|-|1.030,00|1.000,00|10,00|20,00|-|"
                           "1.030,00|10",
                           "qrbSummary: Totais:|0,00|1.280,00|1.250,00|10,00|20,00|0,00|1.280,00"}))
        << qPrintable(Corpo(r).join(u'\n'));
    // Dates with the whole year, each whole in its column.
    EXPECT_TRUE(Cortados(r).isEmpty()) << qPrintable(Cortados(r).join(u'|'));
}

// Without a selection every title of the company, whatever its status: a
// settled one with the day it was paid, nothing open and its stored
// interest; the page opening on a settled title heads the date column
// "Pgto". The PDF's totals are those of a plain query over the same titles.
TEST_F(TRelatoriosConsoleTest, WithoutASelectionEveryStatusAndTheTotalsOfAPlainQuery) {
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("contas_a_receber.pdf"));
    const TQRPreparedReport r =
        Listagem(pdf, QVariant(), QVariant(), Busca(), QStringLiteral("cr.valor_pago desc, cr.documento"));
    const QStringList linhas = Corpo(r);
    ASSERT_EQ(linhas.size(), 6) << qPrintable(linhas.join(u'\n'));
    EXPECT_EQ(linhas[0], QStringLiteral("qrbDetail: B300/A|00007-MARIA|08/12/2026|Baixado|Em Protesto|400,00|-|400,00|1,50|-|-|-|3"));
    EXPECT_TRUE(linhas[4].contains(QStringLiteral("|Cancelado|"))) << qPrintable(linhas[4]);
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbColumnHeader")).value(2), QStringLiteral("Pgto"));

    const QString pago = SomaDosTitulos("valor_pago"), nominal = SomaDosTitulos("valor_nominal");
    EXPECT_EQ(pago, QStringLiteral("480,00"));
    EXPECT_EQ(nominal, QStringLiteral("1.790,00"));
    EXPECT_EQ(linhas.last(), QStringLiteral("qrbSummary: Totais:|") + pago + QStringLiteral("|1.280,00|") + nominal +
                                 QStringLiteral("|13,00|20,00|0,00|1.280,00"));
    const QString texto = QdTeste::TextoDoPdf(pdf);
    for (const QString& t : {QStringLiteral("CONTAS A RECEBER"), QStringLiteral("Totais:"), pago, nominal,
                             QString::fromUtf8("Vr à Receber"), QStringLiteral("Pgto")})
        EXPECT_TRUE(texto.contains(t)) << qPrintable(t) << "\n" << qPrintable(texto);
}
