// The accounts screens on fixture rows: the manager's tree and list with the
// per-user access, its writes; the creation, group and movement dialogs with
// their refusals; the balance report's bytes on the capture printer.
#include "../../qd_negocio/tests/BancoContas.h"
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <ztDBCtrls.h>
#include <fmDlgCriarConta.h>
#include <fmDlgMovContas.h>
#include <fmDlgParamRelSaldoContas.h>
#include <fmDlgPropGrupoContas.h>
#include <fmManContas.h>
#include <Servicos.h>
#include <uImpressoraRaw.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmManContas_impl {

// User 8 is no supervisor: the tree opens to him only the groups he is
// granted. BANCOS holds two accounts, RESERVADO (granted, then denied) one.
class TTelasContasTest : public TContasFixture<TBancoTelas> {
protected:
    TTelasContasTest() {
        NovoUsuario(8, QStringLiteral("GERENTE"));
        Conceder(8, QStringLiteral("CONTAS"));
        Logar(8);
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa) values (9, 'ANA LIMA', '1')"));
        Bancos = NovoGrupo(QStringLiteral("BANCOS"));
        Reservado = NovoGrupo(QStringLiteral("RESERVADO"), Bancos);
        Caixas = NovoGrupo(QStringLiteral("CAIXAS"));
        Itau = NovaConta({.Nome = QStringLiteral("ITAU C/C"), .Tipo = QStringLiteral("C"), .Saldo = 1250.5,
                          .GrupoID = Bancos});
        Bradesco = NovaConta({.Nome = QStringLiteral("BRADESCO"), .Saldo = -80, .GrupoID = Bancos});
        Cofre = NovaConta({.Nome = QStringLiteral("COFRE"), .Saldo = 999, .GrupoID = Reservado});
        NovaConta({.Nome = QStringLiteral("C/0009"), .ClienteID = 9, .GrupoID = Caixas});
        Permissao(Bancos, 8, true, false);
        Permissao(Reservado, 8, false, true);
    }
    ~TTelasContasTest() override {
        delete Tela.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TfrmManContas& Abrir() {
        Tela = TForm::Create<TfrmManContas>();
        Tela->show();
        QdTeste::Ativar(Tela);
        return *Tela;
    }
    static QTreeWidgetItem* No(TfrmManContas& F, const QString& Texto) {
        const auto achados = F.TreeView1->findItems(Texto, Qt::MatchExactly | Qt::MatchRecursive);
        return achados.isEmpty() ? nullptr : achados.first();
    }
    // The list's rows as "name|holder|type|balance".
    static QString Linhas(TfrmManContas& F) {
        QStringList linhas;
        for (int i = 0; i < F.ListView1->topLevelItemCount(); ++i) {
            QTreeWidgetItem* it = F.ListView1->topLevelItem(i);
            QStringList colunas;
            for (int c = 0; c < F.ListView1->columnCount(); ++c) colunas << it->text(c);
            linhas << colunas.join(u'|');
        }
        return linhas.join(u';');
    }

    int Bancos = 0, Reservado = 0, Caixas = 0, Itau = 0, Bradesco = 0, Cofre = 0;
    QPointer<TfrmManContas> Tela;
    QdTeste::TCaixasRoteirizadas Caixa;
    QdTeste::TModalRoteirizado Modal;
};

}  // namespace tst_fmManContas_impl

using namespace tst_fmManContas_impl;

