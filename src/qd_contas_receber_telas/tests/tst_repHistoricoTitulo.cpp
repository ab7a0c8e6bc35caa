#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <QdTesting.h>
#include <repHistoricoTitulo.h>

#include <gtest/gtest.h>

namespace tst_repHistoricoTitulo_impl {

// Today is 13/12/2026; interest 3 % a month, fine 2 %.
class TqrHistoricoTituloTest : public TBancoRelatorios {
protected:
    TqrHistoricoTituloTest() {
        Executar(QStringLiteral("update tabparam set njurosmora = 3, npercmulta = 2 where acodempresa = '1'"));
        AjustesRelatorio(false, false, false);
        Executar(QStringLiteral("insert into cliente (acodcliente, anome) values (2, 'MARIA')"));
    }
    ~TqrHistoricoTituloTest() override { QRSetPreviewInterface(nullptr); }

    void NovoTitulo(int Id, const QVariant& Pai, const char* Documento, const char* Tipo, const char* Status,
                    double Nominal, double Juros, double Pago, const QVariant& Pgto, const char* Vencto, const char* Obs) {
        Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, "
                                "cliente_id, status, valor_nominal, juros, multa, desconto, vr_abatimento, valor_pago, "
                                "data_emissao, data_pgto, data_vencto, data_vencto_real, parent_id, observacao, "
                                "lanc_autom) values (:i, '1', :doc, 'A', :t, 2, :s, :n, :j, 0, 0, 0, :p, '2026-10-20', "
                                ":dp, :v, :v, :pai, :o, 'T')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("doc"), QString::fromLatin1(Documento)},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("n"), Nominal},
                  {QStringLiteral("j"), Juros},
                  {QStringLiteral("p"), Pago},
                  {QStringLiteral("dp"), Pgto},
                  {QStringLiteral("v"), QString::fromLatin1(Vencto)},
                  {QStringLiteral("pai"), Pai},
                  {QStringLiteral("o"), QString::fromLatin1(Obs)}});
    }
    // The report as the properties dialog opens it, prepared where the preview would show it.
    TQRPreparedReport Imprimir(const QString& Documento, const QString& Pdf = {}) {
        TQRPreparedReport r;
        int previas = 0;
        QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
            ++previas;
            auto& rel = dynamic_cast<TqrHistoricoTitulo&>(Relatorio);
            rel.SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
            EXPECT_EQ(rel.Titulo(), QString::fromUtf8("HISTORICO DO TÍTULO"));
            r = Relatorio.Prepare();
            if (!Pdf.isEmpty()) Relatorio.ExportToPdf(Pdf);
            if (Relatorio.AfterPreview) Relatorio.AfterPreview();
        });
        TqrHistoricoTitulo::Imprimir(2, Documento, QStringLiteral("A"));
        EXPECT_EQ(previas, 1);
        return r;
    }
    // Each line of the chain: its texts joined by "|" (an empty date or remark
    // leaves its place empty), and "vermelho" when printed in red.
    static QStringList Linhas(const TQRPreparedReport& R) {
        QStringList linhas;
        for (const TQRPreparedPage& p : R.Pages)
            for (const TQRBandInstance& b : p.Bands) {
                if (b.Name != QLatin1String("qrsdDetalhes")) continue;
                QStringList textos;
                bool vermelho = false;
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text) {
                        textos << i.Text;
                        vermelho = vermelho || i.Color == QColor(Qt::red);
                    }
                linhas << textos.join(u'|') + (vermelho ? QStringLiteral(" vermelho") : QString());
            }
        return linhas;
    }
};

}  // namespace tst_repHistoricoTitulo_impl

using namespace tst_repHistoricoTitulo_impl;

// A settled title of 100,00 with 2,00 of interest paid 60,00 is a partial
// payment with 42,00 open; its remainder, ten days overdue, prints in red
// with ten days of interest and fine; a cancelled third receives nothing.
TEST_F(TqrHistoricoTituloTest, TheChainWithEachTitlesAmountsAndTheOverdueInRed) {
    NovoTitulo(1, QVariant(), "4711", "X", "B", 100, 2, 60, QStringLiteral("2026-11-28"), "2026-11-20", "PAGO EM PARTE");
    NovoTitulo(2, 1, "4711", "X", "A", 42, 0, 0, QVariant(), "2026-12-03", "");
    NovoTitulo(3, 2, "4711", "X", "C", 10, 1, 0, QVariant(), "2026-12-30", "");
    // The branch numbers its notes too: its title 4711/A to the same customer
    // is not this one's history.
    Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, cliente_id, "
                            "status, valor_nominal, valor_pago, data_emissao, data_vencto, data_vencto_real) values (9, "
                            "'2', '4711', 'A', 'X', 2, 'A', 999, 0, '2026-10-20', '2026-11-20', '2026-11-20')"));
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("historico.pdf"));
    const TQRPreparedReport r = Imprimir(QStringLiteral("4711"), pdf);
    EXPECT_EQ(Linhas(r), (QStringList{
                             QStringLiteral("28/11/2026|Pgto Parcial|100,00|0,00|2,00|0,00|0,00|102,00|60,00|42,00|"
                                            "PAGO EM PARTE"),
                             QStringLiteral("|Em aberto|42,00|0,00|0,42|0,84|0,00|43,26|0,00|43,26| vermelho"),
                             QStringLiteral("|Cancelado|10,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                         }));
    const QString texto = QdTeste::TextoDoPdf(pdf);
    for (const char* esperado : {"HISTORICO DO T", "4711A", "Pix", "000002", "MARIA", "20/10/2026", "Vr Recebido",
                                 "Pgto Parcial", "43,26"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

// Paid in full is "Quitado" with nothing open; a kind outside the table
// prints its code; a title that is not a root has no history of its own.
TEST_F(TqrHistoricoTituloTest, APaidTitleIsSettledAndAnUnknownKindPrintsItsCode) {
    NovoTitulo(5, QVariant(), "5000", "Z", "B", 100, 2, 102, QStringLiteral("2026-11-28"), "2026-11-20", "");
    const TQRPreparedReport r = Imprimir(QStringLiteral("5000"));
    EXPECT_EQ(Linhas(r), QStringList{QStringLiteral("28/11/2026|Quitado|100,00|0,00|2,00|0,00|0,00|102,00|102,00|0,00|")});
    EXPECT_TRUE(TextosDaBanda(r, QStringLiteral("qrbDetail")).contains(QStringLiteral("Z")));

    NovoTitulo(6, 5, "6000", "D", "A", 10, 0, 0, QVariant(), "2027-01-20", "");
    EXPECT_TRUE(Linhas(Imprimir(QStringLiteral("6000"))).isEmpty());
}
