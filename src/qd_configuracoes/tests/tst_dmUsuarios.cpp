#include <dmUsuarios.h>

#include "BancoConfiguracoes.h"

#include <Classes.h>
#include <DBClient.h>
#include <QdTesting.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uEventos.h>
#include <uVarConst.h>
#include <ztFunc.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace tst_dmUsuarios_impl {

// The settings fixture with "01" as the current company and this being station 3.
class TUsuariosTest : public TBancoConfiguracoes {
protected:
    // Hashes of 1 000 rounds keep the suite fast; one test checks the real cost.
    TUsuariosTest() : TBancoConfiguracoes(QStringLiteral("01")) {
        TSysEventLogger::IdEstacao = [] { return 3; };
        TCustomUsuarios::DefinirIteracoesHash(1000);
    }
    ~TUsuariosTest() override {
        TCustomUsuarios::DefinirIteracoesHash(0);
        LiberarSysEventLogger();
        TSysEventLogger::IdEstacao = nullptr;
    }

    void NoGrupo(int Usuario, int Grupo) {
        Executar(QStringLiteral("insert into usuarios_grupos (usuario_id, grupo_id) values (:u, :g)"),
                 {{QStringLiteral("u"), Usuario}, {QStringLiteral("g"), Grupo}});
    }
    // Flags in column order lacessar, lincluir, lgravar, lexcluir, lconsultar, limprimir: "TFFFFF".
    void Direito(int Codigo, const QString& Programa, const QString& Flags) {
        auto F = [&](int i) { return QVariant(QString(Flags[i])); };
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (:c, :p, :a, :i, :g, :e, :q, :m)"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("p"), Programa},
                  {QStringLiteral("a"), F(0)},
                  {QStringLiteral("i"), F(1)},
                  {QStringLiteral("g"), F(2)},
                  {QStringLiteral("e"), F(3)},
                  {QStringLiteral("q"), F(4)},
                  {QStringLiteral("m"), F(5)}});
    }
    // Saves go through a session: the shared transaction only reads.
    TDBContext Sessao() {
        FSessao = Connection->NovaSessao();
        FSessao->StartTransaction();
        return FSessao->Contexto();
    }
    QString SenhaGuardada(int Codigo) {
        return Consultar(QStringLiteral("select asenha from usuarios where acodusuario = :c"),
                         {{QStringLiteral("c"), Codigo}})[0][0]
            .toString();
    }

    IConnectionSessionPtr FSessao;
};

TEST_F(TUsuariosTest, CarregarPermissoesOrsOwnAndGroupFlags) {
    NovoUsuario(5, QStringLiteral("ANA"));
    NovoUsuario(50, QStringLiteral("CAIXAS"), QStringLiteral("G"));
    NovoUsuario(51, QStringLiteral("GERENTES"), QStringLiteral("G"));
    NovoUsuario(52, QStringLiteral("OUTROS"), QStringLiteral("G"));
    NoGrupo(5, 50);
    NoGrupo(5, 51);
    Direito(5, QStringLiteral("ABRIRCAIXA"), QStringLiteral("TFFFFF"));
    Direito(50, QStringLiteral("ABRIRCAIXA"), QStringLiteral("FTFFFF"));
    Direito(51, QStringLiteral("ABRIRCAIXA"), QStringLiteral("FFFFFT"));
    Direito(51, QStringLiteral("FZ_SANGRIA"), QStringLiteral("FFFFTF"));  // only through a group
    Direito(52, QStringLiteral("FZ_SANGRIA"), QStringLiteral("FFFTFF"));  // a group ANA is not in

    TUsuarios Usuarios;
    ASSERT_TRUE(Usuarios.FindByKey(5));

    TPermissoes& P = Usuarios.Permissoes();
    ASSERT_EQ(P.Count(), 2);
    EXPECT_EQ(P.Localizar(QStringLiteral("ABRIRCAIXA"))->GetDireitos(), 32 + 1 + 16);
    EXPECT_EQ(P.Localizar(QStringLiteral("FZ_SANGRIA"))->GetDireitos(), 8);
    EXPECT_TRUE(P.PodeIncluir(QStringLiteral("ABRIRCAIXA")));  // 'F' in the own row, 'T' in a group
    EXPECT_FALSE(P.PodeExcluir(QStringLiteral("FZ_SANGRIA")));
}

