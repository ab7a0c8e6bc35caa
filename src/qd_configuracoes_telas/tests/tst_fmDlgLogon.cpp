#include "AcoesUsuario.h"
#include "BancoCredenciais.h"

#include <CustomEdit.h>
#include <QdTelas.h>
#include <fmDlgLogon.h>
#include <fmDlgPesquisaUsuario.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace tst_fmDlgLogon_impl {

struct TEnvio {
    QString Destinatario;
    QString Assunto;
    QString Corpo;
};

// The dialog with the e-mail sender and the new-password prompt scripted.
class TfrmDlgLogonTeste : public TfrmDlgLogon {
public:
    using TfrmDlgLogon::TfrmDlgLogon;
    QList<TEnvio> Envios;
    std::optional<Exception> ErroEnvio;
    QStringList NovasSenhas;  // answers of the prompt, in order; none left: Cancela
    QList<bool> PedidosComAnterior;

protected:
    void Enviar(const TSMTPData&, const QString& Destinatario, const QString& Assunto, const QString& Corpo) override {
        Envios << TEnvio{Destinatario, Assunto, Corpo};
        if (ErroEnvio) throw *ErroEnvio;
    }
    bool SolicitarNovaSenha(bool ExigirSenhaAnterior, QString& NovaSenha) override {
        PedidosComAnterior << ExigirSenhaAnterior;
        if (NovasSenhas.isEmpty()) return false;
        NovaSenha = NovasSenhas.takeFirst();
        return true;
    }
};

class TfrmDlgLogonTest : public TBancoCredenciais {
protected:
    TfrmDlgLogonTest() {
        Operador(5, QStringLiteral("ANA"), QStringLiteral("Abc123"), QStringLiteral("aemail = 'ana@loja.com.br'"));
        Logado = std::make_unique<TUsuarios>();
        UsuarioLogado = Logado.get();
        TfrmDlgLogon::DefinirSessaoMonitor(0);
        Dialogo.reset(TForm::Create<TfrmDlgLogonTeste>());
    }
    ~TfrmDlgLogonTest() override {
        Dialogo.reset();
        TfrmDlgLogon::DefinirSessaoMonitor(0);
        UsuarioLogado = nullptr;
    }
    template <class T = TztEdit>
    T* Controle(const char* Nome) {
        return Dialogo->findChild<T*>(QLatin1String(Nome));
    }
    void Codigo(const QString& Texto) {
        Controle("edtCodigo")->SetText(Texto);
        Dialogo->edtCodigoExit();
    }
    void Entrar(const QString& Senha) {
        Dialogo->edtSenhaEnter();
        Controle("edtSenha")->SetText(Senha);
        Dialogo->btnOkClick();
    }
    void ContaGeral() {
        Executar(QStringLiteral("update tabparam set smtpserver_geral = 'smtp.loja.com.br'"));
        Config->RecarregarParametros();
    }
    bool Provisoria(int Codigo) {
        return !Consultar(QStringLiteral("select 1 from usuarios_senha_provisoria where acodusuario = :c"),
                          {{QStringLiteral("c"), Codigo}})
                    .isEmpty();
    }

    std::unique_ptr<TUsuarios> Logado;
    TFormPtr<TfrmDlgLogonTeste> Dialogo;
};

const QString SenhaInvalida = QString::fromUtf8(
    "Senha inválida. Por favor, verifique se a tecla CAPS LOCK não está ativada por engano e tente novamente");

// The third wrong password ends the dialog; a right one before that gets in.
TEST_F(TfrmDlgLogonTest, ThreeWrongPasswordsEndTheDialogAndARightOneBeforeGetsIn) {
    struct TCaso {
        QStringList Senhas;
        TModalResult Resultado;
    } casos[] = {
        {{QStringLiteral("abc123"), QStringLiteral("x"), QStringLiteral("Abc1234")}, mrCancel},
        {{QStringLiteral("abc123"), QStringLiteral("x"), QStringLiteral("Abc123")}, mrOk},
        {{QStringLiteral("Abc123")}, mrOk},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Senhas.join(u',').toStdString());
        Dialogo.reset(TForm::Create<TfrmDlgLogonTeste>());
        Caixas.Limpar();
        Codigo(QStringLiteral("5"));
        for (int i = 0; i < c.Senhas.size(); ++i) {
            EXPECT_EQ(Dialogo->ModalResult(), mrNone) << "closed before attempt " << i + 1;
            Entrar(c.Senhas[i]);
        }
        EXPECT_EQ(Dialogo->ModalResult(), c.Resultado);
        EXPECT_EQ(Caixas.Caixas().size(), c.Senhas.size() - (c.Resultado == mrOk ? 1 : 0));
        for (const QdTeste::TCaixa& caixa : Caixas.Caixas())
            EXPECT_EQ(caixa, (QdTeste::TCaixa{SenhaInvalida, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING}));
        EXPECT_EQ(UsuarioLogado->GetCodigo().isNull(), c.Resultado != mrOk);
    }
}

