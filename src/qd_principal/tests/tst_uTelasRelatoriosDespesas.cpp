// The expense reports and the dashboard from their hub actions on the demo
// database (two years of expenses and budgets): each dialog's Ok previews
// its report, written to a PDF beside the pictures.
#include "EstacaoDemo.h"

#include <Chart.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDashBoardDespesas.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QApplication>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace tst_uTelasRelatoriosDespesas_impl {

class TRelatoriosDespesasHubTest : public TEstacaoDemo {
protected:
    TRelatoriosDespesasHubTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            const QString pdf = Pasta.Arquivo(FNome + QStringLiteral(".pdf"));
            Relatorio.ExportToPdf(pdf);
            Textos << QdTeste::TextoDoPdf(pdf);
            const QString fotos = qEnvironmentVariable("QD_FOTOS");
            if (!fotos.isEmpty()) QFile::copy(pdf, fotos + QStringLiteral("/demo_") + FNome + QStringLiteral(".pdf"));
        });
    }
    ~TRelatoriosDespesasHubTest() override {
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }
    bool ExecutarAcao(const char* Acao) { return MainFormController->Acao(QString::fromLatin1(Acao))->Execute(); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    QStringList Textos;
    QString FNome;
};

}  // namespace tst_uTelasRelatoriosDespesas_impl

using namespace tst_uTelasRelatoriosDespesas_impl;

// Every dialog runs its report for the current year (or its period) with the
// demo rows, and stays open until closed.
TEST_F(TRelatoriosDespesasHubTest, EachActionPreviewsItsReport) {
    const struct {
        const char* Acao;
        const char* Titulo;
    } casos[] = {
        {"actRelDespesasAnualXMetasPorCentrosCusto", "DESPESAS X META POR CENTROS CUSTO (ANUAL)"},
        {"actRelDespesasAnualXMetasPorCategorias", "DESPESAS X META POR CATEGORIAS (ANUAL)"},
        {"actRelDemonstrativoDespesasPorCentrosCusto", "DEMONSTRATIVO DAS DESPESAS POR CENTROS DE CUSTO (MENSAL)"},
        {"actRelResumoDespesasPorCategorias", "RESUMO DE DESPESAS NO PERIODO POR CATEGORIAS"},
        {"actRelResumoDespesasPorCentrosCusto", "RESUMO DE DESPESAS NO PERIODO POR CENTROS DE CUSTO"},
        {"actRelDespesasPorCentrosCustoAnalitico", "DESPESAS POR CENTROS DE CUSTO (ANALÍTICO)"},
        {"actRelDespesasPorCategoriasAnalitico", "DESPESAS POR CATEGORIAS (ANALÍTICO)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        Textos.clear();
        FNome = QString::fromLatin1(c.Acao);
        Modais.Esperar([&](TForm& Dialogo) {
            FotografarWidget(Dialogo, QStringLiteral("demo_") + FNome);
            if (auto* periodo = Dialogo.findChild<TfmePeriodo*>()) {
                periodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 1, 1)));
                periodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
            }
            Dialogo.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            EXPECT_TRUE(Dialogo.isVisible());
            return int(mrCancel);
        });
        ASSERT_TRUE(ExecutarAcao(c.Acao));
        ASSERT_EQ(Textos.size(), 1) << Caixas.Ultima().Texto.toStdString();
        EXPECT_TRUE(Textos[0].contains(QString::fromUtf8(c.Titulo))) << Textos[0].toStdString();
        EXPECT_TRUE(Textos[0].contains(QStringLiteral(",00"))) << Textos[0].toStdString();
    }
}

// The dashboard opens on the current year with the demo figures.
TEST_F(TRelatoriosDespesasHubTest, TheDashboardShowsTheDemoYear) {
    ASSERT_TRUE(ExecutarAcao("actAbrirDashBoardDespesas"));
    TfrmDashBoardDespesas* tela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = w->findChild<TfrmDashBoardDespesas*>(); t || (t = qobject_cast<TfrmDashBoardDespesas*>(w))) tela = t;
    ASSERT_NE(tela, nullptr);
    EXPECT_NE(tela->lblTotal->text(), QStringLiteral("R$ 0,00"));
    EXPECT_FALSE(tela->chtCategorias->Description().Series[0].Points.empty());
    FotografarWidget(*tela, QStringLiteral("demo_fmDashBoardDespesas"));
    delete tela;
}
