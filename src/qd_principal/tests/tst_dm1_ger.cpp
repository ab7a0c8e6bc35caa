#include <dm1_ger.h>
#include "../../qd_nfe/tests/LogMemoriaNFe.h"

#include <DateUtils.h>
#include <IBSQL.h>
#include <QdFixtureBanco.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <dmBancos.h>
#include <dmBaseProdutos.h>
#include <dmCEPs.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmContas.h>
#include <dmContasPagar.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <dmFeriados.h>
#include <dmFormasPgto.h>
#include <dmFornecedores.h>
#include <dmMainFormController.h>
#include <dmProdutos.h>
#include <dmRelatorios.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <fmDlgConfiguracoes.h>
#include <fmDlgLogon.h>
#include <uAppCore.h>
#include <uAppCoreSistema.h>
#include <uBematechEcfImpl.h>
#include <uCriteriaImpl.h>
#include <uDarumaEcfImpl.h>
#include <uDatabaseManager.h>
#include <uElginEcfImpl.h>
#include <uLoggerImpl.h>
#include <uNFeException.h>
#include <uQD_Proc.h>
#include <uQdReportServerClient.h>
#include <uTasks.h>
#include <uTypes.h>
#include <uUniDANFE.h>
#include <uVarConst.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QScopeGuard>
#include <QStringList>
#include <QTabWidget>
#include <QToolTip>

#include <functional>
#include <string>

namespace tst_dm1_ger_impl {

// Tests run on a pinned clock while the engine keeps real time: in this
// executable the server's time is the pinned clock, so every start-up passes
// its clock check unless a test says otherwise.
class THoraServidorFixada : public ::testing::Environment {
public:
    void SetUp() override { Tdm1::DefinirHoraServidor(&HoraFixada); }
    void TearDown() override { Tdm1::DefinirHoraServidor(nullptr); }
    static TDateTime HoraFixada(TConnection&) { return Now(); }
};
const ::testing::Environment* const HoraServidor = ::testing::AddGlobalTestEnvironment(new THoraServidorFixada);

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
        const fb::ConnectParams p = Parametros();
        GravarEstacao(QStringLiteral("[Data Location]\r\nquindora=%1\r\nservername=\r\ndb_user=%2\r\n"
                                     "db_password=%3\r\n[Estacao]\r\nID=%4\r\n")
                          .arg(CaminhoBanco(), p.user, p.password)
                          .arg(Id));
    }
    void GravarEstacao(const QString& Texto) {
        LiberarLocalConfig();
        QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("qd_config.ini")), Texto.toUtf8());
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
        EXPECT_TRUE(InicializacaoConcluida);
        EXPECT_EQ(UFEmpresa, Empresa.UF);
        EXPECT_DOUBLE_EQ(
            AliquotaICMSVenda,
            Consultar(QStringLiteral("select nicmsvenda from regioes where auf = '%1'").arg(UFEmpresa))[0][0]
                .toDouble());
        ASSERT_NE(MainFormController, nullptr);
        EXPECT_NE(MainFormController->Acao(QStringLiteral("actAbrirCadClientes")), nullptr);
        // The fiscal-printer drivers are registered, in order, and none is made.
        QStringList drivers;
        for (const TClasseEcf* classe : GetEcfFramework().Classes()) drivers << QString::fromLatin1(classe->Nome);
        EXPECT_EQ(drivers, (QStringList{QStringLiteral("TBematechEcf"), QStringLiteral("TDarumaEcf"),
                                        QStringLiteral("TElginEcf")}));
        EXPECT_EQ(TBematechEcf::CargasBiblioteca(), 0);
        EXPECT_EQ(TDarumaEcf::CargasDLL(), 0);
        EXPECT_EQ(TElginEcf::CargasDLL(), 0);
        // A driver made from now on asks the user.
        EXPECT_TRUE(GetEcfFramework().Pergunta());
    }
    EXPECT_FALSE(GetEcfFramework().Pergunta());
    EXPECT_EQ(MainFormController, nullptr);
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

// The run's row: written before anything else can fail, completed by the
// logon, stamped at exit; each run has its own.
TEST_F(Tdm1Test, RecordsEachRunInMonAttachments) {
    int Ids[2] = {};
    for (int& Id : Ids) {
        Tdm1 dm;
        Id = IdSessaoSistema;
        EXPECT_GT(Id, 0);
        EXPECT_EQ(TfrmDlgLogon::SessaoMonitor(), Id) << "the logon completes this row";
        EXPECT_FALSE(dm.TerminoSolicitado());
    }
    EXPECT_NE(Ids[0], Ids[1]);
    EXPECT_EQ(IdSessaoSistema, 0);
    EXPECT_EQ(TfrmDlgLogon::SessaoMonitor(), 0);
    const QString Programa = QCoreApplication::applicationFilePath();
    const auto Linhas = Consultar(
        QStringLiteral("select mon_attachment_id, mon_remote_process, mon_remote_process_version, mon_remote_pid, "
                       "mon_remote_address, mon_username, cod_usuario, "
                       "mon_attachment_timestamp is not null and mon_detachment_timestamp >= mon_attachment_timestamp "
                       "from mon_attachments order by mon_attachment_id"));
    ASSERT_EQ(Linhas.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& l = Linhas[i];
        EXPECT_EQ(l[0].toInt(), Ids[i]);
        EXPECT_EQ(l[1].toString(), Programa);
        EXPECT_EQ(l[2].toString(), QFileInfo(Programa).completeBaseName() + u'_' + VersaoSistema);
        EXPECT_EQ(l[3].toLongLong(), QCoreApplication::applicationPid());
        EXPECT_FALSE(l[4].toString().isEmpty());
        EXPECT_TRUE(l[5].isNull());
        EXPECT_TRUE(l[6].isNull());
        EXPECT_TRUE(l[7].toBool()) << "started and stamped at exit by the server's clock";
    }
}

