#include "dm1_ger.h"

#include <KitNFe.Conversao.h>
#include <dfeConversao.h>
#include <dfeConversaoNFe.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEstacoes.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uCriteriaImpl.h>
#include <uDatabaseManager.h>
#include <uEventos.h>
#include <uNotificacoes.h>
#include <uTasks.h>
#include <uQD_Proc.h>
#include <uVarConst.h>

#include <Classes.h>

namespace dm1_ger_impl {

ILoggerPtr Log() { return GetLogger(); }

}  // namespace dm1_ger_impl

Tdm1::Tdm1(TProgresso Progresso, std::function<void(const QString&)> OnErroCorrecao)
    : FProgresso(std::move(Progresso)), FOnErroCorrecao(std::move(OnErroCorrecao)) {
    RegistrarServicosDados();
    // Business objects take their criteria from these factories.
    RegistrarClassesCriteria();
    InicializarVarConst();
    // The per-family event types of the fiscal documents, read by their code books.
    RegistrarConversaoTipoEventoNFe();
    RegistrarConverterTipoEvento();
    InicializarNotificacoes();
    try {
        Conectar();
        DefinirFontes();
        FConfig = std::make_unique<TConfig>();
        Config = FConfig.get();
        Config->RecarregarParametros();
        CopiarEmpresaAtual();
        AtualizarBanco();
        FUsuarioLogado = std::make_unique<TUsuarios>();
        UsuarioLogado = FUsuarioLogado.get();
    } catch (...) {
        LimparFontes();
        throw;
    }
}

Tdm1::~Tdm1() { LimparFontes(); }

void Tdm1::Conectar() {
    const TLocalConfig& Estacao = GetLocalConfig();
    QString Servidor = ServidorBanco;
    if (Servidor.endsWith(u':')) Servidor.chop(1);
    FFabricaConexoes = std::make_shared<TFirebirdConnectionFactory>(
        Servidor, CaminhoBanco, Estacao.GetDbUser(), Estacao.GetDbPassword(), QStringLiteral("ISO8859_1"));
    FConexao = std::make_unique<TConnection>();
    Connection = FConexao.get();
    FConexao->SetDatabaseName(ServidorBanco + CaminhoBanco);  // an empty server: the embedded engine
    FConexao->SetLogin(Estacao.GetDbUser(), Estacao.GetDbPassword());
    TStrings& Params = FConexao->IBTransaction1.Params();
    Params.Delimiter = u',';
    Params.SetDelimitedText(Estacao.GetTransactionParams());
    FConexao->Conectar();
}

// Until the company business object exists, the company in use is the
// first one registered.
void Tdm1::DefinirFontes() {
    auto Sessao = FConexao->NovaSessao();
    Sessao->StartTransaction();
    IConsultaPtr Q = Sessao->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select first 1 acodemp, auf from cademp order by acodemp"));
    Q->Open();
    TDadosEmpresaAtual Dados;
    if (!Q->IsEmpty()) {
        Dados.Codigo = Q->Fields()[0].AsString().trimmed();
        Dados.UF = Q->Fields()[1].AsString().trimmed();
    }
    Q->Close();
    Sessao->Commit();

    // The environments follow once Config has loaded (CopiarEmpresaAtual).
    FEmpresaAtual.Definir(Dados);
    FonteEmpresaAtual = &FEmpresaAtual;
    GetLocalConfig().SetFonteCodCliente([] { return Config ? Config->GetCodCliente() : 0; });
    TSysEventLogger::IdEstacao = [] { return GetLocalConfig().GetIdEstacao(); };
    TSysEventLogger::CodigoUsuarioLogado = [] {
        return UsuarioLogado && !UsuarioLogado->GetCodigo().isNull() ? UsuarioLogado->GetCodigo().toInt() : 0;
    };
}

void Tdm1::AtualizarBanco() {
    TQDDatabaseManager Gerenciador(*FConexao);
    Gerenciador.SetOnProgresso(
        [this](void*, TQDDatabaseManager*, const QString& Mensagem) {
            if (FProgresso) FProgresso(Mensagem);
        },
        nullptr);
    Gerenciador.VerificarVersao(GetLocalConfig().GetPermiteVersaoDiferente());
    Gerenciador.AtualizarProgramas();
    try {
        Gerenciador.AplicarCorrecoes();
        if (Config->GetPermiteEmissaoRomaneio()) {
            if (FProgresso)
                FProgresso(QString::fromUtf8("Preparando o Banco de Dados. Isso pode demorar vários minutos..."));
            Gerenciador.PrepararControlePorSetor();
        }
    } catch (const Exception& E) {
        // A failed correction is rolled back and tried again at the next start.
        dm1_ger_impl::Log()->LogException(E);
        if (FOnErroCorrecao) FOnErroCorrecao(E.Message());
    }
}

void Tdm1::CopiarEmpresaAtual() {
    TDadosEmpresaAtual Dados = FEmpresaAtual.Dados();
    Dados.AmbienteNFe = Config ? int(Config->GetAmbiente()) : 0;
    Dados.AmbienteNFCe = Config ? int(Config->NFCeConfig.GetAmbiente()) : 0;
    FEmpresaAtual.Definir(Dados);
}

void Tdm1::VerificarEstacao() { TEstacoes::VerificarEstacao(GetLocalConfig().GetIdEstacao()); }

void Tdm1::LimparFontes() {
    // Background work ends first: it may still be reading the database.
    FinalizarNotificacoes();
    FinalizarTasks();
    // Process-wide pointers go before the objects they point to.
    UsuarioLogado = nullptr;
    FUsuarioLogado.reset();
    Config = nullptr;
    FConfig.reset();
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
    LiberarStrTotpEventoDFe();
    FinalizarVarConst();
    LiberarClassesCriteria();
    LiberarServicosDados();
}
