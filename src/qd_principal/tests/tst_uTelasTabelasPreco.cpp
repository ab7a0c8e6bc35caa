// The price-table maintenance of the hub on the demo database: it opens from
// its action, lists the demo catalogue with the price chosen and saves an
// edited price.
#include "HubDemo.h"

#include <dmManTabelaPrecosModel.h>
#include <fmManTabelasPreco.h>

#include <QdFotos.h>

#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasTabelasPreco_impl {

using THubTabelasPrecoTest = THubDemo;

TEST_F(THubTabelasPrecoTest, ManutencaoDeTabelasAbrePelaAcaoCarregaESalva) {
    ASSERT_TRUE(MainFormController->TemAbridor(QStringLiteral("actAbrirManTabelasPreco")));
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirManTabelasPreco"))->Execute());
    std::unique_ptr<TfrmManTabelasPreco> tela(Aberta<TfrmManTabelasPreco>("frmManTabelasPreco"));
    ASSERT_NE(tela, nullptr);
    tela->cboPrecoACalcular->setCurrentIndex(2);  // price A
    tela->btnPesquisarClick();
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    TClientDataSet& d = tela->Model().GetDados();
    EXPECT_GT(d.RecordCount(), 100);
    ASSERT_TRUE(d.Locate(QStringLiteral("acodproduto"), QStringLiteral("100001")));
    // Price A in cents, as the database holds it.
    const auto centavos = [this] {
        return Linhas(QStringLiteral("select cast(npreco_a * 100 as integer) from produtos where acodempresa = '1' "
                                     "and acodproduto = '100001'"))
            .toInt();
    };
    const int antes = centavos();
    ASSERT_GT(antes, 0);
    EXPECT_EQ(d.FieldByName(QStringLiteral("preco_venda")).AsCurrency(), Currency(antes) / 100);
    FotografarWidget(*tela, QStringLiteral("demo_fmManTabelasPreco"));

    d.Edit();
    d.FieldByName(QStringLiteral("preco_venda")).SetAsCurrency(Currency(antes + 100) / 100);
    d.Post();
    Caixas.Responder(IDYES);
    tela->btnSalvarClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("As alterações foram salvas com sucesso"));
    EXPECT_EQ(centavos(), antes + 100);
}

}  // namespace tst_uTelasTabelasPreco_impl
