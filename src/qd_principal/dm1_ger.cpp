#include "dm1_ger.h"

#include "dmMainFormController.h"
#include "fmSplash.h"
#include "uTelasRegistradas.h"

#include <Dialogs.h>
#include <Forms.h>
#include <Guard.h>
#include <IB.h>
#include <IBSQL.h>
#include <KitNFe.Conversao.h>
#include <MessageHook.h>
#include <NfeCoreWebService.h>
#include <SysInfo.h>
#include <dfeConversao.h>
#include <dfeConversaoNFe.h>
#include <dmAgentesCobranca.h>
#include <dmBancos.h>
#include <dmBaseProdutos.h>
#include <dmCEPs.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmContasContabeis.h>
#include <dmContasPagar.h>
#include <dmContasReceber.h>
#include <dmCotacao.h>
#include <dmEmpresas.h>
#include <dmEstacoes.h>
#include <dmFeriados.h>
#include <dmFixos.h>
#include <dmFormasPgto.h>
#include <dmFornecedores.h>
#include <dmImageLists.h>
#include <dmNotasDocumentos.h>
#include <dmProdutos.h>
#include <dmRegioes.h>
#include <dmRelatorios.h>
#include <dmTiposNota.h>
#include <dmUsuarios.h>
#include <dmUtilities.h>
#include <dmVendedores.h>
#include <fbapi.h>
#include <fmCustomVisNotas.h>
#include <fmDlgEscolhaCliente.h>
#include <fmDlgLogon.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uAppCoreSistema.h>
#include <uAtualizarMediaVendas.h>
#include <uCriptor.h>
#include <uCriteriaImpl.h>
#include <uDatabaseManager.h>
#include <uDriversEcf.h>
#include <uECFFramework.h>
#include <uEventos.h>
#include <uGeracaoInventario.h>
#include <uNFeProxy.h>
#include <uNFe_Controlador.h>
#include <uNotasRomaneios.h>
#include <uNotificacoes.h>
#include <uPaginaVendas.h>
#include <uProductImagesServicesFactory.h>
#include <uQD_Proc.h>
#include <uQueryExecutor.h>
#include <uServicosRomaneio.h>
#include <uTasks.h>
#include <uTelasCompras.h>
#include <uTelasContasReceber.h>
#include <uTelasNFe.h>
#include <uUniDANFE.h>
#include <uVarConst.h>
#include <uWmsServicos.h>
#include <ztFunc.h>

#include <Classes.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <exception>
#include <type_traits>

QString VersaoSistema;
int IdSessaoSistema = 0;
bool InicializacaoConcluida = false;
QString UFEmpresa;
QString ArquivoAjuda;

namespace dm1_ger_impl {

// The run's own transaction for the MON_ATTACHMENTS writes.
const QString ParametrosSessao = QStringLiteral("read_committed\nrec_version\nnowait");
constexpr int CorrecaoContasClientes = 6;

ILoggerPtr Log() { return GetLogger(); }

Tdm1::THoraServidor& HoraServidor() {
    static Tdm1::THoraServidor fonte;
    return fonte;
}

TDateTime HoraDoServidor(TConnection& Conexao) {
    TDateTime Hora;
    Conexao.Ler([&Hora](IConnectionSession& Leitura) {
        IConsultaPtr Q = Leitura.NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral("select current_timestamp from rdb$database"));
        Q->Open();
        Hora = Q->Fields()[0].AsDateTime();
        Q->Close();
    });
    return Hora;
}

// Runs Sql with Valores in a session of its own, committed at once.
void ExecutarNaSessao(TConnection& Conexao, const QString& Sql, const QList<std::pair<QString, QVariant>>& Valores) {
    auto Sessao = Conexao.NovaSessao(ParametrosSessao);
    Sessao->StartTransaction();
    try {
        TIBSQL sql;
        sql.SetDatabase(&Sessao->GetDatabase());
        sql.SetTransaction(&Sessao->GetTransaction());
        sql.SQL().SetText(Sql);
        for (const auto& [Nome, Valor] : Valores) sql.ParamByName(Nome).SetValue(Valor);
        sql.ExecQuery();
        Sessao->Commit();
    } catch (...) {
        Sessao->Rollback();
        throw;
    }
}

// A process-wide object: its owner here, its global for everyone else.
template <class T>
void CriarGlobal(std::unique_ptr<T>& Dono, T*& Global) {
    Dono = std::make_unique<T>();
    // The process-wide objects serve the screens: their questions are the user's.
    if constexpr (std::is_base_of_v<TBizObj, T>) Dono->OnPergunta = MessageBox;
    Global = Dono.get();
}

// The global goes before the object it points to.
template <class T>
void LiberarGlobal(std::unique_ptr<T>& Dono, T*& Global) {
    Global = nullptr;
    Dono.reset();
}

