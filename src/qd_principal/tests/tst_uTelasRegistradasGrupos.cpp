/*
 * Opens registry and manager screens through the hub's actions on a demo database, changes a
 * record or drops one onto a tree node, and reads the result back with SQL. The fixture registers
 * the screens and grants rights before a test body runs; Abrir then executes an action and hands
 * the resulting window to the test. Edits go through the screen's own dataset and Gravar, so the
 * closing query shows what reached the table, not what the form displays. The coupon screen is
 * built directly because its action is disabled.
 */
#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmMainFormController.h>
#include <fmCadCupons_Desconto.h>
#include <fmCadGruposClientes.h>
#include <fmCadSetores.h>
#include <fmCadUsuariosRemotos.h>
#include <fmManClassesProd.h>
#include <fmManGruposCliente.h>
#include <uTelasRegistradas.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tst_uTelasRegistradasGrupos_impl {

// Republishes the inherited handler so that a pointer to it can be formed here. The pointer still
// has the base class's type, so it applies to a real TfrmCad2Flds; no TAcesso2Flds object is ever
// created.
struct TAcesso2Flds : TfrmCad2Flds {
    using TfrmCad2Flds::edtCodigoExit;
};
struct TAcessoUsuariosRemotos : TfrmCadUsuariosRemotos {
    using TfrmCadUsuariosRemotos::edtCodigoExit;
};

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right on these registries.
class TTelasGruposTest : public TBancoCredenciais {
protected:
    // The program rows and user 90 are stored first, then the screens are registered, and only
    // then are the rights applied to the hub. "Update or insert" with "matching" leaves one row
    // per program code even when the demo already has it.
    TTelasGruposTest() {
        for (const char* p : {"SETORES", "USUARIO_REMOTO", "CUPONSDESCONTO", "CAD_GRUPOS_CLI", "CLASSES"})
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    // The screen the action opened, as the user sees it; owned by the test.
    template <class T>
    std::unique_ptr<T> Abrir(const char* Acao, const char* Tela) {
        // A missing action or a failed Execute is recorded without stopping, so the search below
        // still runs; callers assert on the returned pointer before using it.
        TAction* acao = Hub.Acao(QString::fromLatin1(Acao));
        EXPECT_TRUE(acao && acao->Execute()) << Acao;
        // The window is matched by object name and then cast. If the name fits but the type does
        // not, the result is null and the window stays unowned.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QString::fromLatin1(Tela)) return std::unique_ptr<T>(dynamic_cast<T*>(w));
        return nullptr;
    }
    // Loads Codigo in a code-and-description registry.
    static void Carregar(TfrmCad2Flds& Tela, const QString& Codigo) {
        // Setting the text is followed by a direct call to the exit handler, which stands in for
        // the user leaving the field.
        Tela.edtCodigo->SetText(Codigo);
        (Tela.*&TAcesso2Flds::edtCodigoExit)();
    }
    // Returns the first column of the first row, trimmed of padding. The "<nenhum>" marker keeps a
    // query that found no row apart from one that found an empty value.
    QString Valor(const QString& Sql) {
        const auto l = Consultar(Sql);
        return l.isEmpty() ? QStringLiteral("<nenhum>") : l[0][0].toString().trimmed();
    }
    // Any message box raised since the fixture was built fails the check, not only one from this
    // save. The box's text is evaluated only on failure, so Ultima is not called on an empty list.
    void Gravar(TfrmToolBarForm& Tela) {
        Tela.AtualizarAcoes();
        Tela.actDataSetPost->Execute();
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    }
    TMainFormController Hub;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasGrupos_impl

using namespace tst_uTelasRegistradasGrupos_impl;

TEST_F(TTelasGruposTest, TheCustomerGroupRegistryLoadsAndSavesADemoGroup) {
    auto tela = Abrir<TfrmCadGruposClientes>("actAbrirCadGruposClientes", "frmCadGruposClientes");
    ASSERT_NE(tela, nullptr);
    Carregar(*tela, QStringLiteral("2"));
    EXPECT_EQ(tela->edtDescricao->Text(), QStringLiteral("ATACADO"));
    FotografarWidget(*tela, QStringLiteral("demo_grupos_clientes"));
    // The dataset must be in edit state before a field is assigned; Gravar then posts the change.
    tela->DSDados.DataSet()->Edit();
    tela->DSDados.DataSet()->FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("ATACADISTAS"));
    Gravar(*tela);
    EXPECT_EQ(Valor(QStringLiteral("select descricao from grupos_clientes where codigo = 2")),
              QStringLiteral("ATACADISTAS"));
}

// The demo's groups under the root; a customer without a group dropped on
// one moves into it.
TEST_F(TTelasGruposTest, TheCustomerGroupManagerMovesADemoCustomer) {
    auto tela = Abrir<TfrmManGruposCliente>("actAbrirManGruposClientes", "frmManGruposCliente");
    ASSERT_NE(tela, nullptr);
    // Fatal on purpose: child(1) below would be null with fewer than two groups. Tree order is not
    // code order: Atacado, code 2, comes first, and the second node is group 1.
    ASSERT_EQ(tela->Raiz()->childCount(), 2);
    EXPECT_EQ(tela->Raiz()->child(0)->text(0), QStringLiteral("Atacado"));
    QTreeWidgetItem* varejo = tela->Raiz()->child(1);
    TDataSet& ds = *tela->Consulta().GetDataSet();
    // SetCurrentRowSelected acts on the row under the cursor, so it is called inside the loop. The
    // loop ends past the last row, which leaves the selection, not the cursor, to identify
    // customer 2.
    for (ds.First(); !ds.Eof(); ds.Next())
        if (ds.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger() == 2)
            tela->dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    FotografarWidget(*tela, QStringLiteral("demo_man_grupos_clientes"));
    // The drop handler is called directly with a point in the tree's viewport: the centre of the
    // second group's rectangle. That item must be visible, as a hidden one has no valid rectangle.
    tela->TreeView1DragDrop(tela->dbgResultados, tela->TreeView1->visualItemRect(varejo).center());
    EXPECT_EQ(Valor(QStringLiteral("select grupo_id from cliente where acodcliente = 2")), QStringLiteral("1"));
}

TEST_F(TTelasGruposTest, TheProductGroupManagerListsTheDemoGroups) {
    auto tela = Abrir<TfrmManClassesProd>("actAbrirManClassesProd", "frmManClassesProd");
    ASSERT_NE(tela, nullptr);
    // The catalogue's nine groups and the three of the bulk demo products.
    EXPECT_EQ(tela->Raiz()->childCount(), 12);
    EXPECT_EQ(tela->Raiz()->child(0)->text(0), QStringLiteral("Elétrica"));
    FotografarWidget(*tela, QStringLiteral("demo_man_classes_prod"));
}

// The sectors' action is shown to the master user only.
TEST_F(TTelasGruposTest, TheSectorRegistryLoadsAndSavesTheDemoShopFloor) {
    // Replaces the rights the fixture gave to user 90, and has to come before the action is
    // executed.
    Hub.AplicarPermissoes(Logar(0));
    auto tela = Abrir<TfrmCadSetores>("actAbrirCadSetores", "frmCadSetores");
    ASSERT_NE(tela, nullptr);
    Carregar(*tela, QStringLiteral("1"));
    EXPECT_EQ(tela->edtDescricao->Text(), QStringLiteral("LOJA"));
    EXPECT_EQ(tela->edtSigla->Text(), QStringLiteral("LJ"));
    FotografarWidget(*tela, QStringLiteral("demo_setores"));
    tela->DSDados.DataSet()->Edit();
    tela->DSDados.DataSet()->FieldByName(QStringLiteral("SIGLA")).SetAsString(QStringLiteral("LOJ"));
    Gravar(*tela);
    EXPECT_EQ(Valor(QStringLiteral("select sigla from setores_emp where id = 1")), QStringLiteral("LOJ"));
}

TEST_F(TTelasGruposTest, TheRemoteUserRegistryLoadsAndSavesTheDemoAccount) {
    auto tela = Abrir<TfrmCadUsuariosRemotos>("actAbrirCadUsuariosRemotos", "frmCadUsuariosRemotos");
    ASSERT_NE(tela, nullptr);
    // Carregar accepts only TfrmCad2Flds screens, so the same two steps are written out with this
    // form's own accessor.
    tela->edtCodigo->SetText(QStringLiteral("1700"));
    (tela.get()->*&TAcessoUsuariosRemotos::edtCodigoExit)();
    EXPECT_EQ(tela->edtNome->Text(), QStringLiteral("maria.santos"));
    EXPECT_EQ(tela->edtNomeCliente->Text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    EXPECT_FALSE(tela->edtNomeVendedor->Text().isEmpty());
    FotografarWidget(*tela, QStringLiteral("demo_usuarios_remotos"));
    tela->DSDados.DataSet()->Edit();
    tela->DSDados.DataSet()->FieldByName(QStringLiteral("ACESSO_AUTORIZADO")).SetAsString(QStringLiteral("F"));
    Gravar(*tela);
    EXPECT_EQ(Valor(QStringLiteral("select acesso_autorizado from usuarios_remotos where id = 1700")),
              QStringLiteral("F"));
}

// The hub's row keeps the coupons' action disabled, as the old program did;
// its opener is registered, and the registry works on the demo's coupon.
TEST_F(TTelasGruposTest, TheCouponRegistryLoadsAndSavesTheDemoCoupon) {
    TAction* acao = Hub.Acao(QStringLiteral("actAbrirCadCuponsDesconto"));
    ASSERT_NE(acao, nullptr);
    EXPECT_FALSE(acao->Enabled());
    EXPECT_TRUE(Hub.TemAbridor(QStringLiteral("actAbrirCadCuponsDesconto")));
    std::unique_ptr<TfrmCadCupons_Desconto> tela(TForm::Create<TfrmCadCupons_Desconto>());
    tela->show();
    // The screen looks the coupon up by this text, while the final query finds the same row by its
    // numeric id, 1700.
    Carregar(*tela, QStringLiteral("7F3A9C21D4E85B6019AC3E7D52F8B164"));
    EXPECT_EQ(tela->edtNomeCliente->Text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    EXPECT_EQ(tela->edtValorPedido->Text(), QStringLiteral("250,00"));
    EXPECT_EQ(tela->edtDataVencto->Text(), QStringLiteral("31/12/2027"));
    FotografarWidget(*tela, QStringLiteral("demo_cupons_desconto"));
    tela->DSDados.DataSet()->Edit();
    tela->DSDados.DataSet()->FieldByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(QStringLiteral("REVISTO"));
    Gravar(*tela);
    EXPECT_EQ(Valor(QStringLiteral("select justificativa from cupons_desconto where id = 1700")),
              QStringLiteral("REVISTO"));
}
