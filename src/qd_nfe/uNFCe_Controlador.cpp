#include "uNFCe_Controlador.h"

#include <uNFe_Util.h>

TNFCe_Controlador400::TNFCe_Controlador400(Byte Ambiente, const QString& PastaSchemas, const QString& UFEmitente,
                                           const QString& UFSefaz, const QString& NumSerieCertificado,
                                           int LocalCertificado, int IdToken, const QString& CSC,
                                           const QString& UrlConsulta, const QString& UrlChave)
    : TControladorDFe400(Ambiente, PastaSchemas, UFEmitente, UFSefaz, NumSerieCertificado, LocalCertificado),
      FCSC(CSC),
      FIdToken(IdToken),
      FUrlConsulta(UrlConsulta),
      FUrlChave(UrlChave) {
    FModeloNFCe = true;
}

QString TNFCe_Controlador400::ComplementarNFe(const QString& XmlAssinado, bool Sincrono) {
    const QString comQRCode =
        Sincrono ? GerarQRCodeNFCeV2(XmlAssinado, FIdToken, FUrlConsulta, FUrlChave, FCSC, true)
                 : GerarQRCodeNFCeV1(XmlAssinado, FIdToken, FUrlConsulta, FCSC);
    return comQRCode;
}
