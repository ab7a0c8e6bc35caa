#include "uNFeProxy.h"

#include <KitDFeUtil.h>
#include <KitXmlBase.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmSequencias.h>
#include <uAppCoreLogger.h>
#include <uEmpresaAtual.h>
#include <uNFe_Controlador.h>
#include <uNFe_Util.h>

#include <QRegularExpression>

#include <mutex>

namespace uNFeProxy_impl {

// SEFAZ keeps no order of a sender's batch numbers (idLote only tells the
// sender's own sends apart), so a station takes them a block at a time:
// one write of the sequence for many notes instead of one a note, each
// number still used once. A block is of one database and company.
constexpr int LotesPorBloco = 100;

struct TBlocoLotes {
    QString Banco, Empresa;
    int Proximo = 0, Ultimo = -1;
};

std::mutex& TravaLotes() {
    static std::mutex m;
    return m;
}

TBlocoLotes& BlocoLotes() {
    static TBlocoLotes b;
    return b;
}

TFonteParametrosConsultaNFe& FonteParametros() {
    static TFonteParametrosConsultaNFe f;
    return f;
}

TAvisoEnvioNFe& Aviso() {
    static TAvisoEnvioNFe a;
    return a;
}

TFonteLoteNFe& FonteLote() {
    static TFonteLoteNFe f;
    return f;
}

TParametrosConsultaNFe Parametros() {
    if (FonteParametros()) return FonteParametros()();
    if (!Config) throw EInvalidOperation(QStringLiteral("NF-e send: the company settings (Config) are not loaded"));
    return {Config->GetNumMaxTentativasWS(), Config->GetIntervaloEntreConsultasWS()};
}

// Closes the status window however the send ends.
class TAvisoAberto {
public:
    explicit TAvisoAberto(const QString& Mensagem) {
        if (Aviso()) Aviso()(Mensagem);
    }
    ~TAvisoAberto() {
        try {
            if (Aviso()) Aviso()(QString());
        } catch (...) {
        }
    }
    TAvisoAberto(const TAvisoAberto&) = delete;
    TAvisoAberto& operator=(const TAvisoAberto&) = delete;
};

// The situation of the key, up to Tentativas times; true with Resultado set
// once an answer carries the note's protocol.
bool Reconsultar(INFeControladorBase& Controlador, const QString& Chave, int Ambiente, int Tentativas, int Intervalo,
                 TnfeRetornoEnvio& Retorno, int& Saida) {
    for (int i = 1; i <= Tentativas; ++i) {
        GetLogger()->Debug(QStringLiteral("Tentando consultar NFe %1/%2...").arg(i).arg(Tentativas));
        try {
            const auto resposta = Controlador.ConsultarSituacao(Chave);
            if (LerProtocoloNFe(resposta->Root(), Chave, Ambiente, Retorno)) {
                Saida = TNfeProxy::ResultadoDoProtocolo(ProtocoloAutorizaUso(Retorno.cStat), Retorno.cStat);
                return true;
            }
        } catch (const EnfeCoreError&) {
            throw;
        } catch (const Exception& e) {
            GetLogger()->LogException(e);
        }
        EsperarNFe(Intervalo);
    }
    return false;
}

// The key a duplicate with another key (539) names in its reason
// ("[chNFe:3526...]"); empty when it names none or the note's own.
QString ChaveNomeada(const QString& Motivo, const QString& Propria) {
    static const QRegularExpression chave(QStringLiteral("chNFe\\s*[:=]?\\s*(\\d{44})"));
    const QRegularExpressionMatch m = chave.match(Motivo);
    const QString nomeada = m.hasMatch() ? m.captured(1) : QString();
    return nomeada == Propria ? QString() : nomeada;
}

// The note SEFAZ holds under this number with another key: whether it is
// authorised decides what the user does with the one refused (the number
// is used by the other, or the other never went through).
void ConsultarDuplicada(INFeControladorBase& Controlador, const QString& Chave, int Ambiente,
                        TnfeRetornoEnvio& Retorno) {
    Retorno.ChaveDuplicada = Chave;
    try {
        const auto resposta = Controlador.ConsultarSituacao(Chave);
        TnfeRetornoEnvio outra;
        if (LerProtocoloNFe(resposta->Root(), Chave, Ambiente, outra) && ProtocoloAutorizaUso(outra.cStat)) {
            Retorno.DuplicadaAutorizada = true;
            Retorno.SituacaoDuplicada =
                QStringLiteral("A NF-e de chave %1, com este mesmo número, está autorizada na SEFAZ (protocolo %2): "
                               "o número já foi usado por ela.")
                    .arg(Chave, outra.nProt);
            return;
        }
        const TKitXmlElement raiz = resposta->Root();
        const auto texto = [&](const QString& Nome) {
            const TKitXmlElement e = raiz ? raiz.FirstChild(Nome) : TKitXmlElement();
            return e ? e.Text().trimmed() : QString();
        };
        const QString cStat = outra.cStat.isEmpty() ? texto(QStringLiteral("cStat")) : outra.cStat;
        const QString motivo = outra.cStat.isEmpty() ? texto(QStringLiteral("xMotivo")) : outra.xMotivo;
        Retorno.SituacaoDuplicada =
            QStringLiteral("A NF-e de chave %1, com este mesmo número, não está autorizada na SEFAZ (%2-%3).")
                .arg(Chave, cStat, motivo);
    } catch (const EnfeCoreError&) {
        throw;
    } catch (const Exception& e) {
        GetLogger()->LogException(e);
        Retorno.SituacaoDuplicada =
            QStringLiteral("A situação da NF-e de chave %1, com este mesmo número, não pôde ser consultada na SEFAZ: %2")
                .arg(Chave, e.Message());
    }
}

}  // namespace uNFeProxy_impl