// The tree holds every group in proper case under "Minhas Contas"; a granted
// group lists its accounts with holder, type and balance and shows its
// consolidated balance.
TEST_F(TTelasContasTest, TreeListsGroupsAndAGrantedGroupItsAccounts) {
    // Another company's group of the same kind never shows in this one's tree.
    TNovaConta outra;
    outra.Nome = QStringLiteral("Bancos Valinhos");
    outra.Tipo = QStringLiteral("G");
    outra.Empresa = QStringLiteral("2");
    NovaConta(outra);
    TfrmManContas& f = Abrir();
    ASSERT_EQ(f.TreeView1->topLevelItemCount(), 1);
    QTreeWidgetItem* minhas = f.TreeView1->topLevelItem(0)->child(0);
    ASSERT_EQ(minhas->text(0), QStringLiteral("Minhas Contas"));
    QStringList grupos;
    for (int i = 0; i < minhas->childCount(); ++i) grupos << minhas->child(i)->text(0);
    EXPECT_EQ(grupos.join(u','), QStringLiteral("Bancos,Caixas"));
    f.TreeView1->setCurrentItem(No(f, QStringLiteral("Bancos")));
    EXPECT_EQ(Linhas(f), QStringLiteral("Bradesco||Conta Débito|-80,00;Itau C/c||Conta Crédito|1.250,50;"
                                        "Reservado||Grupo de Contas|0,00"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Bancos"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Saldo consolidado: 1.170,50"));  // Itau and Bradesco
    FotografarWidget(f, QStringLiteral("fmManContas"));

    // Saldo twice: ascending, then descending; the direction flag is kept.
    f.ListView1ColumnClick(3);
    EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), QStringLiteral("Bradesco"));
    f.ListView1ColumnClick(3);
    EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), QStringLiteral("Itau C/c"));
}

// A group's balance is what its accounts hold, its subgroups' too (its own
// row is never moved): ITAU 1.250,50 and BRADESCO -80,00, with COFRE's 999,00
// of RESERVADO only for whom RESERVADO is open; another company's accounts
// of the group never count.
TEST_F(TTelasContasTest, ConsolidatedBalanceAddsTheAccountsBelowTheGroup) {
    TNovaConta outra;
    outra.Nome = QStringLiteral("BANCO VALINHOS");
    outra.Saldo = 5000;
    outra.GrupoID = Bancos;
    outra.Empresa = QStringLiteral("2");
    NovaConta(outra);
    const struct {
        const char* Quem;
        const char* Supervisor;
        const char* Saldo;
    } casos[] = {{"user denied RESERVADO", "F", "Saldo consolidado: 1.170,50"},
                 {"supervisor", "T", "Saldo consolidado: 2.169,50"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Quem);
        Executar(QStringLiteral("update usuarios set lsupervisor = '%1' where acodusuario = 8")
                     .arg(QLatin1String(c.Supervisor)));
        Logar(8);
        TfrmManContas& f = Abrir();
        f.TreeView1->setCurrentItem(No(f, QStringLiteral("Bancos")));
        EXPECT_EQ(f.Label1->text(), QString::fromLatin1(c.Saldo));
        delete Tela.data();
    }
}

// A user without the right never sees the account: the tree refuses the
// group ("Acesso negado") and keeps the group he came from; a denial below a
// grant counts, and a supervisor passes.
TEST_F(TTelasContasTest, UserWithoutTheRightDoesNotSeeTheAccount) {
    TfrmManContas& f = Abrir();
    QTreeWidgetItem* caixas = No(f, QStringLiteral("Caixas"));
    QTreeWidgetItem* bancos = No(f, QStringLiteral("Bancos"));
    f.TreeView1->setCurrentItem(bancos);
    ASSERT_TRUE(Caixa.Caixas().isEmpty());
    for (QTreeWidgetItem* recusado : {caixas, No(f, QStringLiteral("Reservado"))}) {
        SCOPED_TRACE(recusado->text(0).toStdString());
        Caixa.Limpar();
        f.TreeView1->setCurrentItem(recusado);
        EXPECT_EQ(Caixa.Ultima().Texto, QStringLiteral("Acesso negado"));
        EXPECT_EQ(f.TreeView1->currentItem(), bancos);
        EXPECT_FALSE(Linhas(f).contains(QStringLiteral("Cofre"))) << Linhas(f).toStdString();
        EXPECT_FALSE(Linhas(f).contains(QStringLiteral("C/0009"))) << Linhas(f).toStdString();
    }
    f.PrepararMenuGrupo(caixas);
    EXPECT_FALSE(f.actRenomear->isEnabled());
    EXPECT_FALSE(f.actExcluirGrupo->isEnabled());

    Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario = 8"));
    Logar(8);
    Caixa.Limpar();
    f.TreeView1->setCurrentItem(caixas);
    EXPECT_TRUE(Caixa.Caixas().isEmpty());
    EXPECT_EQ(Linhas(f), QStringLiteral("C/0009|ANA LIMA|Conta Débito|0,00"));
}

