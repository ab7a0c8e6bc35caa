// The ledger screens open from their actions on the demo database: the chart
// registry, the overview with November's balances, the manual movement, the
// initial launch and the result-centre roles load the demo's chart and save.
#include "HubDemo.h"

#include "../../qd_telas_base/tests/BancoTelas.h"
#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmCadContasContabeis.h>
#include <fmConContasCTB.h>
#include <fmConfigContasContabeis.h>
#include <fmConfigOperacoesContabeis.h>
#include <fmDlgLanContabeis.h>
#include <ztDBEdits.h>

#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_uTelasContabil_impl {

class TTelasContabilTest : public THubDemo {
protected:
    ~TTelasContabilTest() override {
        QList<QPointer<QWidget>> telas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QLatin1String("frmC"))) telas << w;
        for (const QPointer<QWidget>& w : telas) delete w.data();
    }
    // Most of the ledger's entries are hidden by the menus' design (the
    // overview only for customer 4, the initial launch even disabled), and a
    // hidden action does not run: shown here as a company that uses them.
    static TAction* Mostrar(const char* Acao) {
        TAction* a = MainFormController->Acao(QLatin1String(Acao));
        a->SetVisible(true);
        a->SetEnabled(true);
        return a;
    }
    template <class T>
    T* AbrirPelaAcao(const char* Acao, const char* Nome) {
        EXPECT_TRUE(Mostrar(Acao)->Execute()) << Acao;
        auto* f = Aberta<T>(Nome);
        EXPECT_NE(f, nullptr) << Nome;
        if (f) { EXPECT_TRUE(QdTeste::Ativar(f)); }
        return f;
    }
    static void Digitar(QLineEdit* Edit, const QString& Texto) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Texto);
    }
    QdTeste::TModalRoteirizado Modal;
};

}  // namespace tst_uTelasContabil_impl

using namespace tst_uTelasContabil_impl;

TEST_F(TTelasContabilTest, TheChartRegistryLoadsTheDemoChartAndSaves) {
    auto* f = AbrirPelaAcao<TfrmCadContasContabeis>("actAbrirCadContasContabeis", "frmCadContasContabeis");
    ASSERT_NE(f, nullptr);
    ASSERT_GE(f->vstContas->topLevelItemCount(), 4);
    EXPECT_EQ(f->vstContas->topLevelItem(0)->text(0), QStringLiteral("1"));
    Digitar(f->edtCodigo, QStringLiteral("1.1.01.003"));
    f->edtDescricao->setFocus();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("BANCOS"));
    EXPECT_EQ(f->edtCodContaMae->Text(), QStringLiteral("1.1.01"));
    EXPECT_EQ(f->edtDescrCICC->Text(), QStringLiteral("Bancos"));
    FotografarWidget(*f, QStringLiteral("demo_cad_contas_contabeis"));
    Digitar(f->edtDescricao, QStringLiteral("BANCOS CONTA MOVIMENTO"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select nome, codigo_cicc from contas_contabeis where codigo = '1.1.01.003'")),
              QStringLiteral("BANCOS CONTA MOVIMENTO:1.1.01.02"));
}

// November's movements of the company, December's at the banks (the
// statement month of the reconciliation) and the two years of books behind
// the financial statements and the management lines of customer 4's
// layouts, as the overview adds them up.
TEST_F(TTelasContabilTest, TheOverviewShowsTheDemoBalances) {
    // The current month's round and notes (db/demo/995, 996) are dated from
    // the day the demo was made and move these balances with it; the figures
    // are the rest's. The boleto received on 03/12 settles the customers'
    // account, its sale being revenue already.
    Executar(QStringLiteral("delete from contas_contabeis_lanc where row_id between 9950001 and 9969999"));
    auto* f = AbrirPelaAcao<TfrmConContasContabeis>("actConContasCTB", "frmConContasContabeis");
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->btnGerarConsulta, Qt::LeftButton);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    QStringList raizes;
    for (QTreeWidget* t : {f->vstContas, f->vstContasDireita})
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            raizes << t->topLevelItem(i)->text(0) + u'=' + t->topLevelItem(i)->text(3);
    // Company 1's own balances: the branch's movements are the branch's.
    EXPECT_EQ(raizes, (QStringList{"1 (Aplicação dos Recursos)=125.211,15", "4=628.330,45", "6=314.724,00",
                                   "2 (Origem dos Recursos)=62.300,00", "3=250.695,30"}));
    FotografarWidget(*f, QStringLiteral("demo_con_contas_ctb"));
}

