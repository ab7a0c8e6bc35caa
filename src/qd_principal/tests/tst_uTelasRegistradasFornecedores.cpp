#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmCFOPs.h>
#include <dmFornecedores.h>
#include <dmMainFormController.h>
#include <dmVendedores.h>
#include <fmCadFornecedores.h>
#include <fmCadOperacoes.h>
#include <fmCadVendedores.h>
#include <fmConFornecedores.h>
#include <uTelasRegistradas.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>

#include <QdTelas.h>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasFornecedores_impl {

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right on these registries.
class TTelasFornecedoresTest : public TBancoCredenciais {
protected:
    TTelasFornecedoresTest() {
        for (const char* p : {"FORNECEDORES", "CONFORN", "VENDEDORES", "CFOS", "CLASSES", "SUBCLASSES"})
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    template <class T>
    static T* Aberta(const QString& Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == Nome) return dynamic_cast<T*>(w);
        return nullptr;
    }
    // The user types the code and leaves the edit, which loads the record.
    static void Carregar(TForm* Tela, TztEdit* Codigo, QWidget* Proximo, const QString& Texto) {
        ASSERT_TRUE(QdTeste::Ativar(Tela));
        Codigo->setFocus();
        Codigo->SetText(Texto);
        Proximo->setFocus();
    }
    TMainFormController Hub;
};

}  // namespace tst_uTelasRegistradasFornecedores_impl

using namespace tst_uTelasRegistradasFornecedores_impl;

TEST_F(TTelasFornecedoresTest, EveryActionHasItsOpener) {
    for (const char* acao : {"actAbrirCadFornecedores", "actAbrirConFornecedores", "actAbrirCadVendedores",
                             "actAbrirCadCFOP", "actRelListagemCFOPs"})
        EXPECT_TRUE(Hub.TemAbridor(QString::fromLatin1(acao))) << acao;
}

// The supplier registry opens from its action, loads the demo distributor
// with its contacts and supplied groups and saves a change.
TEST_F(TTelasFornecedoresTest, TheSupplierRegistryLoadsAndSavesTheDemoDistributor) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirCadFornecedores"))->Execute());
    std::unique_ptr<TfrmCadFornecedores> tela(Aberta<TfrmCadFornecedores>(QStringLiteral("frmCadFornecedores")));
    ASSERT_NE(tela, nullptr);
    Carregar(tela.get(), tela->edtCodigo, tela->edtNome, QStringLiteral("1"));
    EXPECT_EQ(tela->edtNome->Text(), QStringLiteral("DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA"));
    EXPECT_EQ(tela->edtNomeRepresentante->Text(), QStringLiteral("MARCOS VINÍCIUS PRADO"));
    EXPECT_EQ(tela->Fornecedores().Contatos().RecordCount(), 2);
    EXPECT_EQ(tela->Fornecedores().Fornecimentos().RecordCount(), 3);
    tela->AtualizarAcoes();
    for (int i : {0, 1, 6}) {
        tela->PageControl1->setCurrentIndex(i);
        FotografarWidget(*tela, QStringLiteral("demo_fornecedor_%1").arg(i));
    }
    TDataSet& ds = tela->Fornecedores().GetDataSet();
    ds.Edit();
    ds.FieldByName(QStringLiteral("PRZ_ENTRG")).SetAsInteger(9);
    tela->actDataSetPost->Execute();
    EXPECT_EQ(Consultar(QStringLiteral("select prz_entrg from fornecedor where acodfornecedor = 1"))[0][0].toInt(), 9);
}

TEST_F(TTelasFornecedoresTest, TheConsoleListsTheDemoPartiesWithTheirGroups) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirConFornecedores"))->Execute());
    std::unique_ptr<TfrmConFornecedores> tela(Aberta<TfrmConFornecedores>(QStringLiteral("frmConFornecedores")));
    ASSERT_NE(tela, nullptr);
    tela->cboCampo->setCurrentIndex(TFiltroConFornecedores::PorRazaoSocial);
    tela->edtProcura->SetText(QStringLiteral("distribuidora"));
    tela->btnPesquisarClick();
    EXPECT_EQ(tela->cdsDados.RecordCount(), 3);
    EXPECT_EQ(tela->qryClasses.RecordCount(), 2);
    EXPECT_EQ(tela->qrySubClasses.RecordCount(), 2);
    tela->edtProcura->SetText(QString());
    tela->btnPesquisarClick();
    tela->resize(1000, 640);
    FotografarWidget(*tela, QStringLiteral("demo_con_fornecedores"));
}

TEST_F(TTelasFornecedoresTest, TheSellerAndCFOPRegistriesLoadAndSaveDemoRows) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirCadVendedores"))->Execute());
    std::unique_ptr<TfrmCadVendedores> vendedores(Aberta<TfrmCadVendedores>(QStringLiteral("frmCadVendedores")));
    ASSERT_NE(vendedores, nullptr);
    Carregar(vendedores.get(), vendedores->edtCodigo, vendedores->edtNome, QStringLiteral("1500"));
    EXPECT_EQ(vendedores->edtApelido->Text(), QStringLiteral("HELENA"));
    vendedores->AtualizarAcoes();
    FotografarWidget(*vendedores, QStringLiteral("demo_vendedor"));
    TDataSet& v = vendedores->Vendedores().GetDataSet();
    v.Edit();
    v.FieldByName(QStringLiteral("AAPELIDO")).SetAsString(QStringLiteral("LENA"));
    vendedores->actDataSetPost->Execute();
    EXPECT_EQ(Consultar(QStringLiteral("select aapelido from vendedores where acodvendedor = 1500"))[0][0].toString(),
              QStringLiteral("LENA"));

    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirCadCFOP"))->Execute());
    std::unique_ptr<TfrmCadOperacoes> cfops(Aberta<TfrmCadOperacoes>(QStringLiteral("frmCadOperacoes")));
    ASSERT_NE(cfops, nullptr);
    Carregar(cfops.get(), cfops->edtCodigo, cfops->edtDescricao, QStringLiteral("5949"));
    EXPECT_EQ(cfops->edtDescricao->text(), QStringLiteral("OUTRA SAÍDA DE MERCADORIA OU PRESTAÇÃO DE SERVIÇO NÃO ESPECIFICADO"));
    cfops->AtualizarAcoes();
    FotografarWidget(*cfops, QStringLiteral("demo_cfop"));
    TDataSet& c = cfops->CFOPs()->GetDataSet();
    c.Edit();
    c.FieldByName(QStringLiteral("CALC_ICMS_INTER")).SetAsString(QStringLiteral("T"));
    cfops->actDataSetPost->Execute();
    EXPECT_EQ(Consultar(QStringLiteral("select calc_icms_inter from operacoes where acodnatope = '5949'"))[0][0]
                  .toString(),
              QStringLiteral("T"));
}