// Whole minutes of difference stop the start-up, either way; the run's row
// was already written and is stamped all the same.
TEST_F(Tdm1Test, ClockCheckStopsAtOneMinuteEitherWay) {
    struct {
        int Segundos;  // the server's clock minus the station's
        bool Para;
    } const casos[] = {{0, false}, {59, false}, {-59, false}, {60, true}, {-60, true}, {3600, true}};
    const auto restaurar = qScopeGuard([] { Tdm1::DefinirHoraServidor(&THoraServidorFixada::HoraFixada); });
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Segundos);
        const TDateTime Servidor = IncSecond(Now(), c.Segundos);
        Tdm1::DefinirHoraServidor([Servidor](TConnection&) { return Servidor; });
        if (!c.Para) {
            EXPECT_NO_THROW({ Tdm1 dm; });
            continue;
        }
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [] { Tdm1 dm; },
            QString::fromUtf8("A data/hora da estação não coincide com a do servidor (Servidor: %1, Local: "
                              "13/12/2026 10:30:00).\r\nCorrija a data/hora do sistema e tente novamente")
                .arg(DateTimeToStr(Servidor))));
        EXPECT_EQ(Connection, nullptr);
        EXPECT_EQ(Config, nullptr);
    }
    EXPECT_EQ(
        Consultar(QStringLiteral("select count(*) from mon_attachments where mon_detachment_timestamp is null"))[0][0]
            .toInt(),
        0);
}

// A run's row that cannot be written: its error in a box, every other step
// still run, and the program ends after the start-up.
TEST_F(Tdm1Test, RunsRowThatCannotBeWrittenAsksToEndTheProgram) {
    Executar(QStringLiteral("create exception E_SEM_REGISTRO 'registro recusado'"));
    Executar(
        QStringLiteral("create trigger MON_ATTACHMENTS_RECUSA for mon_attachments before insert as "
                       "begin exception E_SEM_REGISTRO; end"));
    QdTeste::TCaixasRoteirizadas Caixas;
    {
        Tdm1 dm;
        EXPECT_TRUE(dm.TerminoSolicitado());
        EXPECT_TRUE(InicializacaoConcluida) << "the remaining steps still ran";
        EXPECT_EQ(IdSessaoSistema, 0);
        EXPECT_EQ(TfrmDlgLogon::SessaoMonitor(), 0);
    }
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("registro recusado")))
        << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from mon_attachments"))[0][0].toInt(), 0);
}

// Settings the program cannot work without: a box, and the program ends
// after the start-up instead of offering the logon.
TEST_F(Tdm1Test, MissingCompanySettingsAskToEndTheProgram) {
    struct {
        const char* Coluna;
        const char* Inicio;  // how the box's text starts
    } const casos[] = {
        {"qtdedigcodproduto", "Não é possível continuar até que a quant. dígitos do código do produto"},
        {"qtde_pecas_para_desconto", "Atenção! a partir da versão 8.1.45.11, as configurações de desconto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Coluna);
        Executar(QStringLiteral("update tabparam set %1 = -1").arg(QLatin1String(c.Coluna)));
        QdTeste::TCaixasRoteirizadas Caixas;
        {
            Tdm1 dm;
            EXPECT_TRUE(dm.TerminoSolicitado());
            EXPECT_TRUE(InicializacaoConcluida) << "the remaining steps still ran";
        }
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QString::fromUtf8(c.Inicio)))
            << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(Caixas.Ultima().Flags, MB_OK | MB_ICONERROR);
        Executar(QStringLiteral("update tabparam set %1 = 6").arg(QLatin1String(c.Coluna)));
    }
}

// A company without a personalisation is asked for one at start-up; a
// cancelled choice leaves it unset, a company that has one is not asked.
TEST_F(Tdm1Test, CompanyWithoutPersonalisationIsAskedOnce) {
    struct {
        const char* Caso;
        const char* Antes;  // cod_cliente before the start-up
        bool Escolhe;
        int Perguntas;
        QVariant Depois;
    } const casos[] = {
        {"never chosen, chooses 4", "null", true, 1, 4},
        {"never chosen, cancels", "null", false, 1, QVariant()},
        {"already 0", "0", true, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("update tabparam set cod_cliente = %1").arg(QLatin1String(c.Antes)));
        int Perguntas = 0;
        Tdm1::DefinirEscolhaPersonalizacao([&](int& Indice) {
            ++Perguntas;
            Indice = 4;
            return c.Escolhe;
        });
        {
            Tdm1 dm;
            EXPECT_TRUE(InicializacaoConcluida);
        }
        Tdm1::DefinirEscolhaPersonalizacao(nullptr);
        EXPECT_EQ(Perguntas, c.Perguntas);
        const QVariant Depois = Consultar(QStringLiteral("select cod_cliente from tabparam"))[0][0];
        EXPECT_EQ(Depois.isNull(), c.Depois.isNull());
        if (!c.Depois.isNull()) { EXPECT_EQ(Depois.toInt(), c.Depois.toInt()); }
    }
    Executar(QStringLiteral("update tabparam set cod_cliente = 0"));
}