namespace prx = uNFeProxy_impl;

void DefinirParametrosConsultaNFe(TFonteParametrosConsultaNFe Fonte) { prx::FonteParametros() = std::move(Fonte); }

void DefinirAvisoEnvioNFe(TAvisoEnvioNFe A) { prx::Aviso() = std::move(A); }

void DefinirFonteLoteNFe(TFonteLoteNFe Fonte) { prx::FonteLote() = std::move(Fonte); }

void EsquecerLotesReservados() {
    const std::lock_guard<std::mutex> trava(prx::TravaLotes());
    prx::BlocoLotes() = {};
}

namespace uNFeProxy_impl {

// The caller's transaction, or the shared connection's when it gave none.
TDBContext ContextoDoLote(TDBContext Ctx) {
    if (Ctx.Database && Ctx.Transaction) return Ctx;
    if (!Connection) throw EInvalidOperation(QStringLiteral("NF-e batch number: no database connection"));
    return TDBContext::Compartilhado();
}

}  // namespace uNFeProxy_impl

int TNfeProxy::ProximoNumeroLote(int Incremento, TDBContext Ctx) {
    Ctx = prx::ContextoDoLote(Ctx);
    const QString empresa = DadosEmpresaAtual().Codigo;
    return TSequencias::CreateComTransacao(*Ctx.Database, *Ctx.Transaction)
        ->ProximoLoteNFe(empresa.isEmpty() ? QVariant() : QVariant(empresa), Incremento);
}

namespace uNFeProxy_impl {

// The next number of the block, a new block reserved when none is left.
int LoteDoBloco(TDBContext Ctx) {
    Ctx = ContextoDoLote(Ctx);
    const QString banco = Ctx.Database->DatabaseName();
    const QString empresa = DadosEmpresaAtual().Codigo;
    const std::lock_guard<std::mutex> trava(TravaLotes());
    TBlocoLotes& b = BlocoLotes();
    if (b.Banco != banco || b.Empresa != empresa || b.Proximo > b.Ultimo) {
        const int ultimo = TNfeProxy::ProximoNumeroLote(LotesPorBloco, Ctx);
        b = {banco, empresa, ultimo - LotesPorBloco + 1, ultimo};
    }
    return b.Proximo++;
}

// The send through Enviar and what follows an answer or a failure, as
// TNfeProxy::EnviarNFe tells it; Texto gives the note's text for a failure's
// message when the caller has none yet.
int EnviarEConferir(INFeControladorBase& Base, const QString& ChaveAcesso, QString& Xml, int& NumeroLote,
                    TnfeRetornoEnvio& Retorno, int Ambiente, TDBContext Nota, const std::function<bool()>& Enviar,
                    const std::function<void()>& Texto) {
    TAvisoAberto aviso(QStringLiteral("Aguarde... Contatando WebService da SEFAZ"));
    GetLogger()->Debug(QStringLiteral("Enviando NFe %1...").arg(ChaveAcesso));
    NumeroLote = FonteLote() ? FonteLote()() : LoteDoBloco(Nota);
    QString primeiraFalha;
    try {
        const bool autorizado = Enviar();
        GetLogger()->Debug(QStringLiteral("NFe enviada com sucesso"));
        int resultado = TNfeProxy::ResultadoDoProtocolo(autorizado, Retorno.cStat);
        // A duplicate with another key is another note of this number: its
        // situation is what the user must be told.
        const QString nomeada = Retorno.cStat == u"539" ? ChaveNomeada(Retorno.xMotivo, ChaveAcesso) : QString();
        if (!nomeada.isEmpty()) {
            ConsultarDuplicada(Base, nomeada, Ambiente, Retorno);
        } else if (Retorno.cStat == u"204" || Retorno.cStat == u"539") {
            // A duplicate may be this very note, authorised by an earlier send
            // whose answer was lost: its protocol is what the caller must store.
            const TParametrosConsultaNFe p = Parametros();
            TnfeRetornoEnvio situacao = Retorno;
            int encontrado = -2;
            if (Reconsultar(Base, ChaveAcesso, Ambiente, qMax(1, p.NumMaxTentativasWS), p.IntervaloEntreConsultasWS,
                            situacao, encontrado) &&
                encontrado >= 0) {
                Retorno = situacao;
                resultado = encontrado;
            }
        }
        return resultado;
    } catch (const EnfeCoreError&) {
        throw;
    } catch (const Exception& e) {
        GetLogger()->LogException(e);
        primeiraFalha = e.Message();
    } catch (const std::exception& e) {
        primeiraFalha = QString::fromUtf8(e.what());
        GetLogger()->Error(primeiraFalha);
    }

    const TParametrosConsultaNFe p = Parametros();
    int resultado = -2;
    if (Reconsultar(Base, ChaveAcesso, Ambiente, p.NumMaxTentativasWS, p.IntervaloEntreConsultasWS, Retorno,
                    resultado))
        return resultado;
    // Nothing came back from SEFAZ: the user must see why the send failed (a
    // certificate, a connection), not only that no answer was obtained.
    Texto();
    ENfeRejeitadaException e(TnfeRetornoEnvio(), Xml);
    e.SetMessage(e.Message() + QStringLiteral(": ") + primeiraFalha +
                 QStringLiteral("\r\nConsulte a situação da NF-e na SEFAZ antes de enviá-la novamente."));
    throw e;
}

}  // namespace uNFeProxy_impl

