#include "BancoCadastrosProdutos.h"

#include <dmReferenciaPesqModel.h>
#include <fmDlgReferenciaPesq.h>
#include <fmDlgSelecionarRegistro.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <uAberturasProdutos.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <dmConfig.h>

#include <gtest/gtest.h>

namespace tst_fmDlgReferenciaPesq_impl {

class TfrmDlgReferenciaPesqTest : public TBancoCadastrosProdutos {
protected:
    TfrmDlgReferenciaPesqTest() {
        for (const auto& [codigo, referencia] :
             {std::pair{"0001", "ABCD"}, std::pair{"0002", "XYZ1"}, std::pair{"0003", "XYZ2"}, std::pair{"0004", "KIT"}})
            NovoProduto(QLatin1String(codigo), {{QStringLiteral("areferencia"), QLatin1String(referencia)}});
        // KIT has two similar products: 0002 in stock, 0003 without.
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 5 where acodproduto = '0002'"));
        for (const char* filho : {"0002", "0003"})
            Executar(QStringLiteral("insert into produtos_semelhantes (acodproduto, acodproduto_semelhante, tipo) values "
                                    "('0004', :f, 'A')"),
                     {{QStringLiteral("f"), QLatin1String(filho)}});
        F.reset(TForm::Create<TfrmDlgReferenciaPesq>());
        F->show();
        QdTeste::Ativar(F.get());
    }
    ~TfrmDlgReferenciaPesqTest() override {
        F.reset();
        TAberturasProdutos::EstatisticaProduto = nullptr;
        TAberturasProdutos::EstoqueLojas = nullptr;
    }
    void Digitar(const QString& Texto) {
        F->edtIdentProduto->setFocus();
        F->edtIdentProduto->selectAll();
        QTest::keyClicks(F->edtIdentProduto, Texto);
    }
    QString Produto() {
        TDataSet& p = F->Model().qryPesqProd;
        return p.Active() && !p.IsEmpty() ? p.FieldByName(QStringLiteral("ACODPRODUTO")).AsString() : QString();
    }

    TFormPtr<TfrmDlgReferenciaPesq> F;
    QdTeste::TModalRoteirizado Modal;
};

}  // namespace tst_fmDlgReferenciaPesq_impl

using namespace tst_fmDlgReferenciaPesq_impl;

// One reference starts with "ABC" (ABCD): the search runs for "ABC" exactly
// and finds nothing.
TEST_F(TfrmDlgReferenciaPesqTest, APrefixOfOneReferenceIsSearchedExactly) {
    Digitar(QStringLiteral("ABC"));
    QTest::keyClick(F->edtIdentProduto, Qt::Key_Return);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Esta referência não consta no cadastro"));
    EXPECT_EQ(Produto(), QString());
    EXPECT_EQ(Modal.Executados(), 0);
}