// The SEFAZ transport of this station: extra trusted roots (the ICP-Brasil
// chain is not in the system store) and the time-outs, in seconds.
TConfiguracaoWebService TransporteNFe() {
    const TLocalConfig& Estacao = GetLocalConfig();
    TConfiguracaoWebService Configuracao;
    Configuracao.ArquivoCA = Estacao.LerString(QStringLiteral("NFe.ArquivoCA"), QString()).trimmed();
    if (Configuracao.ArquivoCA.isEmpty()) {
        const QString Padrao = IncludeTrailingPathDelimiter(PastaDoPrograma()) + QStringLiteral("icp-brasil.pem");
        if (QFileInfo::exists(Padrao)) Configuracao.ArquivoCA = Padrao;
    }
    Configuracao.TempoConexaoMs =
        1000 * Estacao.LerInteger(QStringLiteral("NFe.TempoConexao"), Configuracao.TempoConexaoMs / 1000);
    Configuracao.TempoTotalMs =
        1000 * Estacao.LerInteger(QStringLiteral("NFe.TempoTotal"), Configuracao.TempoTotalMs / 1000);
    return Configuracao;
}

// The screens' answers to the lower layers' hooks.
void RegistrarGanchos(const IConnectionFactoryPtr& Fabrica) {
    RegistrarControladorNFe();
    // The send's wait window and the e-mail's are the one status window with the hourglass.
    DefinirAvisoEnvioNFe(&AvisarStatus);
    const TConfiguracaoWebService Transporte = TransporteNFe();
    DefinirFabricaWebServiceNFe([Transporte] {
        return std::make_shared<TNfeWebServiceFactory>(&CertificadoClienteDosRepositorios, Transporte);
    });
    SetQueryConnectionFactory(Fabrica);
    SetExibirExcecaoTarefa([](const Exception& E) { Application->HandleException(E); });
    TfrmDlgLogon::DefinirSessaoMonitor(IdSessaoSistema);
    RegistrarTelasNFe();
    RegistrarTelasContasReceber();
    RegistrarTelasCompras();
    RegistrarPesquisasCadastro();
    // The packing slip of a note, which the note screens print by its layout code.
    RegistrarServicosRomaneio();
    TfrmCustomVisNotas::ImprimirRomaneioNota = [](int NotaId, int Layout) {
        TRomaneioNota::ImprimirRomaneio(NotaId, Byte(Layout));
    };
    DefinirStatusEmailNFe(&AvisarStatus);
    // A fiscal printer's repeat question and warnings are the user's.
    GetEcfFramework().DefinirPergunta(&MessageBox);
}

void LimparGanchos() {
    AvisarStatus(QString());
    GetEcfFramework().DefinirPergunta(nullptr);
    DefinirStatusEmailNFe(nullptr);
    PesquisarVendedor = nullptr;
    TfrmCustomVisNotas::ImprimirRomaneioNota = nullptr;
    RemoverServicosRomaneio();
    RemoverTelasContasReceber();
    RemoverTelasNFe();
    RemoverTelasCompras();
    TfrmDlgLogon::DefinirSessaoMonitor(0);
    SetExibirExcecaoTarefa(nullptr);
    SetQueryConnectionFactory(nullptr);
    DefinirFabricaWebServiceNFe(nullptr);
    DefinirAvisoEnvioNFe(nullptr);
    CriarNFe_Controlador400 = nullptr;
    CriarNFCe_Controlador400 = nullptr;
    CriarProductImagesServicesFactory = nullptr;
    CriarWmsConferenciaMercadoriasServicos = nullptr;
    ProductImagesServicesFactory.reset();
}

}  // namespace dm1_ger_impl

Tdm1::Tdm1(TProgresso Progresso, std::function<void(const QString&)> OnErroCorrecao)
    : Tdm1(nullptr, std::move(Progresso), std::move(OnErroCorrecao)) {}

Tdm1::Tdm1(std::unique_ptr<TConnection> Conexao, TProgresso Progresso,
           std::function<void(const QString&)> OnErroCorrecao, std::unique_ptr<TMainFormController> Central, bool Adiar)
    : FProgresso(std::move(Progresso)),
      FOnErroCorrecao(std::move(OnErroCorrecao)),
      FConexao(std::move(Conexao)),
      FMainFormController(std::move(Central)) {
    using namespace dm1_ger_impl;
    ztPwdDlg.setObjectName(QStringLiteral("ztPwdDlg"));
    ztPwdDlg.OnValidate = [](QObject* Sender, const QString& Nome, const QString& Senha, bool& Valido, QString&) {
        ztPwdDlgValidate(Sender, Nome, Senha, Valido);
    };
    InicializacaoConcluida = false;
    const QString Executavel = QCoreApplication::applicationFilePath();
    VersaoSistema = GetFileVersionString(Executavel);
    auto Detalhes = std::make_shared<TBundle>();
    Detalhes->SetString(QStringLiteral("VERSAO"), VersaoSistema);
    Detalhes->SetString(QStringLiteral("LOCAL"), Executavel);
    Log()->Info(QString::fromUtf8("Inicialização do sistema iniciada"), Detalhes);

    RegistrarServicosDados();
    // The settings build the image services on the company's WMS address
    // each time they load.
    RegistrarProductImagesServicesFactory();
    // The product save path reaches the WMS through the orders' service.
    RegistrarWmsConferenciaMercadorias();
    // Business objects take their criteria from these factories.
    RegistrarClassesCriteria();
    // The fiscal-printer drivers; nothing creates one.
    RegistrarDriversEcf();
    InicializarVarConst();
    // The per-family event types of the fiscal documents, read by their code books.
    RegistrarConversaoTipoEventoNFe();
    RegistrarConverterTipoEvento();
    InicializarNotificacoes();
    try {
        Passo(QStringLiteral("Conectando ao Banco de Dados... Aguarde."));
        Log()->Debug(
            QString::fromUtf8("Inicialização: Conectando ao banco de dados \"%1\"").arg(ServidorBanco + CaminhoBanco));
        Conectar();
        IniciarRegistroSessao();
    } catch (...) {
        ConcluirRegistroSessao();
        InicializacaoConcluida = false;
        LimparFontes();
        throw;
    }
    if (!Adiar) Concluir();
}

