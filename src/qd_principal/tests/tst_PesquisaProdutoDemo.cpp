// The product search and the product code prompt on the demo catalogue.
#include "../../qd_telas_base/tests/PesquisaTelas.h"

#include <QdFotos.h>
#include <SysUtils.h>
#include <fmDlgObterCodigoProduto.h>
#include <fmDlgPesquisaProduto.h>
#include <ztDBEdits.h>

#include <QTest>

#include <gtest/gtest.h>

namespace tst_PesquisaProdutoDemo_impl {

class TPesquisaProdutoDemoTest : public TBancoPesquisa {
protected:
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
};

// F3 in the prompt opens the search; the demo company issues packing
// slips, so the stock for sale is the store's fiscal twin's; the chosen
// screwdriver's family loads beside it and the prompt gets its code.
TEST_F(TPesquisaProdutoDemoTest, TheCodePromptFindsADemoProductThroughTheSearch) {
    QString descricaoNoPrompt;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgObterCodigoProduto&>(Form);
        f.edtCodigo->setFocus();
        QTest::keyClick(f.edtCodigo, Qt::Key_F3);
        descricaoNoPrompt = f.edtDescricao->Text();
        FotografarWidget(f, QStringLiteral("demo_obter_codigo_produto"));
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    QStringList codigos, semelhantes;
    QString dispVenda;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPesquisaProduto&>(Form);
        f.cboCampo->setCurrentIndex(PesquisaProduto::cpDescricao);
        f.edtWhat->SetText(QStringLiteral("CHAVE DE FENDA"));
        f.btnPesquisar->Click();
        for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
            codigos << f.Query1.FieldByName(QStringLiteral("acodproduto")).AsString();
        f.Query1.Locate(QStringLiteral("acodproduto"), QStringLiteral("100001"));
        dispVenda = f.Detalhe(QStringLiteral("nestoqatual_disp_vendas"))->Text();
        if (QTest::qWaitFor([&] { return f.cdsSemelhantes.RecordCount() > 0; }, 5000))
            for (f.cdsSemelhantes.First(); !f.cdsSemelhantes.Eof(); f.cdsSemelhantes.Next())
                semelhantes << f.cdsSemelhantes.FieldByName(QStringLiteral("filho")).AsString();
        semelhantes.sort();
        FotografarWidget(f, QStringLiteral("demo_pesquisa_produto"));
        f.DBGrid1->setFocus();
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    QString codigo;
    ASSERT_TRUE(TfrmDlgObterCodigoProduto::Obter(codigo));
    EXPECT_EQ(codigos, (QStringList{"100003", "100001", "100002"}));
    const auto gemeo = Consultar(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque "
                                                "where acodproduto = '100001' and setor_id = 1001"));
    ASSERT_EQ(gemeo.size(), 1);
    EXPECT_EQ(StrToFloat(dispVenda), gemeo[0][0].toInt());
    EXPECT_EQ(semelhantes, (QStringList{"100002", "100003"}));
    EXPECT_EQ(descricaoNoPrompt, QStringLiteral("CHAVE DE FENDA 1/8\" X 4\""));
    EXPECT_EQ(codigo, QStringLiteral("100001"));
}

}  // namespace tst_PesquisaProdutoDemo_impl
