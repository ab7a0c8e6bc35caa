#include "../../qd_financeiro/tests/BancoFinanceiro.h"

#include <fmDlgEstornarPGTO_NFe.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <uAppCore.h>
#include <fmDlgPesquisaOrcamento.h>
#include <fmDlgPesquisaPedido.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QTest>
#include <QListWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgEstornarPGTO_NFe_impl {

// DAV 16100 paid with 50,00 in cash and 20,00 with a boleto, committed, as
// the cashier leaves it; the cash account holds 500,00.
class TfrmDlgEstornarPgtoNFeTest : public TBancoFinanceiro {
protected:
    TfrmDlgEstornarPgtoNFeTest() {
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags) values (1, '01', 'DINHEIRO', 4)"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags) values (5, '05', 'BOLETO', 8)"));
        NovaConta(1, QStringLiteral("CAIXA LOJA"), Currency(500));
        NovoPedido(1, 16100, "V", "B");
        for (const auto& [forma, valor] : {std::pair{"01", 50}, std::pair{"05", 20}})
            Executar(QStringLiteral("insert into pedidos_pgtos (pedido_id, pgto_id, valor, acodempresa) values (1, :p, "
                                    ":v, '1')"),
                     {{QStringLiteral("p"), QString::fromLatin1(forma)}, {QStringLiteral("v"), valor}});
        Dialogo = TForm::Create<TfrmDlgEstornarPgtoNFe>(nullptr);
    }
    ~TfrmDlgEstornarPgtoNFeTest() override { delete Dialogo; }

    // User 7 with (T) or without (F) the right of the reversal, logged on again.
    void DireitoEstorno(const char* Acessar) {
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar) values (7, "
                                "'ESTORN_PGTO_PED', :a) matching (acodusuario, acodprograma)"),
                 {{QStringLiteral("a"), QString::fromLatin1(Acessar)}});
        Logar(7);
    }
    void Escolher(int Numero) {
        Dialogo->edtNumero->SetAsInteger(Numero);
        Dialogo->edtNumeroExit();
    }

    TfrmDlgEstornarPgtoNFe* Dialogo = nullptr;
};

TEST_F(TfrmDlgEstornarPgtoNFeTest, TheNumberShowsCustomerPaymentsAndTheAccountChoice) {
    Dialogo->show();
    EXPECT_FALSE(Dialogo->dlcbConta->isVisible());
    Escolher(16100);
    EXPECT_EQ(Dialogo->edtCliente->Text(), QStringLiteral("CLIENTE 16100"));
    ASSERT_EQ(Dialogo->lstPagamentos->count(), 4);
    EXPECT_EQ(Dialogo->lstPagamentos->item(2)->text(), QStringLiteral("01   DINHEIRO                       50,00"));
    EXPECT_TRUE(Dialogo->dlcbConta->isVisible());
    FotografarWidget(*Dialogo, QStringLiteral("fmDlgEstornarPGTO_NFe"));

    EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>([&] { Escolher(16101); },
                                                            QString::fromUtf8("DAV/PV/OS não cadastrado(a) (16101)")));
    EXPECT_EQ(Dialogo->edtCliente->Text(), QString());
}