// A clerk calling the rights' save for himself, as a batch or another screen
// would, is refused and gives himself nothing; with the permissions'
// registry right the same rows are written.
TEST_F(TUsuariosTest, RightsAreWrittenOnlyWithThePermissionsRegistrysRight) {
    NovoUsuario(5, QStringLiteral("BALCAO"));
    NovoUsuario(7, QStringLiteral("GERENTE"));
    Conceder(7, QStringLiteral("PERMISSOES"));
    Conceder(5, QStringLiteral("CONTAS"), "FFFFFF");
    const QString direitos = QStringLiteral("select list(acodprograma || ':' || lacessar || lgravar) from tabperm "
                                            "where acodusuario = 5");
    const auto gravar = [&] {
        TClientDataSet linhas;
        linhas.FieldDefs().Add(QStringLiteral("ACODPROGRAMA"), ftString, 30);
        for (const char* campo : TCustomUsuarios::CamposDireitos())
            linhas.FieldDefs().Add(QLatin1String(campo), ftString, 1);
        linhas.CreateDataSet();
        linhas.Append();
        linhas.FieldByName(QStringLiteral("ACODPROGRAMA")).SetAsString(QStringLiteral("CONTAS"));
        for (const char* campo : TCustomUsuarios::CamposDireitos())
            linhas.FieldByName(QLatin1String(campo)).SetAsString(QStringLiteral("T"));
        linhas.Post();
        Sessao();
        TCustomUsuarios::GravarDireitos(*FSessao, 5, linhas, [](TDataSet&) { return true; });
        FSessao->Commit();
    };
    const QString antes = Consultar(direitos)[0][0].toString();
    Logar(5);
    EXPECT_THROW(gravar(), ESecurityError);
    if (FSessao && FSessao->GetTransaction().InTransaction()) FSessao->Rollback();
    EXPECT_EQ(Consultar(direitos)[0][0].toString(), antes);
    Logar(7);
    gravar();
    EXPECT_EQ(Consultar(direitos)[0][0].toString(), QStringLiteral("CONTAS:TT"));
}

TEST_F(TUsuariosTest, CarregarPermissoesGivesUserZeroEveryCatalogueRight) {
    NovoUsuario(0, QStringLiteral("SUPORTE"));
    Direito(0, QStringLiteral("ABRIRCAIXA"), QStringLiteral("FFFFFF"));  // ignored for code 0

    TUsuarios Usuarios;
    ASSERT_TRUE(Usuarios.FindByKey(0));

    TPermissoes& P = Usuarios.Permissoes();
    ASSERT_EQ(P.Count(), CatalogoPermissoes->Count());
    for (int i = 0; i < P.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(P.GetItem(i)->GetChave(), CatalogoPermissoes->GetItem(i)->GetChave());
        EXPECT_EQ(P.GetItem(i)->GetDireitos(), 0x7FFFFFFF);
    }
}

TEST_F(TUsuariosTest, CarregarPermissoesSkipsKeysMissingFromCatalogue) {
    NovoUsuario(5, QStringLiteral("ANA"));
    NovoUsuario(50, QStringLiteral("CAIXAS"), QStringLiteral("G"));
    NoGrupo(5, 50);
    Direito(5, QStringLiteral("NAO_EXISTE"), QStringLiteral("TTTTTT"));
    Direito(50, QStringLiteral("NAO_EXISTE_G"), QStringLiteral("TTTTTT"));
    Direito(50, QStringLiteral("ABRIRCAIXA"), QStringLiteral("TFFFFF"));

    TUsuarios Usuarios;
    ASSERT_TRUE(Usuarios.FindByKey(5));

    ASSERT_EQ(Usuarios.Permissoes().Count(), 1);
    EXPECT_EQ(Usuarios.Permissoes().GetItem(0)->GetChave(), QStringLiteral("ABRIRCAIXA"));
}

