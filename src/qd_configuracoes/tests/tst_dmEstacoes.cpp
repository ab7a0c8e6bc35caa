#include <dmEstacoes.h>
#include <uTemaSistema.h>

#include "BancoConfiguracoes.h"

#include <dmConfig.h>
#include <dmUsuarios.h>
#include <uQD_Proc.h>

#include <IBSQL.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace tst_dmEstacoes_impl {

class TEstacoesTest : public TBancoConfiguracoes {
protected:
    void NovaEstacao(int Id, const QVariant& Setor, const QString& Nome = QStringLiteral("CAIXA")) {
        Executar(QStringLiteral("insert into estacoes (id, nome_desc, setor_id) values (:id, :nome, :setor)"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("nome"), Nome}, {QStringLiteral("setor"), Setor}});
    }
    // "id|nome_desc|setor_id|vr_suprim_cx" of every station, by id; Null as "".
    QStringList Estacoes() {
        QStringList linhas;
        for (const fb::Row& r :
             Consultar(QStringLiteral("select id, nome_desc, setor_id, "
                                      "cast(vr_suprim_cx as varchar(20)) from estacoes order by id")))
            linhas << QStringLiteral("%1|%2|%3|%4")
                          .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString());
        return linhas;
    }
};

const QString SemRegistro = QStringLiteral("Não é possível continuar. A estação não está registrada no sistema");
const QString SemSetor = QStringLiteral("Não é possível continuar. A estação não está ligada a um setor");

// The station settings file and database location of the process, pointed
// at a test's own file and database for its lifetime.
class TArquivoEstacaoGuard {
public:
    TArquivoEstacaoGuard(const QString& Arquivo, const QString& Banco)
        : FArquivo(ArquivoConfig), FServidor(ServidorBanco), FCaminho(CaminhoBanco) {
        LiberarLocalConfig();
        ArquivoConfig = Arquivo;
        ServidorBanco.clear();
        CaminhoBanco = Banco;
    }
    ~TArquivoEstacaoGuard() {
        LiberarLocalConfig();
        ArquivoConfig = FArquivo;
        ServidorBanco = FServidor;
        CaminhoBanco = FCaminho;
    }

private:
    QString FArquivo, FServidor, FCaminho;
};

class TCodigoEmpresaGuard {
public:
    explicit TCodigoEmpresaGuard(const QString& Codigo) : FCopia({Codigo, QString()}) {
        FonteEmpresaAtual = Codigo.isNull() ? nullptr : &FCopia;
    }
    ~TCodigoEmpresaGuard() { FonteEmpresaAtual = nullptr; }

private:
    TEmpresaAtualCopia FCopia;
};

}  // namespace tst_dmEstacoes_impl

using namespace tst_dmEstacoes_impl;

TEST_F(TEstacoesTest, VerificarEstacaoRefusesMissingRowOrSector) {
    NovaEstacao(2, QVariant());
    NovaEstacao(3, 7);
    struct {
        int Id;
        const QString* Mensagem;  // null: accepted
    } const casos[] = {
        {1, &SemRegistro},
        {2, &SemSetor},
        {3, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Id);
        if (c.Mensagem) {
            EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>([&] { TEstacoes::VerificarEstacao(c.Id); }, *c.Mensagem));
        }
        else
            EXPECT_NO_THROW(TEstacoes::VerificarEstacao(c.Id));
    }
}

// Without "Estacao.ID" in the station file the station is number 1.
TEST_F(TEstacoesTest, VerificarEstacaoChecksRowOneWhenTheFileNamesNoStation) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("qd_config.ini"));
    QdTeste::GravarArquivo(arquivo, "[Data Location]\r\nquindora=x\r\n");
    TArquivoEstacaoGuard guard(arquivo, CaminhoBanco());
    NovaEstacao(5, 3);

    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>([] { TEstacoes::VerificarEstacao(GetLocalConfig().GetIdEstacao()); },
                                                  SemRegistro));
    NovaEstacao(1, 3);
    EXPECT_NO_THROW(TEstacoes::VerificarEstacao(GetLocalConfig().GetIdEstacao()));
}

