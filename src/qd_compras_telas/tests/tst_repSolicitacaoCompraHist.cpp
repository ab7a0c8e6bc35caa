#include "../../qd_compras/tests/BancoCompras.h"

#include <QuickRpt.h>
#include <frSolicitacoesComprasLegenda.h>
#include <repSolicitacaoCompraHist.h>

#include <QdFotos.h>

#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_repSolicitacaoCompraHist_impl {

class TqrSolicitacaoCompraHistTest : public TBancoCompras {
protected:
    void Nota(int Id, int Solicitacao, const char* Quando, const char* Texto, const char* Status) {
        Executar(QStringLiteral("insert into solicitacoes_compras_hist (id, solicitacao_compra_id, dh_criacao, "
                                "observacoes, status, usuario_id) values (:i, :s, :d, :o, :st, 1)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("s"), Solicitacao},
                  {QStringLiteral("d"), QString::fromLatin1(Quando)},
                  {QStringLiteral("o"), QString::fromUtf8(Texto)},
                  {QStringLiteral("st"), QString::fromLatin1(Status)}});
    }
};

}  // namespace tst_repSolicitacaoCompraHist_impl

using namespace tst_repSolicitacaoCompraHist_impl;

// Notes print oldest first (by their id), a three-line note on a line three
// lines high, under the request's code, product and title.
TEST_F(TqrSolicitacaoCompraHistTest, NotesPrintOldestFirstAndALongNoteGrowsItsLine) {
    const int id = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"));
    const int outra = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"));
    Nota(3, id, "2026-12-02 09:00:00", "APROVADA\nPOR ANA\nNO BALCAO", "P");
    Nota(1, id, "2026-12-01 08:30:00", "Solicitação criada. Tipo: Rotineira", "A");
    Nota(2, outra, "2026-12-01 08:45:00", "DE OUTRA", "A");
    TqrSolicitacaoCompraHist relatorio;
    relatorio.Abrir(id);
    const TQRPreparedReport preparado = relatorio.Prepare();
    const QString texto = preparado.DumpText();
    EXPECT_EQ(relatorio.Titulo(), QString::fromUtf8("HISTÓRICO DA SOLICITAÇÃO DE COMPRA"));
    EXPECT_TRUE(texto.contains(QStringLiteral("0000000001"))) << qPrintable(texto);
    EXPECT_FALSE(texto.contains(QStringLiteral("DE OUTRA")));
    const int criada = texto.indexOf(QString::fromUtf8("Solicitação criada. Tipo: Rotineira"));
    const int aprovada = texto.indexOf(QStringLiteral("APROVADA"));
    ASSERT_GE(criada, 0);
    EXPECT_LT(criada, aprovada);
    for (const char* t : {"01/12/2026 08:30:00", "Aberta", "Em processo", "001", "ANA COMPRAS", "POR ANA", "NO BALCAO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    const QRegularExpression alturas(QStringLiteral("band qrbDetail#(\\d) Detail y=[0-9.]+ h=([0-9.]+)"));
    QStringList linhas;
    for (const QRegularExpressionMatch& m : alturas.globalMatch(texto))
        linhas << m.captured(1) + u'=' + QString::number(qRound(m.captured(2).toDouble() / 12.5));
    EXPECT_EQ(linhas, (QStringList{"1=1", "2=3"})) << "detail heights in text lines";
}

TEST(TfmeSolicitacoesComprasLegenda, NineStatesInOrderWithTheirColoursAndBoldMarks) {
    TfmeSolicitacoesComprasLegenda legenda;
    legenda.show();
    const struct {
        const char* Rotulo;
        QRgb Cor;
        bool Marcado;
    } estados[] = {{"Aberta", qRgb(235, 235, 235), false},
                   {"Em processo", qRgb(255, 183, 74), false},
                   {"Cancelada", qRgb(255, 128, 128), false},
                   {"Finalizada", qRgb(131, 233, 133), false},
                   {"Pendente e Aberta", qRgb(235, 235, 235), false},
                   {"Aprovada e Aberta", qRgb(70, 162, 230), true},
                   {"Aprovada e Em processo", qRgb(255, 168, 81), true},
                   {"Aprovada e Finalizada", qRgb(53, 181, 120), true},
                   {"Recusada", qRgb(244, 96, 96), true}};
    ASSERT_EQ(legenda.Pontos().size(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(estados[i].Rotulo);
        EXPECT_EQ(legenda.Rotulos()[i]->text(), QString::fromUtf8(estados[i].Rotulo));
        const QImage imagem = legenda.Pontos()[i]->grab().toImage();
        EXPECT_EQ(imagem.pixel(3, 6) & 0xFFFFFF, estados[i].Cor & 0xFFFFFF);
        EXPECT_EQ(qGray(imagem.pixel(6, 6)) < 40, estados[i].Marcado);
    }
    EXPECT_EQ(legenda.Pontos()[5]->toolTip(), QStringLiteral("Cor para Aprovada + Aberta (Fonte Negrito/Branca)"));
    EXPECT_GE(legenda.width(), 133);
    EXPECT_GE(legenda.height(), 132);
    for (QLabel* rotulo : legenda.Rotulos())
        EXPECT_GE(rotulo->width(), rotulo->sizeHint().width()) << qPrintable(rotulo->text()) << " fits";
    FotografarWidget(legenda, QStringLiteral("legenda_solicitacoes_compras"));
}
