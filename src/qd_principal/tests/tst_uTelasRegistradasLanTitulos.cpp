#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmMainFormController.h>
#include <fmLanContasReceber.h>
#include <uTelasRegistradas.h>

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasLanTitulos_impl {

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right.
class TTelasLanTitulosTest : public TBancoCredenciais {
protected:
    TTelasLanTitulosTest() {
        for (const char* p : {"CADRECEBIMENTOS", "APROVARCRED"})
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        // The demo controls credit: MARIA APARECIDA (2) gets her account.
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, permite_saldo_negat, limite, "
                                "check_limite, bloqueada, acodempresa, cliente_id) values (1100, 'C/0002', '2', 0, "
                                "'D', 'F', 5000, 'T', 'F', '1', 2)"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    static TfrmLanContasReceber* Aberta() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmLanContasReceber")) return dynamic_cast<TfrmLanContasReceber*>(w);
        return nullptr;
    }
    TMainFormController Hub;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;  // an unexpected dialog fails the test instead of waiting
};

}  // namespace tst_uTelasRegistradasLanTitulos_impl

using namespace tst_uTelasRegistradasLanTitulos_impl;

// The entry opens from its action, shows a demo customer and category and
// saves two monthly instalments of a duplicate for it, booked to the revenue
// account the user types (the demo keeps its ledger with its titles).
TEST_F(TTelasLanTitulosTest, TheReceivableEntryOpensAndSavesADemoCustomersTitles) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirLanContasReceber"))->Execute());
    std::unique_ptr<TfrmLanContasReceber> tela(Aberta());
    ASSERT_NE(tela, nullptr);
    TDataSet& d = tela->Dados();
    d.FieldByName(QStringLiteral("TIPO_DOC")).SetAsString(QStringLiteral("D"));
    d.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("DUP-7001"));
    d.FieldByName(QStringLiteral("CLIENTE_ID")).SetAsInteger(2);
    d.FieldByName(QStringLiteral("CATEGORIA_ID")).SetAsInteger(1);
    d.FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsCurrency(Currency(250));
    d.FieldByName(QStringLiteral("DATA_VENCTO")).SetAsDateTime(TDateTime(Date().Value() + 30));
    tela->cboFrequencia->setCurrentIndex(fpMensal);
    tela->edtQtdeParcelas->setValue(2);
    tela->edtCodDespRec->setFocus();
    QTest::keyClicks(tela->edtCodDespRec, QStringLiteral("4.1"));
    EXPECT_EQ(tela->edtNomeCredorDevedor->Text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    FotografarWidget(*tela, QStringLiteral("demo_lancamento_contas_receber"));
    tela->btnSalvarClick();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
    const auto linhas = Consultar(QStringLiteral("select desdobramento, cast(valor_nominal as varchar(20)), cliente_id "
                                                 "from contasreceber where documento = 'DUP-7001' order by 1"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(VarToStr(linhas[0][0]) + VarToStr(linhas[1][0]), QStringLiteral("AB"));
    EXPECT_EQ(VarToStr(linhas[1][1]), QStringLiteral("250.00"));
}