TEST_F(TUsuariosTest, FindByKeyFiresUsuarioChangedOnlyWhenAUserIsFound) {
    NovoUsuario(5, QStringLiteral("ANA"));
    TUsuarios Usuarios;
    int Vezes = 0;
    Usuarios.SetOnUsuarioChanged([&](QObject* Sender) {
        EXPECT_EQ(Sender, &Usuarios);
        ++Vezes;
    });

    EXPECT_FALSE(Usuarios.FindByKey(QVariant()));
    EXPECT_EQ(Vezes, 0);
    EXPECT_TRUE(Usuarios.FindByKey(5));
    EXPECT_EQ(Vezes, 1);
    EXPECT_EQ(Usuarios.Permissoes().Count(), 0);  // no rows, no groups: no rights
}

TEST_F(TUsuariosTest, SetSenhaStoresASaltedHashThatConferirSenhaAccepts) {
    NovoUsuario(5, QStringLiteral("ANA"));
    NovoUsuario(6, QStringLiteral("BIA"));
    TUsuarios Ana;
    TUsuarios Bia;
    ASSERT_TRUE(Ana.FindByKey(5));
    ASSERT_TRUE(Bia.FindByKey(6));
    Ana.Edit();
    Bia.Edit();

    Ana.SetSenha(QStringLiteral("segredo"));
    Bia.SetSenha(QStringLiteral("segredo"));
    const QString DaAna = Ana.GetFieldValue(QStringLiteral("ASENHA")).toString();
    Ana.SetSenha(QStringLiteral("segredo"));  // the same password keeps its stored form

    EXPECT_TRUE(DaAna.startsWith(QStringLiteral("pbkdf2$")));
    EXPECT_FALSE(DaAna.contains(QStringLiteral("segredo")));
    EXPECT_NE(DaAna, Bia.GetFieldValue(QStringLiteral("ASENHA")).toString());  // salted
    EXPECT_EQ(Ana.GetFieldValue(QStringLiteral("ASENHA")).toString(), DaAna);
    EXPECT_TRUE(Ana.ConferirSenha(QStringLiteral("segredo")));
    EXPECT_FALSE(Ana.ConferirSenha(QStringLiteral("Segredo")));
    EXPECT_FALSE(Ana.ConferirSenha(QString()));
}

TEST_F(TUsuariosTest, ConferirSenhaUpgradesAnOldScrambledRowOnce) {
    NovoUsuario(5, QStringLiteral("ANA"), QStringLiteral("U"), QStringLiteral("01"),
                Embaralhar(QStringLiteral("abc123")));
    const QString Antiga = SenhaGuardada(5);
    {
        TUsuarios Usuarios;
        ASSERT_TRUE(Usuarios.FindByKey(5));
        EXPECT_FALSE(Usuarios.ConferirSenha(QStringLiteral("abc124")));
        EXPECT_EQ(SenhaGuardada(5), Antiga);  // a wrong password changes nothing
        EXPECT_TRUE(Usuarios.ConferirSenha(QStringLiteral("abc123")));
    }
    EXPECT_TRUE(SenhaGuardada(5).startsWith(QStringLiteral("pbkdf2$")));
    TUsuarios Depois;
    ASSERT_TRUE(Depois.FindByKey(5));
    EXPECT_TRUE(Depois.ConferirSenha(QStringLiteral("abc123")));
    EXPECT_FALSE(Depois.ConferirSenha(QStringLiteral("abc124")));
}

TEST_F(TUsuariosTest, SetSenhaHashesWithSixHundredThousandRounds) {
    TCustomUsuarios::DefinirIteracoesHash(0);
    NovoUsuario(5, QStringLiteral("ANA"));
    TUsuarios Usuarios;
    ASSERT_TRUE(Usuarios.FindByKey(5));
    Usuarios.Edit();
    Usuarios.SetSenha(QStringLiteral("segredo"));
    EXPECT_TRUE(Usuarios.GetFieldValue(QStringLiteral("ASENHA")).toString().startsWith(QStringLiteral("pbkdf2$600000$")));
    EXPECT_TRUE(Usuarios.ConferirSenha(QStringLiteral("segredo")));
}

// An empty stored password used to let in whoever typed nothing.
TEST_F(TUsuariosTest, ConferirSenhaNeverAcceptsAnEmptyPassword) {
    NovoUsuario(5, QStringLiteral("ANA"));
    TUsuarios Usuarios;
    ASSERT_TRUE(Usuarios.FindByKey(5));
    ASSERT_EQ(SenhaGuardada(5), QString());
    EXPECT_FALSE(Usuarios.ConferirSenha(QString()));
    EXPECT_FALSE(Usuarios.ConferirSenha(QStringLiteral("x")));
}

