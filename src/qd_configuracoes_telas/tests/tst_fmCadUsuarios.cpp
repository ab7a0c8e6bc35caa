/*
 * Drives the user registration form and checks what reaches the database, the message boxes and
 * the form's own controls. The fixture fills the tables, grants user 8 his rights and then creates
 * a form subclass whose version, password, picture and rights prompts are answered from fields.
 * Other dialogs are answered by callbacks queued before the call that opens them. Tests that
 * change rights, the version or configuration rows create the form again afterwards, so that it
 * starts from the new state. Saved results are read back with SQL or a fresh record object,
 * because the form also shows edits that have not been stored yet.
 */
#include "../../qd_telas_base/tests/BancoTelas.h"
#include "../../qd_telas_base/tests/PesquisaRoteirizada.h"

#include <QdFotos.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <MessageHook.h>
#include <QdTelas.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmUsuarios.h>
#include <fmCadUsuarios.h>
#include <fmDlgPesquisaCEP.h>
#include <fmDlgPesquisaUsuario.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>
#include <uEventos.h>
#include <ztButton.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using QdTeste::TCaixa;

// Replaces the form's virtual hooks so that a test supplies the answers and can see which hooks
// were called. The using lines make the form's action methods callable from the tests, which can
// then run an action even when its button is disabled.
class TfrmCadUsuariosTeste : public TfrmCadUsuarios {
public:
    using TfrmCadUsuarios::Excluir;
    using TfrmCadUsuarios::Gravar;
    using TfrmCadUsuarios::Cancelar;
    using TfrmCadUsuarios::Incluir;
    // Static so that it can be set before a form exists: tests assign it first and create the form
    // afterwards. It outlives the form, so the fixture's destructor puts it back to 0 and the next
    // test does not inherit it.
    static inline int Versao = 0;  // the program file's major version the form sees
    // User codes passed to EditarPermissoes, in call order. An empty list means the rights editor
    // was not reached.
    QList<int> Editados;
    // The new-password dialog: null answers Cancela; each call records
    // whether the previous password was asked for.
    std::optional<QString> NovaSenha;
    // The entry is added before the answer is looked at, so a cancelled dialog is recorded too,
    // and an empty list proves that the dialog was never reached.
    QList<bool> PediuAnterior;
    QString Foto;  // the file the picture-open dialog answers; empty: cancelled

protected:
    int VersaoMaior() const override { return Versao; }
    void EditarPermissoes(int Codigo) override { Editados << Codigo; }
    // Arquivo is overwritten in both cases. On a cancel it becomes empty and the result is false.
    bool EscolherFoto(QString& Arquivo) override {
        Arquivo = Foto;
        return !Foto.isEmpty();
    }
    // A null NovaSenha cancels and leaves Nova untouched. A NovaSenha holding an empty string is
    // different: it accepts the dialog with an empty password.
    bool SolicitarNovaSenha(bool ExigirSenhaAnterior, QString& Nova) override {
        PediuAnterior << ExigirSenhaAnterior;
        if (!NovaSenha) return false;
        Nova = *NovaSenha;
        return true;
    }
};

// BALVENFORGE (0); GERENTE (8) holds the rights each test gives him on the
// users; MARIA (5) belongs to the group CAIXAS (60); SISTEMA (7) is protected.
class CadUsuarios : public TBancoTelas {
public:
    // The order matters: programs and users go in first, then the rights that refer to them, and
    // the form last, so that it starts with all of them in place.
    CadUsuarios() {
        // This setting and the two logger hooks below belong to the classes, not to an object, so
        // they would carry over to later tests if the destructor did not reset them.
        TCustomUsuarios::DefinirIteracoesHash(1000);
        TSysEventLogger::IdEstacao = [] { return 1; };  // a new password writes an audit event
        TSysEventLogger::CodigoUsuarioLogado = [] { return 8; };
        // The tests name these two program codes when they deal with rights: USUARIOS for the form
        // itself and GRUPO_USUARIOS for choosing a group.
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) "
                                "values ('USUARIOS', 'Cadastro de Usuários')"));
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) "
                                "values ('GRUPO_USUARIOS', 'Grupos de Usuários')"));
        NovoUsuario(0, QStringLiteral("BALVENFORGE"));
        NovoUsuario(5, QStringLiteral("MARIA"));
        NovoUsuario(7, QStringLiteral("SISTEMA"));
        NovoUsuario(8, QStringLiteral("GERENTE"));
        // Groups live in the same table as users, told apart by the type G. Usuarios() filters on
        // type U, which is why 60 is missing from Antes.
        NovoUsuario(60, QStringLiteral("CAIXAS"), QStringLiteral("G"));
        // Writes the flag on every row, T for 7 and F for the rest, so no user is left with a null
        // flag.
        Executar(QStringLiteral("update usuarios set protegido = iif(acodusuario = 7, 'T', 'F')"));
        Executar(QStringLiteral("insert into usuarios_grupos (usuario_id, grupo_id) values (5, 60)"));
        Direitos("TTTTTT");
        Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
    }
    // The form goes first, while the logger and its hooks still exist. The logger is then released
    // before its two hooks are emptied.
    ~CadUsuarios() override {
        Form.reset();
        TfrmCadUsuariosTeste::Versao = 0;
        TCustomUsuarios::DefinirIteracoesHash(0);
        LiberarSysEventLogger();
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }
    // Each flag grants or withholds one right by position. The cases below show the second as
    // insert, the third as change, the fourth as delete and the fifth as query. The name hides the
    // base method, so the qualified call is needed; without it this method would call itself.
    void Direitos(const char* Flags, int Usuario = 8) { TBancoTelas::Direitos(Flags, Usuario); }
    // Lists users as "code:name" straight from the table, so unsaved edits in the form do not
    // appear. The order by code is relied on by tests that index the result: [0] is user 0 and [1]
    // is user 5.
    QStringList Usuarios() {
        QStringList r;
        for (const fb::Row& l : Consultar(QStringLiteral("select acodusuario, anomeusuario from usuarios "
                                                         "where tipo = 'U' order by 1")))
            r << l[0].toString() + u':' + l[1].toString();
        return r;
    }
    // Asks the current form on each call, so it stays correct after Form.reset(). A reference kept
    // from an earlier form would dangle.
    TUsuarios& Usuario() { return Form->Usuarios(); }
    // Sets the code box and loads the row itself, without running the box's exit handler and its
    // rights check. A failed ASSERT returns from this helper alone, so the calling test carries
    // on.
    void Posicionar(int Codigo) {
        Form->edtCodigo->SetText(QString::number(Codigo));
        ASSERT_TRUE(Usuario().FindByKey(Codigo));
    }
    // Turns the outcome of an action into text that can be compared: the exception's message,
    // "<abortado>" for a silent abort, or "<nenhuma>" for a normal return. EAbort must be caught
    // before Exception, its base class, or an abort would be reported as an ordinary message.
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
    // Records the message boxes and supplies their answers. It is declared before Form, so it is
    // constructed earlier and destroyed later.
    QdTeste::TCaixasRoteirizadas Caixas;
    TFormPtr<TfrmCadUsuariosTeste> Form;
    // The users as the constructor leaves them, for checking that a refused action stored nothing.
    const QStringList Antes{QStringLiteral("0:BALVENFORGE"), QStringLiteral("5:MARIA"), QStringLiteral("7:SISTEMA"),
                            QStringLiteral("8:GERENTE")};
};

