#include "BancoPagar.h"

#include <CustomEdit.h>
#include <QdTesting.h>
#include <QuickRpt.h>
#include <fmConPagamentos.h>
#include <repContasAPagar.h>
#include <repContasAPagarVencto.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

namespace tst_repContasAPagar_impl {

// Today is 13/12/2026; interest 3 % a month, fine 2 %. Supplier 42's titles:
// open ten days late, open not yet due, settled with interest, cancelled,
// one with a note, and one of another company.
class TRelatoriosPagarTest : public TBancoPagar {
protected:
    TRelatoriosPagarTest() {
        Executar(QStringLiteral("update tabparam set njurosmora = 3, npercmulta = 2 where acodempresa = '1'"));
        Ajustar(QStringLiteral("cod_cliente"), 0);
        Executar(QStringLiteral(
            "insert into categoria (acodcategoria, adescricao, acodempresa) values (4, 'ALUGUEL', '1')"));
        Executar(QStringLiteral("insert into notas (id, documento, acodempresa) values (501, 123, '1')"));
        Titulo(1, "1", "ATRASADO", "D", "A", 1000, 0, 0, "2026-12-03", QVariant(), 3, QVariant());
        Titulo(2, "1", "FUTURO", "B", "A", 250, 0, 0, "2026-12-20", QVariant(), 4, QVariant());
        Titulo(3, "1", "PAGO", "D", "B", 400, 401.5, 1.5, "2026-12-03", QStringLiteral("2026-12-07"), 3, 501);
        Titulo(4, "1", "CANCELADO", "Z", "C", 60, 0, 0, "2026-12-20", QVariant(), 3, QVariant());
        Titulo(5, "2", "OUTRA", "D", "A", 999, 0, 0, "2026-12-03", QVariant(), 3, QVariant());
    }
    ~TRelatoriosPagarTest() override { QRSetPreviewInterface(nullptr); }

    void Titulo(int Id, const char* Empresa, const char* Doc, const char* Tipo, const char* Status, double Nominal,
                double Pago, double Juros, const char* Vencto, const QVariant& Pgto, int Categoria,
                const QVariant& Nota) {
        Executar(QStringLiteral("insert into contaspagar (id, acodempresa, documento, desdobramento, tipo_doc, "
                                "fornecedor_id, status, situacao, valor_nominal, valor_pago, juros, multa, desconto, "
                                "vr_abatimento, data_emissao, data_vencto, data_vencto_real, data_pgto, observacao, "
                                "categoria_id, nota_id, prioridade, lanc_autom) values (:id, :e, :d, 'A', :t, 42, :s, "
                                "'O', :n, :p, :j, 0, 0, 0, '2026-11-01', :v, :v, :pg, 'OBS', :c, :nota, '2', 'T')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("d"), QString::fromLatin1(Doc)},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("n"), Nominal},
                  {QStringLiteral("p"), Pago},
                  {QStringLiteral("j"), Juros},
                  {QStringLiteral("v"), QString::fromLatin1(Vencto)},
                  {QStringLiteral("pg"), Pgto},
                  {QStringLiteral("c"), Categoria},
                  {QStringLiteral("nota"), Nota}});
    }
    // The console with every filter box unticked.
    TfrmConPagamentos* Console() {
        auto* t = Abrir<TfrmConPagamentos>();
        for (QCheckBox* c : {t->chkDataIni, t->chkDataFin, t->chkStatus, t->chkCliente, t->chkDocumento})
            c->setChecked(false);
        return t;
    }
    // Runs Imprimir where the preview would show the report: its bands below
    // the page header as "band: text|text", and the PDF when Pdf is given.
    // Texts of those bands cut by their column's width.
    QStringList Cortados;
    QStringList Imprimir(const std::function<void()>& Imprimir, const QString& Pdf = {}) {
        QStringList linhas;
        int previas = 0;
        QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
            ++previas;
            const TQRPreparedReport r = Relatorio.Prepare();
            for (const TQRPreparedPage& p : r.Pages)
                for (const TQRBandInstance& b : p.Bands) {
                    if (b.Name.startsWith(QLatin1String("QRBand")) || b.Name == QLatin1String("qrbColumnHeader"))
                        continue;
                    QStringList textos;
                    for (const TQRPrimitive& i : b.Items)
                        if (i.Kind == TQRPrimitiveKind::Text && !i.Text.trimmed().isEmpty()) {
                            textos << i.Text.trimmed();
                            if (!i.FitsWidth.value_or(true)) Cortados << i.Text.trimmed();
                        }
                    if (!textos.isEmpty()) linhas << b.Name + QStringLiteral(": ") + textos.join(u'|');
                }
            if (!Pdf.isEmpty()) Relatorio.ExportToPdf(Pdf);
        });
        Imprimir();
        EXPECT_EQ(previas, 1);
        return linhas;
    }
};

}  // namespace tst_repContasAPagar_impl

using namespace tst_repContasAPagar_impl;