// Both are real hashes of "abc123" under the salt 00..0F. The older count
// still opens and is raised at that logon; a count past the bound is not
// even computed (a row asking for billions of rounds would hold the logon).
TEST_F(TUsuariosTest, ConferirSenhaRaisesCheapHashesAndRefusesOverlyCostlyOnes) {
    TCustomUsuarios::DefinirIteracoesHash(2000);
    const QString Barato = QStringLiteral("pbkdf2$1000$AAECAwQFBgcICQoLDA0ODw==$GJURNrmHPi0DMpQqpGcuWa60dGjNQclQfjt7w2rfJVk=");
    const QString Caro =
        QStringLiteral("pbkdf2$6000001$AAECAwQFBgcICQoLDA0ODw==$YVFJT0St29OLiFbwbqIw5Cp/3olQJJfjwse/eiUVyDc=");
    NovoUsuario(5, QStringLiteral("ANA"), QStringLiteral("U"), QStringLiteral("01"), Barato);
    NovoUsuario(6, QStringLiteral("BIA"), QStringLiteral("U"), QStringLiteral("01"), Caro);
    {
        TUsuarios Ana;
        ASSERT_TRUE(Ana.FindByKey(5));
        EXPECT_FALSE(Ana.ConferirSenha(QStringLiteral("abc124")));
        EXPECT_EQ(SenhaGuardada(5), Barato);
        EXPECT_TRUE(Ana.ConferirSenha(QStringLiteral("abc123")));
    }
    EXPECT_TRUE(SenhaGuardada(5).startsWith(QStringLiteral("pbkdf2$2000$")));
    TUsuarios Depois;
    ASSERT_TRUE(Depois.FindByKey(5));
    EXPECT_TRUE(Depois.ConferirSenha(QStringLiteral("abc123")));

    TUsuarios Bia;
    ASSERT_TRUE(Bia.FindByKey(6));
    EXPECT_FALSE(Bia.ConferirSenha(QStringLiteral("abc123")));
    EXPECT_EQ(SenhaGuardada(6), Caro);
}

TEST_F(TUsuariosTest, SetSenhaRefusesPasswordsLongerThanTenCharacters) {
    NovoUsuario(5, QStringLiteral("ANA"));
    TUsuarios Usuarios;
    ASSERT_TRUE(Usuarios.FindByKey(5));
    Usuarios.Edit();

    Usuarios.SetSenha(QStringLiteral("1234567890"));
    const QString Aceita = Usuarios.GetFieldValue(QStringLiteral("ASENHA")).toString();
    try {
        Usuarios.SetSenha(QStringLiteral("12345678901"));
        FAIL() << "an 11-character password was accepted";
    } catch (const uAppCore::EValidationError& E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("A senha deve ter no máximo 10 caracteres."));
    }
    EXPECT_EQ(Usuarios.GetFieldValue(QStringLiteral("ASENHA")).toString(), Aceita);
    EXPECT_TRUE(Usuarios.ConferirSenha(QStringLiteral("1234567890")));
}

TEST_F(TUsuariosTest, PostAuditsOnlyARealPasswordChange) {
    NovoUsuario(5, QStringLiteral("ANA"));
    TUsuarios Usuarios(nullptr, Sessao());
    ASSERT_TRUE(Usuarios.FindByKey(5));
    Usuarios.Edit();
    Usuarios.SetSenha(QStringLiteral("velha"));
    Usuarios.GetDataSet().Post();
    ASSERT_EQ(GetSysEventLogger()->Descricao(),
              QString::fromUtf8("A senha do usuário (5-ANA) foi alterada por (5-ANA)"));  // nobody logged on
    EXPECT_EQ(GetSysEventLogger()->Estacao(), 3);

    Usuarios.Edit();
    Usuarios.SetSenha(QStringLiteral("velha"));  // the same password again
    GetSysEventLogger()->RegistrarEventoNaEstacao(1, QStringLiteral("marca"), 5);
    Usuarios.GetDataSet().Post();
    EXPECT_EQ(GetSysEventLogger()->Descricao(), QStringLiteral("marca"));
}

