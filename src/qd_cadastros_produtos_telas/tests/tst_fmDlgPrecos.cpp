// The parameter dialogs of the price tools: readjustment, price calculation
// and period, headless, with scripted boxes.
#include "BancoCadastrosProdutos.h"

#include <fmDlgGetPeriodo.h>
#include <fmDlgParamCalculoPrecos.h>
#include <fmDlgReajustePrecos.h>

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

TEST(TfrmDlgReajustePrecos, UntickingRoundingDisablesDecimalsAndObterStillReturnsThem) {
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& f = static_cast<TfrmDlgReajustePrecos&>(Form);
        EXPECT_EQ(f.Caption(), QStringLiteral("Reajuste de Preços"));
        EXPECT_TRUE(f.chkArredondar->isChecked());
        EXPECT_EQ(f.edtDecimais->value(), 1);
        EXPECT_TRUE(f.edtDecimais->isEnabled());
        FotografarWidget(f, QStringLiteral("fmDlgReajustePrecos"));
        f.edtPercentual->SetAsFloat(10);
        f.edtDecimais->setValue(2);
        f.chkArredondar->setChecked(false);
        EXPECT_FALSE(f.edtDecimais->isEnabled());
        return int(mrOk);
    });
    double percentual = 0;
    bool arredondar = true;
    int decimais = 0;
    ASSERT_TRUE(TfrmDlgReajustePrecos::Obter(percentual, arredondar, decimais));
    EXPECT_EQ(percentual, 10.0);
    EXPECT_FALSE(arredondar);
    EXPECT_EQ(decimais, 2);
}

namespace tst_fmDlgPrecos_impl {

// Runs the calculation dialog: Preparar sets it up, then Ok is clicked with
// the answer to "Confirma?" queued (none when no question should come).
struct TResultadoCalculo {
    bool Ok;
    Byte PrecoBase;
    double Percentual;
    Byte Tipo;
};

TResultadoCalculo Calcular(const std::function<void(TfrmDlgParamCalculoPrecos&)>& Preparar,
                           QdTeste::TCaixasRoteirizadas& Caixas) {
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& Form) {
        auto& f = static_cast<TfrmDlgParamCalculoPrecos&>(Form);
        Preparar(f);
        Botao(f, "btnOk")->click();
        return int(f.ModalResult() == mrOk ? mrOk : mrCancel);
    });
    TResultadoCalculo r{false, 0, -1, 9};
    r.Ok = TfrmDlgParamCalculoPrecos::ObterParametros(r.PrecoBase, r.Percentual, r.Tipo);
    return r;
}

}  // namespace tst_fmDlgPrecos_impl

using namespace tst_fmDlgPrecos_impl;

TEST(TfrmDlgParamCalculoPrecos, ReturnsTheBaseCodePercentageAndKind) {
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDYES);
    const TResultadoCalculo r = Calcular(
        [](TfrmDlgParamCalculoPrecos& f) {
            f.cboPrecoBase->setCurrentIndex(f.cboPrecoBase->findText(QStringLiteral("Preço do Usuário 2")));
            f.edtPercentual->SetAsFloat(5);
            FotografarWidget(f, QStringLiteral("fmDlgParamCalculoPrecos"));
        },
        caixas);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.PrecoBase, 12);
    EXPECT_EQ(r.Percentual, 5.0);
    EXPECT_EQ(r.Tipo, 0);
    EXPECT_EQ(caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Confirma?"), QStringLiteral("Replicar preços"),
                                                MB_YESNO | MB_ICONQUESTION}));
}

TEST(TfrmDlgParamCalculoPrecos, CopyZeroesThePercentageWithoutComplaint) {
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDYES);
    const TResultadoCalculo r = Calcular(
        [](TfrmDlgParamCalculoPrecos& f) {
            f.edtPercentual->SetAsFloat(7);
            f.rbCopia->setChecked(true);
            EXPECT_FALSE(f.edtPercentual->isEnabled());
        },
        caixas);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.PrecoBase, 3);  // the first entry, "Custo Médio"
    EXPECT_EQ(r.Percentual, 0.0);
    EXPECT_EQ(r.Tipo, 2);
    EXPECT_EQ(caixas.Caixas().size(), 1);
}

// Increase and reduction need more than 0,01 %; a refusal or a "No" keeps
// the dialog open.
TEST(TfrmDlgParamCalculoPrecos, RefusesATinyPercentageAndStaysOpenOnNo) {
    const struct {
        const char* Tipo;
        double Percentual;
        bool Pergunta;
    } casos[] = {{"rbAumento", 0, false}, {"rbReducao", -0.01, false}, {"rbAumento", 0.02, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        SCOPED_TRACE(c.Percentual);
        QdTeste::TCaixasRoteirizadas caixas;
        if (c.Pergunta) caixas.Responder(IDNO);
        const TResultadoCalculo r = Calcular(
            [&](TfrmDlgParamCalculoPrecos& f) {
                f.findChild<QRadioButton*>(QLatin1String(c.Tipo))->setChecked(true);
                f.edtPercentual->SetAsFloat(c.Percentual);
            },
            caixas);
        EXPECT_FALSE(r.Ok);
        ASSERT_EQ(caixas.Caixas().size(), 1);
        if (!c.Pergunta) {
            EXPECT_EQ(caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Percentual de Aumento/Redução inválido"),
                                                        QStringLiteral("Erro"), MB_OK | MB_ICONERROR}));
        }
    }
}

TEST(TfrmDlgGetPeriodo, ReturnsTheFramesDatesAndAsksForAMissingOne) {
    QdTeste::TCaixasRoteirizadas caixas;
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& Form) {
        auto& f = static_cast<TfrmDlgGetPeriodo&>(Form);
        f.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 3, 1)));
        f.fmePeriodo->SetDataFinal(QVariant());
        Botao(f, "btnOk")->click();
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Informe as duas datas do período."));
        f.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 3, 3)));
        Botao(f, "btnOk")->click();
        return int(f.ModalResult());
    });
    TDateTime ini, fin;
    ASSERT_TRUE(TfrmDlgGetPeriodo::Obter(ini, fin));
    EXPECT_EQ(ini, EncodeDate(2026, 3, 1));
    EXPECT_EQ(fin, EncodeDate(2026, 3, 3));
}