// Withholds one right per case, runs the action that needs it, and expects the refusal together
// with an unchanged user table.
TEST_F(CadUsuarios, EachActionNeedsItsRightOnTheUsers) {
    struct {
        const char* Nome;
        // Six flags with a single F at the right under test. "TFTTTT" withholds insert, for
        // example, while "TTTTFT" withholds query, which both the search and leaving the code box
        // need.
        const char* SemODireito;
        std::function<void(CadUsuarios&)> Acao;
    } const casos[] = {
        {"insert", "TFTTTT", [](CadUsuarios& t) { t.Form->actDataSetInsert->Execute(); }},
        {"save a change", "TTFTTT",
         [](CadUsuarios& t) {
             t.Posicionar(5);
             t.Usuario().Edit();
             t.Usuario().SetNome(QStringLiteral("MARIA JOSE"));
             t.Form->actDataSetPost->Execute();
         }},
        {"delete", "TTTFTT",
         [](CadUsuarios& t) {
             t.Posicionar(5);
             // Not offered without the right (Excluir is disabled); run all the same, it refuses.
             t.Form->actDataSetDelete->OnExecute(*t.Form->actDataSetDelete);
         }},
        {"leave the code", "TTTTFT",
         [](CadUsuarios& t) {
             // Posicionar is not used here because it would load the row itself; loading through
             // the exit handler is what this case checks.
             t.Form->edtCodigo->SetText(QStringLiteral("5"));
             t.Form->edtCodigoExitUsuario();
         }},
        {"search", "TTTTFT", [](CadUsuarios& t) { t.Form->Pesquisar(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Direitos(c.SemODireito);
        // Created after Direitos, so that the form starts with this case's rights.
        Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
        EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { c.Acao(*this); }), QStringLiteral("Acesso negado"));
        // Drops the form, with any edit the refused action left open, before the table is
        // compared.
        Form.reset();
        EXPECT_EQ(Usuarios(), Antes);
    }
}

// Covers three ways of refusing a save: an exception without a box, a box followed by a silent
// abort, and a box followed by a normal return. In the last one the caller gets no signal, so the
// unchanged table is the proof that nothing was stored.
TEST_F(CadUsuarios, SaveRefusals) {
    struct {
        const char* Nome;
        std::function<void(CadUsuarios&)> Preparar;
        // Excecao is compared with the result of Mensagem. An empty Caixa means that no box may
        // appear at all.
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
             // A password is given but not confirmed, and the box must still be about the name:
             // the name is checked before the confirmation.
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
             // X1 and X2 differ in more than letter case. A difference in case alone is accepted,
             // as the next test shows.
             t.Form->edtConfirmeSenha->SetText(QStringLiteral("X2"));
         },
         QStringLiteral("<nenhuma>"),
         QStringLiteral("A senha não foi confirmada exatamente. Por favor, assegure-se de que a nova senha e a "
                        "confirmação são exatamente iguais")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
        // Empties the record so that the exact comparison below sees the boxes of this case alone.
        Caixas.Limpar();
        c.Preparar(*this);
        EXPECT_EQ(Mensagem([&] { Form->Gravar(); }), c.Excecao);
        if (c.Caixa.isEmpty()) {
            EXPECT_TRUE(Caixas.Caixas().isEmpty());
        }
        else
            EXPECT_EQ(Caixas.Caixas(), (QList<TCaixa>{{c.Caixa, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING}}));
        Form.reset();
        EXPECT_EQ(Usuarios(), Antes);
    }
    // User 0 saves its own record.
    Logar(0);
    // Repeats the kind of change the first case refused to user 8, now with user 0 logged on and a
    // form created after that logon.
    Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
    Posicionar(0);
    Usuario().Edit();
    Usuario().SetNome(QStringLiteral("BALVENFORGE ADM"));
    Form->Gravar();
    EXPECT_EQ(Usuarios()[0], QStringLiteral("0:BALVENFORGE ADM"));
}

