#include "AcoesUsuario.h"
#include "BancoCredenciais.h"

#include <CustomEdit.h>
#include <QdTelas.h>
#include <SenhaForm.h>
#include <fmDlgAutorizacao.h>
#include <uAppCore.h>
#include <uVarConst.h>
#include <ztButton.h>

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace tst_fmDlgAutorizacao_impl {

class TfrmDlgAutorizacaoTest : public TBancoCredenciais {
protected:
    TfrmDlgAutorizacaoTest() {
        Chave = CatalogoPermissoes->GetItem(0)->GetChave();
        Dialogo.reset(TForm::Create<TfrmDlgAutorizacao>());
        Dialogo->SetPermissao(Chave, QStringLiteral("Descrição"));
    }
    void Conceder(int Codigo) {
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar) "
                                "values (:c, :k, 'T') matching (acodusuario, acodprograma)"),
                 {{QStringLiteral("c"), Codigo}, {QStringLiteral("k"), Chave}});
    }
    void Tentar(int Codigo, const QString& Senha) {
        auto* codigo = Dialogo->findChild<TztEdit*>(QStringLiteral("edtCodigo"));
        codigo->SetText(QString::number(Codigo));
        Dialogo->edtCodigoExit();
        Dialogo->edtSenhaEnter();
        Dialogo->findChild<TztEdit*>(QStringLiteral("edtSenha"))->SetText(Senha);
        Dialogo->btnOkClick();
    }

    QString Chave;
    TFormPtr<TfrmDlgAutorizacao> Dialogo;
};

const QString SemPermissao = QString::fromUtf8("Desculpe, mas você não tem permissão para autorizar esta operação");
const QString SenhaInvalida = QString::fromUtf8(
    "Senha inválida. Por favor, verifique se a tecla CAPS LOCK não está ativada por engano e tente novamente");

TEST_F(TfrmDlgAutorizacaoTest, OnlyAUserWhoseOwnRightsGrantTheKeyReleases) {
    Operador(0, QStringLiteral("MASTER"), QStringLiteral("m0"));
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Operador(6, QStringLiteral("BIA"), QStringLiteral("bia6"));
    Operador(7, QStringLiteral("CAIO"), QStringLiteral("caio7"));
    NovoUsuario(20, QStringLiteral("GERENTES"), QStringLiteral("G"));
    Conceder(5);
    Conceder(20);
    Executar(QStringLiteral("insert into usuarios_grupos (usuario_id, grupo_id) values (6, 20)"));
    struct TCaso {
        int Codigo;
        const char* Senha;
        QString Caixa;  // empty: released
    } casos[] = {
        {5, "ana5", {}},  // its own right
        {6, "bia6", {}},  // through its group
        {0, "m0", {}},    // code 0 holds every right
        {7, "caio7", SemPermissao},
        {5, "ANA5", SenhaInvalida},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Dialogo.reset(TForm::Create<TfrmDlgAutorizacao>());
        Dialogo->SetPermissao(Chave, QStringLiteral("Descrição"));
        Caixas.Limpar();
        Tentar(c.Codigo, QLatin1String(c.Senha));
        if (c.Caixa.isEmpty()) {
            EXPECT_EQ(Dialogo->ModalResult(), mrOk);
            EXPECT_EQ(Dialogo->CodigoUsuario(), c.Codigo);
            EXPECT_TRUE(Caixas.Caixas().isEmpty());
        } else {
            EXPECT_EQ(Dialogo->ModalResult(), mrNone);
            EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{c.Caixa, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING}));
        }
    }
}

// Guessing a password stops where the logon stops it; lacking the right does not count.
TEST_F(TfrmDlgAutorizacaoTest, ThreeWrongPasswordsGiveUp) {
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Operador(7, QStringLiteral("CAIO"), QStringLiteral("caio7"));
    Conceder(5);
    Tentar(7, QStringLiteral("caio7"));
    Tentar(7, QStringLiteral("caio7"));
    Tentar(5, QStringLiteral("x"));
    Tentar(5, QStringLiteral("y"));
    EXPECT_EQ(Dialogo->ModalResult(), mrNone);
    Tentar(5, QStringLiteral("z"));
    EXPECT_EQ(Dialogo->ModalResult(), mrCancel);
}

TEST_F(TfrmDlgAutorizacaoTest, AnInactiveAuthoriserIsDenied) {
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"), QStringLiteral("inativo = 'T'"));
    Conceder(5);
    EXPECT_THROW(Tentar(5, QStringLiteral("ana5")), ESecurityError);
    EXPECT_EQ(Dialogo->ModalResult(), mrNone);
}

