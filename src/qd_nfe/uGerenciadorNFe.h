// Is the company's SEFAZ authoriser working, and does the emission mode fit
// that: the service-status check behind the main window's status and
// contingency actions. One manager serves the process (GerenciadorNFe); it
// keeps nothing between calls, so a change of mode or authoriser counts at
// the next check.
#pragma once

#include <KitXmlBase.h>
#include <uNFe_Controlador.h>

#include <QString>

#include <functional>
#include <memory>

class IGerenciadorNFe {
public:
    virtual ~IGerenciadorNFe() = default;
    // True when the host answers an echo (HostAcessivel); otherwise raises
    // Exception naming the host.
    virtual bool VerificarServidor(const QString& Host) = 0;
    // Raises uAppCore::EValidationError with advice when the company's
    // emission mode (0 normal, 4 FS-DA, 5 SVC-AN, 6 SVC-RS) does not fit the
    // service's state.
    virtual void VerificarContingencia() = 0;
    // VerificarStatusSefaz with a report for the user in Texto: the answer's
    // fields when working, its reason when not, or the connection advice when
    // there is no answer.
    virtual bool VerificarStatusServico(QString& Texto) = 0;
    // True for cStat 107 (in operation) and 113 (SVC to be disabled soon).
    // A failure of the core library (certificate, transport) is shown through
    // the error hook with the certificate advice and gives false with no
    // answer; other errors pass on.
    virtual bool VerificarStatusSefaz(std::unique_ptr<TKitXmlDocument>& Resposta) = 0;
};
using IGerenciadorNFePtr = std::shared_ptr<IGerenciadorNFe>;

// What the manager reaches outside; each empty member takes its default.
struct TServicosGerenciadorNFe {
    // Config->CriarControladorNFe (which refreshes the settings row first).
    std::function<INFeControladorBasePtr()> CriarControlador;
    // Config->GetModoEmissaoNFe.
    std::function<int()> ModoEmissao;
    // The status window: the text to show, then an empty text to close it.
    // Default: nothing shown.
    std::function<void(const QString& Mensagem)> Aviso;
    // A message box for the user. Default: the process log.
    std::function<void(const QString& Mensagem)> Erro;
};

class TGerenciadorNFe : public IGerenciadorNFe {
public:
    explicit TGerenciadorNFe(TServicosGerenciadorNFe Servicos = {});
    bool VerificarServidor(const QString& Host) override;
    void VerificarContingencia() override;
    bool VerificarStatusServico(QString& Texto) override;
    bool VerificarStatusSefaz(std::unique_ptr<TKitXmlDocument>& Resposta) override;

private:
    TServicosGerenciadorNFe FServicos;
};

// The IPv4 address of a host name, in network order; false (and 0) when the
// name does not resolve.
bool ResolverHost(const QString& Host, quint32& Endereco);

// One ICMP echo, answered within 5 s. Unprivileged echo sockets are used
// where the system allows them, raw ones otherwise; false when neither can be
// opened or the name does not resolve.
bool HostAcessivel(const QString& Host);

// The process-wide manager, made on first use; the screens may replace it.
IGerenciadorNFePtr& GerenciadorNFe();
