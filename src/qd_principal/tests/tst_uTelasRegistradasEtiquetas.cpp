// The price-label actions on the demo database: "Cêra, confecção e etc"
// opens the price-label dialog, which sends a demo barcode to its report;
// "Pimaco A4251" opens the label chooser, which lays a demo product out on
// the company's sheet.
#include "EstacaoDemo.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgEscolheEtiquetas.h>
#include <fmDlgEtiquetasPreco.h>
#include <repEtiquetasDePreco.h>
#include <repEtiquetasDePrecoRuvo.h>

#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tst_uTelasRegistradasEtiquetas_impl {

class TEtiquetasHubTest : public TEstacaoDemo {
protected:
    TEtiquetasHubTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        FPreco = TfrmDlgEtiquetasPreco::ExibirRelatorio;
        FFolha = TfrmDlgEscolheEtiquetas::ExibirFolha;
    }
    ~TEtiquetasHubTest() override {
        TfrmDlgEtiquetasPreco::ExibirRelatorio = FPreco;
        TfrmDlgEscolheEtiquetas::ExibirFolha = FFolha;
        FDm.reset();
    }
    // Every text the prepared report prints.
    static QStringList Textos(TQuickRep& R) {
        QStringList textos;
        for (const TQRPreparedPage& p : R.Prepare().Pages)
            for (const TQRBandInstance& b : p.Bands)
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text && !i.Text.isEmpty()) textos << i.Text;
        return textos;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    std::function<void(TQuickRep&, bool)> FPreco, FFolha;
};

}  // namespace tst_uTelasRegistradasEtiquetas_impl

using namespace tst_uTelasRegistradasEtiquetas_impl;

TEST_F(TEtiquetasHubTest, PriceLabelsOpenFromTheHubAndPrintADemoBarcode) {
    QStringList textos;
    TfrmDlgEtiquetasPreco::ExibirRelatorio = [&](TQuickRep& R, bool) { textos = Textos(R); };
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgEtiquetasPreco&>(Form);
        d.StringGrid1->item(0, TfrmDlgEtiquetasPreco::ColBarras)->setText(QStringLiteral("7890000900027"));
        d.btnImprimirClick();
        FotografarWidget(d, QStringLiteral("demo_fmDlgEtiquetasPreco"));
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelEtiquetasPreco"))->Execute());
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(textos.count(QStringLiteral("TINTA ACRILICA BRANCA 18L")), 3) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("289,90")));
}

TEST_F(TEtiquetasHubTest, PimacoLabelsOpenFromTheHubAndLayADemoProductOut) {
    QStringList textos;
    TfrmDlgEscolheEtiquetas::ExibirFolha = [&](TQuickRep& R, bool) { textos = Textos(R); };
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgEscolheEtiquetas&>(Form);
        d.AdicionarPorCodigo(QStringLiteral("900001"), 2);
        d.btnOkClick();
        FotografarWidget(d, QStringLiteral("demo_fmDlgEscolheEtiquetas"));
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelEtiquetasPrecoPimacoA4251"))->Execute());
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(textos.filter(QStringLiteral("PARAFUSO")).size(), 2) << textos.join(u'|').toStdString();
}
