// Unit uEnvioNFe: the emission of a stored note in stages, so that no
// transaction waits for SEFAZ. The note is built, signed and kept with its
// key and status "R" (sent, waiting for SEFAZ's answer) in the caller's
// transaction, which commits it (the series' counter is released there);
// the kept text then goes to SEFAZ with no transaction open; the answer is
// stored in a session of its own. A note left "R" (a crash, a lost
// connection, a time-out) is settled by asking SEFAZ the situation of its
// key before anything else is done with it.
#pragma once

#include <dmConnection.h>
#include <uNFeException.h>
#include <uPergunta.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class INFeControlador;

namespace EnvioNFe {

// The status of a note whose signed text is kept and whose answer is not.
inline constexpr char StatusAguardandoRetorno[] = "R";

struct TNotaPreparada {
    int NotaID = 0;
    QString Chave;     // 44 digits
    QString Xml;       // the signed note, as it is sent
    QString Modelo;    // "55" or "65"
    int Ambiente = 0;  // the note's tpAmb
    // Xml is the text Preparar signed and checked against the schemas in
    // this process: its send does not check it again. A text read back from
    // the database (another station's, an older program's) is checked.
    bool Conferida = false;
    // The controller Preparar signed it with: the send takes it rather than
    // making another of the settings row read again. Null for a note read
    // back: Resolver makes one for its query and the send after it, a bare
    // Enviar or Consultar its own.
    std::shared_ptr<INFeControlador> Controlador;
    // The option of the screen that settles SEFAZ's answer: a note denied or
    // rejected gives its account movements back under it.
    QString Direito;
};

// What came back of a send or a situation query. Respondeu is false when
// nothing did (the connection, a time-out): the note may be authorised at
// SEFAZ all the same.
struct TResposta {
    bool Respondeu = false;
    int Resultado = -2;  // as TNfeProxy::EnviarNFe's
    int NumLote = 0;
    TnfeRetornoEnvio Retorno;
    QString Falha;  // why nothing came back
};

enum class TDesfecho { Autorizada, Denegada, Rejeitada, Aguardando };

// Builds and signs note NotaID (TNotas::AssinarNFe) and keeps the
// signed text, its key and status "R" on it, in Ctx's transaction. Every
// refusal of the guard, the builder or the schemas raises before anything is
// written; questions go to Pergunta (unset: a batch's No, EAbort).
TNotaPreparada Preparar(TDBContext Ctx, int NotaID, const TPergunta& Pergunta = {});

// The kept text sent to SEFAZ as it is.
TResposta Enviar(const TNotaPreparada& Nota);
// The situation of the kept note's key (through Nota.Controlador when it has one).
TResposta Consultar(const TNotaPreparada& Nota);

// The answer on the note, in a session of its own, while the note is still
// "R" (another station may have settled it: Aguardando is then returned and
// nothing written). Authorised: protocol and XML, as TNotas::
// GravarEmissaoAutorizada. Denied: status "D" with the protocol, its number
// kept; the stock of its lines given back by opposite movements, its
// titles, cheques, payables and history removed, the account movements its
// save tied to it (historicocontas.nota_id: commissions, cash taken) given
// back by their opposites, its order's cash entries and its coupon's titles
// let go of it, its commission columns zeroed, its order open again; all
// from the database, so that a note settled after a crash or by another
// station is undone as fully. Rejected: the same undoing, then, as Rejeicao
// says, the note removed with its lines, payments and references, so that
// the screen that still holds it sends it again under the same number, or
// kept with its key and text, back to "V" (to be sent), SEFAZ's code and
// reason on it (rejeicao_cstat, rejeicao_motivo), when no screen holds it.
// A return's note (devolucoes.nota_id) belongs to the return, which wrote
// its stock and credit apart: denied, it only takes "D"; rejected, it goes
// back to "V" (to be sent) without key or text, SEFAZ's code and reason on
// it. No answer: nothing written, the note stays "R".
enum class TRejeicao {
    Remover,  // the screen that sent it holds it and sends it again
    Guardar,  // nobody holds it (settled after a crash, by another station)
};
TDesfecho Gravar(const TNotaPreparada& Nota, const TResposta& Resposta, TRejeicao Rejeicao = TRejeicao::Remover);

// Enviar then Gravar, told as the emission always told it: returns on an
// authorisation; raises EnfeDenegadaException (stored) or
// ENfeRejeitadaException (undone); ENfeAguardandoRetorno when no answer
// came; EPosAutorizacaoNfeError when the authorisation could not be stored
// (the note stays "R" and is settled later).
void EnviarEGravar(const TNotaPreparada& Nota);

// The kept note NotaID of status "R" asked of SEFAZ by its key and settled
// (Consultar then Gravar, a rejected note kept); a key SEFAZ does not know
// is sent again, the same text. Aguardando when SEFAZ still gives nothing. A
// note of another status returns what it is without asking.
TDesfecho Resolver(int NotaID, const QString& Direito);
// The current company's notes of status "R", oldest first, on the shared
// connection.
QList<int> Aguardando();
// Resolver of each; the number of those that stayed "R". A note whose
// settling fails is logged and left "R". Rejeitadas, when given, receives
// the user's sentence of each note found rejected (DescreverRejeicao).
// Direito: the option of the screen that settles them.
int ResolverAguardando(const QString& Direito, QStringList* Rejeitadas = nullptr);
// A kept rejected note told to the user: its number, SEFAZ's code and
// reason, and what is left to do with it; empty when there is no such note.
QString DescreverRejeicao(int NotaID);
// Why NotaID may not be sent as it stands, empty when it may: a sale's note
// kept after its rejection had what the sale wrote undone, so its text sent
// again and authorised would be a sale with no stock, titles or cash behind it.
// A return's note keeps what the return wrote and may go again.
QString RecusaDeReenvio(int NotaID);

}  // namespace EnvioNFe

// Nothing came back from SEFAZ: the note is kept "R" and will be settled by
// the situation of its key.
class ENfeAguardandoRetorno : public Exception {
public:
    using Exception::Exception;
};
