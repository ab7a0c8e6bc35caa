// Unit dm1_ger: the start-up data module. It opens the shared database,
// records this run in MON_ATTACHMENTS, checks the station's clock, loads the
// company settings, checks the database version and applies the pending
// corrections, creates the process-wide objects, the utilities module and the
// action hub, and checks this station's row; freeing it stamps the run's end
// and undoes all of that in reverse order. It also hosts the services every
// screen relies on: the application's exception handler, the supervisor
// password check and the reactions to a change of user or company.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include <SysUtils.h>
#include <uEmpresaAtual.h>
#include <uFirebirdConnectionFactory.h>
#include <uQdReportServerClient.h>
#include <ztDialogs.h>

class ENfeException;
class IConfiguration;
class QObject;
struct TSMTPData;
class TBancos;
class TCEPS;
class TClientes;
class TConfig;
class TConnection;
class TContas;
class TContasPagar;
class TContasReceber;
class TCriptor;
class TEmpresas;
class TFormasPgto;
class TFornecedores;
class TMainFormController;
class TProdutos;
class TRelatorios;
class TUsuarios;
class TUtilities;
class TVendedores;

// The executable's version "%d.%d.%d.%d", set by the start-up's first step.
extern QString VersaoSistema;
// This run's MON_ATTACHMENTS row (0 while there is none).
extern int IdSessaoSistema;
// True once the start-up reached its end; the entry routine then keeps the
// logon's result in it.
extern bool InicializacaoConcluida;
// The current company's state, read at start-up.
extern QString UFEmpresa;
// The application's help file (the old Application.HelpFile): the program's
// folder + "quindora.hlp", set by Tdm1::ConfigurarAplicacao.
extern QString ArquivoAjuda;

// The INI text with the value of every key that names a password, secret or
// token replaced by "******".
QByteArray MascararSegredosIni(const QByteArray& Ini);

class Tdm1 {
public:
    // Shows a step's text; the splash shows it too.
    using TProgresso = std::function<void(const QString& Mensagem)>;
    // The server's current time as the clock check reads it.
    using THoraServidor = std::function<TDateTime(TConnection& Conexao)>;

    // Runs the start-up sequence. EDatabaseWrongVersion and any other error
    // end it: what was created is freed again and the error passes on. Errors
    // of the one-time corrections are handed to OnErroCorrecao (logged when
    // unset) and start-up goes on.
    explicit Tdm1(TProgresso Progresso = {}, std::function<void(const QString& Erro)> OnErroCorrecao = {});
    // The same on Conexao, already open (AbrirConexao), which it adopts
    // instead of attaching again; null: it opens its own. Central, when
    // given, is the action hub it takes instead of building one (the hub
    // needs no database: the program's entry builds it while the engine
    // attaches).
    // Adiar stops once the database is attached and the data services are
    // registered, which is all the logon window needs: Concluir, or
    // ExibirLogon, runs the rest.
    Tdm1(std::unique_ptr<TConnection> Conexao, TProgresso Progresso,
         std::function<void(const QString& Erro)> OnErroCorrecao,
         std::unique_ptr<TMainFormController> Central = nullptr, bool Adiar = false);
    ~Tdm1();
    Tdm1(const Tdm1&) = delete;
    Tdm1& operator=(const Tdm1&) = delete;

    // The rest of a start-up the constructor put off, once; raises as the
    // constructor does, having undone everything first. Nothing when it ran.
    void Concluir();
    // The logon window with the rest of the start-up behind it: from the
    // moment the window is shown (AoExibir first) it runs a step at a turn of
    // the window's event loop, so the window answers keys and paints between
    // steps while the user types, and OK (or Enter, or leaving the code)
    // waits for what is left before the password is checked. AposInicio
    // follows a start-up that went through. A start-up that fails, or asks
    // the program to end, gives the logon up: its error passes on once the
    // window has closed. A window closed with steps left runs them before
    // this returns, as the start-up always runs whole. True when the user got
    // in.
    bool ExibirLogon(const std::function<void()>& AoExibir = {}, const std::function<void()>& AposInicio = {});

    // EOperacaoInvalida when this station ("Estacao.ID") has no row or no
    // sector. The start-up runs it; again when the station changes.
    void VerificarEstacao();

    // Copies the company in use and the fiscal environments of Config for the
    // layers below and the workers (FonteEmpresaAtual); again after the
    // company settings have been saved.
    void CopiarEmpresaAtual();

    // A step asked the program to end once the start-up returns (the run's
    // row could not be written, a company setting must be fixed first).
    bool TerminoSolicitado() const { return FTerminoSolicitado; }
    // The rest of the start-up has run (through or not).
    bool Concluido() const { return FConcluido; }

    TConnection& Conexao() { return *FConexao; }
    // The shared connection as this station's settings describe it, open:
    // the program's entry opens it first to read the theme on it.
    static std::unique_ptr<TConnection> AbrirConexao();
    // The same, still attaching on a thread of its own: Conectar on it ends
    // the wait (and raises what attaching raised). Antecipada, when given,
    // is taken over and given these settings: its attach is kept when they
    // are the ones it began with, else Conectar attaches again.
    static std::unique_ptr<TConnection> IniciarConexao(std::unique_ptr<TConnection> Antecipada = nullptr);
    // Begins the attach from the station file in PastaPrograma before the
    // application object, the logger or the settings exist: the engine's
    // loading is the longest step of the start-up. Sets no global and
    // reports nothing: when the file names no database or cannot be read,
    // nothing attaches, and the start-up's own reading says why.
    static std::unique_ptr<TConnection> AnteciparConexao(const QString& PastaPrograma);
    // The pool background queries borrow their attachments from.
    IConnectionFactoryPtr FabricaConexoes() const { return FFabricaConexoes; }

