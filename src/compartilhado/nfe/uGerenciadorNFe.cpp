#include "uGerenciadorNFe.h"

#include <NfeCoreException.h>
#include <SysUtils.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uAppCoreValidadores.h>
#include <uNFe_Util.h>

#include <QDomDocument>

namespace {

QString Texto(const QDomElement& Raiz, const char* Nome) { return Raiz.firstChildElement(QLatin1String(Nome)).text(); }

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

bool TGerenciadorNFe::VerificarStatusSefaz(std::unique_ptr<QDomDocument>& Resposta) {
    Resposta.reset();
    try {
        TAviso aviso(FServicos.Aviso, QStringLiteral("Verificando status do WebService da SEFAZ"));
        Resposta = FServicos.CriarControlador()->ConsultarStatusServico();
    } catch (const ENfeCoreException& e) {
        FServicos.Erro(e.Message() + QStringLiteral("\r\nVerifique se o Certificado Digital é válido."));
        return false;
    }
    const QString cStat = Texto(Resposta->documentElement(), "cStat");
    return cStat == u"107" || cStat == u"113";
}

bool TGerenciadorNFe::VerificarStatusServico(QString& Texto) {
    const TDateTime envio = Now();
    std::unique_ptr<QDomDocument> resposta;
    const bool funcionando = VerificarStatusSefaz(resposta);
    if (!resposta) {
        Texto = QStringLiteral("Não foi possível contatar o serviço remoto. Verifique sua conexão com a internet.");
        return funcionando;
    }
    const QDomElement raiz = resposta->documentElement();
    if (!funcionando) {
        Texto = ::Texto(raiz, "xMotivo");
        return false;
    }
    TUFRec uf;
    TUFs::PorCodigoIBGE(::Texto(raiz, "cUF").toInt(), uf);
    const auto dataServidor = [&raiz](const char* Nome) { return DateTimeToStr(ConverterDataHoraXml(::Texto(raiz, Nome))); };
    Texto = QStringLiteral("A verificação do status dos WebServices da SEFAZ retornou o seguinte:\r\n");
    Texto += QStringLiteral("Descrição: ") + ::Texto(raiz, "xMotivo") + QStringLiteral("\r\n");
    Texto += QStringLiteral("Versão: ") + raiz.attribute(QStringLiteral("versao")) + QStringLiteral("\r\n");
    Texto += QStringLiteral("Ambiente: ") + ::Texto(raiz, "tpAmb") + QStringLiteral("\r\n");
    Texto += QStringLiteral("Versão Aplic.: ") + ::Texto(raiz, "verAplic") + QStringLiteral("\r\n");
    Texto += QStringLiteral("UF Resposta: ") + uf.Sigla + QStringLiteral(" - ") + uf.Nome + QStringLiteral("\r\n");
    Texto += QStringLiteral("Data/Hora Envio.: ") + DateTimeToStr(envio) + QStringLiteral(" (Hora local)\r\n");
    Texto += QStringLiteral("Data/Hora Rec.: ") + dataServidor("dhRecbto") + QStringLiteral(" (Hora Servidor SEFAZ)\r\n");
    if (!::Texto(raiz, "dhRetorno").isEmpty())
        Texto += QStringLiteral("Data/Hora Ret.:") + dataServidor("dhRetorno") + QStringLiteral(" (Hora Servidor SEFAZ)\r\n");
    Texto += QStringLiteral("Tempo Resposta: ") + ::Texto(raiz, "tMed") + QStringLiteral("s\r\n");
    Texto += QStringLiteral("Observação: ") + ::Texto(raiz, "xObs") + QStringLiteral("\r\n");
    return true;
}

void TGerenciadorNFe::VerificarContingencia() {
    std::unique_ptr<QDomDocument> resposta;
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
