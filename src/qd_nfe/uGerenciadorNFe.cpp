#include "uGerenciadorNFe.h"

#include <NfeCoreException.h>
#include <SysUtils.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uAppCoreValidadores.h>
#include <uNFe_Util.h>

#include <KitXmlBase.h>
#include <QDeadlineTimer>

#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString Texto(const TKitXmlElement& Raiz, const char* Nome) { return Raiz.FirstChild(QLatin1String(Nome)).Text(); }

// Closes the status window however the query ends.
class TAviso {
public:
    TAviso(const std::function<void(const QString&)>& Aviso, const QString& Mensagem) : FAviso(Aviso) {
        if (FAviso) FAviso(Mensagem);
    }
    ~TAviso() {
        if (FAviso) FAviso(QString());
    }
    TAviso(const TAviso&) = delete;
    TAviso& operator=(const TAviso&) = delete;

private:
    const std::function<void(const QString&)>& FAviso;
};

// RFC 792's checksum: the ones' complement of the ones' complement sum.
quint16 SomaVerificacao(const void* Dados, size_t Tamanho) {
    const auto* p = static_cast<const quint8*>(Dados);
    quint32 soma = 0;
    for (size_t i = 0; i + 1 < Tamanho; i += 2) soma += quint32(p[i] << 8 | p[i + 1]);
    if (Tamanho % 2) soma += quint32(p[Tamanho - 1] << 8);
    while (soma >> 16) soma = (soma & 0xffff) + (soma >> 16);
    return htons(quint16(~soma));
}

// Whether Resposta is the reply to our echo. A raw socket hands the IP
// header too and sees every echo reply of the machine; an echo socket hands
// the message alone, its identifier set by the kernel.
bool EhResposta(const quint8* Resposta, ssize_t Tamanho, bool Bruto, quint16 Identificador, quint16 Sequencia) {
    if (Bruto) {
        if (Tamanho < ssize_t(sizeof(iphdr))) return false;
        const size_t cabecalho = size_t(reinterpret_cast<const iphdr*>(Resposta)->ihl) * 4;
        Resposta += cabecalho;
        Tamanho -= ssize_t(cabecalho);
    }
    if (Tamanho < ssize_t(sizeof(icmphdr))) return false;
    icmphdr h;
    std::memcpy(&h, Resposta, sizeof h);
    return h.type == ICMP_ECHOREPLY && ntohs(h.un.echo.sequence) == Sequencia &&
           (!Bruto || ntohs(h.un.echo.id) == Identificador);
}

}  // namespace

TGerenciadorNFe::TGerenciadorNFe(TServicosGerenciadorNFe Servicos) : FServicos(std::move(Servicos)) {
    if (!FServicos.CriarControlador)
        FServicos.CriarControlador = [] {
            if (!Config) throw EInvalidOperation(QStringLiteral("SEFAZ status: the company settings are not loaded"));
            auto controlador = std::dynamic_pointer_cast<INFeControladorBase>(Config->CriarControladorNFe());
            if (!controlador) throw EInvalidOperation(QStringLiteral("SEFAZ status: no NF-e controller registered"));
            return controlador;
        };
    if (!FServicos.ModoEmissao)
        FServicos.ModoEmissao = [] {
            if (!Config) throw EInvalidOperation(QStringLiteral("SEFAZ status: the company settings are not loaded"));
            return int(Config->GetModoEmissaoNFe());
        };
    if (!FServicos.Erro) FServicos.Erro = [](const QString& Mensagem) { GetLogger()->Error(Mensagem); };
}

bool TGerenciadorNFe::VerificarStatusSefaz(std::unique_ptr<TKitXmlDocument>& Resposta) {
    Resposta.reset();
    try {
        TAviso aviso(FServicos.Aviso, QStringLiteral("Verificando status do WebService da SEFAZ"));
        Resposta = FServicos.CriarControlador()->ConsultarStatusServico();
    } catch (const ENfeCoreException& e) {
        FServicos.Erro(e.Message() + QStringLiteral("\r\nVerifique se o Certificado Digital é válido."));
        return false;
    }
    const QString cStat = Texto(Resposta->Root(), "cStat");
    return cStat == u"107" || cStat == u"113";
}

