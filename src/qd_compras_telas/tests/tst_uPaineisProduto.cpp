#include "TelasSugestao.h"

#include <QdFotos.h>
#include <dmFerramentaCalcEstoqueMinModel.h>
#include <dmFerramentaCalcSugestaoCompraModel.h>
#include <fmDlgFerramentaCalcEstoqueMin.h>
#include <fmDlgFerramentaCalcSugestaoCompra.h>
#include <frPeriodo.h>
#include <uPaineisProduto.h>

#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uPaineisProduto_impl {

using namespace uPaineisProduto;

// Both tools list 0101 and 0102; 0101 has 0103 as a similar product and an
// average of 6 a month.
class PaineisFerramentas : public TTelasSugestao {
protected:
    PaineisFerramentas() {
        Produto(QStringLiteral("0101"), 5, 4);
        Saida(QStringLiteral("0101"), 90);
        Produto(QStringLiteral("0102"), 0, 100);
        Saida(QStringLiteral("0102"), 30);
        Produto(QStringLiteral("0103"), 0, 7);
        Media(QStringLiteral("0101"), 6);
        Media(QStringLiteral("0101"), 99, "2");
        Executar(QStringLiteral("insert into produtos_semelhantes (acodproduto, acodproduto_semelhante, tipo) "
                                "values ('0101', '0103', 'A')"));
        Executar(QStringLiteral("update produtos set lsainalistadeprecos = 'T'"));
    }
    static void PeriodoNovembro(TfmePeriodo& P) {
        P.SetDataInicial(QVariant::fromValue(EncodeDate(2026, 11, 1)));
        P.SetDataFinal(QVariant::fromValue(EncodeDate(2026, 11, 30)));
    }
    // Rests on the list's row of Produto until both panels show what the
    // look-ups read: the similar product and this company's average.
    static void EsperarPaineis(TClientDataSet& Lista, const QString& Produto, TPaineisProduto& Paineis,
                               TClientDataSet& Semelhantes, TClientDataSet& Medias) {
        const int sem = Paineis.SemelhantesIniciadas, med = Paineis.MediasIniciadas;
        ASSERT_TRUE(Lista.Locate(QStringLiteral("ACODPRODUTO"), Produto));
        EXPECT_TRUE(Medias.IsEmpty()) << "a row change empties the panels at once";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Medias.IsEmpty() && !Semelhantes.IsEmpty(); }, 8000));
        EXPECT_EQ(Paineis.SemelhantesIniciadas, sem + 1);
        EXPECT_EQ(Paineis.MediasIniciadas, med + 1);
        EXPECT_EQ(Medias.FieldByName(QStringLiteral("media")).AsFloat(), 6.0);
        EXPECT_EQ(Medias.FieldByName(QStringLiteral("unidade")).AsString(), QStringLiteral("UN"));
        EXPECT_EQ(Semelhantes.RecordCount(), 1);
        EXPECT_EQ(Semelhantes.FieldByName(QStringLiteral("filho")).AsString(), QStringLiteral("0103"));
        EXPECT_EQ(Semelhantes.FieldByName(QStringLiteral("nestoqatual")).AsFloat(), 7.0);
    }
};

