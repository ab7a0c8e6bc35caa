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

// Two stations with the screen open: each writes only the months it typed
// over, and a month the other saved since it was read refuses the whole
// save, the typed days staying on the grid.
TEST_F(TDiasUteisTelaTest, TwoStationsSavingKeepEachOthersMonths) {
    Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, lexcluir, "
                            "lconsultar, limprimir) values (1, 'DIAS_UTEIS', 'T', 'T', 'T', 'T', 'T', 'T')"));
    Logar(1);
    TFormPtr<TfrmDlgLanDiasUteis> a(TForm::Create<TfrmDlgLanDiasUteis>());
    TFormPtr<TfrmDlgLanDiasUteis> b(TForm::Create<TfrmDlgLanDiasUteis>());
    const auto dias = [this](int Mes) {
        return Contar(QStringLiteral("select dias_uteis_mes from tab_ano_mes where mes = %1").arg(Mes));
    };
    a->grdMeses->item(2, 2)->setText(QStringLiteral("20"));
    a->btnGravarClick();
    b->grdMeses->item(3, 2)->setText(QStringLiteral("21"));
    b->btnGravarClick();
    EXPECT_EQ(dias(3), 20);
    EXPECT_EQ(dias(4), 21);

    b->grdMeses->item(2, 2)->setText(QStringLiteral("18"));
    b->grdMeses->item(4, 2)->setText(QStringLiteral("19"));
    QString erro;
    try {
        b->btnGravarClick();
    } catch (const uAppCore::EValidationError& E) {
        erro = E.Message();
    }
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Não foi possível atualizar\n")) && erro.contains(QStringLiteral("março")))
        << erro.toStdString();
    EXPECT_EQ(dias(3), 20);
    EXPECT_EQ(dias(5), 0);
    EXPECT_EQ(b->grdMeses->item(2, 2)->text(), QStringLiteral("18"));
    EXPECT_EQ(b->grdMeses->item(4, 2)->text(), QStringLiteral("19"));
    // What this station saved itself is no longer another's change.
    a->grdMeses->item(2, 2)->setText(QStringLiteral("22"));
    a->btnGravarClick();
    EXPECT_EQ(dias(3), 22);
}

TEST_F(TDiasUteisTelaTest, AMonthTheDatabaseRefusesIsReported) {
    Executar(QStringLiteral("create exception E_MES_RECUSADO 'mes recusado'"));
    Executar(QStringLiteral("create trigger tab_ano_mes_recusa for tab_ano_mes before insert as begin "
                            "if (new.mes = 7) then exception E_MES_RECUSADO; end"));
    Logar(1);
    TFormPtr<TfrmDlgLanDiasUteis> f(TForm::Create<TfrmDlgLanDiasUteis>());
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Não foi possível gerar todos os meses\n")))
        << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tab_ano_mes")), 0);
}

}  // namespace tst_fmDlgLanDiasUteis_impl