// Only a supervisor's own password releases a supervisor's operation.
TEST_F(Tdm1Test, SupervisorPasswordCheckWantsASupervisor) {
    Tdm1 dm;
    for (const auto& [Codigo, Senha] : {std::pair{0, "segredo"}, std::pair{12, "joao123"}}) {
        auto Sessao = Connection->NovaSessao();
        Sessao->StartTransaction();
        TUsuarios Usuario(nullptr, Sessao->Contexto());
        Usuario.SetCarregarPermissoes(false);
        ASSERT_TRUE(Usuario.FindByKey(Codigo));
        Usuario.Edit();
        Usuario.SetSenha(QString::fromUtf8(Senha));
        Usuario.GetDataSet().Post();
        Usuario.ApplyUpdates();
        Sessao->Commit();
    }
    struct {
        const char* Nome;
        const char* Senha;
        bool Valido;
    } const casos[] = {
        {"ADMINISTRADOR", "segredo", true},  {"administrador", "segredo", true},  // the name is looked up in upper case
        {"ADMINISTRADOR", "SEGREDO", false},                                      // the password is not
        {"JOAO", "joao123", false},  // a plain user, with his own right password
        {"NINGUEM", "segredo", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome + std::string(" / ") + c.Senha);
        QdTeste::TCaixasRoteirizadas Caixas;
        bool Valido = !c.Valido;
        Tdm1::ztPwdDlgValidate(nullptr, QString::fromUtf8(c.Nome), QString::fromUtf8(c.Senha), Valido);
        EXPECT_EQ(Valido, c.Valido);
        EXPECT_EQ(Caixas.Caixas().size(), c.Valido ? 0 : 1);
        if (!c.Valido) { EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QString::fromUtf8("Senha inválida."))); }
    }
}

// The settings pages follow whoever logged on last: a supervisor sees them
// all, user 0 the customisation page too, and a plain user logging on after
// a supervisor gets only the pages everybody sees.
TEST_F(Tdm1Test, EachLogonShowsTheSettingsPagesOfItsUser) {
    Executar(QStringLiteral(
        "insert into USUARIOS (ACODUSUARIO, ANOMEUSUARIO, TIPO, ACODEMPRESA, LSUPERVISOR, LSUPERVISORDECX, "
        "LVENDEDOR, INATIVO, PROTEGIDO, UPDATED) values (20, 'GERENTE', 'U', '1', 'T', 'F', 'F', 'F', 'F', 'T')"));
    Tdm1 dm;
    const QStringList Todas = {"Compras",     "Email",        "Financeiro", "Faturamento",       "Preferências",
                               "Customização", "Vendas",      "Geral",      "Reforma Tributária"};
    const QStringList Supervisor = {"Compras",     "Email",  "Financeiro", "Faturamento",
                                    "Preferências", "Vendas", "Geral",      "Reforma Tributária"};
    const QStringList Comum = {"Compras", "Preferências", "Reforma Tributária"};
    const struct {
        const char* Usuario;
        int Codigo;
        QStringList Abas;
    } Logons[] = {
        {"plain user before anybody else", 12, Comum},
        {"ADMINISTRADOR, the demo supervisor and user 0", 0, Todas},
        {"plain user after user 0", 12, Comum},
        {"a supervisor other than user 0", 20, Supervisor},
        {"plain user after that supervisor", 11, Comum},
    };
    for (const auto& l : Logons) {
        SCOPED_TRACE(l.Usuario);
        ASSERT_TRUE(UsuarioLogado->FindByKey(l.Codigo));
        QStringList Vistas;
        QdTeste::TModalRoteirizado Modal;
        Modal.Esperar([&](TForm& Form) {
            const QTabWidget* Paginas = static_cast<TfrmDlgConfiguracoes&>(Form).pgcConfiguracoes;
            for (int i = 0; i < Paginas->count(); ++i)
                if (Paginas->isTabVisible(i)) Vistas << Paginas->tabText(i);
            return int(mrCancel);
        });
        TfrmDlgConfiguracoes::Exibir();
        EXPECT_EQ(Vistas, l.Abas);
    }
}

// The settings dialog as the demo supervisor sees it: every page.
TEST_F(Tdm1Test, PictureOfTheSettingsDialogForTheSupervisor) {
    if (qEnvironmentVariableIsEmpty("QD_FOTOS")) GTEST_SKIP() << "QD_FOTOS not set";
    Tdm1 dm;
    ASSERT_TRUE(UsuarioLogado->FindByKey(0));
    QdTeste::TModalRoteirizado Modal;
    Modal.Esperar([&](TForm& Form) {
        FotografarWidget(Form, QStringLiteral("configuracoes-supervisor"));
        return int(mrCancel);
    });
    TfrmDlgConfiguracoes::Exibir();
    EXPECT_EQ(Modal.Executados(), 1);
}