// Each step short, so the logon window answers between two of them: the
// reads come apart from the objects built on them where either is long.
std::vector<std::function<void()>> Tdm1::PassosConcluir() {
    using namespace dm1_ger_impl;
    return {
        [this] { VerificarRelogio(); },
        [this] { DefinirFontes(); },
        [this] {
            Passo(QStringLiteral("Configurando os parametros do sistema..."));
            Log()->Debug(QString::fromUtf8("Inicialização: Configurando os parametros do sistema"));
            FConfig = std::make_unique<TConfig>();
            FConfig->OnPergunta = MessageBox;
            Config = FConfig.get();
            Config->RecarregarParametros();
        },
        [this] {
            Passo(QString::fromUtf8("Checando versão do banco de dados e atualizando opções do sistema..."));
            VersaoSplash(VersaoSistema);
            CriarEmpresa();
        },
        [this] { AtualizarBanco(); },
        [this] {
            Passo(QString::fromUtf8("Configurando Usuário..."));
            Log()->Debug(QString::fromUtf8("Inicialização: Criando Usuário"));
            FUsuarioLogado = std::make_unique<TUsuarios>();
            UsuarioLogado = FUsuarioLogado.get();
            FUsuarioLogado->SetOnUsuarioChanged([this](QObject* Sender) { UsuarioChanged(Sender); });

            Log()->Debug(QString::fromUtf8("Inicialização: Criando objeto de criptografia de dados"));
            FCriptor = std::make_unique<TCriptor>();
            Criptor = FCriptor.get();

            Passo(QString::fromUtf8("Verificando Configuração Personalizada..."));
            VerificarPersonalizacao();
        },
        [this] { CriarObjetosGlobais(); },
        [this] { CriarContasClientes(); },
        [this] { LerAliquotaEmpresa(); },
        [this] { ConcluirRegistroSessao(); },
        [this] { CriarModulos(); },
        [this] {
            Passo(QString::fromUtf8("Verificando demais parâmetros..."));
            ConfigurarAplicacao();

            Passo(QStringLiteral("Configurando o Setor..."));
            Log()->Debug(QString::fromUtf8("Inicialização: Configurando o setor..."));
            VerificarEstacao();
            FProdutos->SetSetor(1);
            ConferirConfiguracoesEmpresa();
        },
        [this] {
            Passo(QString::fromUtf8("Verificando inventário automático..."));
            AgendarInventarioAutomatico();
            TAtualizarMediaVendas::Executar();
            ReportServerFactory = std::make_shared<TQdReportServerFactory>();
        },
        [] {
            Log()->Info(QString::fromUtf8("Inicialização concluída com sucesso"));
            InicializacaoConcluida = true;
            TAgentesCobranca::VerificarConfiguracoesBoleto(MessageBox);
            Log()->Debug(QStringLiteral("Chamada de função: TFeriados.InicializarCache"));
            TFeriados::InicializarCache();
        },
    };
}

bool Tdm1::ConcluirPasso() {
    if (FConcluido) return true;
    if (FPassos.empty()) FPassos = PassosConcluir();
    try {
        FPassos[FProximoPasso++]();
    } catch (...) {
        // What was created is freed again: nothing is left to log on to. The
        // run's row is still waited for, and stamped at exit like any other.
        // Nothing is left to run either.
        FConcluido = true;
        ConcluirRegistroSessao();
        InicializacaoConcluida = false;
        LimparFontes();
        throw;
    }
    if (FProximoPasso == FPassos.size()) FConcluido = true;
    return FConcluido;
}

void Tdm1::Concluir() {
    while (!ConcluirPasso()) {
    }
}