// The search lists only what the user reaches in this company: no denied or
// ungranted group, nothing of another company. A row left on the list from
// an earlier logon is refused by "Abrir" ("Acesso negado"), no dialog opens.
TEST_F(TTelasContasTest, SearchListsWhatTheUserReachesAndAbrirAsksAgain) {
    NovaConta({.Nome = QStringLiteral("CAIXA FILIAL"), .Empresa = QStringLiteral("2")});
    TfrmManContas& f = Abrir();
    const auto pesquisar = [&f] {
        f.edtWhat->setFocus();
        f.edtWhat->selectAll();
        QTest::keyClick(f.edtWhat, Qt::Key_Delete);
        QTest::mouseClick(f.btnPesquisar, Qt::LeftButton);
        QStringList nomes;
        for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i) nomes << f.ListView1->topLevelItem(i)->text(0);
        nomes.sort();
        return nomes.join(u',');
    };
    EXPECT_EQ(pesquisar(), QStringLiteral("Bancos,Bradesco,Itau C/c"));
    Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario = 8"));
    Logar(8);
    EXPECT_EQ(pesquisar(), QStringLiteral("Bancos,Bradesco,C/0009,Caixas,Cofre,Itau C/c,Reservado"));
    Executar(QStringLiteral("update usuarios set lsupervisor = 'F' where acodusuario = 8"));
    Logar(8);
    for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i)
        if (f.ListView1->topLevelItem(i)->text(0) == QLatin1String("Cofre")) f.ListView1->setCurrentItem(f.ListView1->topLevelItem(i));
    Caixa.Limpar();
    f.AbrirConta();
    EXPECT_EQ(Caixa.Ultima().Texto, QStringLiteral("Acesso negado"));
    EXPECT_EQ(Modal.Executados(), 0);
}

// Deleting asks a supervisor, then twice for confirmation, and writes one
// audit line; a refused release deletes nothing.
TEST_F(TTelasContasTest, DeletingAnAccountNeedsASupervisorAndIsAudited) {
    TfrmManContas& f = Abrir();
    f.TreeView1->setCurrentItem(No(f, QStringLiteral("Bancos")));
    f.ListView1->findItems(QStringLiteral("Itau C/c"), Qt::MatchExactly).first()->setSelected(true);
    Modal.Esperar([](TForm&) { return int(mrCancel); });
    f.ExcluirConta();
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contas where id = :i"), {{QStringLiteral("i"), Itau}}),
              QStringLiteral("1"));

    Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario = 8"));
    Logar(8);
    Caixa.Responder(IDYES).Responder(IDYES);
    f.ExcluirConta();
    EXPECT_EQ(Caixa.Ultima().Texto, QStringLiteral("Quer realmente excluir a conta ITAU C/C?"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contas where id = :i"), {{QStringLiteral("i"), Itau}}),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select list(tipo || '|' || observacoes) from log_sys")),
              QStringLiteral("03|Conta Excluida: %1 - ITAU C/C / Saldo Atual: R$ 1.250,50").arg(Itau));
    EXPECT_FALSE(Linhas(f).contains(QStringLiteral("Itau")));
}

// A new account lands in the chosen group and the list; accounts dragged to
// "Minhas Contas" go to the top level.
TEST_F(TTelasContasTest, NewAccountAndMovingAccountsAreStored) {
    TfrmManContas& f = Abrir();
    f.TreeView1->setCurrentItem(No(f, QStringLiteral("Bancos")));
    Modal.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgCriarConta&>(Form);
        d.edtNome->setText(QStringLiteral("SANTANDER"));
        d.edtNumero->setText(QStringLiteral("123-4"));
        d.edtSaldoInicial->SetAsFloat(300);
        d.cboTipo->setCurrentIndex(0);
        d.btnOkClick();
        return int(d.ModalResult());
    });
    f.NovaConta();
    EXPECT_EQ(Valor(QStringLiteral("select nome || '|' || tipo || '|' || saldo || '|' || grupo_id from contas "
                                   "where numero = '123-4'")),
              QStringLiteral("SANTANDER|C|300.00|%1").arg(Bancos));
    EXPECT_TRUE(Linhas(f).contains(QStringLiteral("Santander||Conta Crédito|300,00"))) << Linhas(f).toStdString();

    for (const char* nome : {"Bradesco", "Santander"})
        f.ListView1->findItems(QLatin1String(nome), Qt::MatchExactly).first()->setSelected(true);
    f.MoverContas(No(f, QStringLiteral("Minhas Contas")));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contas where grupo_id is null and nome in "
                                   "('BRADESCO', 'SANTANDER')")),
              QStringLiteral("2"));
    EXPECT_EQ(Linhas(f), QStringLiteral("Itau C/c||Conta Crédito|1.250,50;Reservado||Grupo de Contas|0,00"));
}