TEST_F(TEstacoesTest, FindByKeyFindsOnlyExistingStations) {
    NovaEstacao(4, 1, QStringLiteral("BALCAO"));
    NovaEstacao(40, 1, QStringLiteral("DEPOSITO"));
    TEstacoes estacoes;

    ASSERT_TRUE(estacoes.FindByKey(4));
    EXPECT_EQ(estacoes.RecordCount(), 1);
    EXPECT_EQ(estacoes.FieldByName(QStringLiteral("nome_desc")).AsString(), QStringLiteral("BALCAO"));
    EXPECT_TRUE(estacoes.FindByKey(QStringLiteral("40")));
    EXPECT_EQ(estacoes.FieldByName(QStringLiteral("nome_desc")).AsString(), QStringLiteral("DEPOSITO"));
    EXPECT_FALSE(estacoes.FindByKey(5));
    EXPECT_FALSE(estacoes.FindByKey(QVariant()));
    EXPECT_TRUE(estacoes.GetDataSet().Active());
}

TEST_F(TEstacoesTest, FindAllIgnoresItsArgumentsAndListsEveryStation) {
    TEstacoes estacoes;
    EXPECT_FALSE(estacoes.FindAll(QString(), -1));
    NovaEstacao(1, 1);
    NovaEstacao(2, QVariant());
    ASSERT_TRUE(estacoes.FindByKey(2));
    EXPECT_TRUE(estacoes.FindAll(QStringLiteral("id = 1"), 3));
    EXPECT_EQ(estacoes.RecordCount(), 2);
}

TEST_F(TEstacoesTest, CheckExistComparesTheKeyAsText) {
    NovaEstacao(7, 1);
    TEstacoes estacoes;
    EXPECT_TRUE(estacoes.CheckExist(7));
    EXPECT_TRUE(estacoes.CheckExist(QStringLiteral("7")));
    EXPECT_FALSE(estacoes.CheckExist(8));
    // Text that would end the old statement's quotes is only a value here.
    EXPECT_THROW(estacoes.CheckExist(QStringLiteral("7' or '1' = '1")), EDatabaseError);
}

// Rows written through the object reach the table by its update statements.
TEST_F(TEstacoesTest, PostInsertsModifiesAndDeletesThroughItsStatements) {
    auto sessao = Connection->NovaSessao();  // the shared transaction only reads
    sessao->StartTransaction();
    TEstacoes estacoes(nullptr, sessao->Contexto());
    estacoes.Append();
    estacoes.SetFieldValue(QStringLiteral("id"), 9);
    estacoes.SetFieldValue(QStringLiteral("nome_desc"), QStringLiteral("CAIXA ÚNICO"));
    estacoes.SetFieldValue(QStringLiteral("setor_id"), 2);
    estacoes.SetFieldValue(QStringLiteral("vr_suprim_cx"), 150.5);
    estacoes.Post();
    sessao->CommitRetaining();
    EXPECT_EQ(Estacoes(), QStringList{QStringLiteral("9|CAIXA ÚNICO|2|150.50")});

    ASSERT_TRUE(estacoes.FindByKey(9));
    estacoes.Edit();
    estacoes.SetFieldValue(QStringLiteral("id"), 10);
    estacoes.SetFieldValue(QStringLiteral("setor_id"), QVariant());
    estacoes.Post();
    sessao->CommitRetaining();
    EXPECT_EQ(Estacoes(), QStringList{QStringLiteral("10|CAIXA ÚNICO||150.50")});

    ASSERT_TRUE(estacoes.FindByKey(10));
    estacoes.Delete();
    sessao->CommitRetaining();
    EXPECT_EQ(Estacoes(), QStringList());
}

// ---- Theme ------------------------------------------------------------------------------------------------------

