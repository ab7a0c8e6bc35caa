#include <gtest/gtest.h>

#include <QdTesting.h>

#include "uAppCoreImpressao.h"

#include <MessageHook.h>
#include <System.h>
#include <uAppCore.h>
#include <uTypes.h>

#include <QByteArray>
#include <QList>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <utility>

namespace tst_uAppCoreImpressao_impl {

QPicture PaginaCom(const QString& Texto) {
    QPicture pagina;
    QPainter pintor(&pagina);
    pintor.drawRect(10, 10, 200, 100);
    pintor.drawText(20, 40, Texto);
    pintor.end();
    return pagina;
}

// Page objects of the file ("/Type /Page", not the "/Type /Pages" tree node)
// and the MediaBox of each, in points.
struct TPdfLido {
    int Paginas = 0;
    QList<QSizeF> Caixas;
};
TPdfLido LerPdf(const QString& Caminho) {
    const QByteArray pdf = QdTeste::LerArquivo(Caminho);
    TPdfLido lido;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![s])"));
    lido.Paginas = int(QString::fromLatin1(pdf).count(pagina));
    static const QRegularExpression caixa(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    auto it = caixa.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const auto m = it.next();
        lido.Caixas.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return lido;
}

TEST(ExportarPDF, WritesOnePagePerPreparedPageInTheReportsOrientation) {
    QdTeste::TPastaTemporaria pasta;
    struct {
        int Paginas;
        QPageLayout::Orientation Orientacao;
        bool Deitada;
    } const casos[] = {{3, QPageLayout::Landscape, true}, {1, QPageLayout::Portrait, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Paginas);
        TPaginasPreparadas relatorio;
        relatorio.Orientacao = c.Orientacao;
        for (int i = 1; i <= c.Paginas; ++i) relatorio.Paginas.append(PaginaCom(QStringLiteral("Página %1").arg(i)));
        const QString arquivo = pasta.Arquivo(QStringLiteral("relatorio.pdf"));
        TUtilitariosImpressao::ExportarPDF(relatorio, arquivo);

        ASSERT_TRUE(QdTeste::LerArquivo(arquivo).startsWith("%PDF-"));
        const TPdfLido lido = LerPdf(arquivo);
        EXPECT_EQ(lido.Paginas, c.Paginas);
        ASSERT_FALSE(lido.Caixas.isEmpty());
        for (const QSizeF& caixa : lido.Caixas) {
            // A4 is 595 x 842 points.
            EXPECT_NEAR(qMax(caixa.width(), caixa.height()), 842, 1);
            EXPECT_NEAR(qMin(caixa.width(), caixa.height()), 595, 1);
            EXPECT_EQ(caixa.width() > caixa.height(), c.Deitada);
        }
    }
}

TEST(ExportarPDF, UnwritableFileRaises) {
    TPaginasPreparadas relatorio;
    relatorio.Paginas.append(PaginaCom(QStringLiteral("x")));
    EXPECT_THROW(TUtilitariosImpressao::ExportarPDF(relatorio, QStringLiteral("/nao/existe/pasta/r.pdf")),
                 EFCreateError);
}

// A printer list of our own and a question that records what it was asked
// and answers from a queue (an unexpected question fails the test).
class IndiceImpressoraTest : public ::testing::Test {
protected:
    IndiceImpressoraTest() {
        TUtilitariosImpressao::SetListaImpressoras([this] { return Impressoras; });
    }
    ~IndiceImpressoraTest() override { TUtilitariosImpressao::SetListaImpressoras(nullptr); }

    int Indice(const QString& Nome, const QString& Finalidade) {
        return TUtilitariosImpressao::IndiceImpressora(Nome, Finalidade, Pergunta);
    }

    QStringList Impressoras{QStringLiteral("HP LaserJet 1020"), QStringLiteral("Epson LX-300")};
    // Each answer with what happens while the box is open.
    QList<std::pair<int, std::function<void()>>> Respostas;
    QStringList Perguntas;
    QList<int> BotoesPerguntas;
    TPergunta Pergunta = [this](const QString& Texto, const QString& Titulo, int Flags) {
        Perguntas.append(Titulo + u'|' + Texto);
        BotoesPerguntas.append(Flags & 0x0F);
        if (Respostas.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << Texto.toStdString();
            return IDNO;
        }
        const auto resposta = Respostas.takeFirst();
        if (resposta.second) resposta.second();
        return resposta.first;
    };
};

const QString PerguntaRelatorios = QString::fromUtf8(
    "Erro|Atenção! A impressora p/ impressão de relatórios não está definida ou é inválida! Tenta novamente?");

TEST_F(IndiceImpressoraTest, FindsTheNameWithoutRegardToCase) {
    EXPECT_EQ(Indice(QStringLiteral("epson lx-300"), QStringLiteral("relatórios")), 1);
    EXPECT_EQ(Indice(QStringLiteral("HP LASERJET 1020"), QStringLiteral("x")), 0);
    EXPECT_TRUE(Perguntas.isEmpty());
}

TEST_F(IndiceImpressoraTest, YesReadsTheListAgainAndFindsThePrinterAddedMeanwhile) {
    Respostas.append({IDYES, nullptr});
    Respostas.append({IDYES, [this] { Impressoras.append(QStringLiteral("Elgin i9")); }});
    EXPECT_EQ(Indice(QStringLiteral("ELGIN I9"), QStringLiteral("relatórios")), 2);
    EXPECT_EQ(Perguntas, QStringList({PerguntaRelatorios, PerguntaRelatorios}));
    EXPECT_EQ(BotoesPerguntas, QList<int>({MB_YESNO, MB_YESNO}));
}

TEST_F(IndiceImpressoraTest, NoAbortsSilently) {
    Respostas.append({IDNO, nullptr});
    EXPECT_THROW(Indice(QStringLiteral("Elgin i9"), QStringLiteral("relatórios")), EAbort);
    EXPECT_EQ(Perguntas, QStringList({PerguntaRelatorios}));

    Impressoras.clear();  // no printer at all, and an empty name, are asked about too
    Respostas.append({IDNO, nullptr});
    EXPECT_THROW(Indice(QString(), QStringLiteral("relatórios")), EAbort);
    EXPECT_EQ(Perguntas.size(), 2);
}

// A batch has nobody to answer: the missing printer is an error it reports,
// never a silent abort.
TEST_F(IndiceImpressoraTest, WithNobodyToAskTheMissingPrinterRaises) {
    EXPECT_TRUE(QdTeste::Lanca<EQDPrintError>(
        [] { TUtilitariosImpressao::IndiceImpressora(QStringLiteral("Elgin i9"), QStringLiteral("relatórios")); },
        QString::fromUtf8("Atenção! A impressora p/ impressão de relatórios não está definida ou é inválida!")));
    EXPECT_TRUE(Perguntas.isEmpty());
}

}  // namespace tst_uAppCoreImpressao_impl