TEST_F(Tdm1Test, ConfigurarAplicacaoSetsTheHintColourAndTheHelpFile) {
    Tdm1 dm;
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0xFF, 0xFF, 0xDF));
    EXPECT_EQ(ArquivoAjuda, Pasta.Caminho() + QStringLiteral("/quindora.hlp"));
}

TEST(Tdm1, ExceptionHandlerShowsOnlyCoreValidationErrorsAsValidation) {
    struct {
        const char* Nome;
        std::function<void()> Lancar;
        const char* Titulo;
        int Flags;
        const char* Texto = "campo vazio";
    } const casos[] = {
        {"core validation", [] { throw uAppCore::EValidationError(QStringLiteral("campo vazio")); },
         "Validação de dados", MB_OK | MB_ICONINFORMATION},
        {"invalid operation", [] { throw EOperacaoInvalida(QStringLiteral("campo vazio")); }, nullptr,
         MB_OK | MB_ICONERROR},
        {"uTypes validation", [] { throw uTypes::EValidationError(QStringLiteral("campo vazio")); }, nullptr,
         MB_OK | MB_ICONERROR},
        // A save another station's change or deletion refused, raised to the guard.
        {"row changed meanwhile",
         [] { throw EDatabaseError(QStringLiteral("Record not found or changed by another user")); }, nullptr,
         MB_OK | MB_ICONERROR, "Registro alterado por outro usuário; recarregue e tente de novo."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QdTeste::TCaixasRoteirizadas Caixas;
        try {
            c.Lancar();
        } catch (const std::exception& E) {
            Tdm1::ApplicationEvents1Exception(E);
        }
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Texto));
        EXPECT_EQ(Caixas.Ultima().Titulo, c.Titulo ? QString::fromUtf8(c.Titulo) : TApplication::Instancia()->Title());
        EXPECT_EQ(Caixas.Ultima().Flags, c.Flags);
    }
}

TEST(Tdm1, MascararSegredosIniHidesOnlyFilledSecrets) {
    struct {
        const char* Linha;
        const char* Esperada;
    } const casos[] = {
        {"db_password=abc", "db_password=******"},
        {"DB_Password = a b ", "DB_Password =******"},
        {"senhaemail_nfe=x", "senhaemail_nfe=******"},
        {"api_token=xyz", "api_token=******"},
        {"db_password=", "db_password="},  // nothing to hide: an empty value says so
        {"quindora=/var/senha/banco.fdb", "quindora=/var/senha/banco.fdb"},
        {"; password=velha", "; password=velha"},
        {"[password]", "[password]"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Linha);
        const QByteArray Ini = QByteArray("[Data Location]\r\n") + c.Linha + "\r\nservername=\r\n";
        EXPECT_EQ(MascararSegredosIni(Ini), QByteArray("[Data Location]\r\n") + c.Esperada + "\r\nservername=\r\n");
    }
}

// The report goes to the station's support address with the note's XML and
// the settings file, its password masked, from a folder only this user
// reads, which is gone afterwards whatever the sending did.
TEST_F(Tdm1Test, ErrorReportGoesToTheSupportAddressWithMaskedSettings) {
    GravarEstacao(QStringLiteral("[Data Location]\r\nquindora=%1\r\ndb_password=segredo-da-estacao\r\n"
                                 "[Suporte]\r\nEmail=suporte@exemplo.com.br\r\n")
                      .arg(CaminhoBanco()));
    const ENfeException Erro(539, QStringLiteral("Duplicidade de NF-e"), 2, QStringLiteral("<NFe>nota</NFe>"));
    struct TEnvio {
        QString Destinatario;
        QStringList Anexos;
        QList<QByteArray> Conteudos;
        QString Assunto;
        QString Corpo;
        bool Privada = false;
    } envio;
    const auto restaurar = qScopeGuard([] { Tdm1::DefinirEnvioRelatorio(nullptr); });
    bool falhar = false;
    Tdm1::DefinirEnvioRelatorio([&](const TSMTPData&, const QString& Destinatario, const QString& Assunto,
                                    const QStringList& Anexos, const QString& Corpo) {
        envio = {Destinatario, Anexos, {}, Assunto, Corpo, false};
        for (const QString& a : Anexos) envio.Conteudos << QdTeste::LerArquivo(a);
        if (!Anexos.isEmpty())
            envio.Privada = QFileInfo(QFileInfo(Anexos.first()).path()).permissions() ==
                            (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                             QFile::WriteUser | QFile::ExeUser);
        if (falhar) throw ESMTPError(QStringLiteral("sem conexão"), 7);
    });
    for (bool Falha : {false, true}) {
        SCOPED_TRACE(Falha ? "failed sending" : "sent");
        falhar = Falha;
        if (Falha) {
            EXPECT_THROW(Tdm1::EnviarRelatorioErro(Erro), ESMTPError);
        }
        else
            Tdm1::EnviarRelatorioErro(Erro);
        EXPECT_EQ(envio.Destinatario, QStringLiteral("suporte@exemplo.com.br"));
        EXPECT_TRUE(envio.Assunto.startsWith(QString::fromUtf8("Relatório de Erro Quindora ")));
        EXPECT_TRUE(envio.Corpo.contains(QStringLiteral("Mensagem Erro: ") + Erro.Message()));
        ASSERT_EQ(envio.Anexos.size(), 2);
        EXPECT_TRUE(envio.Privada);
        EXPECT_EQ(envio.Conteudos[0], QByteArray("<NFe>nota</NFe>"));
        EXPECT_TRUE(envio.Conteudos[1].contains("db_password=******")) << envio.Conteudos[1].toStdString();
        EXPECT_FALSE(envio.Conteudos[1].contains("segredo-da-estacao"));
        for (const QString& a : envio.Anexos) EXPECT_FALSE(QFileInfo::exists(a)) << a.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(envio.Anexos.first()).path()));
    }

    Estacao(1);
    envio = {};
    EXPECT_THROW(Tdm1::EnviarRelatorioErro(Erro), uAppCore::EValidationError);
    EXPECT_TRUE(envio.Destinatario.isEmpty()) << "nothing is sent without the support address";
}