// The old default, operator 1, is a user the demo database does not have.
TEST_F(TfrmDlgLogonTest, OpensWithTheStationsLastOperatorOrEmpty) {
    Operador(6, QStringLiteral("BIA"), QStringLiteral("Xyz789"));
    Operador(0, QStringLiteral("ADMIN"), QStringLiteral("Adm1n"));
    EXPECT_EQ(Controle("edtCodigo")->Text(), QString());
    Codigo(QStringLiteral("5"));
    Entrar(QStringLiteral("Abc123"));
    ASSERT_EQ(Dialogo->ModalResult(), mrOk);
    Dialogo.reset(TForm::Create<TfrmDlgLogonTeste>());
    EXPECT_EQ(Controle("edtCodigo")->Text(), QStringLiteral("5"));
    // A wrong password remembers nobody.
    Codigo(QStringLiteral("6"));
    Entrar(QStringLiteral("errada"));
    Dialogo.reset(TForm::Create<TfrmDlgLogonTeste>());
    EXPECT_EQ(Controle("edtCodigo")->Text(), QStringLiteral("5"));
    // The administrator's code 0 is remembered too.
    Codigo(QStringLiteral("0"));
    Entrar(QStringLiteral("Adm1n"));
    ASSERT_EQ(Dialogo->ModalResult(), mrOk);
    Dialogo.reset(TForm::Create<TfrmDlgLogonTeste>());
    EXPECT_EQ(Controle("edtCodigo")->Text(), QStringLiteral("0"));
}

TEST_F(TfrmDlgLogonTest, OnlyAnActiveUserOfTheCompanyIsFound) {
    NovoUsuario(6, QStringLiteral("OUTRA EMPRESA"), QStringLiteral("U"), QStringLiteral("2"));
    NovoUsuario(7, QStringLiteral("GERENTES"), QStringLiteral("G"));
    for (const char* codigo : {"6", "7", "99"}) {
        SCOPED_TRACE(codigo);
        Caixas.Limpar();
        Codigo(QLatin1String(codigo));
        EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QString::fromUtf8("Usuário não cadastrado"),
                                                    QStringLiteral("Aviso"), MB_OK | MB_ICONINFORMATION}));
        EXPECT_TRUE(Controle("edtNomeUsuario")->Text().isEmpty());
        EXPECT_FALSE(Controle<QLabel>("lnkEsqueciSenha")->isEnabled());
    }
    Codigo(QStringLiteral("5"));
    EXPECT_EQ(Controle("edtNomeUsuario")->Text(), QStringLiteral("ANA"));
    EXPECT_TRUE(Controle<QLabel>("lnkAlterarSenha")->isEnabled());
}

// F3 alone in the code field lists users only and takes the chosen one.
TEST_F(TfrmDlgLogonTest, F3InTheCodeFieldPicksAnOperatorThroughTheUserSearch) {
    QdTeste::TPastaTemporaria pasta;  // the search grid keeps its layout in the current folder
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(pasta.Caminho());
    const auto voltar = qScopeGuard([&] { QDir::setCurrent(anterior); });
    NovoUsuario(7, QStringLiteral("ADMINISTRADORES"), QStringLiteral("G"));
    QdTeste::TModalRoteirizado modal;
    QStringList listados;
    modal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPesquisaUsuario&>(Form);
        f.cboCampo->setCurrentIndex(TfrmDlgPesquisaUsuario::CampoPorNome);
        f.edtWhat->SetText(QStringLiteral("A"));
        f.btnPesquisar->Click();
        for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
            listados << f.Query1.FieldByName(QStringLiteral("ANOMEUSUARIO")).AsString();
        f.Query1.Locate(QStringLiteral("ACODUSUARIO"), 5);
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    ASSERT_TRUE(QdTeste::Ativar(Dialogo.get()));
    Controle("edtCodigo")->setFocus();
    Controle("edtCodigo")->SetText(QString());
    QTest::keyClick(Controle("edtCodigo"), Qt::Key_F3);
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_TRUE(listados.contains(QStringLiteral("ANA")));
    EXPECT_FALSE(listados.contains(QStringLiteral("ADMINISTRADORES")));
    EXPECT_EQ(Controle("edtCodigo")->Text(), QStringLiteral("5"));
    EXPECT_EQ(Controle("edtNomeUsuario")->Text(), QStringLiteral("ANA"));
    // Elsewhere, or with a modifier, F3 opens nothing (no search is queued).
    QTest::keyClick(Controle("edtCodigo"), Qt::Key_F3, Qt::ShiftModifier);
    Controle("edtSenha")->setFocus();
    QTest::keyClick(Controle("edtSenha"), Qt::Key_F3);
}