TEST_F(TUsuariosTest, NewRowsTakeTheirKindAndRefuseATakenUserName) {
    NovoUsuario(5, QStringLiteral("ANA"));
    TUsuarios Usuarios;
    TGruposUsuarios Grupos;
    Usuarios.FindByKey(QVariant());
    Grupos.FindByKey(QVariant());

    Usuarios.GetDataSet().Insert();
    Grupos.GetDataSet().Insert();
    EXPECT_EQ(Usuarios.GetFieldValue(QStringLiteral("TIPO")), QVariant(QStringLiteral("U")));
    EXPECT_FALSE(Usuarios.GetProtegido());
    EXPECT_EQ(Usuarios.GetFieldValue(QStringLiteral("ACODEMPRESA")), QVariant(QStringLiteral("01")));
    EXPECT_EQ(Grupos.GetFieldValue(QStringLiteral("TIPO")), QVariant(QStringLiteral("G")));
    EXPECT_TRUE(Grupos.GetProtegido());

    Grupos.SetNome(QStringLiteral("ANA"));  // groups count users' names too
    try {
        Grupos.GetDataSet().Post();
        FAIL() << "a taken name was posted";
    } catch (const uAppCore::EValidationError& E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("Já existe um usuário com este mesmo nome."));
    }
}

// Names reach the statements as parameters: a quote is just a character.
TEST_F(TUsuariosTest, NameLookupsBindTheNameAsParameter) {
    NovoUsuario(5, QStringLiteral("O'BRIEN"));
    NovoUsuario(6, QStringLiteral("ANA"), QStringLiteral("U"), QStringLiteral("02"));
    NovoUsuario(50, QStringLiteral("CAIXAS"), QStringLiteral("G"));
    TUsuarios Usuarios;

    struct {
        const char* Nome;
        bool Localiza;
        bool Existe;
    } const casos[] = {
        {"o'brien", true, false},  // upper-cased by LocalizarPorNome only
        {"O'BRIEN", true, true},  {"X' OR '1'='1", false, false}, {"ANA", true, true},  // another company's user
        {"CAIXAS", true, false},  // a group: found by name, not a user name
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QString Nome = QString::fromUtf8(c.Nome);
        EXPECT_EQ(Usuarios.LocalizarPorNome(Nome), c.Localiza);
        EXPECT_EQ(TUsuarios::ExisteNome(Nome), c.Existe);
    }
    ASSERT_TRUE(Usuarios.LocalizarPorNome(QStringLiteral("o'brien")));
    EXPECT_EQ(Usuarios.GetCodigo(), QVariant(5));
}

TEST_F(TUsuariosTest, LookupsKeepToKindAndCompany) {
    NovoUsuario(5, QStringLiteral("ANA"));
    NovoUsuario(6, QStringLiteral("BIA"), QStringLiteral("U"), QStringLiteral("02"));
    NovoUsuario(50, QStringLiteral("CAIXAS"), QStringLiteral("G"));
    TUsuarios Usuarios;
    TGruposUsuarios Grupos;

    EXPECT_TRUE(Usuarios.FindByKey(5));
    EXPECT_FALSE(Usuarios.FindByKey(6));   // another company
    EXPECT_FALSE(Usuarios.FindByKey(50));  // a group
    EXPECT_TRUE(Usuarios.CheckExist(6));   // any company
    EXPECT_FALSE(Usuarios.CheckExist(50));
    EXPECT_TRUE(Grupos.FindByKey(50));
    EXPECT_TRUE(Grupos.CheckExist(50));
    EXPECT_FALSE(Grupos.CheckExist(5));
    ASSERT_TRUE(Usuarios.FindAll(QStringLiteral("ANOMEUSUARIO"), -1));
    EXPECT_EQ(Usuarios.RecordCount(), 1);

    QString Nome;
    EXPECT_TRUE(TCustomUsuarios::ObterNomeUsuario(5, Nome));
    EXPECT_EQ(Nome, QStringLiteral("ANA"));
    EXPECT_FALSE(TCustomUsuarios::ObterNomeUsuario(50, Nome));
}

