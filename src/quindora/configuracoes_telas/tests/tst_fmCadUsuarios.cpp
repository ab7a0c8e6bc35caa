#include "../../interface/tests/BancoTelas.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <QdTelas.h>
#include <SysUtils.h>
#include <dmUsuarios.h>
#include <fmCadUsuarios.h>
#include <uAppCore.h>
#include <uEventos.h>
#include <ztButton.h>

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using QdTeste::TCaixa;

class TfrmCadUsuariosTeste : public TfrmCadUsuarios {
public:
    using TfrmCadUsuarios::Excluir;
    using TfrmCadUsuarios::Gravar;
    using TfrmCadUsuarios::Incluir;
    QList<int> Editados;

protected:
    void EditarPermissoes(int Codigo) override { Editados << Codigo; }
};

// BALVENFORGE (0); GERENTE (8) holds the rights each test gives him on the
// users; MARIA (5) belongs to the group CAIXAS (60); SISTEMA (7) is protected.
class CadUsuarios : public TBancoTelas {
public:
    CadUsuarios() {
        TCustomUsuarios::DefinirIteracoesHash(1000);
        TSysEventLogger::IdEstacao = [] { return 1; };  // a new password writes an audit event
        TSysEventLogger::CodigoUsuarioLogado = [] { return 8; };
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) "
                                "values ('USUARIOS', 'Cadastro de Usuários')"));
        NovoUsuario(0, QStringLiteral("BALVENFORGE"));
        NovoUsuario(5, QStringLiteral("MARIA"));
        NovoUsuario(7, QStringLiteral("SISTEMA"));
        NovoUsuario(8, QStringLiteral("GERENTE"));
        NovoUsuario(60, QStringLiteral("CAIXAS"), QStringLiteral("G"));
        Executar(QStringLiteral("update usuarios set protegido = iif(acodusuario = 7, 'T', 'F')"));
        Executar(QStringLiteral("insert into usuarios_grupos (usuario_id, grupo_id) values (5, 60)"));
        Direitos("TTTTTT");
        Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
    }
    ~CadUsuarios() override {
        Form.reset();
        TCustomUsuarios::DefinirIteracoesHash(0);
        LiberarSysEventLogger();
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }
    void Direitos(const char* Flags, int Usuario = 8) {
        Executar(QStringLiteral("update tabperm set lacessar = :a, lincluir = :i, lgravar = :g, lexcluir = :e, "
                                "lconsultar = :c, limprimir = :m where acodusuario = :u"),
                 {{QStringLiteral("a"), QString(QLatin1Char(Flags[0]))},
                  {QStringLiteral("i"), QString(QLatin1Char(Flags[1]))},
                  {QStringLiteral("g"), QString(QLatin1Char(Flags[2]))},
                  {QStringLiteral("e"), QString(QLatin1Char(Flags[3]))},
                  {QStringLiteral("c"), QString(QLatin1Char(Flags[4]))},
                  {QStringLiteral("m"), QString(QLatin1Char(Flags[5]))},
                  {QStringLiteral("u"), Usuario}});
        Logar(Usuario);
    }
    QStringList Usuarios() {
        QStringList r;
        for (const fb::Row& l : Consultar(QStringLiteral("select acodusuario, anomeusuario from usuarios "
                                                         "where tipo = 'U' order by 1")))
            r << l[0].toString() + u':' + l[1].toString();
        return r;
    }
    TUsuarios& Usuario() { return Form->Usuarios(); }
    void Posicionar(int Codigo) {
        Form->edtCodigo->SetText(QString::number(Codigo));
        ASSERT_TRUE(Usuario().FindByKey(Codigo));
    }
    static QString Mensagem(const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const EAbort&) {
            return QStringLiteral("<abortado>");
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<nenhuma>");
    }
    QdTeste::TCaixasRoteirizadas Caixas;
    TFormPtr<TfrmCadUsuariosTeste> Form;
    const QStringList Antes{QStringLiteral("0:BALVENFORGE"), QStringLiteral("5:MARIA"), QStringLiteral("7:SISTEMA"),
                            QStringLiteral("8:GERENTE")};
};