bool TGerenciadorNFe::VerificarStatusServico(QString& Texto) {
    const TDateTime envio = Now();
    std::unique_ptr<TKitXmlDocument> resposta;
    const bool funcionando = VerificarStatusSefaz(resposta);
    if (!resposta) {
        Texto = QStringLiteral("Não foi possível contatar o serviço remoto. Verifique sua conexão com a internet.");
        return funcionando;
    }
    const TKitXmlElement raiz = resposta->Root();
    if (!funcionando) {
        Texto = ::Texto(raiz, "xMotivo");
        return false;
    }
    TUFRec uf;
    TUFs::PorCodigoIBGE(::Texto(raiz, "cUF").toInt(), uf);
    const auto dataServidor = [&raiz](const char* Nome) {
        return DateTimeToStr(ConverterDataHoraXml(::Texto(raiz, Nome)));
    };
    Texto = QStringLiteral("A verificação do status dos WebServices da SEFAZ retornou o seguinte:\r\n");
    Texto += QStringLiteral("Descrição: ") + ::Texto(raiz, "xMotivo") + QStringLiteral("\r\n");
    Texto += QStringLiteral("Versão: ") + raiz.Attribute(QStringLiteral("versao")) + QStringLiteral("\r\n");
    Texto += QStringLiteral("Ambiente: ") + ::Texto(raiz, "tpAmb") + QStringLiteral("\r\n");
    Texto += QStringLiteral("Versão Aplic.: ") + ::Texto(raiz, "verAplic") + QStringLiteral("\r\n");
    Texto += QStringLiteral("UF Resposta: ") + uf.Sigla + QStringLiteral(" - ") + uf.Nome + QStringLiteral("\r\n");
    Texto += QStringLiteral("Data/Hora Envio.: ") + DateTimeToStr(envio) + QStringLiteral(" (Hora local)\r\n");
    Texto +=
        QStringLiteral("Data/Hora Rec.: ") + dataServidor("dhRecbto") + QStringLiteral(" (Hora Servidor SEFAZ)\r\n");
    if (!::Texto(raiz, "dhRetorno").isEmpty())
        Texto += QStringLiteral("Data/Hora Ret.:") + dataServidor("dhRetorno") +
                 QStringLiteral(" (Hora Servidor SEFAZ)\r\n");
    Texto += QStringLiteral("Tempo Resposta: ") + ::Texto(raiz, "tMed") + QStringLiteral("s\r\n");
    Texto += QStringLiteral("Observação: ") + ::Texto(raiz, "xObs") + QStringLiteral("\r\n");
    return true;
}

void TGerenciadorNFe::VerificarContingencia() {
    std::unique_ptr<TKitXmlDocument> resposta;
    const bool funcionando = VerificarStatusSefaz(resposta);
    const int modo = FServicos.ModoEmissao();
    const bool svc = modo == 5 || modo == 6;
    if (funcionando && modo != 0 && !svc)
        throw uAppCore::EValidationError(
            QStringLiteral("ATENÇÃO! O WebService da sefaz está operando normalmente, \rmas o sistema está em modo de "
                           "contingência.\rRetorne ao modo de operação normal."));
    if (!funcionando && modo == 0)
        throw uAppCore::EValidationError(
            QStringLiteral("ATENÇÃO! O WebService da sefaz não está operando. \rA emissão de notas fiscais eletrônicas "
                           "durante esse período deve ser feita em modo de contingência"));
    if (!funcionando && svc)
        throw uAppCore::EValidationError(
            QStringLiteral("ATENÇÃO! O WebService da sefaz não está operando. \rTente retornar ao modo de operação "
                           "normal e se isso não resolver entre em modo de contingência FS-DA"));
}

IGerenciadorNFePtr& GerenciadorNFe() {
    static IGerenciadorNFePtr gerenciador = std::make_shared<TGerenciadorNFe>();
    return gerenciador;
}

bool ResolverHost(const QString& Host, quint32& Endereco) {
    Endereco = 0;
    addrinfo dica{};
    dica.ai_family = AF_INET;
    addrinfo* achados = nullptr;
    if (getaddrinfo(Host.toUtf8().constData(), nullptr, &dica, &achados) != 0 || !achados) return false;
    Endereco = reinterpret_cast<const sockaddr_in*>(achados->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(achados);
    return true;
}

// A name that does not resolve is not reachable: echoing to address 0 would
// reach this very machine and answer true.
bool HostAcessivel(const QString& Host) {
    quint32 endereco = 0;
    if (!ResolverHost(Host, endereco)) return false;
    bool bruto = false;
    int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s < 0) {
        s = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        bruto = true;
    }
    if (s < 0) return false;
    static quint16 sequencia = 0;
    const quint16 seq = ++sequencia;
    const quint16 identificador = quint16(::getpid());
    icmphdr pedido{};
    pedido.type = ICMP_ECHO;
    pedido.un.echo.id = htons(identificador);
    pedido.un.echo.sequence = htons(seq);
    pedido.checksum = SomaVerificacao(&pedido, sizeof pedido);
    sockaddr_in destino{};
    destino.sin_family = AF_INET;
    destino.sin_addr.s_addr = endereco;
    bool respondeu = false;
    if (::sendto(s, &pedido, sizeof pedido, 0, reinterpret_cast<const sockaddr*>(&destino), sizeof destino) ==
        ssize_t(sizeof pedido)) {
        const QDeadlineTimer prazo(5000);
        quint8 resposta[128];
        while (!respondeu && !prazo.hasExpired()) {
            pollfd p{s, POLLIN, 0};
            if (::poll(&p, 1, int(prazo.remainingTime())) <= 0) break;
            const ssize_t lidos = ::recv(s, resposta, sizeof resposta, 0);
            if (lidos < 0) break;
            respondeu = EhResposta(resposta, lidos, bruto, identificador, seq);
        }
    }
    ::close(s);
    return respondeu;
}

bool TGerenciadorNFe::VerificarServidor(const QString& Host) {
    if (HostAcessivel(Host)) return true;
    throw Exception(QString::fromUtf8("Não foi possível criar o Serviço de Autorização de Crédido porque o servidor %1 "
                                      "está inacessível")
                        .arg(Host));
}
