#include "BancoRegistrosAuxiliares.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmUsuariosRemoto.h>
#include <fmCadUsuariosRemotos.h>
#include <fmDlgAlterarSenha.h>
#include <fmDlgPesquisaUsuariosRemotos.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadUsuariosRemotos_impl {

// Digests worked out apart from the program: MD5("QD" + MD5(password)),
// both in upper-case hexadecimal.
constexpr const char* Digest1234 = "2902D78FD6FBB1D6FC81159B532A5D14";
constexpr const char* DigestSegredo = "71B93E4331E311952DC0EFCF65F406DE";
constexpr const char* DigestNova = "DB33F413210D18BA2FF23A3CD04D7428";

struct TAcessoUsuariosRemotos : TfrmCadUsuariosRemotos {
    using TfrmCadUsuariosRemotos::btnSetPasswordClick;
    using TfrmCadUsuariosRemotos::edtCodigoExit;
};

class TfrmCadUsuariosRemotosTest : public TBancoRegistrosAuxiliares {
protected:
    TfrmCadUsuariosRemotosTest() {
        for (const auto& v : {std::pair{5, "JOSE VENDEDOR"}, std::pair{6, "ANA VENDEDORA"}})
            Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, acodempresa) values (:c, :n, '1')"),
                     {{QStringLiteral("c"), v.first}, {QStringLiteral("n"), QString::fromLatin1(v.second)}});
        NovoCliente(2, QStringLiteral("MARIA"), 5);
        Executar(QStringLiteral("insert into usuarios_remotos (id, nome_usuario, senha, acesso_autorizado, "
                                "cod_cliente, cod_vendedor) values (7, 'joao', :s, 'T', 2, 6)"),
                 {{QStringLiteral("s"), QString::fromLatin1(Digest1234)}});
    }
    void Carregar(TfrmCadUsuariosRemotos* f, const char* Codigo) {
        f->edtCodigo->SetText(QString::fromLatin1(Codigo));
        (f->*&TAcessoUsuariosRemotos::edtCodigoExit)();
    }
    // A new account as the user types it, then saved.
    void NovaConta(TfrmCadUsuariosRemotos* f, const char* Nome, const char* Senha, const char* Confirmacao) {
        f->actDataSetInsert->Execute();
        QTest::keyClicks(f->edtNome, QString::fromLatin1(Nome));
        f->edtSenha->setFocus();
        QTest::keyClicks(f->edtSenha, QString::fromLatin1(Senha));
        f->edtConfirmeSenha->setFocus();
        QTest::keyClicks(f->edtConfirmeSenha, QString::fromLatin1(Confirmacao));
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
    }
    QString Conta(int Id) {
        const auto l = Consultar(QStringLiteral("select nome_usuario || '|' || senha || '|' || acesso_autorizado || "
                                                "'|' || coalesce(cod_cliente, '') || '|' || coalesce(cod_vendedor, '') "
                                                "from usuarios_remotos where id = :i"),
                                 {{QStringLiteral("i"), Id}});
        return l.isEmpty() ? QStringLiteral("<nenhuma>") : l[0][0].toString();
    }
};

}  // namespace tst_fmCadUsuariosRemotos_impl

using namespace tst_fmCadUsuariosRemotos_impl;

// The password is checked by its digest against the stored one, so the
// account's own password passes and the stored text itself does not.
TEST_F(TfrmCadUsuariosRemotosTest, APasswordIsCheckedByItsDigestAgainstTheStoredOne) {
    TUsuariosRemotos contas;
    ASSERT_TRUE(contas.FindByKey(7));
    const struct {
        const char* Senha;
        bool Confere;
    } casos[] = {{"1234", true}, {"12345", false}, {"", false}, {Digest1234, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Senha);
        EXPECT_EQ(contas.ConferirSenha(QString::fromLatin1(c.Senha)), c.Confere);
    }
    EXPECT_EQ(TUsuariosRemotos::Digest(QStringLiteral("SEGREDO")), QString::fromLatin1(DigestSegredo));
}

// What is typed in the password is stored as the digest of its upper case;
// the name is kept in lower case; the seller follows the customer.
TEST_F(TfrmCadUsuariosRemotosTest, ANewAccountStoresTheDigestOfTheUpperCasedPassword) {
    auto* f = Abrir<TfrmCadUsuariosRemotos>();
    NovaConta(f, "Loja.Virtual", "segredo", "segredo");
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("00001"));
    EXPECT_FALSE(f->edtSenha->isVisibleTo(f));
    EXPECT_TRUE(f->btnSetPassword->isVisibleTo(f));
    EXPECT_EQ(Conta(1), QStringLiteral("loja.virtual|") + QString::fromLatin1(DigestSegredo) + QStringLiteral("|F||"));

    TDataSet& ds = *f->DSDados.DataSet();
    ds.Edit();
    ds.FieldByName(QStringLiteral("COD_CLIENTE")).SetAsInteger(2);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("COD_VENDEDOR")).AsInteger(), 5);
    EXPECT_EQ(f->edtNomeCliente->Text(), QStringLiteral("MARIA"));
    EXPECT_EQ(f->edtNomeVendedor->Text(), QStringLiteral("JOSE VENDEDOR"));
    ds.FieldByName(QStringLiteral("COD_CLIENTE")).Clear();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("COD_VENDEDOR")).IsNull());
    FotografarWidget(*f, QStringLiteral("fmCadUsuariosRemotos"));
}

