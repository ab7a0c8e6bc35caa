// The financial launch dialogs open from their actions on the demo database:
// expenses and revenues listed and posted together, a general launch, a
// transfer of the branch's cash and the deletion of a demo transaction.
#include "HubDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmEmpresas.h>
#include <fmDlgCustomLanDespRec.h>
#include <fmDlgLanTransferenciasFinanceiras.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasFinanceiroLancamentos_impl {

class TTelasLancamentosTest : public THubDemo {
protected:
    // Expenses and revenues show only for customer 4: shown here as a
    // company that uses them.
    void Abrir(const char* Acao) {
        TAction* a = MainFormController->Acao(QLatin1String(Acao));
        a->SetVisible(true);
        a->SetEnabled(true);
        const int antes = Modal.Executados();
        ASSERT_TRUE(a->Execute()) << Acao;
        EXPECT_GT(Modal.Executados(), antes) << Acao;
    }
    // Types Texto into Edit and leaves it, as the user does.
    static void Digitar(TztEdit* Edit, const QString& Texto, QWidget* Proximo) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Texto);
        Proximo->setFocus();
    }
    static void Lancar(TfrmDlgCustomLanDespRec& D, const char* Primeira, const char* Segunda, double Valor,
                       const char* Historico) {
        Digitar(D.Primeira.edtCodigo, QLatin1String(Primeira), D.edtHistorico);
        Digitar(D.Segunda.edtCodigo, QLatin1String(Segunda), D.edtHistorico);
        D.edtValor->SetAsFloat(Valor);
        D.edtHistorico->SetText(QString::fromUtf8(Historico));
        QTest::mouseClick(D.btnLancar, Qt::LeftButton);
    }
    // The answer of the input box the next question opens.
    void Responder(const QString& Texto) {
        Modal.Esperar([Texto](TForm& Form) {
            Form.findChild<QLineEdit*>()->setText(Texto);
            return int(mrOk);
        });
    }
    QString Transacoes(const QString& Condicao) {
        return Linhas(QStringLiteral("select t.empresa_id, t.descricao, d.codigo, c.codigo, l.valor, l.status, "
                                     "l.codempresa from contas_contabeis_trans t join contas_contabeis_lanc l on "
                                     "(l.transacao_id = t.row_id) join contas_contabeis d on (d.row_id = "
                                     "l.conta_deb_id) join contas_contabeis c on (c.row_id = l.conta_cred_id) "
                                     "where ") +
                      Condicao + QStringLiteral(" order by t.row_id"));
    }

    QdTeste::TModalRoteirizado Modal;
};

}  // namespace tst_uTelasFinanceiroLancamentos_impl

using namespace tst_uTelasFinanceiroLancamentos_impl;