TEST_F(Tdm1Test, RefusesADatabaseOfAnotherVersionAndLeavesNothingOpen) {
    Executar(QStringLiteral("update tabparam set ver_build = ver_build + 1"));
    const int Correcoes = Contar(QStringLiteral("correcoes_db"));
    EXPECT_THROW({ Tdm1 dm; }, EDatabaseWrongVersion);
    EXPECT_EQ(Connection, nullptr);
    EXPECT_EQ(Config, nullptr);
    EXPECT_EQ(Contar(QStringLiteral("correcoes_db")), Correcoes);
}

TEST_F(Tdm1Test, AStationWithoutARowCannotGoOn) {
    Estacao(7);
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(
        [&] { Tdm1 dm; }, QString::fromUtf8("Não é possível continuar. A estação não está registrada no sistema")));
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

// "user|database|attachment id" of Conexao, read in its shared transaction.
QString Anexo(TConnection& Conexao) {
    TIBSQL sql;
    sql.SetDatabase(&Conexao.Database1);
    sql.SetTransaction(&Conexao.IBTransaction1);
    sql.SQL().SetText(
        QStringLiteral("select current_user, rdb$get_context('SYSTEM', 'DB_NAME'), current_connection "
                       "from rdb$database"));
    sql.ExecQuery();
    return QStringLiteral("%1|%2|%3")
        .arg(sql.Fields()[0].AsString().trimmed(), sql.Fields()[1].AsString(), sql.Fields()[2].AsString());
}

// The program's entry reads the theme on this connection before the
// start-up module exists: the station's login and database, ready to read.
TEST_F(Tdm1Test, AbrirConexaoAttachesAsTheStationSays) {
    GravarEstacao(
        QStringLiteral("[Data Location]\r\nquindora=%1\r\nservername=\r\ndb_user=VENDAS\r\n").arg(CaminhoBanco()));
    const auto Conexao = Tdm1::AbrirConexao();
    EXPECT_TRUE(Anexo(*Conexao).startsWith(QStringLiteral("VENDAS|%1|").arg(CaminhoBanco())))
        << Anexo(*Conexao).toStdString();
    EXPECT_EQ(Connection, nullptr) << "the start-up module makes it the process-wide one";

    GravarEstacao(QStringLiteral("[Data Location]\r\nquindora=%1\r\nservername=\r\n")
                      .arg(Pasta.Arquivo(QStringLiteral("nao_existe.fdb"))));
    EXPECT_THROW(Tdm1::AbrirConexao(), EDatabaseError);
}

// A station that opens its database on a server must give the password: the
// program has none of its own. Without it nothing is attached, the early
// attach included, and the message says which key of which file to set.
TEST_F(Tdm1Test, AServerWithoutTheDatabasePasswordIsNotAttached) {
    const QString Servidor =
        QStringLiteral("[Data Location]\r\nquindora=%1\r\nservername=localhost\r\ndb_user=VENDAS\r\n").arg(CaminhoBanco());
    for (const QString& Arquivo : {Servidor, Servidor + QStringLiteral("db_password=\r\n")}) {
        SCOPED_TRACE(Arquivo.toStdString());
        QdTeste::TPastaTemporaria Antes;
        QdTeste::GravarArquivo(Antes.Arquivo(QStringLiteral("qd_config.ini")), Arquivo.toUtf8());
        auto Antecipada = Tdm1::AnteciparConexao(Antes.Caminho());
        int Tentativas = 0;
        Antecipada->GetDatabase().BeforeConnect = [&Tentativas](TIBDatabase&) { ++Tentativas; };
        GravarEstacao(Arquivo);
        const QString Esperada =
            QString::fromUtf8("A estação abre o banco de dados no servidor localhost, mas não tem a senha do banco. "
                              "Informe-a na chave db_password da seção [Data Location] do arquivo %1.")
                .arg(Pasta.Arquivo(QStringLiteral("qd_config.ini")));
        EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Tdm1::IniciarConexao(std::move(Antecipada)); }, Esperada));
        EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Tdm1::AbrirConexao(); }, Esperada));
        EXPECT_EQ(Tentativas, 0);
    }
}