// Each bad input warns in Portuguese, keeps the dialog open and loses
// nothing typed; a negative opening balance passes when it is allowed.
TEST_F(TTelasContasTest, CreationDialogRefusesBadInputKeepingTheFields) {
    const struct {
        const char* Caso;
        const char* Nome;
        double Saldo;
        bool Negativo;
        const char* Data;
        const char* Aviso;  // empty: accepted
    } casos[] = {
        {"negative opening balance", "CAIXA 2", -0.01, false, "10/03/2026",
         "Você optou por não permitir saldo negativo p/ esta conta. Corrija a informação."},
        {"negative allowed", "CAIXA 2", -0.01, true, "10/03/2026", ""},
        {"no date", "CAIXA 2", 0, false, "", "Data inválida."},
        {"blank name", "  ", 0, false, "10/03/2026", "Nome da Conta Inválido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TFormPtr<TfrmDlgCriarConta> d(TForm::Create<TfrmDlgCriarConta>());
        d->edtNome->setText(QLatin1String(c.Nome));
        d->edtSaldoInicial->SetAsFloat(c.Saldo);
        d->chkPermiteSaldoNegativo->setChecked(c.Negativo);
        d->edtData->setText(QLatin1String(c.Data));
        Caixa.Limpar();
        d->btnOkClick();
        EXPECT_EQ(Caixa.Ultima().Texto, QString::fromUtf8(c.Aviso));
        EXPECT_EQ(d->ModalResult(), *c.Aviso ? mrNone : mrOk);
        EXPECT_EQ(d->edtNome->text(), QLatin1String(c.Nome));
    }
}

// The group's grid shows each user's access; "S" in both columns leaves a
// grant and a denial, so the user is refused; a value other than S or N is
// refused.
TEST_F(TTelasContasTest, GroupPropertiesStoreGrantsAndDenials) {
    NovoUsuario(20, QStringLiteral("ZECA"));
    TFormPtr<TfrmDlgPropGrupoContas> d(TForm::Create<TfrmDlgPropGrupoContas>());
    ASSERT_TRUE(d->CarregarGrupo(Bancos));
    d->PageControl1->setCurrentIndex(1);
    FotografarWidget(*d, QStringLiteral("fmDlgPropGrupoContas"));
    TDataSet& g = d->cdsUsuarios;
    ASSERT_TRUE(g.Locate(QStringLiteral("ACodUsuario"), 8, {}));
    EXPECT_EQ(g.FieldByName(QStringLiteral("PermiteAcessar")).AsString(), QStringLiteral("S"));
    ASSERT_TRUE(g.Locate(QStringLiteral("ACodUsuario"), 20, {}));
    g.Edit();
    EXPECT_THROW(g.FieldByName(QStringLiteral("AcessoNegado")).SetAsString(QStringLiteral("X")),
                 uAppCore::EValidationError);
    g.FieldByName(QStringLiteral("PermiteAcessar")).SetAsString(QStringLiteral("S"));
    g.FieldByName(QStringLiteral("AcessoNegado")).SetAsString(QStringLiteral("S"));
    g.Post();
    d->btnOkClick();
    EXPECT_EQ(d->ModalResult(), mrOk);
    EXPECT_EQ(Valor(QStringLiteral("select lpermite_acesso || lnega_acesso from contas_permissoes "
                                   "where conta_id = :c and acodusuario = 20"),
                    {{QStringLiteral("c"), Bancos}}),
              QStringLiteral("TT"));
}

// A deposit of 100,00 into 50,00 leaves 150,00 and one "R" line; a blocked
// account's refusal and a limit the supervisor does not release write
// nothing; a transfer to the account itself is refused.
TEST_F(TTelasContasTest, MovementDialogPostsAndRefuses) {
    const int caixa = NovaConta({.Nome = QStringLiteral("CAIXA DA LOJA"), .Tipo = QStringLiteral("C"), .Saldo = 50});
    const int bloqueada =
        NovaConta({.Nome = QStringLiteral("CAIXA VELHO"), .Tipo = QStringLiteral("C"), .Saldo = 50, .Bloqueada = true});
    const int limitada = NovaConta({.Nome = QStringLiteral("CHEQUE ESPECIAL"), .Saldo = -90, .Limite = 100,
                                    .CheckLimite = true});
    const auto dialogo = [](int Conta) {
        TFormPtr<TfrmDlgMovContas> d(TForm::Create<TfrmDlgMovContas>());
        EXPECT_TRUE(d->CarregarConta(Conta));
        d->chkPedirConfirmacao->setChecked(false);
        d->edtData->SetAsDateTime(Date());
        d->edtDataTransf->SetAsDateTime(Date());
        return d;
    };
    {
        auto d = dialogo(caixa);
        d->show();
        d->btnDeposito->click();
        d->edtValor->SetAsFloat(100);
        d->edtDescricao->setText(QStringLiteral("SUPRIMENTO"));
        d->btnLancarClick();
        EXPECT_EQ(Saldo(caixa), QStringLiteral("150"));
        ASSERT_EQ(d->cdsMovimentos.RecordCount(), 1);
        d->cdsMovimentos.First();
        EXPECT_EQ(d->cdsMovimentos.FieldByName(QStringLiteral("DEPOSITOS")).AsFloat(), 100);
        EXPECT_EQ(d->cdsMovimentos.FieldByName(QStringLiteral("SALDO")).AsFloat(), 150);
        EXPECT_EQ(d->lblSaldoFinal->text(), QStringLiteral("150,00"));
        FotografarWidget(*d, QStringLiteral("fmDlgMovContas"));

        d->btnTransferencia->click();
        d->cboConta->setCurrentIndex(d->cboConta->findData(caixa));
        Caixa.Limpar();
        d->btnLancarClick();
        EXPECT_EQ(Caixa.Ultima().Texto, QString::fromUtf8("As contas origem e destino não podem ser a mesma."));
    }
    {
        auto d = dialogo(bloqueada);
        d->btnRetirada->click();
        d->edtValor->SetAsFloat(10);
        EXPECT_EQ(QdTeste::Recusa(Caixa, [&] { d->btnLancarClick(); }),
                  QString::fromUtf8("A conta está bloqueada. Motivo: CHEQUE DEVOLVIDO"));
        EXPECT_EQ(Saldo(bloqueada), QStringLiteral("50"));
    }
    {
        auto d = dialogo(limitada);
        d->btnRetirada->click();
        d->edtValor->SetAsFloat(20);
        Modal.Esperar([](TForm&) { return int(mrCancel); });  // the supervisor's prompt, given up
        EXPECT_EQ(QdTeste::Recusa(Caixa, [&] { d->btnLancarClick(); }),
                  QString::fromUtf8("Operação excede o limite da conta CHEQUE ESPECIAL. Limite: 100,00. "
                                    "Saldo atual: -90,00"));
        EXPECT_EQ(Modal.Executados(), 1);
        EXPECT_EQ(Saldo(limitada), QStringLiteral("-90"));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from historicocontas where conta_id = :c"),
                        {{QStringLiteral("c"), limitada}}),
                  QStringLiteral("0"));
    }
}