// The payables list of the console's search, in the order of a column the
// report does not select (the category's name): the dashes by the computed
// values of each status, the totals over every row; the face values' sum
// only under "Aberto + Baixados".
TEST_F(TRelatoriosPagarTest, TheListPrintsTheSearchWithItsDashesAndTotals) {
    TfrmConPagamentos* t = Console();
    t->btnPesquisarClick();
    t->dbgResultadosTitleClick(QStringLiteral("CATEGORIA"));
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("contas_a_pagar.pdf"));
    QStringList linhas = Imprimir([t] { t->relCPClick(); }, pdf);
    ASSERT_EQ(linhas.size(), 5) << qPrintable(linhas.join(u'\n'));
    // ALUGUEL first; the three of VENDAS A PRAZO in any order.
    EXPECT_EQ(
        linhas[0],
        QStringLiteral(
            "qrbDetail: FUTURO/A|42-METALURGICA SOUZA LTDA|01/11/2026|20/12/2026|Aberto|Ok|250,00|-|-|-|250,00|-|250,00"));
    QStringList vendas = linhas.mid(1, 3);
    vendas.sort();
    EXPECT_EQ(vendas,
              (QStringList{
                  "qrbDetail: ATRASADO/A|42-METALURGICA SOUZA LTDA|01/11/2026|03/12/2026|Aberto|Ok|1.000,00|0,00|0,00|-|"
                  "1.000,00|-|1.000,00",
                  "qrbDetail: CANCELADO/A|42-METALURGICA SOUZA LTDA|01/11/2026|20/12/2026|Cancelado|Ok|60,00|-|-|-|-|-|-",
                  "qrbDetail: PAGO/A|42-METALURGICA SOUZA LTDA|01/11/2026|03/12/2026|Baixado|Ok|400,00|1,50|-|-|-|401,50|-",
              }));
    EXPECT_EQ(linhas.last(), QStringLiteral("qrbSummary: TOTAL:|1,50|0,00|0,00|1.711,50|401,50|1.310,00"));
    // Dates with the whole year, each whole in its column.
    EXPECT_TRUE(Cortados.isEmpty()) << qPrintable(Cortados.join(u'|'));
    if (const QByteArray fotos = qgetenv("QD_FOTOS"); !fotos.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(fotos) + QStringLiteral("/contas_a_pagar.pdf"));
    const QString texto = QdTeste::TextoDoPdf(pdf);
    for (const char* c : {"CONTAS A PAGAR", "Período de ___/___/____ a ___/___/____", "VALOR A PAGAR", "FORNECEDOR"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c))) << c << "\n" << qPrintable(texto);

    t->chkStatus->setChecked(true);
    t->cboStatus->setCurrentIndex(3);
    t->btnPesquisarClick();
    linhas = Imprimir([t] { t->relCPClick(); });
    EXPECT_EQ(linhas.last(), QStringLiteral("qrbSummary: TOTAL:|1.650,00|1,50|0,00|0,00|1.651,50|401,50|1.250,00"));
}

// A condition on the console's note join and an order on its account join:
// the report lists what the console lists.
TEST_F(TRelatoriosPagarTest, ConditionsOnTheConsolesJoinsReachTheReports) {
    TfrmConPagamentos* t = Console();
    t->chkNotaFiscal->setChecked(true);
    t->edtNotaFiscal->SetText(QStringLiteral("000123"));
    t->btnPesquisarClick();
    t->dbgResultadosTitleClick(QStringLiteral("DESC_CONTA"));
    ASSERT_EQ(t->edtQtde->AsInteger(), 1);
    const QStringList lista = Imprimir([t] { t->relCPClick(); });
    EXPECT_EQ(lista.filter(QStringLiteral("qrbDetail:")).size(), 1) << qPrintable(lista.join(u'\n'));
    const QStringList porData = Imprimir([t] { t->relCPDataClick(); });
    EXPECT_EQ(porData.filter(QStringLiteral("qrbDetail:")).size(), 1) << qPrintable(porData.join(u'\n'));
}

// By due date: the two titles of 03/12 under one group with one total, each
// date a group of its own, the grand total; an unknown document type prints
// "*ERRO*".
TEST_F(TRelatoriosPagarTest, TheListByDueDateGroupsEachDate) {
    TfrmConPagamentos* t = Console();
    t->btnPesquisarClick();
    t->dbgResultadosTitleClick(QStringLiteral("DOCUMENTO"));
    t->dbgResultadosTitleClick(QStringLiteral("DOCUMENTO"));  // descending: the dates still lead
    const QStringList linhas = Imprimir([t] { t->relCPDataClick(); });
    EXPECT_EQ(linhas, (QStringList{
                          "QRGroup1: 03/12/2026",
                          "qrbDetail: PAGO|A|Duplicata|METALURGICA SOUZA LTDA|B|OBS|400,00|401,50",
                          "qrbDetail: ATRASADO|A|Duplicata|METALURGICA SOUZA LTDA|A|OBS|1.000,00|0,00",
                          "qrbTotalVencto: TOTAL:|1.400,00|401,50",
                          "QRGroup1: 20/12/2026",
                          "qrbDetail: FUTURO|A|Boleto|METALURGICA SOUZA LTDA|A|OBS|250,00|0,00",
                          "qrbDetail: CANCELADO|A|*ERRO*|METALURGICA SOUZA LTDA|C|OBS|60,00|0,00",
                          "qrbTotalVencto: TOTAL:|310,00|0,00",
                          "qrbSummary: TOTAL GERAL:|1.710,00|401,50",
                      }));
}