TEST_F(TUsuariosTest, ListarSupervisoresListsEitherFlagOnce) {
    NovoUsuario(5, QStringLiteral("ANA"));
    NovoUsuario(6, QStringLiteral("BIA"), QStringLiteral("U"), QStringLiteral("02"));
    NovoUsuario(7, QStringLiteral("CAIO"));
    NovoUsuario(8, QStringLiteral("DANI"));
    Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario in (5, 6)"));
    Executar(QStringLiteral("update usuarios set lsupervisordecx = 'T' where acodusuario in (6, 7)"));

    struct {
        int Tipos;
        const char* Nomes;
    } const casos[] = {{1, "ANA,BIA"}, {2, "BIA,CAIO"}, {3, "ANA,BIA,CAIO"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipos);
        TStringList Lista;
        Lista.Add(QStringLiteral("ANTIGO"));
        TUsuarios::ListarSupervisores(Lista, c.Tipos);
        Lista.Sort();
        EXPECT_EQ(Lista.CommaText(), QString::fromLatin1(c.Nomes));
    }
}

}  // namespace tst_dmUsuarios_impl

namespace tst_dmUsuarios_impl {

// A save writes the changed columns only (never UPDATED), the password as its
// hash, and the group rows added since the last save, in one apply.
TEST_F(TUsuariosTest, PostWritesChangedColumnsPasswordHashAndGroupRows) {
    NovoUsuario(5, QStringLiteral("ANA"));
    NovoUsuario(50, QStringLiteral("CAIXAS"), QStringLiteral("G"));
    NovoUsuario(51, QStringLiteral("GERENTES"), QStringLiteral("G"));
    NoGrupo(5, 50);
    Executar(QStringLiteral("update usuarios set updated = 'X', afone = '8533330000' where acodusuario = 5"), {});
    TUsuarios Usuarios(nullptr, Sessao());
    ASSERT_TRUE(Usuarios.FindByKey(5));
    ASSERT_TRUE(Usuarios.qryGrupos.Active());
    EXPECT_EQ(Usuarios.qryGrupos.RecordCount(), 1);
    EXPECT_EQ(Usuarios.qryGrupos.FieldByName(QStringLiteral("anomeusuario")).AsString(), QStringLiteral("CAIXAS"));

    // Another station changes the phone meanwhile: a save that did not touch
    // it must not put the old value back.
    Executar(QStringLiteral("update usuarios set afone = '8544440000' where acodusuario = 5"), {});
    Usuarios.qryGrupos.Append();
    Usuarios.qryGrupos.FieldByName(QStringLiteral("grupo_id")).SetAsInteger(51);
    Usuarios.qryGrupos.Post();
    EXPECT_EQ(Usuarios.GetDataSet().State(), dsEdit);  // the owner has a pending change now
    Usuarios.SetSenha(QStringLiteral("nova"));
    Usuarios.Post();
    FSessao->CommitRetaining();

    const auto Linha = Consultar(QStringLiteral("select updated, afone, asenha from usuarios where acodusuario = 5"), {});
    EXPECT_EQ(Linha[0][0].toString(), QStringLiteral("X"));
    EXPECT_EQ(Linha[0][1].toString(), QStringLiteral("8544440000"));
    EXPECT_TRUE(Linha[0][2].toString().startsWith(QStringLiteral("pbkdf2$")));
    const auto Grupos = Consultar(
        QStringLiteral("select grupo_id from usuarios_grupos where usuario_id = 5 order by grupo_id"), {});
    ASSERT_EQ(Grupos.size(), 2);
    EXPECT_EQ(Grupos[1][0].toInt(), 51);

    ASSERT_TRUE(Usuarios.FindByKey(5));
    EXPECT_TRUE(Usuarios.ConferirSenha(QStringLiteral("nova")));
    Usuarios.qryGrupos.First();
    Usuarios.qryGrupos.Delete();
    Usuarios.Post();
    FSessao->CommitRetaining();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from usuarios_grupos where usuario_id = 5"), {})[0][0].toInt(), 1);
}

TEST_F(TUsuariosTest, EmailAndPostalCodeFieldsRefuseBadValues) {
    NovoUsuario(5, QStringLiteral("ANA"));
    TUsuarios Usuarios;
    ASSERT_TRUE(Usuarios.FindByKey(5));
    Usuarios.Edit();
    EXPECT_THROW(Usuarios.FieldByName(QStringLiteral("AEMAIL")).SetAsString(QStringLiteral("ana@")),
                 uAppCore::EValidationError);
    EXPECT_THROW(Usuarios.FieldByName(QStringLiteral("ACEP")).SetAsString(QStringLiteral("6000")),
                 uAppCore::EValidationError);
    Usuarios.FieldByName(QStringLiteral("AEMAIL")).SetAsString(QStringLiteral("ana@exemplo.com.br"));
    EXPECT_EQ(Usuarios.FieldByName(QStringLiteral("AEMAIL")).AsString(), QStringLiteral("ana@exemplo.com.br"));
}

// A group row the database refuses (a membership already there) takes the
// renamed user's row back with it: nothing of the save reaches the next
// commit, both stay pending, and the corrected save writes both.
TEST_F(TUsuariosTest, ApplyUpdatesWritesTheUserAndItsGroupsAllOrNothing) {
    NovoUsuario(5, QStringLiteral("ANA"));
    NovoUsuario(50, QStringLiteral("CAIXAS"), QStringLiteral("G"));
    NovoUsuario(51, QStringLiteral("GERENTES"), QStringLiteral("G"));
    NoGrupo(5, 50);
    TUsuarios Usuarios(nullptr, Sessao());
    ASSERT_TRUE(Usuarios.FindByKey(5));
    Usuarios.qryGrupos.Append();
    Usuarios.qryGrupos.FieldByName(QStringLiteral("grupo_id")).SetAsInteger(50);
    Usuarios.qryGrupos.Post();
    Usuarios.SetNome(QStringLiteral("ANA MARIA"));
    TIBTransaction& Transacao = *Usuarios.qryGrupos.Transaction();  // the object's

    EXPECT_THROW(Usuarios.Post(), EDatabaseError);
    EXPECT_EQ(Usuarios.GetDataSet().ChangeCount(), 1);
    EXPECT_EQ(Usuarios.qryGrupos.ChangeCount(), 1);
    Transacao.CommitRetaining();
    const QString Nome = QStringLiteral("select anomeusuario from usuarios where acodusuario = 5");
    EXPECT_EQ(Consultar(Nome, {})[0][0].toString(), QStringLiteral("ANA"));

    Usuarios.qryGrupos.Last();
    Usuarios.qryGrupos.Edit();
    Usuarios.qryGrupos.FieldByName(QStringLiteral("grupo_id")).SetAsInteger(51);
    Usuarios.qryGrupos.Post();
    Usuarios.Post();
    Transacao.CommitRetaining();
    EXPECT_EQ(Consultar(Nome, {})[0][0].toString(), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from usuarios_grupos where usuario_id = 5"), {})[0][0].toInt(),
              2);
}

// The database gives every new user or group its rights rows (the trigger
// usuarios_permis): the rights editor only updates them.
TEST_F(TUsuariosTest, NewUserOrGroupGetsARowPerProgramWithEveryRightOff) {
    for (const char* programa : {"ABRIRCAIXA", "CLIENTES"})
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, 'PROGRAMA')"),
                 {{QStringLiteral("p"), QString::fromLatin1(programa)}});
    Direito(7, QStringLiteral("CLIENTES"), QStringLiteral("TTFFFF"));  // left for the code: kept as it is
    NovoUsuario(7, QStringLiteral("ANA"));
    NovoUsuario(60, QStringLiteral("CAIXAS"), QStringLiteral("G"));

    QStringList linhas;
    for (const fb::Row& r : Consultar(QStringLiteral(
             "select acodusuario, acodprograma, lacessar || lincluir || lgravar || lexcluir || lconsultar || "
             "limprimir from tabperm order by 1, 2")))
        linhas << r[0].toString() + u'|' + r[1].toString().trimmed() + u'|' + r[2].toString();
    EXPECT_EQ(linhas.join(u','), QStringLiteral("7|ABRIRCAIXA|FFFFFF,7|CLIENTES|TTFFFF,"
                                                "60|ABRIRCAIXA|FFFFFF,60|CLIENTES|FFFFFF"));
}

}  // namespace tst_dmUsuarios_impl