// A long statement opens on its newest page; each "Movimentos anteriores"
// brings one page more, the balances those of the whole statement.
TEST_F(TTelasContasTest, MovementDialogOpensOnTheNewestPage) {
    const int conta = NovaConta({.Nome = QStringLiteral("CAIXA MOVIMENTADO"), .Tipo = QStringLiteral("C")});
    const int n = TfrmDlgMovContas::PaginaExtrato + 3;
    // Every minute back from noon today, within the dialog's last seven days.
    Executar(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %2) do begin "
                            "insert into historicocontas (acodempresa, conta_id, datahora, descricao, valor, operacao) "
                            "values ('1', %1, dateadd(-:i minute to timestamp '%3'), 'M' || :i, 1, 'R'); "
                            "i = i + 1; end end")
                 .arg(conta)
                 .arg(n)
                 .arg(FormatDateTime(QStringLiteral("yyyy-mm-dd 12:00:00"), Date())));
    ASSERT_EQ(Valor(QStringLiteral("select count(*) from historicocontas where conta_id = :c"),
                    {{QStringLiteral("c"), conta}}),
              QString::number(n));
    TFormPtr<TfrmDlgMovContas> d(TForm::Create<TfrmDlgMovContas>());
    ASSERT_TRUE(d->CarregarConta(conta));
    d->show();
    TDataSet& m = d->cdsMovimentos;
    EXPECT_EQ(m.RecordCount(), TfrmDlgMovContas::PaginaExtrato);
    EXPECT_TRUE(d->btnAnteriores->isVisible());
    m.First();
    EXPECT_EQ(m.FieldByName(QStringLiteral("SALDO")).AsFloat(), 4) << "three older movements left out";
    m.Last();
    EXPECT_EQ(m.FieldByName(QStringLiteral("SALDO")).AsFloat(), n);
    EXPECT_EQ(m.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("M1"));
    d->btnAnteriores->click();
    EXPECT_EQ(m.RecordCount(), n);
    EXPECT_FALSE(d->btnAnteriores->isVisible());
    m.First();
    EXPECT_EQ(m.FieldByName(QStringLiteral("SALDO")).AsFloat(), 1);
}