TEST_F(CadUsuarios, ANewUserLogsOnWithTheUpperCasePassword) {
    Form->Incluir();
    // The form is not on screen in this test, so plain visibility would be false for both
    // controls. isVisibleTo tells whether they would show if the form were shown.
    EXPECT_TRUE(Form->edtNovaSenha->isVisibleTo(Form.get()));
    EXPECT_FALSE(Form->btnAlterarSenha->isVisibleTo(Form.get()));
    Usuario().SetNome(QStringLiteral("PEDRO"));
    Form->edtNovaSenha->SetText(QStringLiteral("abc1"));
    // The two entries differ in letter case alone, and the save must take them as equal.
    Form->edtConfirmeSenha->SetText(QStringLiteral("ABC1"));
    Form->Gravar();
    // The code is read after the save, which is when the new user must have one. toInt gives 0 for
    // text that is not a number, so the check below also catches an empty box.
    const int codigo = Form->edtCodigo->Text().toInt();
    ASSERT_GT(codigo, 0);
    EXPECT_FALSE(Form->edtNovaSenha->isVisibleTo(Form.get()));
    // A separate record object reads the stored row, independent of what the form still holds.
    TUsuarios novo;
    ASSERT_TRUE(novo.FindByKey(codigo));
    EXPECT_EQ(novo.GetNome(), QStringLiteral("PEDRO"));
    EXPECT_TRUE(novo.ConferirSenha(QStringLiteral("ABC1")));
    // ConferirSenha distinguishes letter case, so a caller holding a password as typed must
    // convert it to upper case first.
    EXPECT_FALSE(novo.ConferirSenha(QStringLiteral("abc1")));
}

TEST_F(CadUsuarios, DeletingAUserTakesItsMembershipsAndIsLogged) {
    // User 7 is the protected one: the attempt ends in a warning, and no answer has been queued
    // for a question.
    Posicionar(7);
    Form->Excluir();
    EXPECT_EQ(Caixas.Ultima(), (TCaixa{QStringLiteral("Atenção! Não é permitido excluir este usuário"),
                                       QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING}));
    Posicionar(5);
    // The answer must be queued before Excluir, which asks for confirmation while it runs.
    Caixas.Responder(IDYES);
    Form->Excluir();
    EXPECT_EQ(Usuarios(), (QStringList{QStringLiteral("0:BALVENFORGE"), QStringLiteral("7:SISTEMA"),
                                       QStringLiteral("8:GERENTE")}));
    // The fixture's single membership, user 5 in group 60, must go together with the user.
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from usuarios_grupos"))[0][0].toInt(), 0);
    const auto log = Consultar(QStringLiteral("select observacoes, tipo from log_sys"));
    // Exactly one entry after two attempts: the refused deletion of user 7 leaves no trace in the
    // log.
    ASSERT_EQ(log.size(), 1);
    // The code is padded to three digits in the text, so 5 appears as 005.
    EXPECT_EQ(log[0][0].toString(), QString::fromUtf8("Usuário Excluído: 005-MARIA"));
    EXPECT_EQ(log[0][1].toString(), QStringLiteral("03"));
}

TEST_F(CadUsuarios, SavingTheOwnRecordReloadsTheRights) {
    // Changes the right in the table alone. The logged-on user still holds the rights loaded
    // earlier, as the next check shows, until saving his own record loads them again.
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
    // An open edit is enough to block the rights editor, even though no field has been changed.
    Usuario().Edit();
    Form->btnGerenciarAcessos->Click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Atenção! É preciso gravar antes de prosseguir..."));
    EXPECT_TRUE(Form->Editados.isEmpty());
    // Ends the edit without saving. The same click now gets through and passes on the code of the
    // current row.
    Usuario().Cancel();
    Form->btnGerenciarAcessos->Click();
    EXPECT_EQ(Form->Editados, QList<int>{5});
}

