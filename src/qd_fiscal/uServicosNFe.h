// Unit uServicosNFe: the cancellation of an authorised NF-e by its access
// key, in two stages that must stay consistent: the cancellation event at
// SEFAZ, whose answer and event XML are committed on the note as soon as they
// arrive; then, in a transaction of its own, the note marked "X" and, behind
// a savepoint, the local reversal (note and lines "C", stock, sales order,
// commission). Any local failure after SEFAZ accepted keeps the XMLs (and the
// "X" when it was written) and is reported; running the cancellation again
// finishes it, since SEFAZ then answers 101 and no event is sent.
#pragma once

#include <DateUtils.h>
#include <dmConnection.h>
#include <uPergunta.h>

#include <QString>

#include <functional>
#include <memory>

class TNotas;
struct TnfeRetornoEnvio;

class TServCancelamNFe {
public:
    using TNotaCanceladaEvent = std::function<void(TServCancelamNFe& Sender, int NotaId)>;

    TServCancelamNFe();
    virtual ~TServCancelamNFe();
    TServCancelamNFe(const TServCancelamNFe&) = delete;
    TServCancelamNFe& operator=(const TServCancelamNFe&) = delete;

    // The whole cancellation, in a transaction of its own (the batch number
    // apart, in another); returns when the note ends cancelled at SEFAZ,
    // also when only the local stage failed (the warning then goes to
    // OnPergunta); raises otherwise, with nothing left written. Asks the
    // cancellation's option ("CANC_NF") first (ESecurityError).
    void Cancelar(const QString& ChaveAcesso, const QString& Protocolo, const QString& Justificativa);
    // The local stage, in Contexto()'s transaction.
    virtual void CancelarLocal(const QString& ChaveAcesso, const QString& ProtocoloCanc, bool NotaExistia,
                               const QString& XmlCanc, const QString& XmlPedCanc, const QString& Justificativa) = 0;
    void NotificarNotaCancelada(int NotaId);

    // The running cancellation's transaction (for OnNotaCancelada's work).
    TDBContext Contexto() const;

    // Fired after a local cancellation has been written, inside its transaction.
    TNotaCanceladaEvent OnNotaCancelada;
    // Where the warning of a local failure after SEFAZ's acceptance goes.
    TPergunta OnPergunta;

private:
    void InserirNotaProvisoria(const QString& ChaveAcesso);
    static QString GuardarXmlsCancelamento(const QString& PastaXml, const QString& ChaveAcesso,
                                           const QString& XmlEvento, const QString& XmlResposta);
    IConnectionSessionPtr FSessao;
};

// The local stage of an outbound note.
class TServCancelamNFeSai : public TServCancelamNFe {
public:
    void CancelarLocal(const QString& ChaveAcesso, const QString& ProtocoloCanc, bool NotaExistia,
                       const QString& XmlCanc, const QString& XmlPedCanc, const QString& Justificativa) override;
    // The stock of the note's lines given back, in Ctx's transaction.
    static void EstornarEstoque(TNotas& Nota, TDBContext Ctx);
};

namespace ServicosNFe {
// The current company's CNPJ, digits (and letters) only; empty when unknown.
QString CnpjEmpresaAtual(TDBContext Ctx);
// The logged-on user's code; 0 without one.
int UsuarioAtual();
// The audit type of a cancellation.
inline constexpr int EventoCancelamento = 6;

// SEFAZ's answer to a note sent again after contingency, on note NotaId in
// Ctx's transaction: status "T" when Contingencia (the note was authorised in
// contingency), else "E", with the protocol, the receipt and the protNFe.
void GravarRetornoEnvio(int NotaId, bool Contingencia, const TnfeRetornoEnvio& Retorno, TDBContext Ctx);

// A range of numbers voided at SEFAZ, as nfe_inutilizadas keeps it.
struct TInutilizacao {
    int Inicio = 0;
    int Termino = 0;
    int Serie = 0;
    QString Modelo;
    QString Ano;
    QString Justificativa;
    QString XmlPedido;
    QString XmlResposta;
};
// The voided range recorded in Sessao's transaction (the caller commits it).
void GravarInutilizacao(IConnectionSession& Sessao, const TInutilizacao& Inutilizacao);
}  // namespace ServicosNFe

using TClasseServCancelamNFe = std::function<std::unique_ptr<TServCancelamNFe>()>;