// Two expenses are listed, a refused third keeps what was typed, one listed
// launch is removed by its code, another changed, and the rest post together.
TEST_F(TTelasLancamentosTest, ExpensesAreListedAndPostedTogether) {
    Modal.Esperar([this](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgLanDespesas&>(Form);
        Lancar(d, "3.1.01", "1.1.01.001", 1500, "ALUGUEL DEZEMBRO");
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        Lancar(d, "3.1.02", "1.1.01.003.01", 310.75, "ENERGIA");
        Digitar(d.Primeira.edtCodigo, QStringLiteral("3.1.03"), d.edtHistorico);
        Digitar(d.Segunda.edtCodigo, QStringLiteral("1.1.01.002"), d.edtHistorico);
        EXPECT_EQ(d.Segunda.edtNome->Text(), QStringLiteral("BANCO DO BRASIL C/C"));
        EXPECT_EQ(d.Segunda.edtSaldo->Text(), QStringLiteral("45.150,00"));  // with December's movements
        d.edtHistorico->SetText(QStringLiteral("VALE TRANSPORTE"));
        QTest::mouseClick(d.btnLancar, Qt::LeftButton);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Valor inválido"));
        EXPECT_EQ(d.Primeira.Codigo() + u'|' + d.edtHistorico->Text(), QStringLiteral("3.1.03|VALE TRANSPORTE"));
        FotografarWidget(d, QStringLiteral("demo_dlg_lan_despesas"));
        // Leaving the resources on an account outside the available funds.
        Digitar(d.Segunda.edtCodigo, QStringLiteral("3.1.01"), d.edtHistorico);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("A conta não é do grupo de Disponíveis"));
        EXPECT_EQ(d.Segunda.Codigo(), QString());
        Digitar(d.Segunda.edtCodigo, QStringLiteral("1.1.01.002"), d.edtHistorico);
        d.edtValor->SetAsFloat(90);
        QTest::mouseClick(d.btnLancar, Qt::LeftButton);
        EXPECT_EQ(d.lblQtde->text(), QStringLiteral("Qtde de Lançamentos: 3"));
        EXPECT_EQ(d.lblTotal->text(), QStringLiteral("Total: 1.900,75"));

        Responder(QStringLiteral("2"));
        Caixas.Responder(IDYES);
        QTest::mouseClick(d.btnExcluir, Qt::LeftButton);
        EXPECT_EQ(d.dbgLancamentos->rowCount(), 2);
        Responder(QStringLiteral("9"));
        QTest::mouseClick(d.btnAlterar, Qt::LeftButton);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Código inválido"));
        // The rent is brought back into the fields, changed and put back in its place.
        Responder(QStringLiteral("1"));
        QTest::mouseClick(d.btnAlterar, Qt::LeftButton);
        EXPECT_EQ(d.Primeira.Codigo() + u'|' + d.Segunda.edtNome->Text() + u'|' + d.edtValor->Text(),
                  QStringLiteral("3.1.01|CAIXA|1.500,00"));
        EXPECT_TRUE(d.lblAlterando->isVisibleTo(&d));
        EXPECT_FALSE(d.btnConfirmar->isEnabled());
        d.edtValor->SetAsFloat(1600);
        QTest::mouseClick(d.btnLancar, Qt::LeftButton);
        EXPECT_EQ(d.dbgLancamentos->item(0, 4)->text(), QStringLiteral("1.600,00"));
        EXPECT_TRUE(d.btnConfirmar->isEnabled());
        EXPECT_FALSE(d.lblAlterando->isVisibleTo(&d));

        QTest::mouseClick(d.btnConfirmar, Qt::LeftButton);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Lançamentos efetuados com sucesso"));
        EXPECT_EQ(d.dbgLancamentos->rowCount(), 0);
        return int(mrCancel);
    });
    Abrir("actAbrirLanDespesas");
    EXPECT_EQ(Transacoes(QStringLiteral("t.row_id > 9 and t.row_id < 28601")),
              QStringLiteral("1:ALUGUEL DEZEMBRO:3.1.01:1.1.01.001:1600:M:1;"
                             "1:VALE TRANSPORTE:3.1.03:1.1.01.002:90:M:1"));
}

// A revenue into a bank; the general launch refuses the same account twice;
// closing with launches still listed asks first.
TEST_F(TTelasLancamentosTest, RevenuesAndGeneralLaunchesPost) {
    Modal.Esperar([this](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgLanReceitas&>(Form);
        Lancar(d, "4.2", "1.1.01.003.02", 55.3, "RENDIMENTO DEZEMBRO");
        FotografarWidget(d, QStringLiteral("demo_dlg_lan_receitas"));
        QTest::mouseClick(d.btnConfirmar, Qt::LeftButton);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Lançamentos efetuados com sucesso"));
        return int(mrCancel);
    });
    Abrir("actAbrirLanReceitas");
    EXPECT_EQ(Transacoes(QStringLiteral("t.row_id > 9 and t.row_id < 28601")),
              QStringLiteral("1:RENDIMENTO DEZEMBRO:1.1.01.003.02:4.2:55,3:M:1"));

    Modal.Esperar([this](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgLanFinanceiros&>(Form);
        Digitar(d.Primeira.edtCodigo, QStringLiteral("2.3.01"), d.edtHistorico);
        Digitar(d.Segunda.edtCodigo, QStringLiteral("2.3.01"), d.edtHistorico);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("A Conta Crédito e a Conta Débito não podem ser iguais."));
        Lancar(d, "2.3.01", "1.1.01.001", 1000, "APORTE DOS SOCIOS");
        FotografarWidget(d, QStringLiteral("demo_dlg_lan_financeiros"));
        Caixas.Responder(IDNO);
        bool podeFechar = true;
        d.FormCloseQuery(podeFechar);
        EXPECT_FALSE(podeFechar);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Há lançamentos não efetuados, realmente deseja sair?"));
        QTest::mouseClick(d.btnConfirmar, Qt::LeftButton);
        return int(mrCancel);
    });
    Abrir("actAbrirLanFinanceiros");
    EXPECT_EQ(Transacoes(QStringLiteral("t.descricao = 'APORTE DOS SOCIOS'")),
              QStringLiteral("1:APORTE DOS SOCIOS:1.1.01.001:2.3.01:1000:M:1"));
}