// The attach the program begins from the station file before anything else
// is kept when the start-up's own reading of the file agrees with it, and
// made again when it does not (the file said otherwise, or named no database
// then, or was not there).
TEST_F(Tdm1Test, EarlyAttachFromTheStationFileIsKeptWhileTheFileAgrees) {
    const QString Modelo = QStringLiteral("[Data Location]\r\nquindora=%1\r\nservername=\r\ndb_user=%2\r\n");
    const struct {
        const char* Caso;
        QString Antes;  // null: no file
        const char* Usuario;
        int Reconexoes;
    } Casos[] = {
        {"the same file", Modelo.arg(CaminhoBanco(), QStringLiteral("VENDAS")), "VENDAS", 0},
        {"another user", Modelo.arg(CaminhoBanco(), QStringLiteral("VENDAS")), "COMPRAS", 1},
        {"no database named", QStringLiteral("[Data Location]\r\nquindora=\r\n"), "VENDAS", 1},
        {"no file", QString(), "VENDAS", 1},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Caso);
        QdTeste::TPastaTemporaria Antes;
        if (!c.Antes.isNull()) QdTeste::GravarArquivo(Antes.Arquivo(QStringLiteral("qd_config.ini")), c.Antes.toUtf8());
        auto Antecipada = Tdm1::AnteciparConexao(Antes.Caminho());
        ASSERT_NE(Antecipada, nullptr);
        EXPECT_FALSE(Antecipada->GetDatabase().Connected());
        int Reconexoes = 0;
        Antecipada->GetDatabase().BeforeConnect = [&Reconexoes](TIBDatabase&) { ++Reconexoes; };
        GravarEstacao(Modelo.arg(CaminhoBanco(), QString::fromLatin1(c.Usuario)));
        const auto Conexao = Tdm1::IniciarConexao(std::move(Antecipada));
        Conexao->Conectar();
        EXPECT_TRUE(Anexo(*Conexao).startsWith(QStringLiteral("%1|%2|").arg(c.Usuario, CaminhoBanco())))
            << Anexo(*Conexao).toStdString();
        EXPECT_EQ(Reconexoes, c.Reconexoes);
    }
}

// One attachment for the whole start-up: the entry's is taken over, not
// closed and opened again; so is the action hub it built meanwhile.
TEST_F(Tdm1Test, AdoptsTheOpenConnectionAndTheHubItIsGiven) {
    auto Aberta = Tdm1::AbrirConexao();
    TConnection* const Dada = Aberta.get();
    const QString Antes = Anexo(*Dada);
    auto Central = std::make_unique<TMainFormController>();
    const QPointer<TMainFormController> DadaCentral = Central.get();
    {
        Tdm1 dm(std::move(Aberta), {}, {}, std::move(Central));
        ASSERT_EQ(Connection, Dada);
        EXPECT_EQ(MainFormController, DadaCentral.data());
        EXPECT_EQ(&dm.Conexao(), Dada);
        EXPECT_EQ(Anexo(*Dada), Antes);
        EXPECT_TRUE(InicializacaoConcluida);
    }
    EXPECT_EQ(Connection, nullptr);
    EXPECT_TRUE(DadaCentral.isNull());
}

// The start-up with every log line kept.
class Tdm1LogTest : public Tdm1Test {
protected:
    QdTeste::TPastaTemporaria FPastaLog;  // without logger.conf: only the memory appender
    TLogMemoriaNFe FLog{FPastaLog.Caminho()};
};

// Each of Esperadas found in Linhas after the one before it.
void EsperarNaOrdem(const QStringList& Linhas, const QStringList& Esperadas) {
    qsizetype Desde = 0;
    for (const QString& e : Esperadas) {
        const qsizetype i = Linhas.indexOf(e, Desde);
        EXPECT_GE(i, 0) << "missing or out of order: " << e.toStdString();
        if (i >= 0) Desde = i + 1;
    }
}

// The process-wide business objects, in their order of creation.
QList<std::pair<const char*, const void*>> ObjetosGlobais() {
    return {{"FormasPgto", FormasPgto},
            {"Contas", Contas},
            {"Produtos", Produtos},
            {"CEPS", CEPS},
            {"Relatorios", Relatorios},
            {"Vendedores", Vendedores},
            {"Fornecedores", Fornecedores},
            {"Clientes", Clientes},
            {"Bancos", Bancos},
            {"ContasReceber", ContasReceber},
            {"ContasPagar", ContasPagar}};
}

