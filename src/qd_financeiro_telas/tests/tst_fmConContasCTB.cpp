// The ledger overview: which CICC codes the groups select, the two trees with
// each account's balance, and the accounts left out.
#include "BancoContabilTelas.h"

#include <CustomEdit.h>
#include <fmConContasCTB.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmConContasCTB_impl {

class TConContasContabeisTest : public TBancoContabilTelas {
protected:
    TfrmConContasContabeis* Gerar(std::initializer_list<int> Itens, bool SoComSaldo = false) {
        auto* f = Abrir<TfrmConContasContabeis>();
        for (int i : Itens) f->chklstContas->item(i - 1)->setCheckState(Qt::Checked);
        f->chkSaldo->setChecked(SoComSaldo);
        QTest::mouseClick(f->btnGerarConsulta, Qt::LeftButton);
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        return f;
    }
};

}  // namespace tst_fmConContasCTB_impl

using namespace tst_fmConContasCTB_impl;

// A group whose whole side is already chosen adds nothing.
TEST(TfrmConContasContabeis, CodigosCICCOfTheCheckedGroups) {
    const struct {
        QList<int> Marcados;
        QStringList Codigos;
    } casos[] = {
        {{}, {}},
        {{1}, {"1.1.01.01", "1.1.01.02"}},
        {{1, 2}, {"1"}},
        {{7}, {"1.1.02"}},
        {{7, 4}, {"1", "2"}},
        {{8, 10}, {"2.1.01", "2.3.03"}},
        {{8, 10, 3}, {"2"}},
        {{5, 6, 9}, {"4", "3", "1.1.03"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigos.join(u',').toStdString());
        EXPECT_EQ(TfrmConContasContabeis::CodigosCICC(c.Marcados), c.Codigos);
    }
}

// No code and no group: every root, the passive side and the expenses on the
// right; the customer's own account left out; negative balances in
// parentheses.
TEST_F(TConContasContabeisTest, TheWholeChartWithBalancesInTwoTrees) {
    Lancamento(4, 7, 1000);     // capital into the bank
    Lancamento(9, 3, 10.5);     // rent paid from the cash
    auto* f = Gerar({});
    EXPECT_EQ(f->pgcPaginas->currentIndex(), 1);
    EXPECT_EQ(f->lblTitulo->text(), QStringLiteral("Visão geral dos centros de resultados"));
    EXPECT_EQ(Nos(*f->vstContas), (QStringList{"1 (Aplicação dos Recursos)|ATIVO|989,50", "  1.1|DISPONIVEL|989,50",
                                               "    1.1.1|CAIXA|(10,50)", "    1.1.2|BANCO|1.000,00"}));
    EXPECT_EQ(Nos(*f->vstContasDireita), (QStringList{"2 (Origem dos Recursos)|PASSIVO|1.000,00",
                                                      "  2.1|CAPITAL|1.000,00", "3|DESPESAS|10,50",
                                                      "  3.1|ALUGUEL|10,50"}));
    const QTreeWidgetItem* caixa = f->vstContas->topLevelItem(0)->child(0)->child(0);
    EXPECT_EQ(caixa->foreground(3).color(), QColor(Qt::red));
    EXPECT_EQ(f->btnExpandir->text(), QStringLiteral("Retrair Árvore"));
    FotografarWidget(*f, QStringLiteral("fmConContasCTB"));

    QTest::mouseClick(f->btnExpandir, Qt::LeftButton);
    EXPECT_EQ(f->btnExpandir->text(), QStringLiteral("Expadir Árvore"));
    EXPECT_TRUE(f->vstContas->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(f->vstContas->topLevelItem(0)->child(0)->isExpanded());
}

// A zero-balance account is left out, but not what lies below it: those hang
// under the nearest account shown.
TEST_F(TConContasContabeisTest, OnlyWithBalanceKeepsTheDescendantsOfAZeroAccount) {
    const struct {
        int Id, Mae;
        const char* Codigo;
        const char* Nome;
    } contas[] = {{20, 3, "1.1.1.1", "LOJA"}, {21, 20, "1.1.1.1.1", "GAVETA"}, {22, 20, "1.1.1.1.2", "COFRE"}};
    for (const auto& c : contas)
        Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, "
                                "conta_mae_id, dt_abertura) values (:i, :c, :n, 'D', 'A', :m, '2026-01-01')"),
                 {{QStringLiteral("i"), c.Id},
                  {QStringLiteral("c"), QString::fromLatin1(c.Codigo)},
                  {QStringLiteral("n"), QString::fromLatin1(c.Nome)},
                  {QStringLiteral("m"), c.Mae}});
    Lancamento(21, 22, 50);
    auto* f = Gerar({1}, true);
    EXPECT_EQ(Nos(*f->vstContas), (QStringList{"1.1.1|CAIXA|0,00", "  1.1.1.1.1|GAVETA|50,00",
                                               "  1.1.1.1.2|COFRE|(50,00)"}))
        << "roots are always shown";
}

TEST_F(TConContasContabeisTest, AnAccountCodeShowsItsSubtreeAndItsName) {
    auto* f = Abrir<TfrmConContasContabeis>();
    f->CentroResultado.edtCodigo->SetText(QStringLiteral("3"));
    EXPECT_EQ(f->CentroResultado.lblNome->text(), QStringLiteral("DESPESAS"));
    QTest::mouseClick(f->btnGerarConsulta, Qt::LeftButton);
    EXPECT_EQ(f->lblTitulo->text(), QStringLiteral("Visão geral do DESPESAS "));
    EXPECT_EQ(Nos(*f->vstContasDireita), (QStringList{"3|DESPESAS|0,00", "  3.1|ALUGUEL|0,00"}));
    EXPECT_TRUE(Nos(*f->vstContas).isEmpty());
    // Checking a group clears the account.
    f->chklstContas->item(6)->setCheckState(Qt::Checked);
    EXPECT_TRUE(f->CentroResultado.edtCodigo->Text().isEmpty());
}