// "XYZ" starts two references: the chooser drops down under the field; Esc
// leaves everything as it was, Enter takes the row.
TEST_F(TfrmDlgReferenciaPesqTest, SeveralReferencesDropTheChooser) {
    Digitar(QStringLiteral("KIT"));
    QTest::keyClick(F->edtIdentProduto, Qt::Key_Return);
    ASSERT_EQ(Produto(), QStringLiteral("0004"));
    Digitar(QStringLiteral("XYZ"));
    Modal.Esperar([&](TForm& Form) {
        auto& escolha = static_cast<TfrmDlgSelecionarRegistro&>(Form);
        EXPECT_EQ(escolha.DSDados.DataSet()->RecordCount(), 2);
        const QPoint abaixo = F->edtIdentProduto->mapToGlobal(QPoint(0, F->edtIdentProduto->height()));
        EXPECT_EQ(escolha.geometry().topLeft(), abaixo);
        EXPECT_EQ(escolha.height(), 200);
        QTest::keyClick(escolha.grdDados, Qt::Key_Escape);
        return int(escolha.ModalResult());
    });
    QTest::keyClick(F->edtIdentProduto, Qt::Key_Return);
    EXPECT_EQ(F->edtIdentProduto->text(), QStringLiteral("XYZ"));
    EXPECT_EQ(Produto(), QStringLiteral("0004"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty());

    QdTeste::Ativar(F.get());
    Modal.Esperar([&](TForm& Form) {
        auto& escolha = static_cast<TfrmDlgSelecionarRegistro&>(Form);
        escolha.DSDados.DataSet()->Last();
        QTest::keyClick(escolha.grdDados, Qt::Key_Return);
        return int(escolha.ModalResult());
    });
    QTest::keyClick(F->edtIdentProduto, Qt::Key_Return);
    EXPECT_EQ(F->edtIdentProduto->text(), QStringLiteral("XYZ2"));
    EXPECT_EQ(Produto(), QStringLiteral("0003"));
}

TEST_F(TfrmDlgReferenciaPesqTest, WithoutSalesTheWarningBlinks) {
    Digitar(QStringLiteral("ABCD"));
    QTest::keyClick(F->edtIdentProduto, Qt::Key_Return);
    EXPECT_EQ(F->lblAviso->text(), QStringLiteral("Não há histórico de compra e/ou venda deste produto"));
    EXPECT_TRUE(F->tmrAviso->isActive());
}

TEST_F(TfrmDlgReferenciaPesqTest, F4TwiceReturnsToTheShrunkLayout) {
    EXPECT_FALSE(F->Expandido());
    QTest::keyClick(F->edtIdentProduto, Qt::Key_F4);
    EXPECT_TRUE(F->Expandido());
    EXPECT_FALSE(F->grdHistCompras->isVisible());
    EXPECT_EQ(F->actExpandirEncolherSemelhantes->text(), QStringLiteral("Recolher Semelhantes"));
    QTest::keyClick(F->edtIdentProduto, Qt::Key_F4);
    EXPECT_FALSE(F->Expandido());
    EXPECT_TRUE(F->grdHistCompras->isVisible());
    EXPECT_EQ(F->actExpandirEncolherSemelhantes->text(), QStringLiteral("Expandir Semelhantes"));
}

// The similar list: highest stock first; Enter searches the similar
// product's reference; statistics and stores' stock act on the list's row
// while it has the focus.
TEST_F(TfrmDlgReferenciaPesqTest, TheSimilarListDrivesTheSearchAndTheActions) {
    QStringList estatisticas, lojas;
    TAberturasProdutos::EstatisticaProduto = [&](const QString& Codigo) { estatisticas << Codigo; };
    TAberturasProdutos::EstoqueLojas = [&](const QString& Codigo) { lojas << Codigo; };
    Digitar(QStringLiteral("KIT"));
    QTest::keyClick(F->edtIdentProduto, Qt::Key_Return);
    ASSERT_TRUE(F->Model().TemSemelhantes());
    EXPECT_EQ(F->Model().cdsSemelhantes.FieldByName(QStringLiteral("filho")).AsString(), QStringLiteral("0002"));
    FotografarWidget(*F, QStringLiteral("fmDlgReferenciaPesq"));
    QTest::keyClick(F->edtIdentProduto, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(F->edtIdentProduto, Qt::Key_Down);
    EXPECT_TRUE(F->grdSemelhantes->hasFocus());
    EXPECT_TRUE(F->SemelhanteAtivo());
    F->ActionList1->UpdateActions();
    QTest::keyClick(F->grdSemelhantes, Qt::Key_F12, Qt::ControlModifier);
    QTest::keyClick(F->grdSemelhantes, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(estatisticas, QStringList{QStringLiteral("0002")});
    EXPECT_EQ(lojas, (QStringList{QStringLiteral("0004"), QStringLiteral("0002")}));
    QTest::keyClick(F->grdSemelhantes, Qt::Key_Return);
    EXPECT_EQ(F->edtIdentProduto->text(), QStringLiteral("XYZ1"));
    EXPECT_EQ(Produto(), QStringLiteral("0002"));
    EXPECT_TRUE(F->edtIdentProduto->hasFocus());
}

TEST_F(TfrmDlgReferenciaPesqTest, ActionsThatNeedAProductSaySo) {
    QTest::keyClick(F->edtIdentProduto, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Caixas.Ultima(),
              (QdTeste::TCaixa{QStringLiteral("Nenhum item foi informado para realizar a consulta do estoque nas lojas"),
                               QStringLiteral("Consultar estoque das lojas"), MB_OK | MB_ICONWARNING}));
    Digitar(QStringLiteral("ABCD"));
    QTest::keyClick(F->edtIdentProduto, Qt::Key_Return);
    ASSERT_FALSE(F->Model().TemSemelhantes());
    F->grdSemelhantes->setFocus();
    QTest::keyClick(F->grdSemelhantes, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Não foi selecionado nenhum item semelhante para realizar a "
                                                    "consulta do estoque nas lojas"));
}

// Closing hides the one window and clears it; the next opening shows it again.
TEST_F(TfrmDlgReferenciaPesqTest, ClosingHidesAndClearsTheSingleWindow) {
    F.reset();
    TfrmDlgReferenciaPesq::Exibir();
    TfrmDlgReferenciaPesq* unica = TfrmDlgReferenciaPesq::Instancia();
    ASSERT_TRUE(unica);
    unica->edtIdentProduto->SetText(QStringLiteral("KIT"));
    unica->actPesquisarExecute();
    ASSERT_TRUE(unica->Model().qryPesqProd.Active());
    QTest::keyClick(unica, Qt::Key_Escape);
    EXPECT_FALSE(unica->isVisible());
    EXPECT_FALSE(unica->Model().qryPesqProd.Active());
    TfrmDlgReferenciaPesq::Exibir();
    EXPECT_EQ(TfrmDlgReferenciaPesq::Instancia(), unica);
    EXPECT_TRUE(unica->isVisible());
    delete unica;
}

// The tip shows once; closing it with its button keeps it away for good.
TEST_F(TfrmDlgReferenciaPesqTest, TheTipOnThePurchaseHistoryCanBeClosedForGood) {
    for (int i = 0; i < 30 && !F->pnlDica; ++i) QTest::qWait(100);
    ASSERT_TRUE(F->pnlDica);
    EXPECT_TRUE(F->pnlDica->isVisible());
    QToolButton* fechar = F->pnlDica->findChild<QToolButton*>(QStringLiteral("btnFecharDica"));
    ASSERT_TRUE(fechar);
    fechar->click();
    EXPECT_FALSE(GetLocalConfig().LerBool(QStringLiteral("Baloes.frmDlgReferenciaPesq.DicaDarDuploClickHistCompras"), true));
    F.reset(TForm::Create<TfrmDlgReferenciaPesq>());
    F->show();
    QTest::qWait(800);
    EXPECT_FALSE(F->pnlDica);
}
