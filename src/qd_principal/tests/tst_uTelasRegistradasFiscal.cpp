#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <QdFotos.h>
#include <SysUtils.h>
#include <dmMainFormController.h>
#include <fmConNotasFiscais.h>
#include <uCriteriaImpl.h>
#include <uTelasRegistradas.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QCheckBox>
#include <QPointer>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasFiscal_impl {

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right.
class TTelasFiscalTest : public TBancoCredenciais {
protected:
    TTelasFiscalTest() {
        RegistrarClassesCriteria();
        for (const char* p : {"CONNOTAS", "CNF_TODOS_CLI"})
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    TMainFormController Hub;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
};

}  // namespace tst_uTelasRegistradasFiscal_impl

using namespace tst_uTelasRegistradasFiscal_impl;

// The console opens from its action and lists the demo day's documents of
// every model and status, each counted once in the totals.
TEST_F(TTelasFiscalTest, TheConsoleOpensAndListsTheDemoNotes) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirConNotasFiscais"))->Execute());
    QPointer<TfrmConNotasFiscais> tela;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TfrmConNotasFiscais*>(w)) tela = t;
    ASSERT_NE(tela, nullptr);
    const auto fechar = qScopeGuard([&] { delete tela.data(); });
    tela->chkStatus->setChecked(false);
    tela->btnPesquisarClick();
    QStringList status;
    TDataSet& d = tela->cdsDados;
    for (d.First(); !d.Eof(); d.Next())
        if (const int id = d.FieldByName(QStringLiteral("ID")).AsInteger(); id > 20500 && id < 20600)
            status << d.FieldByName(QStringLiteral("MODELO")).AsString() + u'/' +
                          d.FieldByName(QStringLiteral("ASTATUS")).AsString();
    status.sort();
    EXPECT_EQ(status.join(u' '), QStringLiteral("01/E 55/A 55/C 55/D 55/E 55/X 59/E 65/E"));
    // By status, so that the picture shows the colours.
    tela->dbgResultadosTitleClick(QStringLiteral("DESC_STATUS"));
    FotografarWidget(*tela, QStringLiteral("demo_con_notas_fiscais"));
}