// An inactive user never gets in, not even with the right password and Ok
// pressed straight from the code field.
TEST_F(TfrmDlgLogonTest, AnInactiveUserIsDeniedAccess) {
    Executar(QStringLiteral("update usuarios set inativo = 'T' where acodusuario = 5"));
    try {
        Codigo(QStringLiteral("5"));
        ADD_FAILURE() << "no error";
    } catch (const ESecurityError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Acesso negado"));
    }
    Controle("edtSenha")->setEchoMode(QLineEdit::Password);
    Controle("edtSenha")->SetText(QStringLiteral("Abc123"));
    EXPECT_THROW(Dialogo->btnOkClick(), ESecurityError);
    EXPECT_EQ(Dialogo->ModalResult(), mrNone);
    EXPECT_TRUE(UsuarioLogado->GetCodigo().isNull());
}

// Ok right after typing another code logs on the code typed, not the one found before.
TEST_F(TfrmDlgLogonTest, OkUsesTheCodeTypedLast) {
    Operador(8, QStringLiteral("BIA"), QStringLiteral("bia8"));
    Codigo(QStringLiteral("5"));
    Controle("edtCodigo")->SetText(QStringLiteral("8"));
    Entrar(QStringLiteral("Abc123"));
    EXPECT_EQ(Dialogo->ModalResult(), mrNone);
    Entrar(QStringLiteral("bia8"));
    EXPECT_EQ(Dialogo->ModalResult(), mrOk);
    EXPECT_EQ(UsuarioLogado->GetCodigo().toInt(), 8);
}

TEST_F(TfrmDlgLogonTest, ALogonFillsInThisProgramsSessionRow) {
    Executar(QStringLiteral("insert into mon_attachments (mon_attachment_id) values (77)"));
    Executar(QStringLiteral("insert into mon_attachments (mon_attachment_id) values (78)"));
    TfrmDlgLogon::DefinirSessaoMonitor(77);
    Codigo(QStringLiteral("5"));
    Entrar(QStringLiteral("Abc123"));
    ASSERT_EQ(Dialogo->ModalResult(), mrOk);
    const auto linhas =
        Consultar(QStringLiteral("select mon_attachment_id, mon_username, cod_empresa, cod_usuario "
                                 "from mon_attachments order by 1"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0][1].toString(), QStringLiteral("ANA"));
    EXPECT_EQ(linhas[0][2].toString(), QStringLiteral("1"));
    EXPECT_EQ(linhas[0][3].toString(), QStringLiteral("5"));
    EXPECT_TRUE(linhas[1][1].isNull());  // another program's row
}

