// The account dialogs as the customer registry opens them on the demo
// database: the properties of a customer's account, the credit approval that
// opens one in the branch, and the consignment account's search.
#include "HubDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmEmpresas.h>
#include <fmCadClientes.h>
#include <fmDlgAprovCred.h>
#include <fmDlgPesquisaConta.h>
#include <fmDlgPropConta.h>
#include <ztButton.h>
#include <ztCheckBox.h>
#include <ztDBCtrls.h>

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_uTelasContasDialogos_impl {

class TTelasContasDialogosTest : public THubDemo {
protected:
    ~TTelasContasDialogosTest() override { QdTeste::ApagarJanelas(QStringLiteral("frmCadClientes")); }
    TfrmCadClientes* AbrirCliente(int Codigo) {
        EXPECT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCadClientes"))->Execute());
        auto* f = Aberta<TfrmCadClientes>("frmCadClientes");
        if (!f) return nullptr;
        EXPECT_TRUE(QdTeste::Ativar(f));
        f->edtCodigo->setFocus();
        QTest::keyClicks(f->edtCodigo, QString::number(Codigo));
        QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        return f;
    }
    QdTeste::TModalRoteirizado Modal;
};

}  // namespace tst_uTelasContasDialogos_impl

using namespace tst_uTelasContasDialogos_impl;

// D'Ávila's account: its limit raised and the account blocked, each change
// audited under the customer's name.
TEST_F(TTelasContasDialogosTest, ACustomersAccountPropertiesAreChangedAndAudited) {
    auto* f = AbrirCliente(3);
    ASSERT_NE(f, nullptr);
    Modal.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgPropConta&>(Form);
        EXPECT_EQ(d.edtNome->Text(), QStringLiteral("C/0003"));
        EXPECT_EQ(d.edtLimite->Text(), QStringLiteral("15.000,00"));
        EXPECT_EQ(d.lblTipo->text(), QStringLiteral("Débito"));
        d.edtLimite->SetAsFloat(20000);
        d.chkBloqueada->setChecked(true);
        d.edtMotivo->SetText(QStringLiteral("CHEQUE DEVOLVIDO"));
        FotografarWidget(d, QStringLiteral("demo_dlg_prop_conta"));
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(d.ModalResult());
    });
    f->actConta->Execute();
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_EQ(Linhas(QStringLiteral("select limite, bloqueada, motivo from contas where id = 8")),
              QStringLiteral("20000:T:CHEQUE DEVOLVIDO"));
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from log_sys where observacoes starting with "
                                    "'Opc. Propriedades da Conta do Cliente: (00003 - ' and tipo = 4")),
              QStringLiteral("2"));
}

// In the branch the wizard offers the branch's groups only; concluding it
// opens the customer's account there with 70 % of the incomes as its limit.
TEST_F(TTelasContasDialogosTest, TheBranchApprovesACustomersCredit) {
    auto* f = AbrirCliente(22011);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(EmpresaAtual->FindByKey(QStringLiteral("2")));
    QStringList grupos;
    Modal.Esperar([&grupos](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgAprovCred&>(Form);
        d.edtRendaPrincipal->SetAsFloat(2500);
        d.edtOutrasRendas->SetAsFloat(500);
        d.btnAvancarClick();
        d.btnAvancarClick();
        QTreeWidgetItem* minhas = d.tvGrupos->topLevelItem(0)->child(0);
        for (int i = 0; i < minhas->childCount(); ++i) grupos << minhas->child(i)->text(0);
        d.tvGrupos->setCurrentItem(minhas->child(1));
        FotografarWidget(d, QStringLiteral("demo_dlg_aprov_cred"));
        d.btnAvancarClick();
        return int(d.ModalResult());
    });
    f->actAprovarCredito->Execute();
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_EQ(grupos, (QStringList{"Bancos Valinhos", "Clientes Valinhos"}));
    EXPECT_EQ(Linhas(QStringLiteral("select c.nome, c.acodempresa, g.nome, c.limite, c.check_limite, c.tipo from "
                                    "contas c join contas g on (g.id = c.grupo_id) where c.cliente_id = 22011")),
              QStringLiteral("C/22011:2:CLIENTES VALINHOS:2100:T:D"));
}

// The consignment account's search offers the company's credit accounts of
// nobody: the branch's three banks, none of the head office's.
TEST_F(TTelasContasDialogosTest, TheBranchSearchesItsOwnCreditAccounts) {
    auto* f = AbrirCliente(22012);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(EmpresaAtual->FindByKey(QStringLiteral("2")));
    QStringList nomes;
    Modal.Esperar([&nomes](TForm& Form) {
        auto& p = dynamic_cast<TfrmDlgPesquisaConta&>(Form);
        p.cboCampo->setCurrentIndex(TfrmDlgPesquisaConta::CampoNumero);
        emit p.cboCampo->activated(TfrmDlgPesquisaConta::CampoNumero);
        p.edtWhat->SetText(QString());
        p.btnPesquisar->Click();
        for (p.Query1.First(); !p.Query1.Eof(); p.Query1.Next())
            nomes << p.Query1.FieldByName(QStringLiteral("NOME")).AsString();
        p.Query1.First();
        FotografarWidget(p, QStringLiteral("demo_dlg_pesquisa_conta"));
        return int(mrCancel);
    });
    f->PageControl1->setCurrentWidget(f->grdFormasPgto->parentWidget());
    f->findChild<QToolButton*>(QStringLiteral("edtContaCreditoBusca"))->click();
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_EQ(nomes, (QStringList{"SICREDI C/C 1020-3 VALINHOS", "BANCO DO BRASIL C/C 4455-1 VALINHOS",
                                  "CAIXA ECONOMICA C/C 7788-0 VALINHOS"}));
}