namespace tst_dmEstacoes_impl {

class TTemaSistemaTest : public QdFixtureBanco {
protected:
    void DefinirTema(const QString& Empresa, const QVariant& Tema) {
        Executar(QStringLiteral("update or insert into tabparam (acodempresa, tema_sistema) values (:e, :t) "
                                "matching (acodempresa)"),
                 {{QStringLiteral("e"), Empresa}, {QStringLiteral("t"), Tema}});
    }
    // Attached on first use, so a test's changes to the schema come first.
    TConnection& Conexao(const QString& Usuario = QString()) {
        if (!FConexao) {
            const fb::ConnectParams p = Parametros();
            FConexao = TConnection::CriarConexao(p.database, Usuario.isEmpty() ? p.user : Usuario, p.password);
        }
        return *FConexao;
    }

private:
    std::unique_ptr<TConnection> FConexao;
};

}  // namespace tst_dmEstacoes_impl

TEST_F(TTemaSistemaTest, LerTemaReadsTheColumnAndNullAsZero) {
    struct {
        QVariant Tema;
        int Esperado;
    } const casos[] = {{QVariant(), 0}, {1, 1}, {0, 0}, {2, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        DefinirTema(QStringLiteral("1"), c.Tema);
        EXPECT_EQ(TTemaSistema().LerTema(Conexao()), c.Esperado);
    }
}

// One row per company: the current company's when known, else the lowest
// key, never whichever row the server happens to return first.
TEST_F(TTemaSistemaTest, LerTemaReadsTheCurrentCompanysRowElseTheLowestKey) {
    DefinirTema(QStringLiteral("1"), 0);
    DefinirTema(QStringLiteral("3"), 1);
    DefinirTema(QStringLiteral("0"), 2);
    struct {
        const char* Empresa;  // null: no company source
        int Esperado;
    } const casos[] = {{nullptr, 2}, {"3", 1}, {"1", 0}, {"9", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa ? c.Empresa : "(none)");
        TCodigoEmpresaGuard empresa(c.Empresa ? QString::fromLatin1(c.Empresa) : QString());
        EXPECT_EQ(TTemaSistema().LerTema(Conexao()), c.Esperado);
    }
}

// The embedded engine takes the login's user name as it is and applies its
// rights: a user without any shows the read went through the given
// attachment, not one of the theme's own.
TEST_F(TTemaSistemaTest, LerTemaReadsThroughTheGivenConnection) {
    DefinirTema(QStringLiteral("1"), 1);
    TTemaSistema tema;
    QString erro;
    tema.OnErro = [&](const Exception& e) { erro = e.Message(); };
    EXPECT_EQ(tema.LerTema(Conexao(QStringLiteral("VENDAS"))), 0);
    EXPECT_TRUE(erro.contains(QStringLiteral("TABPARAM"), Qt::CaseInsensitive)) << erro.toStdString();
}

// The start-up goes on in the same connection after the theme.
TEST_F(TTemaSistemaTest, LerTemaAnswersZeroAndReportsAFailedRead) {
    DefinirTema(QStringLiteral("1"), 1);
    Executar(QStringLiteral("alter table tabparam drop tema_sistema"));
    TTemaSistema tema;
    QString erro;
    tema.OnErro = [&](const Exception& e) { erro = e.Message(); };
    EXPECT_EQ(tema.LerTema(Conexao()), 0);
    EXPECT_TRUE(erro.contains(QStringLiteral("TEMA_SISTEMA"), Qt::CaseInsensitive)) << erro.toStdString();
    ASSERT_TRUE(Conexao().IBTransaction1.InTransaction());
    TIBSQL sql;
    sql.SetDatabase(&Conexao().Database1);
    sql.SetTransaction(&Conexao().IBTransaction1);
    sql.SQL().SetText(QStringLiteral("select count(*) from rdb$database"));
    sql.ExecQuery();
    EXPECT_EQ(sql.Fields()[0].AsInteger(), 1);
}
