// The purchase suggestion tools of the hub on the demo database: each opens
// from its action and works on the demo's November sales; the suggestion
// report lists the demo products below their minimum and goes to PDF.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DBClient.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <dm1_ger.h>
#include <dmFerramentaCalcEstoqueMinModel.h>
#include <dmFerramentaCalcSugestaoCompraModel.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgFerramentaCalcEstoqueMin.h>
#include <fmDlgFerramentaCalcSugestaoCompra.h>
#include <fmDlgParamRelSugestaoCompra.h>
#include <frPeriodo.h>
#include <repSugestaoDeCompra.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasSugestaoCompra_impl {

class TTelasSugestaoCompraTest : public TEstacaoDemo {
protected:
    TTelasSugestaoCompraTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasSugestaoCompraTest() override { FDm.reset(); }

    template <class T>
    static T* Aberta(const char* Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) return dynamic_cast<T*>(w);
        return nullptr;
    }
    static void Novembro(TfmePeriodo& P) {
        P.SetDataInicial(QVariant::fromValue(EncodeDate(2026, 11, 1)));
        P.SetDataFinal(QVariant::fromValue(EncodeDate(2026, 11, 30)));
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasSugestaoCompra_impl

using namespace tst_uTelasRegistradasSugestaoCompra_impl;

// 90 rolls of tape in November: 3,00 a day, 9 for three days, and with the
// minimum of 4 over the 6 on the shelf, 7 to buy.
TEST_F(TTelasSugestaoCompraTest, SugestaoAbreDaAcaoESugereAFitaVedaRosca) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirSugestaoDeCompra"))->Execute());
    std::unique_ptr<TfrmDlgFerramentaCalcSugestaoCompra> tela(
        Aberta<TfrmDlgFerramentaCalcSugestaoCompra>("frmDlgFerramentaCalcSugestaoCompra"));
    ASSERT_NE(tela, nullptr);
    Novembro(*tela->fmePeriodo1);
    tela->btnPesquisarClick();
    TClientDataSet& d = tela->Model().GetDados();
    ASSERT_TRUE(d.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("173002")));
    QStringList valores;
    for (const char* c : {"QTDE", "nQtdeMedia", "PREVISAO_CONSUMO", "nQtdeSugerida"})
        valores << d.FieldByName(QString::fromLatin1(c)).DisplayText();
    EXPECT_EQ(valores.join(u' '), QStringLiteral("90 3 9 7"));
    tela->resize(1200, 720);
    FotografarWidget(*tela, QStringLiteral("fmDlgFerramentaCalcSugestaoCompra_demo"));
}

TEST_F(TTelasSugestaoCompraTest, EstoqueMinimoAbreDaAcaoEPropoeOMinimo) {
    // The hub shows the tool to the customers that asked for it.
    TContextoAcesso cliente30;
    cliente30.Permissoes = &UsuarioLogado->Permissoes();
    cliente30.CodUsuario = 0;
    cliente30.CodCliente = 30;
    MainFormController->AplicarPermissoes(cliente30);
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirFerramentaCalculoEstoqueMin"))->Execute());
    std::unique_ptr<TfrmDlgFerramentaCalcEstoqueMin> tela(
        Aberta<TfrmDlgFerramentaCalcEstoqueMin>("frmDlgFerramentaCalcEstoqueMin"));
    ASSERT_NE(tela, nullptr);
    Novembro(*tela->fmePeriodo1);
    tela->btnPesquisarClick();
    TClientDataSet& d = tela->Model().GetDados();
    ASSERT_TRUE(d.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("173003")));
    // 15 in 30 days: 0,5 a day, 4 for eight days.
    EXPECT_EQ(d.FieldByName(QStringLiteral("nQtdeSugerida")).AsFloat(), 4);
    tela->resize(1200, 720);
    FotografarWidget(*tela, QStringLiteral("fmDlgFerramentaCalcEstoqueMin_demo"));
}

TEST_F(TTelasSugestaoCompraTest, RelatorioDeSugestaoDaAcaoAoPdf) {
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgParamRelSugestaoCompra&>(F);
        EXPECT_EQ(d.Filtros(), (QVariantList{QVariant(), QVariant(), QVariant(), QVariant()}));
        EXPECT_GE(d.cboMarca->findText(QStringLiteral("VEDAMAX")), 1);
        FotografarWidget(d, QStringLiteral("fmDlgParamRelSugestaoCompra_demo"));
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelSugestaoCompra"))->Execute());
    EXPECT_EQ(modais.Executados(), 1);

    TqrSugestaoDeCompra relatorio;
    relatorio.Abrir({QVariant(), QVariant(), QVariant(), QStringLiteral("ABRAFORT")});
    const QString texto = relatorio.Prepare().DumpText();
    const int linha = texto.indexOf(QStringLiteral("LIXA DAGUA GRAO 120"));
    ASSERT_GE(linha, 0) << qPrintable(texto);
    // The "Sugerido" column of that line.
    const QRegularExpression sugerido(QStringLiteral("x=956\\.0 [^\"]*\"([^\"]*)\""));
    EXPECT_EQ(sugerido.match(texto, linha).captured(1), QStringLiteral("7"));
    EXPECT_FALSE(texto.contains(QStringLiteral("MASSA PLASTICA"))) << "above its minimum and reorder point";
    const QString pdf = Pasta.Arquivo(QStringLiteral("sugestao.pdf"));
    relatorio.ExportToPdf(pdf);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}
