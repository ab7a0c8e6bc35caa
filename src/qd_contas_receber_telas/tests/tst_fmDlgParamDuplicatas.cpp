// The parameters of a single duplicate on the second duplicate form.
#include "BancoReceber.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <StdCtrls.h>
#include <fmDlgParamDuplicatas.h>

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgParamDuplicatas_impl {

class TfrmDlgParamDuplicatasTest : public TBancoReceber {};

}  // namespace tst_fmDlgParamDuplicatas_impl

using namespace tst_fmDlgParamDuplicatas_impl;

// Opened by the second duplicate form: today's date, the date printed, the
// discount first in focus; the arrows and page keys move the date, the
// conditions are typed in capitals, at most 39 of them.
TEST_F(TfrmDlgParamDuplicatasTest, DateKeysAndCapitalConditions) {
    TFormPtr<TfrmDlgParamDuplicatas> f(TForm::Create<TfrmDlgParamDuplicatas>());
    f->Show();
    QdTeste::Ativar(f.get());
    EXPECT_EQ(f->Caption(), QStringLiteral("Impressão de Duplicatas"));
    EXPECT_EQ(f->edtAte->Text(), QStringLiteral("13/12/2026"));
    EXPECT_TRUE(f->chkImprimirData->isChecked());
    EXPECT_TRUE(f->edtDesconto->hasFocus());
    f->edtDesconto->setFocus();
    QTest::keyClicks(f->edtDesconto, QStringLiteral("1234,5"));
    f->edtAte->setFocus();
    EXPECT_EQ(f->edtDesconto->Text(), QStringLiteral("1.234,50"));

    const struct {
        Qt::Key Tecla;
        const char* Data;
    } teclas[] = {{Qt::Key_Up, "14/12/2026"},
                  {Qt::Key_PageUp, "24/12/2026"},
                  {Qt::Key_PageDown, "14/12/2026"},
                  {Qt::Key_Down, "13/12/2026"}};
    for (const auto& t : teclas) {
        QTest::keyClick(f->edtAte, t.Tecla);
        EXPECT_EQ(f->edtAte->Text(), QLatin1String(t.Data));
    }
    f->spdAteMais->click();
    EXPECT_EQ(f->edtAte->Text(), QStringLiteral("14/12/2026"));
    f->spdAteMenos->click();
    f->spdAteMenos->click();
    EXPECT_EQ(f->edtAte->Text(), QStringLiteral("12/12/2026"));

    f->edtCond_Especial->setFocus();
    QTest::keyClicks(f->edtCond_Especial, QStringLiteral("pagar no escritorio ate o dia 10 do mes seguinte"));
    EXPECT_EQ(f->edtCond_Especial->Text(), QStringLiteral("PAGAR NO ESCRITORIO ATE O DIA 10 DO MES"));
    FotografarWidget(*f, QStringLiteral("fmDlgParamDuplicatas"));
}