// The report printed whole: the printer's set-up, the page, the rows of the
// current company only and the totals, as bytes on the capture printer.
TEST_F(TTelasContasTest, BalanceReportPrintsTheCompanysAccounts) {
    Executar(QStringLiteral("update or insert into cademp (acodemp, arazaosocial, acgc, aendereco, abairro, acidade, "
                            "auf) values ('1', 'LOJA UM', '12345678000195', 'RUA DAS FLORES, 10', 'CENTRO', "
                            "'CAMPINAS', 'SP') matching (acodemp)"));
    Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, nestoqatual, "
                            "nestoqreserv, nprecocompra) values (1, '1', '0001', 'PREGO', 10, 2, 1.25)"));
    NovaConta({.Nome = QStringLiteral("OUTRA LOJA"), .Saldo = 77, .Empresa = QStringLiteral("2")});
    TCapturaImpressao impressao;
    TFormPtr<TfrmDlgParamRelSaldoContas> f(TForm::Create<TfrmDlgParamRelSaldoContas>());
    QdTeste::Ativar(f.get());
    FotografarWidget(*f, QStringLiteral("fmDlgParamRelSaldoContas"));
    f->findChild<QRadioButton*>(QStringLiteral("radImprimir"))->click();
    f->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    ASSERT_EQ(impressao.Jobs().size(), 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("RelSaldoContas.txt"), impressao.Jobs()[0].Data));
}

// "PDF" writes the report to the file chosen, a page of the PDF per page of
// the report; a cancelled choice writes nothing.
TEST_F(TTelasContasTest, BalanceReportAsPdfHasOnePagePerReportPage) {
    for (int i = 1; i <= 55; ++i) NovaConta({.Nome = QStringLiteral("CONTA %1").arg(i, 2, 10, QLatin1Char('0'))});
    class TEscolha : public IFileDialogs {
    public:
        QString Arquivo;
        QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
        QString SalvarArquivo(const QString&, const QString&, const QString&) override { return Arquivo; }
        QString EscolherPasta(const QString&, const QString&) override { return {}; }
    } escolha;
    IFileDialogs* anterior = TServicos::SetArquivos(&escolha);
    auto restaurar = qScopeGuard([&] { TServicos::SetArquivos(anterior); });
    QdTeste::TPastaTemporaria pasta;
    TFormPtr<TfrmDlgParamRelSaldoContas> f(TForm::Create<TfrmDlgParamRelSaldoContas>());
    QdTeste::Ativar(f.get());
    f->radPDF->click();
    f->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    EXPECT_FALSE(QFileInfo::exists(pasta.Arquivo(QStringLiteral("saldo.pdf"))));

    escolha.Arquivo = pasta.Arquivo(QStringLiteral("saldo.pdf"));
    f->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    QFile pdf(escolha.Arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // 60 rows (55 accounts, the fixture's four and the stock) make two pages.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
}