int TNfeProxy::ResultadoDoProtocolo(bool Autorizado, const QString& CStat) {
    if (Autorizado) return CStat == u"150" ? 1 : 0;
    const int codigo = CStat.toInt();
    return codigo == 110 || (codigo >= 301 && codigo <= 303) ? -1 : -2;
}

int TNfeProxy::EnviarNFe(const INFeControladorPtr& Controlador, const QString& ChaveAcesso, QString& Xml,
                         int& NumeroLote, TnfeRetornoEnvio& Retorno, int Ambiente,
                         const TKitXmlDocument* Arvore, TDBContext Nota) {
    const auto base = std::dynamic_pointer_cast<INFeControladorBase>(Controlador);
    const auto sincrono = std::dynamic_pointer_cast<INFeControladorSincrono>(Controlador);
    if (!base || !sincrono)
        throw EInvalidOperation(QStringLiteral("NF-e send: the controller has no synchronous send"));
    // The note's text, when the caller left it to the tree.
    const auto texto = [&] {
        if (Xml.isEmpty() && Arvore) Xml = QString::fromUtf8(Arvore->Xml());
    };
    const auto arvore = Arvore ? std::dynamic_pointer_cast<INFeControladorArvore>(Controlador) : nullptr;
    return prx::EnviarEConferir(
        *base, ChaveAcesso, Xml, NumeroLote, Retorno, Ambiente, Nota,
        [&] {
            if (!arvore) texto();
            return arvore ? arvore->EnviarNFeSincrono(ChaveAcesso, NumeroLote, *Arvore, Xml, Retorno)
                          : sincrono->EnviarNFeSincrono(ChaveAcesso, NumeroLote, Xml, Retorno);
        },
        texto);
}

int TNfeProxy::EnviarNFeAssinada(const INFeControladorPtr& Controlador, const QString& ChaveAcesso,
                                 const QString& XmlAssinado, int& NumeroLote, TnfeRetornoEnvio& Retorno,
                                 int Ambiente, bool Conferida) {
    const auto base = std::dynamic_pointer_cast<INFeControladorBase>(Controlador);
    const auto assinada = std::dynamic_pointer_cast<INFeControladorArvore>(Controlador);
    if (!base || !assinada)
        throw EInvalidOperation(QStringLiteral("NF-e send: the controller cannot send a signed note"));
    QString xml = XmlAssinado;
    return prx::EnviarEConferir(
        *base, ChaveAcesso, xml, NumeroLote, Retorno, Ambiente, {},
        [&] { return assinada->EnviarNFeAssinada(ChaveAcesso, NumeroLote, XmlAssinado, Retorno, Conferida); }, [] {});
}
