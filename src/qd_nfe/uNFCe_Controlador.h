// The NFC-e (model 65) controller of layout 4.00: the NF-e controller's
// operations with the consumer note's differences. The signed note gets its
// QR code (infNFeSupl) before it is sent, the clients are the authoriser's
// NFC-e services, the exchange files begin with a byte-order mark, the
// synchronous batch goes unvalidated, and the download hands back the answer
// alone. It has no GTIN query and no INFeControlador2/INFeControlador4
// identity. The CSC only feeds the QR code's hash: it is never shown, logged
// or written.
#pragma once

#include <uNFe_Controlador.h>

class TNFCe_Controlador400 : public TControladorDFe400 {
public:
    // The checks and messages of the NF-e controller, in the same order;
    // the four further values are kept as given.
    TNFCe_Controlador400(Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente,
                         const QString& UFSefaz, const QString& NumSerieCertificado, int LocalCertificado,
                         int IdToken, const QString& CSC, const QString& UrlConsulta, const QString& UrlChave);

protected:
    // QR code of version 2 (online form) on the synchronous road, version 1
    // on the asynchronous one.
    QString ComplementarNFe(const QString& XmlAssinado, bool Sincrono) override;

private:
    QString FCSC;
    int FIdToken;
    QString FUrlConsulta;
    QString FUrlChave;
};
