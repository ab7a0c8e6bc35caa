#include "AcoesUsuario.h"
#include "BancoCredenciais.h"

#include <QdTelas.h>
#include <SenhaForm.h>
#include <dmConfigEmpresa.h>
#include <fmDlgEscolhaCliente.h>
#include <fmDlgLogon.h>
#include <ztButton.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgEscolhaCliente_impl {

TEST(TSequenciaPersonalizacaoTest, OnlyTheSequenceTypedFromAnEmptyBufferMatches) {
    struct {
        const char* Caso;
        QString Teclas;
        int Acertos;
    } const casos[] = {
        {"typed first", QStringLiteral("plumQX"), 1},
        {"after other letters", QStringLiteral("aplumQX"), 0},
        {"after a digit", QStringLiteral("1plumQX"), 0},
        {"case matters", QStringLiteral("PLUMQX"), 0},
        {"other characters are ignored", QStringLiteral("pl-um Q.X"), 1},
        {"Esc empties the buffer", QStringLiteral("ab\x1bplumQX"), 1},
        {"a match empties the buffer", QStringLiteral("plumQXplumQX"), 2},
        {"accented letters are ignored", QString::fromUtf8("éplumQX"), 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TSequenciaPersonalizacao s;
        int acertos = 0;
        for (QChar t : c.Teclas) acertos += s.Digitar(t);
        EXPECT_EQ(acertos, c.Acertos);
    }
}

class TfrmDlgEscolhaClienteTest : public TBancoCredenciais {
protected:
    TfrmDlgEscolhaClienteTest() {
        Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"), QStringLiteral("lsupervisor = 'T'"));
        Operador(6, QStringLiteral("RUI"), QStringLiteral("rui6"));
        Config->SetCodCliente(3);
        Logon.reset(TForm::Create<TfrmDlgLogon>());
    }
    // The supervisor's prompt, answered with Nome and Senha.
    void Supervisor(const char* Nome, const char* Senha) {
        Modal.Esperar([=](TForm& F) {
            auto& s = static_cast<TfrmSenha&>(F);
            s.cboUsuarios->setCurrentText(QLatin1String(Nome));
            s.edtSenha->setText(QLatin1String(Senha));
            s.btnOk->click();
            return int(F.ModalResult());
        });
    }
    // Types Teclas into the logon's password field, as the keyboard does.
    void Digitar(const QString& Teclas) {
        auto* senha = Logon->findChild<QLineEdit*>(QStringLiteral("edtSenha"));
        ASSERT_TRUE(QdTeste::Ativar(Logon.get()));
        senha->setFocus();
        QTest::keyClicks(senha, Teclas);
    }
    // The entries about the personalisation (setting the users' passwords writes others).
    QStringList Auditoria() {
        QStringList r;
        for (const fb::Row& l : Consultar(QStringLiteral("select acodusuario, observacoes from log_sys "
                                                         "where observacoes like 'Personaliza%' order by id")))
            r << l[0].toString() + u'|' + l[1].toString();
        return r;
    }

    QdTeste::TModalRoteirizado Modal;
    TFormPtr<TfrmDlgLogon> Logon;
};

TEST_F(TfrmDlgEscolhaClienteTest, TheSequenceOnTheLogonAsksASupervisorThenStoresAndAuditsTheChoice) {
    Supervisor("ANA", "ana5");
    Modal.Esperar([](TForm& F) {
        auto& e = static_cast<TfrmDlgEscolhaCliente&>(F);
        EXPECT_EQ(e.Caption(), QString::fromUtf8("Personalização de Clientes"));
        EXPECT_EQ(e.cboCliente->count(), TfrmDlgEscolhaCliente::Personalizacoes);
        EXPECT_EQ(e.cboCliente->itemText(0), "Padrao");
        // The customers by name, as the customisation page's title names them.
        EXPECT_EQ(e.cboCliente->itemText(4), QString::fromUtf8("Metalúrgica Serra Azul"));
        EXPECT_EQ(e.cboCliente->itemText(41), QStringLiteral("Distribuidora Sul Mineira"));
        EXPECT_EQ(e.cboCliente->currentIndex(), 3);  // opens on the stored value
        AcoesUsuario::Foto(&e, QStringLiteral("fmDlgEscolhaCliente"));
        e.cboCliente->setCurrentIndex(21);
        return int(mrOk);
    });
    Digitar(QStringLiteral("plumQX"));
    EXPECT_EQ(Modal.Executados(), 2);
    Config->RecarregarParametros();
    EXPECT_EQ(Config->GetCodCliente(), 21);
    EXPECT_EQ(Auditoria(),
              QStringList{QString::fromUtf8("5|Personalização de clientes alterada de 3 para 21, autorizada por ANA")});
}

TEST_F(TfrmDlgEscolhaClienteTest, NothingChangesWithoutTheReleaseOrWhenTheChooserIsCancelled) {
    struct {
        const char* Caso;
        const char* Nome;  // who answers the supervisor's prompt
        const char* Senha;
        bool ChegaAoSeletor;
    } const casos[] = {
        {"not a supervisor", "RUI", "rui6", false},
        {"chooser cancelled", "ANA", "ana5", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        if (c.ChegaAoSeletor) {
            Supervisor(c.Nome, c.Senha);
            Modal.Esperar([](TForm& F) {
                static_cast<TfrmDlgEscolhaCliente&>(F).cboCliente->setCurrentIndex(9);
                return int(mrCancel);
            });
        } else {
            Modal.Esperar([&](TForm& F) {
                auto& s = static_cast<TfrmSenha&>(F);
                s.cboUsuarios->setCurrentText(QLatin1String(c.Nome));
                s.edtSenha->setText(QLatin1String(c.Senha));
                s.btnOk->click();
                return int(mrCancel);  // the user gives up after the refusal
            });
        }
        Digitar(QStringLiteral("plumQX"));
        Config->RecarregarParametros();
        EXPECT_EQ(Config->GetCodCliente(), 3);
        EXPECT_TRUE(Auditoria().isEmpty());
    }
    // Typed after other letters the sequence opens nothing (no modal queued).
    Digitar(QStringLiteral("xplumQX"));
}

}  // namespace tst_fmDlgEscolhaCliente_impl
