#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmMainFormController.h>
#include <fmConRecebimentos.h>
#include <uTelasRegistradas.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasConRecebimentos_impl {

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right.
class TTelasConRecebimentosTest : public TBancoCredenciais {
protected:
    TTelasConRecebimentosTest() {
        for (const char* p : {"CONRECEBIMENTOS", "CR_TODOS_CLI", "CON_CR_BAIXADOS", "ALTERAR_CR", "EXPRECEBIMENTOS"})
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    static TfrmConRecebimentos* Aberta() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmConRecebimentos")) return dynamic_cast<TfrmConRecebimentos*>(w);
        return nullptr;
    }
    TMainFormController Hub;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;  // an unexpected dialog fails the test instead of waiting
};

}  // namespace tst_uTelasRegistradasConRecebimentos_impl

using namespace tst_uTelasRegistradasConRecebimentos_impl;

// The console opens from its action, lists the demo company's open titles
// with the interest of the overdue one, and sends that one to protest.
TEST_F(TTelasConRecebimentosTest, TheReceivablesConsoleOpensAndChangesADemoTitle) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirConContasReceber"))->Execute());
    std::unique_ptr<TfrmConRecebimentos> tela(Aberta());
    ASSERT_NE(tela, nullptr);
    tela->resize(1250, 680);
    tela->chkDataIni->setChecked(false);
    tela->chkDataFin->setChecked(false);
    tela->chkStatus->setChecked(true);
    tela->cboStatus->setCurrentIndex(3);  // open and settled
    tela->btnPesquisarClick();
    TDataSet& d = tela->ztQuery1;
    ASSERT_TRUE(d.Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("18001")));
    EXPECT_GT(d.FieldByName(QStringLiteral("DiasAtraso")).AsInteger(), 0);
    EXPECT_GT(d.FieldByName(QStringLiteral("Vr_EmAberto")).AsCurrency(), Currency(1000));
    // More titles than a packet: the totals follow the grid's first rows.
    for (int i = 0; i < 50 && tela->edtQtde->text().isEmpty(); ++i) QCoreApplication::processEvents();
    EXPECT_GE(tela->edtQtde->AsInteger(), 5);
    FotografarWidget(*tela, QStringLiteral("demo_consulta_recebimentos"));

    tela->chkDocumento->setChecked(true);
    tela->cboTipoDocumento->setCurrentIndex(TfrmConRecebimentos::tdDocumento);
    tela->chkLike->setChecked(false);
    tela->edtDocAPesq->SetText(QStringLiteral("18001"));
    tela->btnPesquisarClick();
    ASSERT_EQ(tela->edtQtde->AsInteger(), 1);
    tela->mnuOkClick(3);  // "Protesto"
    EXPECT_EQ(VarToStr(Consultar(QStringLiteral("select situacao from contasreceber where id = 18001"))[0][0]),
              QStringLiteral("P"));
    EXPECT_EQ(VarToStr(Consultar(QStringLiteral("select situacao from contasreceber where id = 18002"))[0][0]),
              QStringLiteral("E"));
}