// The search lists users, inactive ones too, never groups, and positions the
// registry on the choice.
TEST_F(CadUsuarios, TheSearchOffersEveryUserAndPositionsOnTheChosenOne) {
    Executar(QStringLiteral("update usuarios set inativo = 'T' where acodusuario = 5"));
    QdTeste::TPastaTemporaria pasta;  // the search grid keeps its layout in the current folder
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(pasta.Caminho());
    // Declared after pasta and therefore run before it is destroyed, so the temporary folder is no
    // longer the current one when its object goes.
    const auto voltar = qScopeGuard([&] { QDir::setCurrent(anterior); });
    QdTeste::TModalRoteirizado modal;
    QList<int> listados;
    // The callback plays the user and must be queued first, because Pesquisar does not return
    // until the dialog closes. Casting to a reference makes the test fail with an exception if a
    // different form opens.
    modal.Esperar([&](TForm& Dialogo) {
        auto& f = dynamic_cast<TfrmDlgPesquisaUsuario&>(Dialogo);
        f.cboCampo->setCurrentIndex(TfrmDlgPesquisaUsuario::CampoPorNome);
        f.edtWhat->SetText(QStringLiteral("%"));
        f.btnPesquisar->Click();
        for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
            listados << f.Query1.FieldByName(QStringLiteral("ACODUSUARIO")).AsInteger();
        // The loop above left the query at its end, so the row to choose must be made current
        // again before OK is clicked.
        f.Query1.Locate(QStringLiteral("ACODUSUARIO"), 5);
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    Form->Pesquisar();
    EXPECT_EQ(modal.Executados(), 1);
    std::sort(listados.begin(), listados.end());
    // User 5 is listed despite being inactive, and 60 is absent because it is a group. The sort
    // above keeps the check independent of the dialog's own order.
    EXPECT_EQ(listados, (QList<int>{0, 5, 7, 8}));
    EXPECT_EQ(Form->edtCodigo->Text(), QStringLiteral("5"));
    EXPECT_EQ(Usuario().GetNome(), QStringLiteral("MARIA"));
}

// The button is for supervisors, who set a password without the old one. A
// row at rest is written at once; a row being edited keeps the password
// until it is saved.
TEST_F(CadUsuarios, ModifyingThePassword) {
    // The flag is changed in the table, then user 8 logs on again and the form is created anew, so
    // that both start from it.
    Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario = 8"));
    Logar(8);
    Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
    EXPECT_TRUE(Form->btnAlterarSenha->isEnabled());
    // Checks the stored row through a fresh object, so a password still waiting in the form's edit
    // does not count. It is also false when the row is not found.
    const auto senhaGravada = [](const QString& Senha) {
        TUsuarios u;
        return u.FindByKey(5) && u.ConferirSenha(Senha);
    };
    struct {
        const char* Nome;
        bool Editando;
        std::optional<QString> Resposta;
        // Whether the password must already be stored right after the click, before Gravar. For
        // the cancelled case it is not looked at.
        bool GravadaAntesDeSalvar;
    } const casos[] = {
        {"row at rest", false, QStringLiteral("NOVA1"), true},
        {"row being edited", true, QStringLiteral("NOVA2"), false},
        {"dialog cancelled", false, std::nullopt, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Posicionar(5);
        if (c.Editando) {
            Usuario().Edit();
            Usuario().SetNome(QStringLiteral("MARIA JOSE"));
        }
        Form->NovaSenha = c.Resposta;
        Form->PediuAnterior.clear();
        Form->btnAlterarSenha->Click();
        // One entry per click, with false: a supervisor is not asked for the old password. The
        // cancelled dialog is counted as well.
        EXPECT_EQ(Form->PediuAnterior, QList<bool>{false});
        // The click must leave the row in the state it found: at rest stays at rest, and an open
        // edit stays open.
        EXPECT_EQ(EmEdicao(Usuario().GetDataSet()), c.Editando);
        if (c.Resposta) {
            EXPECT_EQ(senhaGravada(*c.Resposta), c.GravadaAntesDeSalvar);
            // For the row at rest nothing is pending here, and the save must keep NOVA1. For the
            // edited row this is the step that stores NOVA2 together with the new name.
            Form->Gravar();
            EXPECT_TRUE(senhaGravada(*c.Resposta));
        }
        EXPECT_TRUE(Caixas.Caixas().isEmpty());
    }
    EXPECT_EQ(Usuarios()[1], QStringLiteral("5:MARIA JOSE"));
    // The cancelled case ran last, so NOVA2 still being valid shows that it changed nothing.
    EXPECT_TRUE(senhaGravada(QStringLiteral("NOVA2")));
}

TEST_F(CadUsuarios, ModifyingThePasswordRefusals) {
    // Only BALVENFORGE changes its own password.
    Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario = 8"));
    Logar(8);
    Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
    // With an answer ready, the dialog would be accepted if it were reached. The empty
    // PediuAnterior below therefore shows that the refusal comes before the dialog.
    Form->NovaSenha = QStringLiteral("X");
    Posicionar(0);
    // Calls the handler directly, so the check inside it is tested whatever the state of the
    // button.
    EXPECT_EQ(Mensagem([&] { Form->btnAlterarSenhaClick(); }), QStringLiteral("Acesso negado"));
    EXPECT_TRUE(Form->PediuAnterior.isEmpty());
    EXPECT_FALSE(EmEdicao(Usuario().GetDataSet()));
    // A user who is not a supervisor finds the button disabled and, reached
    // anyway, is asked for the previous password.
    Executar(QStringLiteral("update usuarios set lsupervisor = 'F' where acodusuario = 8"));
    Logar(8);
    Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
    EXPECT_FALSE(Form->btnAlterarSenha->isEnabled());
    Posicionar(5);
    Form->btnAlterarSenhaClick();
    EXPECT_EQ(Form->PediuAnterior, QList<bool>{true});
    // Longer than the store accepts: refused, nothing left half-edited.
    Form->NovaSenha = QString(TUsuarios::MaxTamanhoSenha() + 1, QLatin1Char('A'));
    // Any exception will do here; the wording is left open. One character above the limit is the
    // shortest password that has to be refused.
    EXPECT_NE(Mensagem([&] { Form->btnAlterarSenhaClick(); }), QStringLiteral("<nenhuma>"));
    EXPECT_FALSE(EmEdicao(Usuario().GetDataSet()));
}

// The state list shows every state by name; the city list, the cities of the
// row's state. Choosing another state clears the city.
TEST_F(CadUsuarios, StateAndCityLists) {
    // The two tables are joined by the numeric state code: acoduf 35 gives SP the cities with
    // uf_cod_ibge 35, and 33 gives RJ its single one.
    Executar(QStringLiteral("insert into regioes (auf, anomeuf, acoduf) values ('SP', 'SAO PAULO', '35')"));
    Executar(QStringLiteral("insert into regioes (auf, anomeuf, acoduf) values ('RJ', 'RIO DE JANEIRO', '33')"));
    Executar(QStringLiteral("insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) values "
                            "(1, 'SAO PAULO', '3550308', 35)"));
    Executar(QStringLiteral("insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) values "
                            "(2, 'CAMPINAS', '3509502', 35)"));
    Executar(QStringLiteral("insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) values "
                            "(3, 'RIO DE JANEIRO', '3304557', 33)"));
    Executar(QStringLiteral("update usuarios set auf = 'SP', acidade = 'CAMPINAS' where acodusuario = 5"));
    // The fixture's form was created before these rows existed, so a new one is needed for the
    // lists to include them.
    Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
    const auto itens = [](const QComboBox* Lista) {
        QStringList r;
        for (int i = 0; i < Lista->count(); ++i) r << Lista->itemText(i);
        return r;
    };
    // RJ comes first although SP was inserted first. The index 0 used further down depends on this
    // order.
    EXPECT_EQ(itens(Form->dlcbUF), (QStringList{QStringLiteral("RJ - RIO DE JANEIRO"), QStringLiteral("SP - SAO PAULO")}));

    Posicionar(5);
    EXPECT_EQ(Form->dlcbUF->currentText(), QStringLiteral("SP - SAO PAULO"));
    EXPECT_EQ(itens(Form->dlcbCidade),
              (QStringList{QStringLiteral("3509502 - CAMPINAS"), QStringLiteral("3550308 - SAO PAULO")}));
    EXPECT_EQ(Form->dlcbCidade->currentText(), QStringLiteral("3509502 - CAMPINAS"));

    // The signal is emitted by hand because Qt sends activated for a user's choice and not for
    // setCurrentIndex. Index 0 is RJ.
    emit Form->dlcbUF->activated(0);
    EXPECT_TRUE(EmEdicao(Usuario().GetDataSet()));
    EXPECT_EQ(itens(Form->dlcbCidade), QStringList{QStringLiteral("3304557 - RIO DE JANEIRO")});
    // CAMPINAS is not among the cities of RJ, so no item may stay selected until a city is chosen.
    EXPECT_EQ(Form->dlcbCidade->currentIndex(), -1);
    emit Form->dlcbCidade->activated(0);
    Form->Gravar();
    const auto linha = Consultar(QStringLiteral("select auf, acidade from usuarios where acodusuario = 5"));
    // The row keeps the state's abbreviation and the bare city name; the code in front of the name
    // belongs to the list's text alone.
    EXPECT_EQ(linha[0][0].toString(), QStringLiteral("RJ"));
    EXPECT_EQ(linha[0][1].toString(), QStringLiteral("RIO DE JANEIRO"));

    // A user without a state shows both lists empty.
    Posicionar(7);
    EXPECT_EQ(Form->dlcbUF->currentIndex(), -1);
    EXPECT_EQ(Form->dlcbCidade->currentIndex(), -1);
    // The state list needs no selected item, but the city list must be truly empty, since there is
    // no state to take cities from.
    EXPECT_EQ(Form->dlcbCidade->count(), 0);
}

// The seller's name follows the stored code; an unknown code typed in is
// refused with a box.
TEST_F(CadUsuarios, SellerLink) {
    Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, acodempresa) values (3, 'JOAO', '1')"));
    Executar(QStringLiteral("update usuarios set cod_vendedor = 3 where acodusuario = 5"));
    Posicionar(5);
    EXPECT_EQ(Form->edtNomeVendedor->Text(), QStringLiteral("JOAO"));
    // User 7 has no seller, so moving to him must also clear the name left by user 5.
    Posicionar(7);
    EXPECT_EQ(Form->edtNomeVendedor->Text(), QString());

    const TCaixa naoCadastrado{QStringLiteral("Vendedor não cadastrado"), QStringLiteral("Vendedores"),
                               MB_OK | MB_ICONERROR};
    struct {
        const char* Digitado;
        QString Nome;
        // Boxes expected in this case. An empty code is a valid way to have no seller, so it
        // clears the name without a box, unlike the unknown 99.
        QList<TCaixa> Caixas;
    } const casos[] = {
        {"3", QStringLiteral("JOAO"), {}},
        {"99", QString(), {naoCadastrado}},
        {"", QString(), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        Caixas.Limpar();
        // A name no case expects: if the exit handler left the box alone, every case would fail.
        Form->edtNomeVendedor->SetText(QStringLiteral("ANTERIOR"));
        Form->edtCodVendedor->SetText(QString::fromLatin1(c.Digitado));
        Form->edtCodVendedorExit();
        EXPECT_EQ(Form->edtNomeVendedor->Text(), c.Nome);
        EXPECT_EQ(Caixas.Caixas(), c.Caixas);
    }
}

// A chosen picture is stored with the row as the file was; clearing it
// leaves the picture on the clipboard and the column empty.
TEST_F(CadUsuarios, PhotoFromAFileAndCutToTheClipboard) {
    QdTeste::TPastaTemporaria pasta;
    QImage imagem(8, 6, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    const QString arquivo = QDir(pasta.Caminho()).filePath(QStringLiteral("foto.png"));
    ASSERT_TRUE(imagem.save(arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Kept to compare with the column byte for byte, which a picture encoded again on the way
    // might not pass.
    const QByteArray bytes = f.readAll();
    // Returns the raw value instead of bytes, so that the last check can tell a null column from
    // stored data.
    const auto gravada = [this] {
        return Consultar(QStringLiteral("select gfoto from usuarios where acodusuario = 5"))[0][0];
    };

    Posicionar(5);
    // Foto is still empty, so the dialog answers as cancelled and the row must not go into edit.
    Form->btnAbrirFoto->Click();  // cancelled
    EXPECT_FALSE(EmEdicao(Usuario().GetDataSet()));
    Form->Foto = arquivo;
    Form->btnAbrirFoto->Click();
    EXPECT_TRUE(EmEdicao(Usuario().GetDataSet()));
    EXPECT_FALSE(Form->imgFoto->pixmap().isNull());
    Form->Gravar();
    EXPECT_EQ(gravada().toByteArray(), bytes);

    // Moving to a user without a picture and back makes the form show the stored photo again, not
    // the one left over from opening the file.
    Posicionar(7);
    EXPECT_TRUE(Form->imgFoto->pixmap().isNull());
    Posicionar(5);
    EXPECT_FALSE(Form->imgFoto->pixmap().isNull());
    // Emptied first, so that an 8 by 6 picture found afterwards can only come from the click.
    QGuiApplication::clipboard()->clear();
    Form->btnLimparFoto->Click();
    EXPECT_TRUE(Form->imgFoto->pixmap().isNull());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(8, 6));
    Form->Gravar();
    EXPECT_TRUE(gravada().isNull());
}

// Produces a picture of the form when QD_FOTOS is set and is skipped otherwise. It compares
// nothing.
TEST_F(CadUsuarios, Picture) {
    if (qgetenv("QD_FOTOS").isEmpty()) GTEST_SKIP() << "QD_FOTOS not set";
    TfrmCadUsuariosTeste::Versao = 8;  // with the membership grid
    Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
    Posicionar(5);
    Form->resize(760, 520);
    Form->show();
    FotografarWidget(*Form, QStringLiteral("fmCadUsuarios"));
}

using PesquisaRoteirizada::Escolher;
using PesquisaRoteirizada::TPastaCorrente;

// A form on screen and active, so F3 goes through the key dispatcher.
void MostrarAtivo(TfrmCadUsuarios& Form) {
    // A failed activation ends this helper alone, not the test that called it.
    Form.resize(760, 520);
    ASSERT_TRUE(QdTeste::Ativar(&Form));
}

// The postal code 60010001 in the table; MARIA (5) living elsewhere.
class CadUsuariosCEP : public CadUsuarios {
public:
    CadUsuariosCEP() {
        // Rows go in before those that refer to them: the postal code points to street type 1 and
        // district 10, and the district to city 2304400. Followed through, 60010001 gives RUA DAS
        // FLORES, CENTRO, FORTALEZA, CE.
        for (const char* sql : {
                 "insert into tipos_lograd (id, tipo) values (1, 'RUA')",
                 "insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                 "values (1, 'FORTALEZA', '2304400', 23)",
                 "insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) values (10, 'CENTRO', '2304400')",
                 "insert into ceps (acep, tipo_id, alogradouro, auf, bairro_id) "
                 "values ('60010001', 1, 'DAS FLORES', 'CE', 10)",
                 "update usuarios set aendereco = 'RUA VELHA', abairro = 'ANTIGO', acidade = 'CRATO', auf = 'PE', "
                 "acep = '63100000', cod_municipio = '2303907' where acodusuario = 5",
             })
            Executar(QString::fromLatin1(sql));
        // Codes the table lacks must not go to the web in a test.
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[miscelaneas]\r\nconsultar_cep_auto=0\r\n");
        LiberarLocalConfig();
    }
    // Joins the six stored address columns into one string for a single comparison. In SQL a null
    // part makes the whole result null, so this works because the constructor fills all six.
    QString Endereco() {
        return Consultar(QStringLiteral("select acep || '|' || aendereco || '|' || abairro || '|' || acidade || '|' "
                                        "|| cod_municipio || '|' || auf from usuarios where acodusuario = 5"))[0][0]
            .toString();
    }
};

TEST_F(CadUsuariosCEP, F3OnThePostalCodeFillsTheAddressFromTheChosenCode) {
    TPastaCorrente pasta;
    QdTeste::TModalRoteirizado modal;
    const auto endereco = [this] { return Endereco(); };
    const QString antes = endereco();
    MostrarAtivo(*Form);
    Posicionar(5);
    // F3 acts on the control that has the focus, so this choice decides which search opens.
    Form->edtCEP->setFocus();

    // Cancelled: nothing changes.
    modal.Esperar([](TForm&) { return int(mrCancel); });
    QTest::keyClick(Form->edtCEP, Qt::Key_F3);
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_FALSE(EmEdicao(Usuario().GetDataSet()));
    EXPECT_EQ(Form->edtEndereco->Text(), QStringLiteral("RUA VELHA"));

    // Queues the next dialog's script: search the postal code field for this text, then choose the
    // row whose ACEP has this value.
    Escolher(modal, TfrmDlgPesquisaCEP::CampoPorCEP, QStringLiteral("60010001"), QStringLiteral("ACEP"),
             QStringLiteral("60010001"));
    QTest::keyClick(Form->edtCEP, Qt::Key_F3);
    // The count runs on from the cancelled dialog, so the second one brings it to 2.
    EXPECT_EQ(modal.Executados(), 2);
    EXPECT_TRUE(EmEdicao(Usuario().GetDataSet()));
    EXPECT_EQ(Form->edtEndereco->Text(), QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(endereco(), antes);  // nothing stored before the save
    Form->Gravar();
    EXPECT_EQ(endereco(), QStringLiteral("60010001|RUA DAS FLORES|CENTRO|FORTALEZA|2304400|CE"));
    // The text after << is evaluated when the check fails, and then there is a last box to show.
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

// Typing the postal code and leaving the field fills the address as the
// search does; a code the table does not have clears it.
TEST_F(CadUsuariosCEP, ATypedPostalCodeFillsTheAddressWhenTheFieldIsLeft) {
    const QString antes = Endereco();
    MostrarAtivo(*Form);
    Posicionar(5);
    // Selecting the old text makes the typed code replace it. Moving the focus to the phone box is
    // what leaves the field, and the event loop then runs so that any queued work is done before
    // the checks.
    const auto digitar = [this](const QString& Cep) {
        Form->edtCEP->setFocus();
        Form->edtCEP->selectAll();
        QTest::keyClicks(Form->edtCEP, Cep);
        Form->edtFone->setFocus();
        QCoreApplication::processEvents();
    };
    digitar(QStringLiteral("60010001"));
    EXPECT_TRUE(EmEdicao(Usuario().GetDataSet()));
    EXPECT_EQ(Form->edtEndereco->Text(), QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(Form->edtBairro->Text(), QStringLiteral("CENTRO"));
    EXPECT_EQ(Endereco(), antes);  // nothing stored before the save
    Form->Gravar();
    EXPECT_EQ(Endereco(), QStringLiteral("60010001|RUA DAS FLORES|CENTRO|FORTALEZA|2304400|CE"));

    // The address was just saved, so the boxes hold real values for the unknown code to clear, and
    // this must happen without a box.
    digitar(QStringLiteral("99999999"));
    EXPECT_TRUE(Form->edtEndereco->Text().isEmpty());
    EXPECT_TRUE(Form->edtBairro->Text().isEmpty());
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

// F3 in the seller code chooses among the sellers; a code typed before that
// is replaced without the "not registered" box.
TEST_F(CadUsuarios, F3OnTheSellerCodePutsTheChosenSeller) {
    Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, atipo_vendedor, acodempresa) "
                            "values (3, 'JOAO', 'V', '1')"));
    // Both names begin with JO, so the search text matches both. That the list holds 3 alone shows
    // that sellers of type C are left out.
    Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, atipo_vendedor, acodempresa) "
                            "values (4, 'JOSE CORRETOR', 'C', '1')"));
    TPastaCorrente pasta;
    QdTeste::TModalRoteirizado modal;
    QList<int> listados;
    Escolher(modal, TfrmDlgPesquisaVendedor::CampoPorNome, QStringLiteral("JO"), QStringLiteral("ACODVENDEDOR"), 3,
             &listados);
    MostrarAtivo(*Form);
    Posicionar(5);
    Form->edtCodVendedor->setFocus();
    // Code 99 does not exist. Leaving the box with it would normally raise the "not registered"
    // box, so the empty list of boxes at the end shows that the search avoids that check.
    QTest::keyClicks(Form->edtCodVendedor, QStringLiteral("99"));
    QTest::keyClick(Form->edtCodVendedor, Qt::Key_F3);
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(listados, QList<int>{3});
    EXPECT_EQ(Form->edtCodVendedor->Text(), QStringLiteral("3"));
    EXPECT_EQ(Form->edtNomeVendedor->Text(), QStringLiteral("JOAO"));
    Form->Gravar();
    EXPECT_EQ(Consultar(QStringLiteral("select cod_vendedor from usuarios where acodusuario = 5"))[0][0].toInt(), 3);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

// F3 on the group column of the membership grid chooses among the groups;
// the row's name follows its grupo_id, and Cancel drops the choice.
TEST_F(CadUsuarios, ChoosingAGroupInTheMembershipGrid) {
    NovoUsuario(61, QStringLiteral("GERENTES"), QStringLiteral("G"));
    // Set before the form is created, since the membership grid does not show below version 8.
    TfrmCadUsuariosTeste::Versao = 8;
    Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
    TPastaCorrente pasta;
    QdTeste::TModalRoteirizado modal;
    QList<int> listados;
    // Queues a search for everything and picks the given group. The codes offered are collected in
    // listados.
    const auto escolher = [&](int Grupo) {
        Escolher(modal, TfrmDlgPesquisaUsuario::CampoPorNome, QStringLiteral("%"), QStringLiteral("ACODUSUARIO"), Grupo,
                 &listados);
    };
    // Reads the stored memberships as "user:group", so choices still pending in the grid are not
    // included.
    const auto membros = [this] {
        QStringList r;
        for (const fb::Row& l : Consultar(QStringLiteral("select usuario_id, grupo_id from usuarios_grupos "
                                                         "order by 1, 2")))
            r << l[0].toString() + u':' + l[1].toString();
        return r;
    };
    // Refers to a query inside the current form's record, so it is taken after the form was
    // created anew and is valid until that form goes.
    TIBQuery& grupos = Usuario().qryGrupos;
    MostrarAtivo(*Form);
    Posicionar(8);
    ASSERT_TRUE(grupos.IsEmpty());
    Form->dbgGrupos->setFocus();  // an empty grid: its first column, the group's, is the current one

    escolher(61);
    QTest::keyClick(Form->dbgGrupos, Qt::Key_F3);
    EXPECT_EQ(modal.Executados(), 1);
    std::sort(listados.begin(), listados.end());
    // User codes such as 5 and 8 must not be offered here, although the same dialog class serves
    // the user search.
    EXPECT_EQ(listados, (QList<int>{60, 61}));
    EXPECT_TRUE(EmEdicao(Usuario().GetDataSet()));
    EXPECT_EQ(grupos.State(), dsInsert);  // the list was empty: a new row
    EXPECT_EQ(grupos.FieldByName(QStringLiteral("GRUPO_ID")).AsInteger(), 61);
    EXPECT_EQ(grupos.FieldByName(QStringLiteral("ANOMEUSUARIO")).AsString(), QStringLiteral("GERENTES"));
    Form->Cancelar();
    EXPECT_TRUE(grupos.IsEmpty());
    // Saving after the cancel shows that the dropped row is really gone: the table still holds
    // just the fixture's 5:60.
    Form->Gravar();
    EXPECT_EQ(membros(), QStringList{QStringLiteral("5:60")});

    escolher(61);
    // Calls the method behind the choice directly, so this part does not depend on where the
    // cancel left the focus.
    Form->EscolherGrupo();
    Form->Gravar();
    EXPECT_EQ(membros(), (QStringList{QStringLiteral("5:60"), QStringLiteral("8:61")}));

    // A code typed in the grid brings its group's name, or none.
    const struct {
        int Codigo;
        QString Nome;
    } casos[] = {{60, QStringLiteral("CAIXAS")}, {999, QString()}, {5, QString()}};  // 5 is a user
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        grupos.Edit();
        grupos.FieldByName(QStringLiteral("GRUPO_ID")).SetAsInteger(c.Codigo);
        EXPECT_EQ(grupos.FieldByName(QStringLiteral("ANOMEUSUARIO")).AsString(), c.Nome);
        // Drops the change in each round, so the next case starts from the stored group 61.
        grupos.Cancel();
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

// Choosing a group needs the query right on the groups, except while
// inserting; the new user is then saved with the group.
TEST_F(CadUsuarios, ChoosingAGroupNeedsTheGroupsQueryRightExceptForANewUser) {
    // Takes away the query right on the groups alone; the rights on USUARIOS stay, so the form
    // itself keeps working.
    Executar(QStringLiteral("update tabperm set lconsultar = 'F' where acodusuario = 8 "
                            "and acodprograma = 'GRUPO_USUARIOS'"));
    Logar(8);
    Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
    Posicionar(5);
    EXPECT_EQ(Mensagem([&] { Form->EscolherGrupo(); }), QStringLiteral("Acesso negado"));
    // The refusal must come before the row is put into edit, or the user would be left with a
    // change to cancel.
    EXPECT_FALSE(EmEdicao(Usuario().GetDataSet()));

    // A new user is saved with the group chosen while inserting it.
    TPastaCorrente pasta;
    QdTeste::TModalRoteirizado modal;
    Escolher(modal, TfrmDlgPesquisaUsuario::CampoPorCodigo, QStringLiteral("60"), QStringLiteral("ACODUSUARIO"), 60);
    Form->Incluir();
    EXPECT_EQ(Mensagem([&] { Form->EscolherGrupo(); }), QStringLiteral("<nenhuma>"));
    EXPECT_EQ(modal.Executados(), 1);
    Usuario().SetNome(QStringLiteral("PEDRO"));
    Form->edtNovaSenha->SetText(QStringLiteral("X1"));
    Form->edtConfirmeSenha->SetText(QStringLiteral("X1"));
    Form->Gravar();
    const int codigo = Form->edtCodigo->Text().toInt();
    ASSERT_GT(codigo, 0);
    // The row is looked up by the code the user has after the save, so the membership chosen
    // during the insert must have been stored under that same code.
    EXPECT_EQ(Consultar(QStringLiteral("select grupo_id from usuarios_grupos where usuario_id = :u"),
                        {{QStringLiteral("u"), codigo}})
                  .size(),
              1);
}

// The membership label and grid show from version 8 of the program on, or
// for personalisation 4.
TEST_F(CadUsuarios, GroupMembershipShowsFromVersion8OrForPersonalisation4) {
    const struct {
        int Versao;
        int CodCliente;
        bool Visivel;
    } casos[] = {
        {7, 0, false}, {8, 0, true}, {9, 3, true}, {7, 4, true}, {0, 4, true}, {7, 3, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "version " << c.Versao << ", personalisation " << c.CodCliente);
        Executar(QStringLiteral("update tabparam set cod_cliente = :c"), {{QStringLiteral("c"), c.CodCliente}});
        // The new code is written to the table first, then loaded into Config, and the form is
        // created after both.
        Config->RecarregarParametros();
        TfrmCadUsuariosTeste::Versao = c.Versao;
        Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
        // The form is not shown here, so isVisible would be false in all cases. isHidden reports
        // the control's own setting.
        EXPECT_EQ(!Form->lblGrupos->isHidden(), c.Visivel);
        EXPECT_EQ(!Form->dbgGrupos->isHidden(), c.Visivel);
    }
}

// Enter in the notes makes a new line even with Enter as Tab on: the screen
// sees no keys first while the memo has the focus.
TEST_F(CadUsuarios, EnterInTheNotesAddsALine) {
    // Switched on before the form is created, so that the form starts with Enter acting as Tab.
    TabEnter(true);
    Form.reset(TForm::Create<TfrmCadUsuariosTeste>());
    MostrarAtivo(*Form);
    Posicionar(5);
    ASSERT_TRUE(Form->KeyPreview());
    Form->memObservacoes->setFocus();
    // While the form sees keys first, Enter would be taken as a move to the next field and never
    // reach the memo. Entering the memo therefore has to turn the preview off.
    EXPECT_FALSE(Form->KeyPreview());
    QTest::keyClicks(Form->memObservacoes, QStringLiteral("A"));
    QTest::keyClick(Form->memObservacoes, Qt::Key_Return);
    QTest::keyClicks(Form->memObservacoes, QStringLiteral("B"));
    EXPECT_EQ(Form->memObservacoes->toPlainText(), QStringLiteral("A\nB"));
    EXPECT_EQ(QApplication::focusWidget(), Form->memObservacoes);

    // Elsewhere Enter goes on to the next field again.
    Form->edtFone->setFocus();
    // Leaving the memo has to turn the preview on again, or Enter would stop moving between the
    // other fields.
    EXPECT_TRUE(Form->KeyPreview());
    QTest::keyClick(Form->edtFone, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), Form->edtFone);
}

}  // namespace
