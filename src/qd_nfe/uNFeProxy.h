// Where an NF-e of the fiscal-note object leaves the system: the next batch
// number, the synchronous send through the controller, and the answer
// reduced to an outcome. A send that fails for a reason that is not an NF-e
// error may still have reached SEFAZ, so the key's situation is queried
// before the note is given up; so is a duplicate answer (204, 539), whose
// authorisation is what the caller must store.
#pragma once

#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <uNFeException.h>

#include <QString>

#include <functional>

// The company settings the re-queries follow.
struct TParametrosConsultaNFe {
    int NumMaxTentativasWS = 0;         // 0 or less: none
    int IntervaloEntreConsultasWS = 0;  // milliseconds after each query without protocol
};
// Reads Config unless set (tests set their own); empty restores it.
using TFonteParametrosConsultaNFe = std::function<TParametrosConsultaNFe()>;
void DefinirParametrosConsultaNFe(TFonteParametrosConsultaNFe Fonte);

// The status window around the blocking send: called with the text to show,
// then with an empty text to close it. The screens install it; unset,
// nothing is shown.
using TAvisoEnvioNFe = std::function<void(const QString& Mensagem)>;
void DefinirAvisoEnvioNFe(TAvisoEnvioNFe Aviso);

// Where the batch numbers come from: ProximoNumeroLote unless set; empty
// restores it.
using TFonteLoteNFe = std::function<int()>;
void DefinirFonteLoteNFe(TFonteLoteNFe Fonte);
// A send takes its batch number from a block this process reserved of the
// sequence (ProximoNumeroLote by the block's size); after the numbering is
// set anew, the block is dropped so that the next send starts from it.
void EsquecerLotesReservados();

class TKitXmlDocument;

class TNfeProxy {
public:
    // The next NF-e batch number of the current company (TSequencias::
    // ProximoLoteNFe), taken in Ctx's transaction, the shared connection's
    // when Ctx has none: it is consumed whatever happens to the send or the
    // transaction, needs no commit and waits for no other station.
    static int ProximoNumeroLote(int Incremento = 1, TDBContext Ctx = {});

    // 0 authorised, 1 authorised late (150), -1 denied (110, 301-303),
    // -2 refused by SEFAZ (Retorno says why). Xml takes the signed text.
    // NF-e errors (EnfeCoreError) pass unchanged. Any other failure leads to
    // up to NumMaxTentativasWS situation queries; when none finds the note,
    // ENfeRejeitadaException with the first failure's message. Ambiente is
    // the note's (its tpAmb, 1 or 2): a protocol of the other one is not its
    // outcome. Arvore, the writer's tree of the note, goes to a controller that
    // signs it as it is; with Arvore, Xml may come empty, and its text is made
    // from the tree only for a controller without the tree's send or for a
    // failure's message. The batch number comes from the process's block
    // (EsquecerLotesReservados); a new block is reserved in Nota's
    // transaction (the note's, which the caller commits with the outcome;
    // ProximoNumeroLote) when the last one is used up.
    static int EnviarNFe(const INFeControladorPtr& Controlador, const QString& ChaveAcesso, QString& Xml,
                         int& NumeroLote, TnfeRetornoEnvio& Retorno, int Ambiente,
                         const TKitXmlDocument* Arvore = nullptr, TDBContext Nota = {});
    // The same for a note signed beforehand (INFeControladorArvore::
    // AssinarNFeParaEnvio), sent as it is: what was kept is what SEFAZ gets.
    // The batch number is taken on the shared connection: no transaction of
    // the caller's is needed or held. Conferida as INFeControladorArvore's.
    // A protocol's cStat as the sends tell it (0, 1, -1 or -2 above);
    // Autorizado is ProtocoloAutorizaUso of it.
    static int ResultadoDoProtocolo(bool Autorizado, const QString& CStat);
    static int EnviarNFeAssinada(const INFeControladorPtr& Controlador, const QString& ChaveAcesso,
                                 const QString& XmlAssinado, int& NumeroLote, TnfeRetornoEnvio& Retorno,
                                 int Ambiente, bool Conferida = false);
};