TEST_F(TfrmDlgAutorizacaoTest, AutorizarRefusesAKeyOutsideTheCatalogueAndFillsTheCallersValues) {
    int id = -1;
    QString nome = QStringLiteral("intocado");
    try {
        TfrmDlgAutorizacao::Autorizar(QStringLiteral("NAO_EXISTE"), id, QString(), nome);
        ADD_FAILURE() << "no error";
    } catch (const uAppCore::EValidationError& E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("Permissão não cadastrada: NAO_EXISTE"));
    }
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"));
    Conceder(5);
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([this](TForm& F) {
        auto& d = static_cast<TfrmDlgAutorizacao&>(F);
        EXPECT_EQ(d.findChild<TztEdit*>(QStringLiteral("edtPermissaoNecessaria"))->Text(),
                  QStringLiteral("%1 (%2)").arg(CatalogoPermissoes->GetItem(0)->GetDescricao(), Chave));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblMsg"))->text(), QStringLiteral("Venda abaixo do mínimo"));
        d.findChild<TztEdit*>(QStringLiteral("edtCodigo"))->SetText(QStringLiteral("5"));
        d.edtSenhaEnter();
        d.findChild<TztEdit*>(QStringLiteral("edtSenha"))->SetText(QStringLiteral("ana5"));
        AcoesUsuario::Foto(&F, QStringLiteral("fmDlgAutorizacao"));
        d.btnOkClick();
        return int(F.ModalResult());
    });
    modal.Esperar([](TForm& F) {
        EXPECT_FALSE(F.findChild<QFrame*>(QStringLiteral("pnlMsg"))->isVisibleTo(&F));
        return int(mrCancel);
    });
    EXPECT_TRUE(TfrmDlgAutorizacao::Autorizar(Chave, id, QStringLiteral("Venda abaixo do mínimo"), nome));
    EXPECT_EQ(id, 5);
    EXPECT_EQ(nome, QStringLiteral("ANA"));
    id = -1;
    nome = QStringLiteral("intocado");
    EXPECT_FALSE(TfrmDlgAutorizacao::Autorizar(Chave, id, QString(), nome));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(nome, QStringLiteral("intocado"));
}

TEST_F(TfrmDlgAutorizacaoTest, ConferirSupervisorAcceptsOnlyAnActiveSupervisorOfTheCompanyByExactName) {
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"), QStringLiteral("lsupervisor = 'T'"));
    Operador(6, QStringLiteral("BIA"), QStringLiteral("bia6"), QStringLiteral("lsupervisordecx = 'T'"));
    Operador(7, QStringLiteral("CAIO"), QStringLiteral("caio7"));
    Operador(8, QStringLiteral("DINO"), QStringLiteral("dino8"), QStringLiteral("lsupervisor = 'T', inativo = 'T'"));
    Operador(9, QStringLiteral("EVA"), QStringLiteral("eva9"), QStringLiteral("lsupervisor = 'T', acodempresa = '2'"));
    NovoUsuario(20, QStringLiteral("CHEFES"), QStringLiteral("G"));
    Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario = 20"));
    struct TCaso {
        const char* Nome;
        const char* Senha;
        bool Aceito;
    } casos[] = {
        {"ANA", "ana5", true},  {"BIA", "bia6", true},    {"ANA", "Ana5", false},
        {"ana", "ana5", false}, {"CAIO", "caio7", false}, {"DINO", "dino8", false},
        {"EVA", "eva9", false}, {"CHEFES", "", false},    {"", "", false},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.Nome) + "/" + c.Senha);
        EXPECT_EQ(ConferirSupervisor(QLatin1String(c.Nome), QLatin1String(c.Senha)), c.Aceito);
    }
}

TEST_F(TfrmDlgAutorizacaoTest, AutorizarSupervisorSkipsALoggedOnSupervisorUnlessAskedAndLimitsAttempts) {
    Operador(5, QStringLiteral("ANA"), QStringLiteral("ana5"), QStringLiteral("lsupervisor = 'T'"));
    Logar(5);
    QString nome = QStringLiteral("intocado");
    EXPECT_TRUE(AutorizarSupervisor(nome, false));
    EXPECT_EQ(nome, QStringLiteral("intocado"));

    QdTeste::TModalRoteirizado modal;
    auto tentar = [](TForm& F, const char* Senha) {
        auto& s = static_cast<TfrmSenha&>(F);
        s.cboUsuarios->setCurrentText(QStringLiteral("ANA"));
        s.edtSenha->setText(QLatin1String(Senha));
        s.btnOk->click();
    };
    modal.Esperar([&](TForm& F) {
        tentar(F, "x");
        tentar(F, "ana5");
        return int(F.ModalResult());
    });
    modal.Esperar([&](TForm& F) {
        for (const char* s : {"x", "y", "z"}) tentar(F, s);
        return int(F.ModalResult());
    });
    EXPECT_TRUE(AutorizarSupervisor(nome, true));
    EXPECT_EQ(nome, QStringLiteral("ANA"));
    EXPECT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_FALSE(AutorizarSupervisor(nome, true));
    EXPECT_EQ(Caixas.Caixas().size(), 4);
}

}  // namespace tst_fmDlgAutorizacao_impl
