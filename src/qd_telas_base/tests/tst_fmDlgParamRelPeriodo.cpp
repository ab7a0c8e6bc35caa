/*
 * Tests the dialog that asks for a report period and hands it to an executor function. Ok passes
 * the period's two ends and the descendant's extra parameters, and leaves the dialog open whether
 * the executor is absent, succeeds or throws. The results are gathered as text, down to the
 * millisecond, so the ends of a day can be compared exactly.
 */
#include <QdFotos.h>
#include <fmDlgParamRelPeriodo.h>

#include <DateUtils.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>
#include <ztButton.h>

#include <QComboBox>

namespace tst_fmDlgParamRelPeriodo_impl {

// A descendant with one extra parameter, as the report dialogs add theirs.
class TfrmDlgParamTeste : public TfrmDlgParamRelPeriodo {
public:
    using TfrmDlgParamRelPeriodo::TfrmDlgParamRelPeriodo;
    QVariant Extra;

protected:
    // Hands over the current value of Extra, null until a test sets it, so a change between two
    // clicks must show in the second call.
    void ObterParametros(QVariant& Parametros) override { Parametros = Extra; }
};

// Checks for null before converting, and writes the word "Null" so that a missing end cannot pass
// for a date.
QString Instante(const QVariant& V) {
    return V.isNull() ? QStringLiteral("Null")
                      : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss.zzz"), VarToDateTime(V));
}

TztButton* Ok(TForm& F) { return F.findChild<TztButton*>(QStringLiteral("btnOk")); }

}  // namespace tst_fmDlgParamRelPeriodo_impl

using namespace tst_fmDlgParamRelPeriodo_impl;

TEST(TfrmDlgParamRelPeriodo, OkWithoutAnExecutorDoesNothingAndTheDialogStaysOpen) {
    TFormPtr<TfrmDlgParamRelPeriodo> form(TForm::Create<TfrmDlgParamRelPeriodo>());
    ASSERT_TRUE(QdTeste::Ativar(form.get()));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Escolha o período para o relatório"));
    Ok(*form)->Click();
    EXPECT_EQ(form->ModalResult(), mrNone);
    EXPECT_TRUE(form->isVisible());
    FotografarWidget(*form, QStringLiteral("fmDlgParamRelPeriodo"));
}

// "Hoje" gives today from its first to its last millisecond; the
// descendant's parameters travel along; Ok can run the report again.
TEST(TfrmDlgParamRelPeriodo, OkHandsTheWholeDaysAndTheParametersToTheExecutor) {
    TFormPtr<TfrmDlgParamTeste> form(TForm::Create<TfrmDlgParamTeste>());
    ASSERT_TRUE(QdTeste::Ativar(form.get()));
    QStringList chamadas;
    // The function captures the list by reference, so the list must live as long as Ok can be
    // clicked.
    form->DefinirExecutor([&](IPeriodoPtr Periodo, const QVariant& Parametros) {
        chamadas << Instante(Periodo->GetDataInicial()) + QStringLiteral(" - ") + Instante(Periodo->GetDataFinal()) +
                        QStringLiteral(" | ") + (Parametros.isNull() ? QStringLiteral("Null") : Parametros.toString());
    });
    form->findChild<QComboBox*>(QStringLiteral("cboPeriodo"))->setCurrentIndex(0);  // Hoje
    Ok(*form)->Click();
    // Changed after the first run: the second must ask for the parameters again, giving "Null" and
    // then "42".
    form->Extra = 42;
    Ok(*form)->Click();
    // The expected day is a literal, so the test depends on "Hoje" giving that same day.
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("13/12/2026 00:00:00.000 - 13/12/2026 23:59:59.999 | Null"),
                                     QStringLiteral("13/12/2026 00:00:00.000 - 13/12/2026 23:59:59.999 | 42")}));
    EXPECT_EQ(form->ModalResult(), mrNone);
    EXPECT_TRUE(form->isVisible());
}

// An error of the report reaches the application's error display; the
// dialog stays.
TEST(TfrmDlgParamRelPeriodo, AnExecutorErrorIsShownAndTheDialogStays) {
    // Set up before the click, because the text of the error box is read from it.
    QdTeste::TCaixasRoteirizadas caixas;
    TFormPtr<TfrmDlgParamRelPeriodo> form(TForm::Create<TfrmDlgParamRelPeriodo>());
    ASSERT_TRUE(QdTeste::Ativar(form.get()));
    form->DefinirExecutor(
        [](IPeriodoPtr, const QVariant&) { throw Exception(QStringLiteral("Sem vendas no período.")); });
    Ok(*form)->Click();
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Sem vendas no período."));
    EXPECT_TRUE(form->isVisible());
}