bool Tdm1::ExibirLogon(const std::function<void()>& AoExibir, const std::function<void()>& AposInicio) {
    std::exception_ptr Falha;
    // A step is running (it may have shown a box, with an event loop of its own).
    bool Rodando = false;
    // An OK pressed from a box the start-up showed (its own event loop):
    // pressed again for the user once the start-up has gone through.
    QPointer<TfrmDlgLogon> OkPendente;
    // What is done to the logon window on screen, once the start-up has run.
    const auto NaJanela = [](const auto& Fazer) {
        for (QWidget* Janela : QApplication::topLevelWidgets())
            if (auto* Logon = qobject_cast<TfrmDlgLogon*>(Janela); Logon && Logon->isVisible()) Fazer(*Logon);
    };
    // One step (Todos: every step left); true when none is left.
    const auto Passos = [&](bool Todos) {
        Rodando = true;
        bool Pronto = false;
        try {
            do Pronto = ConcluirPasso();
            while (Todos && !Pronto);
        } catch (...) {
            Falha = std::current_exception();
            Pronto = true;
        }
        Rodando = false;
        return Pronto;
    };
    const auto AoTerminar = [&] {
        if (Falha || FTerminoSolicitado) {
            NaJanela([](TfrmDlgLogon& Logon) { Logon.SetModalResult(mrCancel); });
            return;
        }
        NaJanela([](TfrmDlgLogon& Logon) { Logon.AjustarLinks(); });
        if (AposInicio) AposInicio();
        if (OkPendente) QMetaObject::invokeMethod(OkPendente.data(), &TfrmDlgLogon::btnOkClick, Qt::QueuedConnection);
    };
    // What is left, at once: OK, or the code left, will not wait for the turns.
    const auto Iniciar = [&] {
        if (FConcluido || Rodando) return;
        Passos(true);
        AoTerminar();
    };
    TfrmDlgLogon::DefinirEsperaInicio([&](TfrmDlgLogon* OkAposInicio) {
        if (Rodando) {
            if (OkAposInicio) OkPendente = OkAposInicio;
            return false;
        }
        Iniciar();
        return !Falha && !FTerminoSolicitado;
    });
    const auto SemEspera = qScopeGuard([] { TfrmDlgLogon::DefinirEsperaInicio(nullptr); });
    // Fires once the logon's modal loop runs, i.e. with the window on screen,
    // before any key or click queued behind it; then again after each step,
    // behind whatever the window got meanwhile.
    QTimer Vez;
    Vez.setSingleShot(true);
    bool Exibido = false;
    Ligar(&Vez, &QTimer::timeout, &Vez, [&] {
        if (!Exibido) {
            Exibido = true;
            if (AoExibir) AoExibir();
        }
        if (FConcluido || Rodando) return;
        if (Passos(false))
            AoTerminar();
        else
            Vez.start(0);
    });
    Vez.start(0);
    const bool Entrou = TfrmDlgLogon::ExibirLogon();
    Vez.stop();
    // A window closed before the turns were through (given up at once):
    // the start-up still runs whole, as it always has.
    if (!Falha) Iniciar();
    if (Falha) std::rethrow_exception(Falha);
    return Entrou && !FTerminoSolicitado;
}

Tdm1::~Tdm1() {
    // A logon given up before the rest of the start-up ran: the run's row is
    // still waited for, so that its end is stamped.
    if (FRegistroSessao.valid()) {
        try {
            IdSessaoSistema = IBCall([this] { return FRegistroSessao.get(); });
        } catch (const Exception& E) {
            dm1_ger_impl::Log()->LogException(E);
        }
    }
    LimparFontes();
}

void Tdm1::Passo(const QString& Mensagem) {
    MensagemSplash(Mensagem);
    if (FProgresso) FProgresso(Mensagem);
}

namespace {
Tdm1::TEscolhaPersonalizacao& EscolhaPersonalizacao() {
    static Tdm1::TEscolhaPersonalizacao Escolha;
    return Escolha;
}
}  // namespace

void Tdm1::DefinirEscolhaPersonalizacao(TEscolhaPersonalizacao Escolha) {
    EscolhaPersonalizacao() = std::move(Escolha);
}

// A company that never chose its personalisation is asked once; a cancelled
// choice leaves it unset, so the next start-up asks again.
void Tdm1::VerificarPersonalizacao() {
    if (Config->TemCodCliente()) return;
    int Indice = 0;
    const bool Escolhido =
        EscolhaPersonalizacao() ? EscolhaPersonalizacao()(Indice) : TfrmDlgEscolhaCliente::EscolherCliente(Indice);
    if (Escolhido) Config->SetCodCliente(Indice);
}

void Tdm1::DefinirHoraServidor(THoraServidor Fonte) { dm1_ger_impl::HoraServidor() = std::move(Fonte); }

void Tdm1::Conectar() {
    const TLocalConfig& Estacao = GetLocalConfig();
    QString Servidor = ServidorBanco;
    if (Servidor.endsWith(u':')) Servidor.chop(1);
    TLocalConfig::ExigirSenhaDoServidor(Servidor, Estacao.GetDbPassword(), ArquivoConfig);
    FFabricaConexoes = std::make_shared<TFirebirdConnectionFactory>(
        Servidor, CaminhoBanco, Estacao.GetDbUser(), Estacao.GetDbPassword(), QStringLiteral("ISO8859_1"));
    // The entry's attachment, when it hands one over: a second attach and the
    // first one's detach would cost the embedded engine its page cache.
    if (!FConexao) FConexao = AbrirConexao();
    Connection = FConexao.get();
}

std::unique_ptr<TConnection> Tdm1::AbrirConexao() {
    auto Conexao = IniciarConexao();
    Conexao->Conectar();
    return Conexao;
}