// The dialog stays open for another launch; a repeated account is refused.
TEST_F(TTelasContabilTest, TheManualMovementPostsFromTheDemoCash) {
    Modal.Esperar([this](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgLanContabeis&>(Form);
        Digitar(d.Credito.edtCodigo, QStringLiteral("1.1.01.001"));
        Digitar(d.Debito.edtCodigo, QStringLiteral("3.1.02"));
        Digitar(d.edtDescricao, QStringLiteral("energia dezembro"));
        d.edtValor->SetAsFloat(310.75);
        EXPECT_EQ(d.Credito.lblNome->text(), QStringLiteral("CAIXA"));
        FotografarWidget(d, QStringLiteral("demo_dlg_lan_contabeis"));
        QTest::mouseClick(d.btnLancar, Qt::LeftButton);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Lançamento efetuado com sucesso"));
        Digitar(d.Debito.edtCodigo, QStringLiteral("1.1.01.001"));
        d.edtValor->SetAsFloat(5);
        QTest::mouseClick(d.btnLancar, Qt::LeftButton);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("A origem e o destino dos recursos estão iguais"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Mostrar("actLancamentosContabeis")->Execute());
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_EQ(Linhas(QStringLiteral("select t.descricao, l.conta_deb_id, l.conta_cred_id, l.valor, l.status from "
                                    "contas_contabeis_lanc l join contas_contabeis_trans t on (t.row_id = "
                                    "l.transacao_id) where l.row_id > 9 and l.row_id < 28601")),  // 28601 on: December at the banks
              QStringLiteral("ENERGIA DEZEMBRO:21:4:310,75:M"));
}

TEST_F(TTelasContabilTest, TheInitialLaunchOpensFromItsAction) {
    auto* f = AbrirPelaAcao<TfrmConfigOperacoesContabeis>("actAbrirConfigOperacoesContabeis",
                                                          "frmConfigOperacoesContabeis");
    ASSERT_NE(f, nullptr);
    Digitar(f->Origem.edtCodigo, QStringLiteral("2.3.01"));
    Digitar(f->Destino.edtCodigo, QStringLiteral("1.1.01.003.02"));
    EXPECT_EQ(f->Destino.lblNome->text(), QStringLiteral("CAIXA ECONÔMICA FEDERAL C/C"));
    FotografarWidget(*f, QStringLiteral("demo_config_operacoes_contabeis"));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { QTest::mouseClick(f->btnLancar, Qt::LeftButton); }),
              QStringLiteral("Informe um valor maior que zero"));
}

TEST_F(TTelasContabilTest, TheRolesShowTheDemoAccountsAndSave) {
    auto* f = AbrirPelaAcao<TfrmConfigContasContabeis>("actAbrirConfigContasContabeis", "frmConfigContasContabeis");
    ASSERT_NE(f, nullptr);
    f->tvCentrosResultados->setCurrentItem(
        f->tvCentrosResultados->findItems(QStringLiteral("Disponibilidades"), Qt::MatchExactly | Qt::MatchRecursive)
            .value(0));
    QTableWidget& g = *f->dbgContasContabeis;
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.item(0, 1)->text() + u'|' + g.item(1, 1)->text(), QStringLiteral("1.1.01.001|1.1.01.003"));
    FotografarWidget(*f, QStringLiteral("demo_config_contas_contabeis"));
    f->tvCentrosResultados->setCurrentItem(
        f->tvCentrosResultados->findItems(QStringLiteral("Receitas e Despesas"), Qt::MatchExactly | Qt::MatchRecursive)
            .value(0));
    g.item(2, 1)->setText(QStringLiteral("3.1.01"));
    EXPECT_EQ(g.item(2, 2)->text(), QStringLiteral("ALUGUEL"));
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Salvo com sucesso"));
    EXPECT_EQ(Linhas(QStringLiteral("select codigo from contas_contabeis where uid = "
                                    "'{A27AC736-DFC2-4335-9A2D-3EE08FC0BA5B}'")),
              QStringLiteral("3.1.01"));
}
