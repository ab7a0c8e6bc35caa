// The MF-e registry and the fiscal-printer coupon query opened from their
// actions on the demo database: the retired device loads marked inactive,
// and ECF 7's coupons of 15/12/2026 are found by the printer's number.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMFE.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCadMFE.h>
#include <fmConAvanCupons.h>
#include <frPeriodo.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasCFe_impl {

class TTelasCFeDemoTest : public TEstacaoDemo {
protected:
    TTelasCFeDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasCFeDemoTest() override { FDm.reset(); }

    template <class T>
    std::unique_ptr<T> Aberta(const char* Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) return std::unique_ptr<T>(dynamic_cast<T*>(w));
        return nullptr;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasCFe_impl

using namespace tst_uTelasRegistradasCFe_impl;

TEST_F(TTelasCFeDemoTest, TheRegistryLoadsTheRetiredDevice) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCadMFE"))->Execute());
    std::unique_ptr<TfrmCadMFE> tela = Aberta<TfrmCadMFE>("frmCadMFE");
    ASSERT_NE(tela, nullptr);
    ASSERT_TRUE(tela->MFE()->FindByKey(4));
    EXPECT_EQ(tela->edtDescricao->Text(), QStringLiteral("900009911"));
    EXPECT_TRUE(tela->chkInativo->isChecked());
    tela->edtCodigo->SetText(QStringLiteral("00004"));
    FotografarWidget(*tela, QStringLiteral("fmCadMFE_demo"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(TTelasCFeDemoTest, TheQueryFindsTheDemoCouponsOfEcf7) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConCuponsFiscais"))->Execute());
    std::unique_ptr<TfrmConAvanCupons> tela = Aberta<TfrmConAvanCupons>("frmConAvanCupons");
    ASSERT_NE(tela, nullptr);
    tela->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 14)));
    tela->fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 15)));
    tela->btnPesquisarClick();
    EXPECT_EQ(tela->cdsDados.RecordCount(), 6);
    tela->resize(1100, 600);
    FotografarWidget(*tela, QStringLiteral("fmConAvanCupons_demo"));
    tela->chkECF->setChecked(true);
    tela->edtECF->SetText(QStringLiteral("7"));
    tela->btnPesquisarClick();
    QStringList coos;
    for (tela->cdsDados.First(); !tela->cdsDados.Eof(); tela->cdsDados.Next())
        coos << tela->cdsDados.FieldByName(QStringLiteral("documento")).AsString();
    EXPECT_EQ(coos, (QStringList{"563", "562"}));
    TColumns& cols = tela->dbgResultados->Columns();
    EXPECT_EQ(tela->dbgResultados->TextoRodape(cols[cols.IndexOf(QStringLiteral("VALOR_CONTABIL"))]),
              QStringLiteral("179,70"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}
