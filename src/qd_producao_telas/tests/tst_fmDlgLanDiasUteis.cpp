// Working days of the current year: the months created on the first
// opening, a month's days checked against its calendar, saved together.
#include "TelasProducao.h"

#include <fmDlgLanDiasUteis.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>

#include <QTableWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgLanDiasUteis_impl {

class TDiasUteisTelaTest : public TTelasProducao {};

TEST_F(TDiasUteisTelaTest, TheYearsMonthsAreCreatedCheckedAndSaved) {
    Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, lexcluir, "
                            "lconsultar, limprimir) values (1, 'DIAS_UTEIS', 'T', 'T', 'T', 'T', 'T', 'T')"));
    Logar(1);
    TFormPtr<TfrmDlgLanDiasUteis> f(TForm::Create<TfrmDlgLanDiasUteis>());
    f->show();
    ASSERT_EQ(f->grdMeses->rowCount(), 12);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tab_ano_mes")), 12);
    f->grdMeses->item(1, 2)->setText(QStringLiteral("31"));
    EXPECT_THROW(f->btnGravarClick(), uAppCore::EValidationError);
    f->grdMeses->item(1, 2)->setText(QStringLiteral("19"));
    f->grdMeses->item(11, 2)->setText(QStringLiteral("21"));
    FotografarWidget(*f, QStringLiteral("fmDlgLanDiasUteis"));
    f->btnGravarClick();
    EXPECT_EQ(Contar(QStringLiteral("select dias_uteis_mes from tab_ano_mes where mes = 12")), 21);
    EXPECT_EQ(Contar(QStringLiteral("select dias_uteis_mes from tab_ano_mes where mes = 2")), 19);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Atualização concluída com sucesso."));
}

}  // namespace tst_fmDlgLanDiasUteis_impl