// The suggestion tool follows both its lists, its similar products read in
// a read-only session with the days a deactivated product may be sold.
TEST_F(PaineisFerramentas, SugestaoSegueResultadosEResumo) {
    TFormPtr<TfrmDlgFerramentaCalcSugestaoCompra> tela(TForm::Create<TfrmDlgFerramentaCalcSugestaoCompra>());
    tela->resize(1200, 720);
    PeriodoNovembro(*tela->fmePeriodo1);
    tela->btnPesquisarClick();
    ASSERT_EQ(tela->pgcSugestaoCompras->currentWidget(), tela->tbsResultados);
    TFerramentaCalcSugestaoCompraModel& m = tela->Model();
    ASSERT_TRUE(m.PaineisResultados && m.PaineisResumo);
    ASSERT_TRUE(m.cdsDados.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0102")));
    EsperarPaineis(m.cdsDados, QStringLiteral("0101"), *m.PaineisResultados, m.cdsSemelhantesResultados,
                   m.cdsMediaVendasResultados);
    EXPECT_NE(m.cdsSemelhantesResultados.FindField(QStringLiteral("dias_limite_venda_prod_desat")), nullptr);
    FotografarWidget(*tela, QStringLiteral("fmDlgFerramentaCalcSugestaoCompra_paineis"));

    tela->actMarcarTodosResultados->Execute();
    tela->actAvancarExecute();
    ASSERT_EQ(tela->pgcSugestaoCompras->currentWidget(), tela->tbsResumoSolicitacoes);
    TClientDataSet& resumo = m.GetResumo();
    ASSERT_TRUE(resumo.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0102")));
    EsperarPaineis(resumo, QStringLiteral("0101"), *m.PaineisResumo, m.cdsSemelhantesResumo,
                   m.cdsMediaVendasSolicitacoes);
    FotografarWidget(*tela, QStringLiteral("fmDlgFerramentaCalcSugestaoCompra_paineis_resumo"));

    // While requests are written the summary's timers stay off and its
    // similar products stay; its averages still empty.
    m.PaineisResumo->Suspenso = [] { return true; };
    ASSERT_TRUE(resumo.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0102")));
    EXPECT_FALSE(m.PaineisResumo->tmrSemelhantes.isActive());
    EXPECT_FALSE(m.PaineisResumo->tmrMedias.isActive());
    EXPECT_EQ(m.cdsSemelhantesResumo.RecordCount(), 1);
    EXPECT_TRUE(m.cdsMediaVendasSolicitacoes.IsEmpty());
}

TEST_F(PaineisFerramentas, EstoqueMinimoSegueResultados) {
    TFormPtr<TfrmDlgFerramentaCalcEstoqueMin> tela(TForm::Create<TfrmDlgFerramentaCalcEstoqueMin>());
    tela->resize(1200, 720);
    PeriodoNovembro(*tela->fmePeriodo1);
    tela->btnPesquisarClick();
    ASSERT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    TFerramentaCalcEstoqueMinModel& m = tela->Model();
    ASSERT_TRUE(m.PaineisResultados);
    ASSERT_TRUE(m.cdsDados.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0102")));
    EsperarPaineis(m.cdsDados, QStringLiteral("0101"), *m.PaineisResultados, m.cdsSemelhantesResultados,
                   m.cdsMediaVendasResultados);
    EXPECT_EQ(m.cdsSemelhantesResultados.FindField(QStringLiteral("dias_limite_venda_prod_desat")), nullptr);
    FotografarWidget(*tela, QStringLiteral("fmDlgFerramentaCalcEstoqueMin_paineis"));
}

// A late answer, or one of an earlier visit to the same row, never paints
// the tool's panel; a row without a product starts nothing.
TEST_F(PaineisFerramentas, RespostaAtrasadaNaoPintaOutraLinha) {
    TClientDataSet lista, semelhantes, medias;
    for (const char* c : {"ACODPRODUTO", "AUNIDADE"}) lista.FieldDefs().Add(QLatin1String(c), ftString, 14);
    lista.CreateDataSet();
    for (const char* p : {"0101", "0102", ""}) {
        lista.Append();
        if (*p) lista.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(QLatin1String(p));
        lista.FieldByName(QStringLiteral("AUNIDADE")).SetAsString(QStringLiteral("UN"));
        lista.Post();
    }
    CriarCamposSemelhantes(semelhantes);
    CriarCamposMedias(medias);
    TPaineisProduto paineis(lista, {"ACODPRODUTO", "ACODPRODUTO", "AUNIDADE"}, &semelhantes, &medias);
    const auto resposta = [&](const char* Produto) {
        auto t = std::make_unique<TConsultarMediaVendasTask>(QStringLiteral("1"), QLatin1String(Produto),
                                                             QStringLiteral("CX"));
        TClientDataSet d;
        CriarCamposMedias(d);
        d.Append();
        d.FieldByName(QStringLiteral("media")).SetAsFloat(2.5);
        d.FieldByName(QStringLiteral("unidade")).SetAsString(QStringLiteral("CX"));
        d.Post();
        t->SetResult(d.Data());
        t->Linha = paineis.LinhaAtual();
        t->Geracao = paineis.Geracao();
        return t;
    };
    ASSERT_TRUE(lista.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0101")));
    auto de0101 = resposta("0101");
    ASSERT_TRUE(lista.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0102")));
    paineis.MediasConcluida(*de0101);
    EXPECT_TRUE(medias.IsEmpty()) << "another row";
    ASSERT_TRUE(lista.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0101")));
    paineis.MediasConcluida(*de0101);
    EXPECT_TRUE(medias.IsEmpty()) << "an earlier visit";
    paineis.MediasConcluida(*resposta("0101"));
    EXPECT_EQ(medias.RecordCount(), 1);
    paineis.Descartar();
    EXPECT_TRUE(medias.IsEmpty());

    lista.Last();
    paineis.Parar();
    const int sem = paineis.SemelhantesIniciadas, med = paineis.MediasIniciadas;
    lista.Prior();
    lista.Next();
    QTest::qWait(1300);
    EXPECT_EQ(paineis.SemelhantesIniciadas, sem);
    EXPECT_EQ(paineis.MediasIniciadas, med);
    EXPECT_TRUE(semelhantes.IsEmpty() && medias.IsEmpty());
}

}  // namespace tst_uPaineisProduto_impl
