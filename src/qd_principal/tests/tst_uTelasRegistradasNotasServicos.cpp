// The provided-service invoices of the hub on the demo database: the screen
// opens from its action, finds D'Ávila's invoice 102 by its number and saves
// a change to it.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmNotasServicos.h>
#include <dmUsuarios.h>
#include <fmLanNotasServicosPrestados.h>
#include <ztDBEdits.h>

#include <QApplication>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasNotasServicos_impl {

class TTelasNotasServicosDemoTest : public TEstacaoDemo {
protected:
    TTelasNotasServicosDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasNotasServicosDemoTest() override { FDm.reset(); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasNotasServicos_impl

using namespace tst_uTelasRegistradasNotasServicos_impl;

TEST_F(TTelasNotasServicosDemoTest, TheScreenFindsAndSavesADemoInvoice) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanNFServicosPrestados"))->Execute());
    TfrmLanNotasServicosPrestados* aberta = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmLanNotasServicosPrestados"))
            aberta = dynamic_cast<TfrmLanNotasServicosPrestados*>(w);
    std::unique_ptr<TfrmLanNotasServicosPrestados> tela(aberta);
    ASSERT_NE(tela, nullptr);
    TDataSet& d = tela->NotasPrestados().GetDataSet();
    ASSERT_TRUE(tela->NotasPrestados().Localizar(QVariant(), 3));
    tela->edtDocumento->SetText(QStringLiteral("102"));
    tela->edtDocumentoExit();
    ASSERT_EQ(d.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("00000102"));
    EXPECT_EQ(tela->edtDocumento->Text(), QStringLiteral("00000102"));
    EXPECT_EQ(tela->edtNomeParticipante->Text(), QString::fromUtf8("D'ÁVILA AÇÚCAR LTDA"));
    EXPECT_EQ(tela->edtCpfCnpj->Text(), QStringLiteral("11222333000181"));
    FotografarWidget(*tela, QStringLiteral("fmLanNotasServicosPrestados_demo"));

    d.Edit();
    d.FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(QStringLiteral("PAGO NO BOLETO"));
    ASSERT_TRUE(tela->actDataSetPost->Execute());
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Consultar(QStringLiteral("select observacoes from notas_serv_prest where id = 2")).value(0).value(0),
              QVariant(QStringLiteral("PAGO NO BOLETO")));
}
