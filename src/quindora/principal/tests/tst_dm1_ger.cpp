#include <dm1_ger.h>

#include <QdFixtureBanco.h>
#include <QdTesting.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uCriteriaImpl.h>
#include <uDatabaseManager.h>
#include <uQD_Proc.h>
#include <uVarConst.h>

#include <QStringList>

namespace tst_dm1_ger_impl {

// A copy of the demo database (this executable's template) and a station
// settings file pointing at it, as the program's first run has them.
class Tdm1Test : public QdFixtureBanco {
protected:
    Tdm1Test() { Estacao(1); }
    ~Tdm1Test() override {
        LiberarLocalConfig();
        DefinirPastaDoPrograma(QString());
        ArquivoConfig = ::CaminhoBanco = ServidorBanco = QString();
    }

    void Estacao(int Id) {
        LiberarLocalConfig();
        const fb::ConnectParams p = Parametros();
        QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("qd_config.ini")),
                               QStringLiteral("[Data Location]\r\nquindora=%1\r\nservername=\r\ndb_user=%2\r\n"
                                              "db_password=%3\r\n[Estacao]\r\nID=%4\r\n")
                                   .arg(CaminhoBanco(), p.user, p.password)
                                   .arg(Id)
                                   .toUtf8());
        DefinirPastaDoPrograma(Pasta.Caminho());
        CarregarConfiguracaoLocal();
    }
    int Contar(const QString& Tabela) {
        return Consultar(QStringLiteral("select count(*) from %1").arg(Tabela))[0][0].toInt();
    }

    QdTeste::TPastaTemporaria Pasta;
};

TEST_F(Tdm1Test, StartsOnTheDemoDatabaseAndCleansUpAfter) {
    QStringList Passos;
    QStringList Erros;
    {
        Tdm1 dm([&](const QString& M) { Passos << M; }, [&](const QString& E) { Erros << E; });
        ASSERT_NE(Connection, nullptr);
        ASSERT_NE(Config, nullptr);
        ASSERT_NE(UsuarioLogado, nullptr);
        EXPECT_NE(CriteriaFactory, nullptr) << "business objects build their criteria from it";
        EXPECT_TRUE(UsuarioLogado->GetCodigo().isNull());  // nobody has logged on yet
        dm.VerificarEstacao();
        const TDadosEmpresaAtual Empresa = DadosEmpresaAtual();
        EXPECT_EQ(Empresa.Codigo, QStringLiteral("1"));
        EXPECT_FALSE(Empresa.UF.isEmpty());
        EXPECT_EQ(Empresa.AmbienteNFe, int(Config->GetAmbiente()));
        EXPECT_EQ(Empresa.AmbienteNFCe, int(Config->NFCeConfig.GetAmbiente()));
    }
    EXPECT_EQ(Connection, nullptr);
    EXPECT_EQ(Config, nullptr);
    EXPECT_EQ(UsuarioLogado, nullptr);
    EXPECT_EQ(CriteriaFactory, nullptr);
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(u'\n').toStdString();
    EXPECT_TRUE(Passos.contains(QStringLiteral("Atualizando todos os programas...")));
    EXPECT_GT(Contar(QStringLiteral("cadprog")), 600);  // the permission catalogue
    const int Correcoes = Contar(QStringLiteral("correcoes_db"));
    EXPECT_GT(Correcoes, 20);

    // A second start changes nothing more.
    { Tdm1 dm; }
    EXPECT_EQ(Contar(QStringLiteral("correcoes_db")), Correcoes);
}

TEST_F(Tdm1Test, RefusesADatabaseOfAnotherVersionAndLeavesNothingOpen) {
    Executar(QStringLiteral("update tabparam set ver_build = ver_build + 1"));
    EXPECT_THROW({ Tdm1 dm; }, EDatabaseWrongVersion);
    EXPECT_EQ(Connection, nullptr);
    EXPECT_EQ(Config, nullptr);
    EXPECT_EQ(Contar(QStringLiteral("correcoes_db")), 0);
}

TEST_F(Tdm1Test, AStationWithoutARowCannotGoOn) {
    Estacao(7);
    Tdm1 dm;
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(
        [&] { dm.VerificarEstacao(); },
        QString::fromUtf8("Não é possível continuar. A estação não está registrada no sistema")));
}

// An error escaping the destructor would end the program: a failed
// disconnection is logged, the rest is still undone, and a new start works.
TEST_F(Tdm1Test, DestructorGoesOnWhenDisconnectingFails) {
    {
        Tdm1 dm;
        dm.Conexao().GetDatabase().AfterDisconnect = [](TIBDatabase&) {
            throw EDatabaseError(QStringLiteral("disconnection refused by the test"));
        };
    }
    EXPECT_EQ(Connection, nullptr);
    EXPECT_EQ(Config, nullptr);
    EXPECT_EQ(UsuarioLogado, nullptr);
    EXPECT_EQ(FonteEmpresaAtual, nullptr);
    Tdm1 dm;
    EXPECT_NE(Connection, nullptr);
}

}  // namespace tst_dm1_ger_impl