TEST_F(Tdm1LogTest, LateStepsRunInOrderAndLeaveTheProcessWideObjects) {
    QStringList Passos;
    {
        Tdm1 dm([&](const QString& M) { Passos << M; });
        for (const auto& [Nome, Objeto] : ObjetosGlobais()) EXPECT_NE(Objeto, nullptr) << Nome;
        for (TBaseTitulos* Titulos :
             {static_cast<TBaseTitulos*>(ContasReceber), static_cast<TBaseTitulos*>(ContasPagar)}) {
            ASSERT_NE(Titulos, nullptr);
            EXPECT_TRUE(Titulos->GetDataSet().Active()) << "opened empty";
            EXPECT_TRUE(Titulos->IsEmpty());
        }
        ASSERT_NE(Produtos, nullptr);
        EXPECT_EQ(Produtos->GetSetor(), QVariant(1));
        ASSERT_NE(ReportServerFactory, nullptr);
        EXPECT_EQ(ReportServerFactory->CriarCliente()->GetEndpoint(), QStringLiteral("http://localhost:8080/api/v1"));
        EXPECT_TRUE(TFeriados::CacheCarregado());
        GetBackgroundTaskRunner()->WaitAll();
    }
    for (const auto& [Nome, Objeto] : ObjetosGlobais()) EXPECT_EQ(Objeto, nullptr) << Nome;
    EXPECT_EQ(ReportServerFactory, nullptr);

    EsperarNaOrdem(Passos,
                   {QString::fromUtf8("Configurando Usuário..."),
                    QStringLiteral("Configurando outros aspectos do sistema...Aguarde."),
                    QStringLiteral("Criando contas de clientes..."), QStringLiteral("Abrindo demais tabelas..."),
                    QString::fromUtf8("Verificando inconsistências nos tipos de nota..."),
                    QString::fromUtf8("Verificando demais parâmetros..."), QStringLiteral("Configurando o Setor..."),
                    QString::fromUtf8("Verificando inventário automático...")});
    const QStringList Linhas = FLog.Linhas();
    EsperarNaOrdem(Linhas, {QString::fromUtf8("DEBUG Inicialização: inicializando outros objetos globais"),
                            QString::fromUtf8("DEBUG Inicialização: Verificando e corrigindo inconsistências nos "
                                              "tipos de nota..."),
                            QString::fromUtf8("DEBUG Inicialização: Configurando o setor..."),
                            QString::fromUtf8("INFO Inicialização concluída com sucesso"),
                            QString::fromUtf8("DEBUG Chamada de função: TFeriados.InicializarCache"),
                            QStringLiteral("DEBUG Destruindo objetos globais"),
                            QStringLiteral("DEBUG Objetos globais destruidos com sucesso")});
    const fb::Row agenda =
        Consultar(QStringLiteral("select count(*), max(ames) from agenda_inventario where bgerado = 'T'"))[0];
    EXPECT_EQ(agenda[0].toInt(), 1) << "the inventory task generated last month's inventory on the runner";
    EXPECT_EQ(agenda[1].toInt(), 11);
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from usuarios_notificacoes where nome_notif = 'NTF_INV_002'"))[0][0]
                  .toInt(),
              1);
    EXPECT_EQ(Consultar(QStringLiteral("select dult_atlz_med_vda from tabparam where acodempresa = '1'"))[0][0]
                  .value<TDateTime>(),
              Date())
        << "the sales averages of this month were computed";
}