TEST_F(TfrmCadUsuariosRemotosTest, ARefusedNewAccountWritesNothingAndStaysBeingTyped) {
    auto* f = Abrir<TfrmCadUsuariosRemotos>();
    const struct {
        const char* Nome;
        const char* Senha;
        const char* Confirmacao;
        const char* Mensagem;
    } casos[] = {
        {"", "X", "X", "Informe o nome do usuario"},
        {"ana", "", "", "Informe a senha"},
        {"ana", "ABC", "ABD",
         "A senha não foi confirmada exatamente. Por favor, assegure-se de que a nova senha e a confirmação são "
         "exatamente iguais"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        Caixas.Limpar();
        NovaConta(f, c.Nome, c.Senha, c.Confirmacao);
        ASSERT_FALSE(Caixas.Caixas().isEmpty());
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(f->DSDados.DataSet()->State(), dsInsert);
        f->actDataSetCancel->Execute();
    }
    EXPECT_EQ(Coluna(QStringLiteral("select count(*) from usuarios_remotos")), QStringList{"1"});
}

// A user who is no supervisor types the account's previous password, which
// is checked against the stored digest; a wrong one changes nothing.
TEST_F(TfrmCadUsuariosRemotosTest, ChangingThePasswordChecksThePreviousOneTyped) {
    auto* f = Abrir<TfrmCadUsuariosRemotos>();
    Carregar(f, "7");
    const struct {
        const char* Anterior;
        const char* Digest;
        const char* Recusa;  // empty: accepted
    } casos[] = {
        {"4321", Digest1234, "Senha anterior não confere"},
        {Digest1234, Digest1234, "Senha anterior não confere"},
        {"1234", DigestNova, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Anterior);
        Caixas.Limpar();
        Modais.Esperar([&](TForm& Dialogo) {
            Dialogo.findChild<TztEdit*>(QStringLiteral("edtSenhaAnterior"))->SetText(QString::fromLatin1(c.Anterior));
            Dialogo.findChild<TztEdit*>(QStringLiteral("edtNovaSenha"))->SetText(QStringLiteral("NOVA"));
            Dialogo.findChild<TztEdit*>(QStringLiteral("edtConfirmeSenha"))->SetText(QStringLiteral("NOVA"));
            dynamic_cast<TfrmDlgAlterarSenha&>(Dialogo).btnOkClick();
            return Dialogo.ModalResult() == mrOk ? int(mrOk) : int(mrCancel);
        });
        (f->*&TAcessoUsuariosRemotos::btnSetPasswordClick)();
        EXPECT_EQ(Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto, QString::fromUtf8(c.Recusa));
        EXPECT_EQ(Conta(7), QStringLiteral("joao|") + QString::fromLatin1(c.Digest) + QStringLiteral("|T|2|6"));
    }
}

// The deletion and its audit line are committed at once, with no question.
TEST_F(TfrmCadUsuariosRemotosTest, DeletingCommitsAtOnceWithItsAuditLine) {
    auto* f = Abrir<TfrmCadUsuariosRemotos>();
    Carregar(f, "7");
    f->AtualizarAcoes();
    f->actDataSetDelete->Execute();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Conta(7), QStringLiteral("<nenhuma>"));
    EXPECT_EQ(Coluna(QStringLiteral("select tipo || '|' || observacoes from log_sys")),
              QStringList{QString::fromUtf8("03|Usuário Remoto Excluído: 007-joao")});
}

// The name is found in any case and as a prefix; a quote is only text.
TEST_F(TfrmCadUsuariosRemotosTest, SearchFindsAccountsByCodeOrName) {
    Executar(QStringLiteral("insert into usuarios_remotos (id, nome_usuario) values (8, 'joana')"));
    const struct {
        int Campo;
        const char* Texto;
        QStringList Ids;
    } casos[] = {
        {TfrmDlgPesquisaPessoa::CampoPorNome, "JO", {"8", "7"}},
        {TfrmDlgPesquisaPessoa::CampoPorNome, "joao", {"7"}},
        {TfrmDlgPesquisaPessoa::CampoPorNome, "jo'", {}},
        {TfrmDlgPesquisaPessoa::CampoPorCodigo, "8", {"8"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        const QStringList ids = Pesquisados(
            [&](TfrmDlgPesquisa& f) {
                f.cboCampo->setCurrentIndex(c.Campo);
                f.edtWhat->SetText(QString::fromLatin1(c.Texto));
            },
            [] {
                int id = 0;
                QString nome;
                EXPECT_FALSE(TfrmDlgPesquisaUsuariosRemotos::Pesquisar(id, nome));
            });
        EXPECT_EQ(ids, c.Ids);
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    }
}

TEST_F(TfrmCadUsuariosRemotosTest, TheNameIsTypedInLowerCase) {
    auto* f = Abrir<TfrmCadUsuariosRemotos>();
    f->actDataSetInsert->Execute();
    f->edtNome->setFocus();
    QTest::keyClicks(f->edtNome, QStringLiteral("Loja.VIRTUAL"));
    EXPECT_EQ(f->edtNome->Text(), QStringLiteral("loja.virtual"));
}

// Who reaches the remote app is written under the registry's own right,
// whoever calls its rules: without it an edit or a deletion is refused and
// the account stays as it was.
TEST_F(TfrmCadUsuariosRemotosTest, TheRegistryAsksItsRightWhoeverSavesOrDeletes) {
    GravarDireitos(9, "FFFFFF", QStringLiteral("USUARIO_REMOTO"));
    Logar(9);
    const QString antes = Conta(7);
    TUsuariosRemotos r;
    ASSERT_TRUE(r.FindByKey(7));
    TDataSet& d = r.GetDataSet();
    d.Edit();
    d.FieldByName(QStringLiteral("ACESSO_AUTORIZADO")).SetAsString(QStringLiteral("F"));
    EXPECT_THROW(d.Post(), ESecurityError);
    d.Cancel();
    EXPECT_THROW(d.Delete(), ESecurityError);
    EXPECT_EQ(Conta(7), antes);
}