namespace dm1_ger_impl {

void Identificar(TConnection& Conexao, const QString& Banco, const TLocalConfig::TLogin& Login) {
    Conexao.SetDatabaseName(Banco);  // an empty server: the embedded engine
    Conexao.SetLogin(Login.Usuario, Login.Senha);
}

void Configurar(TConnection& Conexao, const QString& Banco, const TLocalConfig& Estacao) {
    Identificar(Conexao, Banco, {Estacao.GetDbUser(), Estacao.GetDbPassword()});
    TStrings& Params = Conexao.IBTransaction1.Params();
    Params.Delimiter = u',';
    Params.SetDelimitedText(Estacao.GetTransactionParams());
}

}  // namespace dm1_ger_impl

std::unique_ptr<TConnection> Tdm1::IniciarConexao(std::unique_ptr<TConnection> Antecipada) {
    TLocalConfig::ExigirSenhaDoServidor(ServidorBanco.chopped(ServidorBanco.endsWith(u':') ? 1 : 0),
                                        GetLocalConfig().GetDbPassword(), ArquivoConfig);
    auto Conexao = Antecipada ? std::move(Antecipada) : std::make_unique<TConnection>();
    dm1_ger_impl::Configurar(*Conexao, ServidorBanco + CaminhoBanco, GetLocalConfig());
    Conexao->IniciarConexao();
    return Conexao;
}

std::unique_ptr<TConnection> Tdm1::AnteciparConexao(const QString& PastaPrograma) {
    // The first thread to reach Qt's thread data becomes its main thread:
    // this one, before the attach's thread starts.
    QThread::currentThread();
    auto Conexao = std::make_unique<TConnection>();
    const QString Arquivo = IncludeTrailingPathDelimiter(PastaPrograma) + QStringLiteral("qd_config.ini");
    // Even reading the file is left to the attach's thread: all of it runs
    // while this one makes the application object.
    Conexao->IniciarConexao([Arquivo]() -> std::optional<fb::ConnectParams> {
        if (!FileExists(Arquivo)) return std::nullopt;
        const QString Banco = BancoDoArquivoConfig(Arquivo);
        if (Banco.isEmpty()) return std::nullopt;
        // A server without the password is refused by the start-up, which says where to set it.
        if (!ServidorDoArquivoConfig(Arquivo).trimmed().isEmpty() && TLocalConfig::LerLogin(Arquivo).Senha.isEmpty())
            return std::nullopt;
        // The parameters exactly as the start-up's connection will have them
        // (the transaction's play no part in attaching).
        TConnection Modelo;
        dm1_ger_impl::Identificar(Modelo, Banco, TLocalConfig::LerLogin(Arquivo));
        return Modelo.Database1.ConnectParams();
    });
    return Conexao;
}

// The run's row; without it the program must not go on, but the start-up
// still runs its steps so the user sees every problem at once. Its two
// synchronous writes (the transaction's start and its commit) go on an
// attachment of its own on a helper thread while the steps that only read
// go on; the row is waited for before the logon needs its number.
void Tdm1::IniciarRegistroSessao() {
    using namespace dm1_ger_impl;
    const QString Executavel = QCoreApplication::applicationFilePath();
    QString Computador;
    SysInfo::NomeComputador(Computador);
    fb::ParamValues Valores;
    Valores.Set(QStringLiteral("mon_remote_address"), Computador, ftString);
    Valores.Set(QStringLiteral("mon_remote_process"), Executavel, ftString);
    Valores.Set(QStringLiteral("mon_remote_process_version"),
                QFileInfo(Executavel).completeBaseName() + u'_' + VersaoSistema, ftString);
    Valores.Set(QStringLiteral("mon_remote_pid"), int(QCoreApplication::applicationPid()), ftInteger);
    Valores.Set(QStringLiteral("mon_username"), QVariant(), ftString);  // Null until the logon
    const fb::ConnectParams Banco = FConexao->GetDatabase().ConnectParams();
    FRegistroSessao = std::async(std::launch::async, [Banco, Valores] {
        auto Anexo = fb::Attachment::Open(Banco);
        auto Transacao = Anexo->Start(fb::TransactionParams::Parse(ParametrosSessao));
        fb::Row Linha;
        // The generator's next value is taken by the insert itself: one statement.
        Anexo
            ->Prepare(*Transacao,
                      QStringLiteral(
                          "insert into mon_attachments\n"
                          "(mon_attachment_id, mon_attachment_timestamp, mon_remote_address, mon_remote_process, "
                          "mon_remote_process_version, mon_remote_pid, mon_username, cod_empresa, cod_usuario)\n"
                          "values\n"
                          "(gen_id(gen_mon_attachments_id, 1), current_timestamp, :mon_remote_address, "
                          ":mon_remote_process, :mon_remote_process_version, :mon_remote_pid, :mon_username, NULL, "
                          "NULL)\n"
                          "returning mon_attachment_id"))
            ->Execute(*Transacao, Valores, &Linha);
        Transacao->Commit();
        return Linha.value(0).toInt();
    });
}

void Tdm1::ConcluirRegistroSessao() {
    using namespace dm1_ger_impl;
    if (!FRegistroSessao.valid()) return;
    try {
        IdSessaoSistema = IBCall([this] { return FRegistroSessao.get(); });
    } catch (const Exception& E) {
        Log()->LogException(E);
        Application->HandleException(E);
        FTerminoSolicitado = true;
    }
}

