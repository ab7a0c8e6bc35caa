// The accounts manager and the balance report on the demo database, opened
// by the hub's actions as user 0 opens them.
#include <uTelasRegistradas.h>

#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Math.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgMovContas.h>
#include <fmDlgParamRelSaldoContas.h>
#include <fmManContas.h>
#include <uImpressoraRaw.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_uTelasFinanceiro_impl {

class TTelasFinanceiroTest : public TEstacaoDemo {
protected:
    TTelasFinanceiroTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasFinanceiroTest() override {
        delete FTela.data();
        FDm.reset();
    }
    QString Valor(const QString& Sql) {
        const auto linhas = Consultar(Sql);
        return linhas.isEmpty() ? QStringLiteral("<none>") : linhas[0][0].toString();
    }

    std::unique_ptr<Tdm1> FDm;
    QPointer<TfrmManContas> FTela;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
};

}  // namespace tst_uTelasFinanceiro_impl

using namespace tst_uTelasFinanceiro_impl;

// actContas opens the manager; the demo's banks list their accounts; one is
// opened, shows its month of movements and takes a deposit.
TEST_F(TTelasFinanceiroTest, AccountsManagerOpensAndPostsOnTheDemoBanks) {
    // The month of movements runs back from the day the demo was made.
    HojeNoDiaDoBanco();
    EXPECT_TRUE(MainFormController->Acao(QStringLiteral("actContas"))->Execute());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TfrmManContas*>(w)) FTela = f;
    ASSERT_TRUE(FTela);
    FTela->show();
    QdTeste::Ativar(FTela);
    const auto bancos = FTela->TreeView1->findItems(QStringLiteral("Bancos"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(bancos.isEmpty());
    FTela->TreeView1->setCurrentItem(bancos.first());
    const auto contas = FTela->ListView1->findItems(QStringLiteral("Banco do Brasil C/c 4455-1"), Qt::MatchExactly);
    FotografarWidget(*FTela, QStringLiteral("ManContas_demo"));
    ASSERT_EQ(contas.size(), 1);
    const auto centavos = [this] {
        return Valor(QStringLiteral("select cast(saldo * 100 as integer) from contas "
                                    "where nome = 'BANCO DO BRASIL C/C 4455-1'"))
            .toLongLong();
    };
    const qint64 antes = centavos();
    ASSERT_GT(antes, 0);

    contas.first()->setSelected(true);
    int linhas = 0;
    Modal.Esperar([&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgMovContas&>(Form);
        d.edtDataIni->SetAsDateTime(IncDay(Date(), -31));
        d.btnAtualizarClick();
        linhas = d.cdsMovimentos.RecordCount();
        FotografarWidget(d, QStringLiteral("MovContas_demo"));
        d.chkPedirConfirmacao->setChecked(false);
        d.btnDeposito->click();
        d.edtValor->SetAsFloat(10);
        d.edtDescricao->setText(QStringLiteral("TROCO DEVOLVIDO"));
        d.btnLancarClick();
        return int(mrCancel);
    });
    FTela->AbrirConta();
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_GT(linhas, 10);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(centavos(), antes + 1000);
    EXPECT_EQ(contas.first()->text(3), FormatFloat(QStringLiteral("##,###,###0.00"), (antes + 1000) / 100.0));
}

// actRelContasSaldo opens the report's dialog; printed, it lists the demo's
// banks of the current company and not the branch's.
TEST_F(TTelasFinanceiroTest, BalanceReportPrintsTheDemoAccounts) {
    TCapturaImpressao impressao;
    Modal.Esperar([](TForm& Form) {
        Form.findChild<QRadioButton*>(QStringLiteral("radImprimir"))->click();
        Form.findChild<TztButton*>(QStringLiteral("btnOk"))->click();
        return int(mrCancel);
    });
    EXPECT_TRUE(MainFormController->Acao(QStringLiteral("actRelContasSaldo"))->Execute());
    EXPECT_EQ(Modal.Executados(), 1);
    ASSERT_EQ(impressao.Jobs().size(), 1);
    const QByteArray texto = impressao.Jobs()[0].Data;
    EXPECT_TRUE(texto.contains("SICREDI C/C 1020-3 ")) << texto.left(2000).toStdString();
    EXPECT_FALSE(texto.contains("VALINHOS"));
}
