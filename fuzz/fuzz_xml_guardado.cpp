// A note's kept XML as the database hands it back (NOTAS.NFE_XML_Z): a damaged
// or hostile value must be refused naming the note, never read as a cut or
// empty text, nor ask for the memory it states. The first byte says whether
// the row's certificate is there (odd) or missing; the rest is the value.
#include "FuzzComum.h"

#include <SysUtils.h>
#include <uXmlGuardado.h>

#include <QVariant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    if (Tamanho < 1) return 0;
    const QByteArray valor = QdFuzz::Bytes(Dados + 1, Tamanho - 1);
    const QVariant certificado = (Dados[0] & 1) != 0
                                     ? QVariant(QByteArray("MIIBszCCAVmgAwIBAgIUQ3VpbmRvcmEgdGVzdGUgY2VydGlmaWNhZG8="))
                                     : QVariant();
    try {
        const QString xml = XmlGuardado::Ler(QVariant(), QVariant(valor), certificado, QStringLiteral("1"));
        (void)xml;
    } catch (const Exception&) {
    }
    return 0;
}