// Dates written at a station whose clock is off would disagree with the
// server's own stamps; whole minutes of difference stop the start-up.
void Tdm1::VerificarRelogio() {
    using namespace dm1_ger_impl;
    const TDateTime Servidor = HoraServidor() ? HoraServidor()(*FConexao) : HoraDoServidor(*FConexao);
    const TDateTime Local = Now();
    const double Minutos = (double(Local) - double(Servidor)) * 24 * 60;
    if (std::trunc(std::round(Minutos * 60 * 1000) / (60 * 1000)) != 0)
        throw uAppCore::EValidationError(
            QString::fromUtf8("A data/hora da estação não coincide com a do servidor (Servidor: %1, Local: %2).\r\n"
                              "Corrija a data/hora do sistema e tente novamente")
                .arg(DateTimeToStr(Servidor), DateTimeToStr(Local)));
}

// Until the company business object exists, the company in use is the
// first one registered.
void Tdm1::DefinirFontes() {
    TDadosEmpresaAtual Dados;
    FConexao->Ler([&Dados](IConnectionSession& Leitura) {
        IConsultaPtr Q = Leitura.NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral("select first 1 acodemp, auf from cademp order by acodemp"));
        Q->Open();
        if (!Q->IsEmpty()) {
            Dados.Codigo = Q->Fields()[0].AsString().trimmed();
            Dados.UF = Q->Fields()[1].AsString().trimmed();
        }
        Q->Close();
    });

    // The environments follow once Config has loaded (CopiarEmpresaAtual).
    FEmpresaAtual.Definir(Dados);
    FonteEmpresaAtual = &FEmpresaAtual;
    GetLocalConfig().SetFonteCodCliente([] { return Config ? Config->GetCodCliente() : 0; });
    TSysEventLogger::IdEstacao = [] { return GetLocalConfig().GetIdEstacao(); };
    TSysEventLogger::CodigoUsuarioLogado = [] {
        return UsuarioLogado && !UsuarioLogado->GetCodigo().isNull() ? UsuarioLogado->GetCodigo().toInt() : 0;
    };
    TCotacao::RegistrarCotacaoAutomatica();
}

void Tdm1::CriarEmpresa() {
    using namespace dm1_ger_impl;
    // A retaining rollback ends what the shared transaction saw before.
    if (FConexao->IBTransaction1.InTransaction()) FConexao->IBTransaction1.RollbackRetaining();
    Passo(QStringLiteral("Ajustando parametros da Empresa..."));
    Log()->Debug(QString::fromUtf8("Inicialização: Criando objeto de acesso à Empresa"));
    FEmpresas = std::make_unique<TEmpresas>();
    FEmpresas->OnPergunta = MessageBox;
    EmpresaAtual = FEmpresas.get();
    FEmpresas->FindAll(QString(), -1);
    FEmpresas->SetOnMudarEmpresa([this](QObject* Sender) { EmpresaChanged(Sender); });
    CopiarEmpresaAtual();
}

void Tdm1::AtualizarBanco() {
    dm1_ger_impl::Log()->Debug(
        QString::fromUtf8("Inicialização: Verificando versão do banco de dados e atualizando CADPROG. "
                          "PermiteVersaoDiferente = %1")
            .arg(GetLocalConfig().GetPermiteVersaoDiferente() ? QStringLiteral("True") : QStringLiteral("False")));
    TQDDatabaseManager Gerenciador(*FConexao);
    Gerenciador.SetOnProgresso([this](void*, TQDDatabaseManager*, const QString& Mensagem) { Passo(Mensagem); },
                               nullptr);
    Gerenciador.VerificarVersao(GetLocalConfig().GetPermiteVersaoDiferente());
    Gerenciador.AtualizarProgramas();
    try {
        Gerenciador.AplicarCorrecoes();
        if (Config->GetPermiteEmissaoRomaneio()) {
            Passo(QString::fromUtf8("Preparando o Banco de Dados. Isso pode demorar vários minutos..."));
            Gerenciador.PrepararControlePorSetor();
        }
    } catch (const Exception& E) {
        // A failed correction is rolled back and tried again at the next start.
        dm1_ger_impl::Log()->LogException(E);
        if (FOnErroCorrecao) FOnErroCorrecao(E.Message());
    }
}