// F3 in the number: the DAV search for "DAV", the service orders' for a
// service order; the order chosen is looked up as if typed.
TEST_F(TfrmDlgEstornarPgtoNFeTest, F3SearchesTheOrdersOfTheTypeChosen) {
    Dialogo->show();
    ASSERT_TRUE(QdTeste::Ativar(Dialogo));
    QdTeste::TModalRoteirizado modal;
    QString aberto;
    modal.Esperar([&](TForm& Form) {
        aberto = Form.metaObject()->className();
        auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
        f.cboCampo->setCurrentIndex(0);
        emit f.cboCampo->activated(0);
        f.edtWhat->SetText(QStringLiteral("16100"));
        f.btnPesquisar->Click();
        EXPECT_EQ(f.Query1.RecordCount(), 1);
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    Dialogo->edtNumero->setFocus();
    QTest::keyClick(Dialogo->edtNumero, Qt::Key_F3);
    EXPECT_EQ(aberto, QStringLiteral("TfrmDlgPesquisaPedido"));
    EXPECT_EQ(Dialogo->edtNumero->Text(), QStringLiteral("16100"));
    EXPECT_EQ(Dialogo->edtCliente->Text(), QStringLiteral("CLIENTE 16100"));

    Dialogo->cboTipo->setCurrentIndex(3);
    modal.Esperar([&](TForm& Form) {
        aberto = Form.metaObject()->className();
        return int(mrCancel);
    });
    Dialogo->spdPesquisar->click();
    EXPECT_EQ(aberto, QStringLiteral("TfrmDlgPesquisaOrcamento"));
    EXPECT_EQ(Dialogo->edtNumero->Text(), QStringLiteral("16100")) << "a cancelled search changes nothing";
}

// Ok reverses and commits: the cash leaves the account, the order is
// cancelled, the fields are cleared for the next one.
TEST_F(TfrmDlgEstornarPgtoNFeTest, OkReversesCommitsAndClears) {
    DireitoEstorno("T");
    Dialogo->show();
    Escolher(16100);
    Dialogo->dlcbConta->setCurrentIndex(0);
    QdTeste::TCaixasRoteirizadas caixas;
    Dialogo->btnOkClick();
    EXPECT_EQ(Valor(QStringLiteral("select saldo from contas where id = 1")), QStringLiteral("450"));
    EXPECT_EQ(Valor(QStringLiteral("select status from pedidos where id = 1")), QStringLiteral("C"));
    ASSERT_EQ(caixas.Caixas().size(), 2);
    EXPECT_EQ(caixas.Caixas()[0].Texto, QString::fromUtf8("Não há lançamentos financeiros registrados."));
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Estorno de pagamento realizado com sucesso"));
    EXPECT_EQ(Dialogo->edtNumero->AsInteger(), 0);
    EXPECT_EQ(Dialogo->lstPagamentos->count(), 0);
}

// A refusal rolls everything back: nothing left the account, the order is
// as it was.
TEST_F(TfrmDlgEstornarPgtoNFeTest, ARefusalLosesNothing) {
    const struct {
        const char* Caso;
        const char* Direito;
        bool ComConta;
        const char* Mensagem;
    } casos[] = {
        {"without the right", "F", true, "Acesso negado"},
        {"without an account", "T", false, "Escolha uma conta e tente novamente."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        DireitoEstorno(c.Direito);
        Escolher(16100);
        Dialogo->dlcbConta->setCurrentIndex(c.ComConta ? 0 : -1);
        EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Dialogo->btnOkClick(); }, QString::fromUtf8(c.Mensagem)));
        EXPECT_EQ(Valor(QStringLiteral("select saldo from contas where id = 1")), QStringLiteral("500"));
        EXPECT_EQ(Valor(QStringLiteral("select status from pedidos where id = 1")), QStringLiteral("B"));
    }
}

// A commit the database refuses is a failed reversal: everything is rolled
// back, the error reaches the operator and no success is announced.
TEST_F(TfrmDlgEstornarPgtoNFeTest, ACommitThatRaisesIsRolledBackAndReported) {
    Executar(QStringLiteral("create exception E_COMMIT_RECUSADO 'commit recusado'"));
    Executar(QStringLiteral("create trigger T_COMMIT_RECUSADO active on transaction commit as begin if (exists("
                            "select 1 from pedidos where id = 1 and status = 'C')) then exception "
                            "E_COMMIT_RECUSADO; end"));
    DireitoEstorno("T");
    Escolher(16100);
    Dialogo->dlcbConta->setCurrentIndex(0);
    QdTeste::TCaixasRoteirizadas caixas;
    EXPECT_ANY_THROW(Dialogo->btnOkClick());
    EXPECT_TRUE(caixas.Caixas().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("select saldo from contas where id = 1")), QStringLiteral("500"));
    EXPECT_EQ(Valor(QStringLiteral("select status from pedidos where id = 1")), QStringLiteral("B"));
    EXPECT_EQ(Dialogo->edtNumero->AsInteger(), 16100) << "the fields stay for another try";
}

}  // namespace tst_fmDlgEstornarPGTO_NFe_impl
