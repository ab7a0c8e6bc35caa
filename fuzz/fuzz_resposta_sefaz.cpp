// SEFAZ answers as they come off the wire: the SOAP body unwrapped, the note's
// protocol taken from it for a known key and environment, and the NF-e cut
// out of a text and loaded for signing, as the exchange layer does with
// what it receives and what suppliers send.
#include "FuzzComum.h"

#include <NfeCoreSoap.h>
#include <NfeCoreXml.h>
#include <SysUtils.h>
#include <uNFeException.h>
#include <uNFe_Controlador.h>
#include <uNFe_Util.h>
#include <uXMLUtils.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    const QByteArray corpo = QdFuzz::Bytes(Dados, Tamanho);
    try {
        const QString resposta = ExtrairRespostaSoap(200, corpo);
        const auto doc = CarregarXml(resposta);
        TnfeRetornoEnvio retorno;
        LerProtocoloNFe(doc->Root(), QStringLiteral("35261211222333000181550010000001231876543206"), 2, retorno);
    } catch (const Exception&) {
    }
    const QString texto = QString::fromUtf8(corpo);
    try {
        TXMLUtils::ExtrairNFe(texto);
    } catch (const Exception&) {
    }
    try {
        TArquivoXml arquivo;
        arquivo.Carregar(texto);
    } catch (const Exception&) {
    }
    return 0;
}