// The session row only informs: its failure never keeps anyone out.
TEST_F(TfrmDlgLogonTest, AFailedSessionRowUpdateStillLogsOn) {
    Executar(QStringLiteral("drop table mon_attachments"));
    TfrmDlgLogon::DefinirSessaoMonitor(77);
    Codigo(QStringLiteral("5"));
    Entrar(QStringLiteral("Abc123"));
    EXPECT_EQ(Dialogo->ModalResult(), mrOk);
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

TEST_F(TfrmDlgLogonTest, AlterarSenhaStoresTheNewPasswordHashed) {
    Codigo(QStringLiteral("5"));
    Dialogo->NovasSenhas << QStringLiteral("Nova77");
    Dialogo->lnkAlterarSenhaClick();
    EXPECT_EQ(Dialogo->PedidosComAnterior, QList<bool>{true});
    EXPECT_FALSE(SenhaGuardada(5).contains(QStringLiteral("Nova77")));
    EXPECT_TRUE(SenhaConfere(5, QStringLiteral("Nova77")));
    EXPECT_FALSE(SenhaConfere(5, QStringLiteral("Abc123")));
    Entrar(QStringLiteral("Nova77"));
    EXPECT_EQ(Dialogo->ModalResult(), mrOk);
}

// The reminder mails a temporary password (the stored one is a hash): it lets
// the user in once, and only after a new password was chosen.
TEST_F(TfrmDlgLogonTest, TheReminderMailsATemporaryPasswordThatMustBeChangedAtTheNextLogon) {
    ContaGeral();
    Codigo(QStringLiteral("5"));
    Caixas.Responder(IDOK);
    Dialogo->lnkEsqueciSenhaClick();
    ASSERT_EQ(Dialogo->Envios.size(), 1);
    const TEnvio envio = Dialogo->Envios[0];
    EXPECT_EQ(envio.Destinatario, QStringLiteral("ana@loja.com.br"));
    EXPECT_EQ(envio.Assunto, QString::fromUtf8("Solicitação de lembrete de senha"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<b>([^<]+)</b>")).match(envio.Corpo);
    ASSERT_TRUE(m.hasMatch()) << envio.Corpo.toStdString();
    const QString provisoria = m.captured(1);
    EXPECT_GE(provisoria.size(), 8);
    EXPECT_FALSE(SenhaGuardada(5).contains(provisoria));
    EXPECT_FALSE(SenhaConfere(5, QStringLiteral("Abc123")));
    EXPECT_TRUE(Provisoria(5));
    for (const QdTeste::TCaixa& c : Caixas.Caixas()) EXPECT_FALSE(c.Texto.contains(provisoria));

    // Cancelling the new password keeps the user out.
    Entrar(provisoria);
    EXPECT_EQ(Dialogo->ModalResult(), mrNone);
    EXPECT_TRUE(Provisoria(5));
    EXPECT_TRUE(UsuarioLogado->GetCodigo().isNull());

    Dialogo->NovasSenhas << QStringLiteral("Minha9");
    Entrar(provisoria);
    EXPECT_EQ(Dialogo->ModalResult(), mrOk);
    EXPECT_EQ(Dialogo->PedidosComAnterior, (QList<bool>{false, false}));
    EXPECT_FALSE(Provisoria(5));
    EXPECT_TRUE(SenhaConfere(5, QStringLiteral("Minha9")));
    EXPECT_FALSE(SenhaConfere(5, provisoria));
}

// Nothing changes unless the e-mail went out, the user asked for it, and has an address.
TEST_F(TfrmDlgLogonTest, TheReminderChangesNothingWhenItIsNotSent) {
    ContaGeral();
    const QString antes = SenhaGuardada(5);
    struct TCaso {
        const char* Nome;
        std::function<void()> Preparar;
        QString UltimaCaixa;
    } casos[] = {
        {"send fails",
         [this] {
             Caixas.Responder(IDOK);
             Dialogo->ErroEnvio = Exception(QStringLiteral("recusado"));
         },
         QString()},
        {"cancelled", [this] { Caixas.Responder(IDCANCEL); }, QString()},
        {"no address",
         [this] {
             Executar(QStringLiteral("update usuarios set aemail = null where acodusuario = 5"));
             Codigo(QStringLiteral("5"));
         },
         QString::fromUtf8("Desculpe, você não tem um email cadastrado. Dirija-se ao Administrador e solicite a "
                           "alteração de senha")},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Codigo(QStringLiteral("5"));
        Caixas.Limpar();
        c.Preparar();
        try {
            Dialogo->lnkEsqueciSenhaClick();
        } catch (const Exception&) {
        }
        if (!c.UltimaCaixa.isEmpty()) {
            EXPECT_EQ(Caixas.Ultima().Texto, c.UltimaCaixa);
        }
        EXPECT_EQ(SenhaGuardada(5), antes);
        EXPECT_FALSE(Provisoria(5));
        EXPECT_TRUE(SenhaConfere(5, QStringLiteral("Abc123")));
    }
}

TEST_F(TfrmDlgLogonTest, Foto) {
    Codigo(QStringLiteral("5"));
    Dialogo->edtSenhaExit();
    EXPECT_EQ(Controle("edtSenha")->Text(), QStringLiteral("Digite a senha aqui"));
    QdTeste::Ativar(Dialogo.get());
    AcoesUsuario::Foto(Dialogo.get(), QStringLiteral("fmDlgLogon"));
    EXPECT_EQ(Dialogo->windowTitle(), QStringLiteral("Acesso ao Sistema"));
}

}  // namespace tst_fmDlgLogon_impl