// Freed in the reverse order of creation, the settings, user and company
// last; a start-up that stopped before creating them frees what it has.
TEST_F(Tdm1Test, ShutdownFreesInOrderWhereverTheStartUpStopped) {
    struct {
        const char* Nome;
        std::function<void()> Preparar, Desfazer;
        bool Objetos;  // the process-wide business objects were created
    } const casos[] = {
        {"database of another version",
         [this] { Executar(QStringLiteral("update tabparam set ver_build = ver_build + 1")); },
         [this] { Executar(QStringLiteral("update tabparam set ver_build = ver_build - 1")); }, false},
        {"station without a row", [this] { Estacao(7); }, [this] { Estacao(1); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Preparar();
        QStringList Liberados;
        const auto Vigiar = [&](const QString& Passo) {
            if (Passo != QStringLiteral("Criando contas de clientes...")) return;
            const std::pair<const char*, QObject*> Objetos[] = {
                {"ContasPagar", ContasPagar},
                {"ContasReceber", ContasReceber},
                {"Bancos", Bancos},
                {"Clientes", Clientes},
                {"Fornecedores", Fornecedores},
                {"Vendedores", Vendedores},
                {"CEPS", CEPS},
                {"Produtos", Produtos},
                {"Contas", Contas},
                {"FormasPgto", FormasPgto},
                {"Config", Config},
                {"UsuarioLogado", UsuarioLogado},
                {"EmpresaAtual", EmpresaAtual},
            };
            for (const auto& [Nome, Objeto] : Objetos) {
                ASSERT_NE(Objeto, nullptr) << Nome;
                QObject::connect(Objeto, &QObject::destroyed,
                                 [&Liberados, Nome = QString::fromLatin1(Nome)] { Liberados << Nome; });
            }
        };
        EXPECT_ANY_THROW({ Tdm1 dm(Vigiar); });
        const QStringList Ordem = QStringLiteral(
                                      "ContasPagar ContasReceber Bancos Clientes Fornecedores Vendedores CEPS "
                                      "Produtos Contas FormasPgto Config UsuarioLogado EmpresaAtual")
                                      .split(u' ');
        EXPECT_EQ(Liberados, c.Objetos ? Ordem : QStringList());
        EXPECT_FALSE(InicializacaoConcluida);
        EXPECT_EQ(Contas, nullptr);
        EXPECT_EQ(ContasPagar, nullptr);
        EXPECT_EQ(Relatorios, nullptr);
        EXPECT_EQ(Connection, nullptr);
        c.Desfazer();
    }
}

// Correction 6 gives every customer a ledger account once: later starts skip
// it, and a station that finds another one applying it right now skips it
// too instead of failing, leaving the work to that one.
TEST_F(Tdm1Test, CorrectionSixRunsOnceAndYieldsToAStationApplyingIt) {
    const auto SemConta = [this] {
        return Consultar(QStringLiteral("select count(*) from cliente where conta_cliente_id is null"))[0][0].toInt();
    };
    ASSERT_GT(SemConta(), 0);
    { Tdm1 dm; }
    EXPECT_EQ(SemConta(), 0);
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from correcoes_db where cod_correcao = 6"))[0][0].toInt(), 1);

    Executar(QStringLiteral("update cliente set conta_cliente_id = null"));
    { Tdm1 dm; }
    EXPECT_GT(SemConta(), 0) << "applied once only";

    Executar(QStringLiteral("delete from correcoes_db where cod_correcao = 6"));
    auto Outra = Banco().Start();
    Banco().Prepare(*Outra, QStringLiteral("insert into correcoes_db (cod_correcao) values (6)"))->Execute(*Outra);
    EXPECT_NO_THROW({ Tdm1 dm; });
    EXPECT_GT(SemConta(), 0) << "left to the other station";
    Outra->Rollback();
    { Tdm1 dm; }
    EXPECT_EQ(SemConta(), 0) << "the other station gave up: the next start applies it";
}

// The NF-e print program is only looked for where notes are issued and
// printed with a certificate; a missing one is a warning, never a stop.
TEST_F(Tdm1Test, WarnsOfAMissingNFePrintProgram) {
    const QString ComPrograma = Pasta.Arquivo(QStringLiteral("danfe"));
    QDir().mkpath(ComPrograma);
    QdTeste::GravarArquivo(ComPrograma + u'/' + NomeProgramaDANFE(), QByteArray("#!/bin/sh\n"));
    const QString SemPrograma = Pasta.Arquivo(QStringLiteral("vazia"));
    QDir().mkpath(SemPrograma);
    struct {
        const char* Nome;
        const char* EmiteNFe;
        const char* Certificado;
        QString PastaDANFE;
        QString Texto;  // empty: no box
        int Flags;
    } const casos[] = {
        {"no NF-e", "F", "1234", SemPrograma, {}, 0},
        {"no certificate", "T", "", SemPrograma, {}, 0},
        {"program there", "T", "1234", ComPrograma, {}, 0},
        {"no folder", "T", "1234", QStringLiteral("  "),
         QString::fromUtf8("O diretorio da localização do aplicativo de impressão de NF-e não foi informado"),
         MB_OK | MB_ICONQUESTION},
        {"program missing", "T", "1234", SemPrograma,
         QString::fromUtf8("O aplicativo de impressão de NF-e \r\nnão foi localizado no diretório especificado (%1).")
             .arg(SemPrograma),
         MB_OK | MB_ICONWARNING},
    };
    Executar(QStringLiteral("update tabparam set tem_faturamento_no_quindora = 'T'"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("update tabparam set emite_nfe = :e"),
                 {{QStringLiteral("e"), QString::fromLatin1(c.EmiteNFe)}});
        const fb::ConnectParams p = Parametros();
        GravarEstacao(QStringLiteral("[Data Location]\r\nquindora=%1\r\nservername=\r\ndb_user=%2\r\ndb_password=%3\r\n"
                                     "[Estacao]\r\nID=1\r\n[NFe]\r\nnum_serie_cert=%4\r\nPastaUNIDANFE=%5\r\n")
                          .arg(CaminhoBanco(), p.user, p.password, QString::fromLatin1(c.Certificado), c.PastaDANFE));
        QdTeste::TCaixasRoteirizadas Caixas;
        {
            Tdm1 dm;
            EXPECT_TRUE(InicializacaoConcluida);
            EXPECT_FALSE(dm.TerminoSolicitado());
        }
        if (c.Texto.isEmpty()) {
            EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
            continue;
        }
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_EQ(Caixas.Ultima().Texto, c.Texto);
        EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Impressor NF-e"));
        EXPECT_EQ(Caixas.Ultima().Flags, c.Flags);
    }
}

// The boleto check warns and the start-up goes on to its last step.
TEST_F(Tdm1Test, AMissingBankLogoFolderOnlyWarns) {
    // The demo's agent may be there already.
    Executar(QStringLiteral("update or insert into agentes_cobranca (id, nome, cod_banco) values (1, 'BANCO', '001') "
                            "matching (id)"));
    Executar(QStringLiteral("update tabparam set tem_emissao_boleto = 'T', agente_cobranca_emissao_boleto = 1"));
    QdTeste::TCaixasRoteirizadas Caixas;
    Tdm1 dm;
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_TRUE(
        Caixas.Ultima().Texto.startsWith(QString::fromUtf8("A pasta dos logotipos dos bancos não foi encontrada")));
    EXPECT_TRUE(InicializacaoConcluida);
    EXPECT_FALSE(dm.TerminoSolicitado());
    EXPECT_TRUE(TFeriados::CacheCarregado()) << "the holidays still loaded after it";
}

}  // namespace tst_dm1_ger_impl