// The branch moves its cash to its bank: the transaction is the branch's,
// and the cash's ledger balance falls by the value.
TEST_F(TTelasLancamentosTest, TheBranchTransfersItsCash) {
    ASSERT_TRUE(EmpresaAtual->FindByKey(QStringLiteral("2")));
    ASSERT_EQ(CodigoEmpresaAtual().trimmed(), QStringLiteral("2"));
    Modal.Esperar([this](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgLanTransferenciasFinanceiras&>(Form);
        Digitar(d.De.edtCodigo, QStringLiteral("1.1.01.001"), d.edtHistorico);
        EXPECT_EQ(d.De.edtSaldo->Text(), QStringLiteral("1.230,00"));
        Digitar(d.Para.edtCodigo, QStringLiteral("1.1.01.001"), d.edtHistorico);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("As contas de Origem e Destino não podem ser iguais"));
        Digitar(d.Para.edtCodigo, QStringLiteral("1.1.01.003.01"), d.edtHistorico);
        d.edtHistorico->SetText(QStringLiteral("DEPOSITO DA FILIAL"));
        QTest::mouseClick(d.btnLancar, Qt::LeftButton);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Valor inválido"));
        EXPECT_EQ(d.De.Codigo() + u'>' + d.Para.Codigo(), QStringLiteral("1.1.01.001>1.1.01.003.01"));
        d.edtValor->SetAsFloat(1000);
        FotografarWidget(d, QStringLiteral("demo_dlg_lan_transferencias"));
        QTest::mouseClick(d.btnLancar, Qt::LeftButton);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Lançamento efetuado com sucesso"));
        Digitar(d.De.edtCodigo, QStringLiteral("1.1.01.001"), d.edtHistorico);
        EXPECT_EQ(d.De.edtSaldo->Text(), QStringLiteral("230,00"));
        return int(mrCancel);
    });
    Abrir("actAbrirLanTransferenciasFinanceiras");
    EXPECT_EQ(Transacoes(QStringLiteral("t.row_id > 9 and t.row_id < 28601")),
              QStringLiteral("2:DEPOSITO DA FILIAL:1.1.01.003.01:1.1.01.001:1000:M:2"));
}

// November's rent is found by its code and deleted with its entry; the
// branch's sales are not the head office's to delete.
TEST_F(TTelasLancamentosTest, ADemoTransactionIsDeleted) {
    Modal.Esperar([this](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgExclusaoTransFinanceiras&>(Form);
        d.edtCodigo->setFocus();
        d.edtCodigo->SetText(QStringLiteral("7"));
        d.btnConfirmar->setFocus();
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("A Transação Financeira com o código 7 não encontrado."));
        d.edtCodigo->setFocus();
        d.edtCodigo->SetText(QStringLiteral("5"));
        d.btnConfirmar->setFocus();
        EXPECT_EQ(d.edtHistorico->Text(), QStringLiteral("ALUGUEL DE NOVEMBRO"));
        EXPECT_EQ(d.edtDtOcorrencia->Text(), QStringLiteral("10/11/2026 09:00"));
        EXPECT_EQ(d.dbgLancamentos->item(0, 1)->text() + u'|' + d.dbgLancamentos->item(0, 2)->text(),
                  QStringLiteral("3.200,00|3.1.01"));
        FotografarWidget(d, QStringLiteral("demo_dlg_exclusao_trans"));
        Caixas.Responder(IDYES);
        QTest::mouseClick(d.btnConfirmar, Qt::LeftButton);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Lançamento efetuado com sucesso"));
        return int(mrCancel);
    });
    Abrir("actAbrirExcLanFinanceiros");
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from contas_contabeis_lanc where transacao_id in (5, 7)")),
              QStringLiteral("1"));
}