TEST_F(CadUsuarios, EachActionNeedsItsRightOnTheUsers) {
    struct {
        const char* Nome;
        const char* SemODireito;
        std::function<void(CadUsuarios&)> Acao;
    } const casos[] = {
        {"insert", "TFTTTT", [](CadUsuarios& t) { t.Form->Incluir(); }},
        {"save a change", "TTFTTT",
         [](CadUsuarios& t) {
             t.Posicionar(5);
             t.Usuario().Edit();
             t.Usuario().SetNome(QStringLiteral("MARIA JOSE"));
             t.Form->Gravar();
         }},
        {"delete", "TTTFTT",
         [](CadUsuarios& t) {
             t.Posicionar(5);
             t.Form->Excluir();
         }},
        {"leave the code", "TTTTFT",
         [](CadUsuarios& t) {
             t.Form->edtCodigo->SetText(QStringLiteral("5"));
             t.Form->edtCodigoExitUsuario();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Direitos(c.SemODireito);
        Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
        EXPECT_EQ(Mensagem([&] { c.Acao(*this); }), QStringLiteral("Acesso negado"));
        EXPECT_TRUE(Caixas.Caixas().isEmpty());
        Form.reset();
        EXPECT_EQ(Usuarios(), Antes);
    }
}

TEST_F(CadUsuarios, SaveRefusals) {
    struct {
        const char* Nome;
        std::function<void(CadUsuarios&)> Preparar;
        QString Excecao;
        QString Caixa;
    } const casos[] = {
        {"user 0 by another user",
         [](CadUsuarios& t) {
             t.Posicionar(0);
             t.Usuario().Edit();
             t.Usuario().SetNome(QStringLiteral("OUTRO"));
         },
         QStringLiteral("Acesso negado! Somente o usuário BALVENFORGE pode realizar esta operação."), QString()},
        {"blank name",
         [](CadUsuarios& t) {
             t.Form->Incluir();
             t.Form->edtNovaSenha->SetText(QStringLiteral("X1"));
         },
         QStringLiteral("<abortado>"), QStringLiteral("Informe o nome do usuario")},
        {"no password",
         [](CadUsuarios& t) {
             t.Form->Incluir();
             t.Usuario().SetNome(QStringLiteral("PEDRO"));
         },
         QStringLiteral("<abortado>"), QStringLiteral("Informe a senha")},
        {"confirmation differs",
         [](CadUsuarios& t) {
             t.Form->Incluir();
             t.Usuario().SetNome(QStringLiteral("PEDRO"));
             t.Form->edtNovaSenha->SetText(QStringLiteral("X1"));
             t.Form->edtConfirmeSenha->SetText(QStringLiteral("X2"));
         },
         QStringLiteral("<nenhuma>"),
         QStringLiteral("A senha não foi confirmada exatamente. Por favor, assegure-se de que a nova senha e a "
                        "confirmação são exatamente iguais")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
        Caixas.Limpar();
        c.Preparar(*this);
        EXPECT_EQ(Mensagem([&] { Form->Gravar(); }), c.Excecao);
        if (c.Caixa.isEmpty())
            EXPECT_TRUE(Caixas.Caixas().isEmpty());
        else
            EXPECT_EQ(Caixas.Caixas(), (QList<TCaixa>{{c.Caixa, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING}}));
        Form.reset();
        EXPECT_EQ(Usuarios(), Antes);
    }
    // User 0 saves its own record.
    Logar(0);
    Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
    Posicionar(0);
    Usuario().Edit();
    Usuario().SetNome(QStringLiteral("BALVENFORGE ADM"));
    Form->Gravar();
    EXPECT_EQ(Usuarios()[0], QStringLiteral("0:BALVENFORGE ADM"));
}

TEST_F(CadUsuarios, ANewUserLogsOnWithTheUpperCasePassword) {
    Form->Incluir();
    EXPECT_TRUE(Form->edtNovaSenha->isVisibleTo(Form.get()));
    EXPECT_FALSE(Form->btnAlterarSenha->isVisibleTo(Form.get()));
    Usuario().SetNome(QStringLiteral("PEDRO"));
    Form->edtNovaSenha->SetText(QStringLiteral("abc1"));
    Form->edtConfirmeSenha->SetText(QStringLiteral("ABC1"));
    Form->Gravar();
    const int codigo = Form->edtCodigo->Text().toInt();
    ASSERT_GT(codigo, 0);
    EXPECT_FALSE(Form->edtNovaSenha->isVisibleTo(Form.get()));
    TUsuarios novo;
    ASSERT_TRUE(novo.FindByKey(codigo));
    EXPECT_EQ(novo.GetNome(), QStringLiteral("PEDRO"));
    EXPECT_TRUE(novo.ConferirSenha(QStringLiteral("ABC1")));
    EXPECT_FALSE(novo.ConferirSenha(QStringLiteral("abc1")));
}

TEST_F(CadUsuarios, DeletingAUserTakesItsMembershipsAndIsLogged) {
    Posicionar(7);
    Form->Excluir();
    EXPECT_EQ(Caixas.Ultima(), (TCaixa{QStringLiteral("Atenção! Não é permitido excluir este usuário"),
                                       QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING}));
    Posicionar(5);
    Caixas.Responder(IDYES);
    Form->Excluir();
    EXPECT_EQ(Usuarios(), (QStringList{QStringLiteral("0:BALVENFORGE"), QStringLiteral("7:SISTEMA"),
                                       QStringLiteral("8:GERENTE")}));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from usuarios_grupos"))[0][0].toInt(), 0);
    const auto log = Consultar(QStringLiteral("select observacoes, tipo from log_sys"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0][0].toString(), QStringLiteral("Usuario Excluído: 005-MARIA"));
    EXPECT_EQ(log[0][1].toString(), QStringLiteral("03"));
}

TEST_F(CadUsuarios, SavingTheOwnRecordReloadsTheRights) {
    Executar(QStringLiteral("update tabperm set limprimir = 'F' where acodusuario = 8"));
    EXPECT_TRUE(UsuarioLogado->Permissoes().PodeImprimir(QStringLiteral("USUARIOS")));
    Posicionar(8);
    Usuario().Edit();
    Usuario().SetNome(QStringLiteral("GERENTE GERAL"));
    Form->Gravar();
    EXPECT_EQ(UsuarioLogado->GetNome(), QStringLiteral("GERENTE GERAL"));
    EXPECT_FALSE(UsuarioLogado->Permissoes().PodeImprimir(QStringLiteral("USUARIOS")));
}

TEST_F(CadUsuarios, RightsOpenOnlyForASavedUser) {
    Posicionar(5);
    Usuario().Edit();
    Form->btnGerenciarAcessos->Click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Atenção! É preciso gravar antes de prosseguir..."));
    EXPECT_TRUE(Form->Editados.isEmpty());
    Usuario().Cancel();
    Form->btnGerenciarAcessos->Click();
    EXPECT_EQ(Form->Editados, QList<int>{5});
}

TEST_F(CadUsuarios, Picture) {
    const QByteArray pasta = qgetenv("QD_FOTOS");
    if (pasta.isEmpty()) GTEST_SKIP() << "QD_FOTOS not set";
    Posicionar(5);
    Form->resize(760, 480);
    Form->show();
    Form->grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath(QStringLiteral("fmCadUsuarios.png")));
}

}  // namespace
