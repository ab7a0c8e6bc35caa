// The stock and sales demonstratives of the hub on the demo database: each
// dialog opens from its action, runs its report over the demo's year of
// stock journal and the PDF read back carries the demo's figures.
#include "EstacaoDemo.h"

#include <DateUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgParamRelDemonstEstoquePorSetor.h>
#include <fmDlgParamRelDemonstrativo.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace tst_uTelasDemonstrativosEstoque_impl {

class TDemonstrativosDemoTest : public TEstacaoDemo {
protected:
    TDemonstrativosDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            Previstos << Relatorio.Prepare();
            Relatorio.ExportToPdf(FPdf);
        });
    }
    ~TDemonstrativosDemoTest() override {
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }
    // The demo's twelve months: from the first of the month a year before
    // the current one to the end of the last month.
    static void DozeMeses(TfmePeriodo& Periodo) {
        const QDate hoje = ToQDateTime(Date()).date();
        const QDate fim = hoje.addDays(-hoje.day());
        const QDate ini = QDate(fim.year(), fim.month(), 1).addMonths(-11);
        Periodo.SetDataInicial(QVariant::fromValue(EncodeDate(Word(ini.year()), Word(ini.month()), Word(ini.day()))));
        Periodo.SetDataFinal(QVariant::fromValue(EncodeDate(Word(fim.year()), Word(fim.month()), Word(fim.day()))));
    }
    // Runs Acao; its dialog, set to the twelve months by Ajustar, is
    // pictured as Foto and confirmed once. The PDF's text.
    QString Rodar(const char* Acao, const char* Foto, std::function<void(TForm&)> Ajustar = {}) {
        FPdf = Pasta.Arquivo(QLatin1String(Foto) + QStringLiteral(".pdf"));
        Modais.Esperar([&](TForm& Form) {
            DozeMeses(*Form.findChild<TfmePeriodo*>());
            if (Ajustar) Ajustar(Form);
            FotografarWidget(Form, QLatin1String(Foto));
            Form.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(mrCancel);
        });
        EXPECT_TRUE(MainFormController->Acao(QLatin1String(Acao))->Execute());
        EXPECT_EQ(Previstos.size(), 1);
        return QdTeste::TextoDoPdf(FPdf);
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    QList<TQRPreparedReport> Previstos;
    QString FPdf;
};

}  // namespace tst_uTelasDemonstrativosEstoque_impl

using namespace tst_uTelasDemonstrativosEstoque_impl;

// The trena's year at its cost of 9,50: 75 in, 156 entered, 124 out, 107 at
// the end, which is the stock the product shows.
TEST_F(TDemonstrativosDemoTest, CustosPelaAcao) {
    const QString texto = Rodar("actRelDemonstrativoCustos", "fmDlgParamRelDemonstrativoCustos_demo");
    EXPECT_TRUE(texto.contains(QStringLiteral("DEMONSTRATIVO DO ESTOQUE - CUSTOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("TRENA 5M EMBORRACHADA"))) << texto.toStdString();
    for (const char* valor : {"712,50", "1.482,00", "1.178,00", "1.016,50"})
        EXPECT_TRUE(texto.contains(QLatin1String(valor))) << valor;
    const double estoque = Consultar(QStringLiteral("select cast(nestoqatual as double precision) from produtos where "
                                                    "acodempresa = '1' and acodproduto = '296001'"))
                               .value(0)
                               .value(0)
                               .toDouble();
    EXPECT_DOUBLE_EQ(estoque, 107);
}

TEST_F(TDemonstrativosDemoTest, VendasPelaAcaoComFiltroDeMarca) {
    const QString texto = Rodar("actRelDemonstrativoSaidas", "fmDlgParamRelDemonstrativoVendas_demo",
                                   [](TForm& f) {
                                       auto& d = dynamic_cast<TfrmDlgCustomParamRelDemonstrativo&>(f);
                                       d.cboMarca->setCurrentIndex(d.cboMarca->findText(QStringLiteral("PINTAMAX")));
                                       d.cboMarcaChange();
                                   });
    EXPECT_TRUE(texto.contains(QStringLiteral("DEMONSTRATIVO DO ESTOQUE - VENDAS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Marca: PINTAMAX"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("ROLO DE LA 23CM"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("TRENA 5M"))) << texto.toStdString();
}

TEST_F(TDemonstrativosDemoTest, SimplificadoPelaAcao) {
    const QString texto = Rodar("actRelDemonstrativoSimplificado", "fmDlgParamRelDemonstVendasSimplificado_demo");
    EXPECT_TRUE(texto.contains(QStringLiteral("DEMONSTRATIVO DE VENDAS - SIMPLIFICADO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Margem de segurança: 3"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Sug. Compra"))) << texto.toStdString();
}

// The trena in the store over the twelve months: 15 in, 120 bought, 108
// sold, 4 adjusted away: 23 at the end.
TEST_F(TDemonstrativosDemoTest, EstoquePorSetorPelaAcao) {
    const QString texto = Rodar("actRelDemonstrativoEstoquePorSetor", "fmDlgParamRelDemonstEstoquePorSetor_demo", [](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgParamRelDemonstEstoquePorSetor&>(f);
        EXPECT_EQ(d.Caption(), QStringLiteral("Desmonstrativo do estoque por setor"));
        d.chkProduto->setChecked(true);
        d.edtCodigoProduto->SetText(QStringLiteral("296001"));
        d.edtCodigoProdutoExit();
    });
    EXPECT_TRUE(texto.contains(QStringLiteral("DEMONSTRATIVO DO ESTOQUE POR SETOR"))) << texto.toStdString();
    for (const char* setor : {"LOJA", "DEPOSITO", "ALMOXARIFADO"}) EXPECT_TRUE(texto.contains(QLatin1String(setor))) << setor;
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("15\\s+120\\s+112\\s+23")))) << texto.toStdString();
}

// The differences' dialog opens without a period and runs.
TEST_F(TDemonstrativosDemoTest, DiferencasPelaAcao) {
    FPdf = Pasta.Arquivo(QStringLiteral("diferencas.pdf"));
    Modais.Esperar([&](TForm& Form) {
        EXPECT_TRUE(Form.findChild<TfmePeriodo*>()->isHidden());
        FotografarWidget(Form, QStringLiteral("fmDlgParamRelDemonstEstoquePorSetor_diferencas_demo"));
        Form.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelListagemDiferencasEstoque"))->Execute());
    ASSERT_EQ(Previstos.size(), 1);
    EXPECT_TRUE(QdTeste::TextoDoPdf(FPdf).contains(QString::fromUtf8("LISTAGEM DAS DIFERENÇAS DE ESTOQUE")));
}