// One-time correction 6: a ledger account for every customer. Its row is
// inserted first and kept uncommitted while the work commits in a session of
// its own: a second station starting at that moment conflicts on the row and
// skips the correction, and a failed work takes the row back with it, so the
// next start tries again. The work only touches customers without an account.
void Tdm1::CriarContasClientes() {
    using namespace dm1_ger_impl;
    Passo(QStringLiteral("Criando contas de clientes..."));
    const auto Feita = [](IConnectionSession& Sessao) {
        IConsultaPtr Q = Sessao.NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral("select count(*) from correcoes_db where cod_correcao = :cod_correcao"));
        Q->ParamByName(QStringLiteral("cod_correcao")).SetAsInteger(CorrecaoContasClientes);
        Q->Open();
        const bool Resultado = Q->Fields()[0].AsInteger() > 0;
        Q->Close();
        return Resultado;
    };
    // Nearly every start finds it done: a read-only look first.
    bool JaFeita = false;
    FConexao->Ler([&](IConnectionSession& Leitura) { JaFeita = Feita(Leitura); });
    if (JaFeita) return;
    auto Sessao = FConexao->NovaSessao(ParametrosSessao);
    Sessao->StartTransaction();
    try {
        if (Feita(*Sessao)) {
            Sessao->Commit();
            return;
        }
        TIBSQL sql;
        sql.SetDatabase(&Sessao->GetDatabase());
        sql.SetTransaction(&Sessao->GetTransaction());
        sql.SQL().SetText(QStringLiteral("insert into correcoes_db (cod_correcao) values (:cod_correcao)"));
        sql.ParamByName(QStringLiteral("cod_correcao")).SetAsInteger(CorrecaoContasClientes);
        try {
            sql.ExecQuery();
        } catch (const EIBError& E) {
            if (!E.IsUniqueViolation() && !E.IsLockConflict()) throw;
            Log()->Debug(QStringLiteral("Correction 6 is being applied by another station"));
            Sessao->Rollback();
            return;
        }
        TContasContabeis::CriarContasClientes();
        Sessao->Commit();
    } catch (...) {
        if (Sessao->GetTransaction().InTransaction()) Sessao->Rollback();
        throw;
    }
}

void Tdm1::CriarObjetosGlobais() {
    using namespace dm1_ger_impl;
    Log()->Debug(QString::fromUtf8("Inicialização: inicializando outros objetos globais"));
    CriarGlobal(FFormasPgto, FormasPgto);
    Passo(QStringLiteral("Configurando outros aspectos do sistema...Aguarde."));
    CriarGlobal(FContas, Contas);
    CriarGlobal(FProdutos, Produtos);
    CriarGlobal(FCEPS, CEPS);
    CriarGlobal(FRelatorios, Relatorios);
    CriarGlobal(FVendedores, Vendedores);
    CriarGlobal(FFornecedores, Fornecedores);
    CriarGlobal(FClientes, Clientes);
    CriarGlobal(FBancos, Bancos);
    CriarGlobal(FContasReceber, ContasReceber);
    CriarGlobal(FContasPagar, ContasPagar);
    FContasPagar->FindByKey(-1);
    FContasReceber->FindByKey(-1);
}

// Freed in the reverse order of creation; those never created are skipped.
void Tdm1::LiberarObjetosGlobais() {
    using namespace dm1_ger_impl;
    LiberarGlobal(FContasPagar, ContasPagar);
    LiberarGlobal(FContasReceber, ContasReceber);
    LiberarGlobal(FBancos, Bancos);
    LiberarGlobal(FClientes, Clientes);
    LiberarGlobal(FFornecedores, Fornecedores);
    LiberarGlobal(FVendedores, Vendedores);
    LiberarGlobal(FRelatorios, Relatorios);
    LiberarGlobal(FCEPS, CEPS);
    LiberarGlobal(FProdutos, Produtos);
    LiberarGlobal(FContas, Contas);
    LiberarGlobal(FFormasPgto, FormasPgto);
}

void Tdm1::LerAliquotaEmpresa() {
    Passo(QStringLiteral("Abrindo demais tabelas..."));
    UFEmpresa = FEmpresaAtual.Dados().UF;
    dm1_ger_impl::Log()->Debug(
        QString::fromUtf8("Inicialização: Verificando e corrigindo inconsistências nos tipos de nota..."));
    Passo(QString::fromUtf8("Verificando inconsistências nos tipos de nota..."));
    TTiposNota::CorrigirInconsistenciasCFOP();
    TRegioes Regioes;
    if (Regioes.FindByKey(UFEmpresa)) AliquotaICMSVenda = Regioes.GetICMSVenda();
}

// Only a warning: the notes can still be issued, just not printed.
void Tdm1::VerificarImpressorNFe() {
    if (!Config->GetEmiteNFe() || !Config->GetTemFaturamentoNoQuindora()) return;
    Passo(QString::fromUtf8("Verificando existência do aplicativo impressor de NF-e"));
    const TLocalConfig& Estacao = GetLocalConfig();
    if (Estacao.GetNumSerieCertificado().isEmpty()) return;
    const QString Pasta = Estacao.GetPastaUniDANFE().trimmed();
    if (Pasta.isEmpty()) {
        dm1_ger_impl::Log()->Warn(QString::fromUtf8("Pasta do UniDANFE não foi informada"));
        MessageBox(QString::fromUtf8("O diretorio da localização do aplicativo de impressão de NF-e não foi informado"),
                   QStringLiteral("Impressor NF-e"), MB_OK | MB_ICONQUESTION);
    } else if (!FileExists(IncludeTrailingPathDelimiter(Pasta) + NomeProgramaDANFE())) {
        dm1_ger_impl::Log()->Warn(
            QString::fromUtf8("%1 não localizado na pasta \"%2\"").arg(NomeProgramaDANFE(), Pasta));
        MessageBox(QString::fromUtf8("O aplicativo de impressão de NF-e \r\nnão foi localizado no diretório "
                                     "especificado (%1).")
                       .arg(Pasta),
                   QStringLiteral("Impressor NF-e"), MB_OK | MB_ICONWARNING);
    }
}