    // Where the clock check reads the server's time; empty restores the query
    // on the shared connection. Tests set their own.
    static void DefinirHoraServidor(THoraServidor Fonte);
    // The choice of the customer personalisation offered when the company has
    // none; empty restores the chooser dialog. Tests set their own.
    using TEscolhaPersonalizacao = std::function<bool(int& Indice)>;
    static void DefinirEscolhaPersonalizacao(TEscolhaPersonalizacao Escolha);

    // Application.OnException: validation errors of the core family in the
    // "Validação de dados" box, NF-e errors in the NF-e error dialog,
    // anything else in the standard error box. Never raises.
    static void ApplicationEvents1Exception(const std::exception& E);
    // The supervisor password dialog's check: an active supervisor found by
    // name (in upper case) whose password is Senha.
    static void ztPwdDlgValidate(QObject* Sender, const QString& NomeUsuario, const QString& Senha, bool& Valido);
    // After each logon: the option sets that follow the user's rights, and
    // the settings pages the user may see (OpcoesAbasConfiguracoes: every
    // page for a supervisor, the customisation page for user 0 only).
    void UsuarioChanged(QObject* Sender);
    // After a change of company: the workers' copy and the main form.
    void EmpresaChanged(QObject* Sender);
    // The application's hints (light yellow, shown 8 s) and help file.
    void ConfigurarAplicacao();
    // Queues the automatic-inventory task on the background task runner,
    // which frees it when it ends.
    void AgendarInventarioAutomatico();

    // Mails the error report of an NF-e failure to the station's support
    // address ("Suporte.Email"); EValidationError when there is none. Errors
    // of the sending pass on, after the attachments have been removed.
    static void EnviarRelatorioErro(const ENfeException& E);
    // How the report leaves: EnviarEmail unless set; empty restores it.
    using TEnviarRelatorio =
        std::function<void(const TSMTPData& Smtp, const QString& Destinatario, const QString& Assunto,
                           const QStringList& Anexos, const QString& Corpo)>;
    static void DefinirEnvioRelatorio(TEnviarRelatorio Envio);

    TztPasswordDialog ztPwdDlg;

private:
    void Passo(const QString& Mensagem);
    // The rest of the start-up, in the steps ExibirLogon runs one a turn.
    std::vector<std::function<void()>> PassosConcluir();
    // Runs the next of them; true when none is left. A failure undoes
    // everything, as Concluir's does, and passes on.
    bool ConcluirPasso();
    void Conectar();
    void VerificarPersonalizacao();
    void DefinirFontes();
    void IniciarRegistroSessao();
    void ConcluirRegistroSessao();
    void VerificarRelogio();
    void CriarEmpresa();
    void AtualizarBanco();
    void CriarObjetosGlobais();
    void CriarContasClientes();
    void LerAliquotaEmpresa();
    void VerificarImpressorNFe();
    void CriarModulos();
    void ConferirConfiguracoesEmpresa();
    void EncerrarSessao();
    void LiberarObjetosGlobais();
    void LimparFontes();

    TProgresso FProgresso;
    std::function<void(const QString&)> FOnErroCorrecao;
    bool FTerminoSolicitado = false;
    bool FConcluido = false;           // Concluir ran (through or not)
    std::vector<std::function<void()>> FPassos;  // Concluir's, once begun
    size_t FProximoPasso = 0;
    bool FLimpo = false;               // LimparFontes ran
    std::future<int> FRegistroSessao;  // the run's row, being written
    IConnectionFactoryPtr FFabricaConexoes;
    std::unique_ptr<TConnection> FConexao;
    std::unique_ptr<TConfig> FConfig;
    std::unique_ptr<TEmpresas> FEmpresas;
    std::unique_ptr<TUsuarios> FUsuarioLogado;
    std::unique_ptr<TCriptor> FCriptor;
    // The process-wide business objects, in their order of creation.
    std::unique_ptr<TFormasPgto> FFormasPgto;
    std::unique_ptr<TContas> FContas;
    std::unique_ptr<TProdutos> FProdutos;
    std::unique_ptr<TCEPS> FCEPS;
    std::unique_ptr<TRelatorios> FRelatorios;
    std::unique_ptr<TVendedores> FVendedores;
    std::unique_ptr<TFornecedores> FFornecedores;
    std::unique_ptr<TClientes> FClientes;
    std::unique_ptr<TBancos> FBancos;
    std::unique_ptr<TContasReceber> FContasReceber;
    std::unique_ptr<TContasPagar> FContasPagar;
    std::unique_ptr<TUtilities> FUtilities;
    std::unique_ptr<TMainFormController> FMainFormController;
    TEmpresaAtualCopia FEmpresaAtual;
    // OpcoesAbasConfiguracoes as it was before the first logon: each logon
    // starts from it, so a supervisor's pages never stay for the next user.
    std::shared_ptr<IConfiguration> FAbasPadrao;
    std::unique_ptr<QObject> FPausaDicas;  // the event filter that keeps hints up 8 s
};

// The process-wide report-server factory (ReportServerFactory): each client
// it hands out talks to the report server on this machine.
class TQdReportServerFactory : public IReportServerFactory {
public:
    std::unique_ptr<TQdReportServerClient> CriarCliente() override;
};
