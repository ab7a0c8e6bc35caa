// The signature data of a fiscal document and its Signature group written as
// text. A new document carries none: the emission never fills it, the signer
// does.
#pragma once

#include "dfeGerador.h"

#include <QString>

class TSignature {
public:
    // Copies the four signature texts.
    void Assign(const TSignature& Source);
    // Writes the group into Gerador.ArquivoFormatoXML; true when no alert was
    // recorded.
    bool GerarXML();

    TGerador Gerador;
    QString URI;
    QString DigestValue;
    QString SignatureValue;
    QString X509Certificate;
};