void Tdm1::CriarModulos() {
    if (!ImageLists) ImageLists = new TImageLists(TApplication::Instancia());
    VerificarImpressorNFe();
    FUtilities = std::make_unique<TUtilities>();
    Utilities = FUtilities.get();
    if (!FMainFormController) FMainFormController = std::make_unique<TMainFormController>();
    MainFormController = FMainFormController.get();
    RegistrarTelas(*FMainFormController);
    FMainFormController->GerarRecebimentosFixos = &::GerarRecebimentosFixos;
    FMainFormController->GerarPagamentosFixos = &::GerarPagamentosFixos;
    dm1_ger_impl::RegistrarGanchos(FFabricaConexoes);
}

// Settings the program cannot work without; the remaining steps still run.
void Tdm1::ConferirConfiguracoesEmpresa() {
    struct {
        bool Falta;
        const char* Texto;
    } const Configuracoes[] = {
        {Config->GetQtdeDigCodProduto() == -1,
         "Não é possível continuar até que a quant. dígitos do código do produto seja configurada"},
        {Config->GetQtdePecasParaDesconto() == -1,
         "Atenção! a partir da versão 8.1.45.11, as configurações de desconto por peças \r\nserão no banco ao "
         "invés do config.ini, portanto essa configuração deve ser\r\nfeita manualmente por um técnico.\r\nEntre em "
         "contato com a Balvenforge"},
    };
    for (const auto& c : Configuracoes) {
        if (!c.Falta) continue;
        const QString Texto = QString::fromUtf8(c.Texto);
        dm1_ger_impl::Log()->Fatal(Texto);
        MessageBox(Texto, QStringLiteral("Aviso"), MB_OK | MB_ICONERROR);
        FTerminoSolicitado = true;
    }
}

void Tdm1::CopiarEmpresaAtual() {
    if (EmpresaAtual && EmpresaAtual == FEmpresas.get() && !EmpresaAtual->GetCodigo().isNull())
        EmpresaAtual->CopiarPara(FEmpresaAtual);
    TDadosEmpresaAtual Dados = FEmpresaAtual.Dados();
    Dados.AmbienteNFe = Config ? int(Config->GetAmbiente()) : 0;
    Dados.AmbienteNFCe = Config ? int(Config->NFCeConfig.GetAmbiente()) : 0;
    FEmpresaAtual.Definir(Dados);
}

void Tdm1::AgendarInventarioAutomatico() {
    std::unique_ptr<TCustomTask> Tarefa = CriarTarefaInventario();
    GetBackgroundTaskRunner()->Run(Tarefa.get(), true);
    Tarefa.release();  // the runner's now
}

void Tdm1::VerificarEstacao() { TEstacoes::VerificarEstacao(GetLocalConfig().GetIdEstacao()); }

void Tdm1::EncerrarSessao() {
    if (!FConexao || IdSessaoSistema == 0) return;
    try {
        dm1_ger_impl::ExecutarNaSessao(*FConexao,
                                       QStringLiteral("update mon_attachments set\n"
                                                      " mon_detachment_timestamp = current_timestamp\n"
                                                      "where \n"
                                                      " mon_attachment_id = :mon_attachment_id"),
                                       {{QStringLiteral("mon_attachment_id"), IdSessaoSistema}});
    } catch (const Exception& E) {
        // Only the monitor reads it: the way out goes on.
        dm1_ger_impl::Log()->LogException(E);
    }
}

void Tdm1::LimparFontes() {
    // A start-up that failed behind the logon window has undone it all
    // already; the destructor finds nothing left.
    if (FLimpo) return;
    FLimpo = true;
    EncerrarSessao();
    dm1_ger_impl::Log()->Debug(QStringLiteral("Destruindo objetos globais"));
    // Background work ends first: it may still be reading the database.
    FinalizarNotificacoes();
    FinalizarTasks();
    dm1_ger_impl::LimparGanchos();
    ReportServerFactory.reset();
    // Process-wide pointers go before the objects they point to.
    MainFormController = nullptr;
    FMainFormController.reset();
    Utilities = nullptr;
    FUtilities.reset();
    LiberarObjetosGlobais();
    Config = nullptr;
    FConfig.reset();
    UsuarioLogado = nullptr;
    FUsuarioLogado.reset();
    Criptor = nullptr;
    FCriptor.reset();
    EmpresaAtual = nullptr;
    FEmpresas.reset();
    TSysEventLogger::IdEstacao = nullptr;
    TSysEventLogger::CodigoUsuarioLogado = nullptr;
    GetLocalConfig().SetFonteCodCliente(nullptr);
    FonteEmpresaAtual = nullptr;
    LiberarSysEventLogger();
    if (FConexao) {
        Connection = nullptr;
        // Not Desconectar(): this runs in the destructor and after a failed
        // start-up, where nothing may throw. TConnection's destructor
        // disconnects and logs a failure, and the rest is still undone.
        FConexao.reset();
    }
    FFabricaConexoes.reset();
    IdSessaoSistema = 0;
    LiberarStrTotpEventoDFe();
    FinalizarVarConst();
    LiberarClassesCriteria();
    LiberarServicosDados();
    dm1_ger_impl::Log()->Debug(QStringLiteral("Objetos globais destruidos com sucesso"));
}
