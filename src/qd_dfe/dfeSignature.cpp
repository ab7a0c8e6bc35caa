#include "dfeSignature.h"

void TSignature::Assign(const TSignature& Source) {
    URI = Source.URI;
    DigestValue = Source.DigestValue;
    SignatureValue = Source.SignatureValue;
    X509Certificate = Source.X509Certificate;
}

bool TSignature::GerarXML() {
    const QString c14n = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
    Gerador.ArquivoFormatoXML.clear();
    Gerador.ListaDeAlertas.Clear();
    Gerador.Opcoes.TagVaziaNoFormatoResumido = false;
    Gerador.TagsSemIdentacao = QStringLiteral("|Reference URI|SignatureMethod|Transform Algorithm=\"") + c14n +
                               QStringLiteral("\"|/Transforms|/Reference|");
    Gerador.wGrupo(QStringLiteral("Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\""), QStringLiteral("XS01"));
    Gerador.wGrupo(QStringLiteral("SignedInfo"), QStringLiteral("XS02"));
    Gerador.wGrupo(QStringLiteral("CanonicalizationMethod Algorithm=\"") + c14n + QStringLiteral("\"/"),
                   QStringLiteral("XS03"), false);
    Gerador.wGrupo(QStringLiteral("SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/"),
                   QStringLiteral("XS05"), false);
    Gerador.wGrupo(QStringLiteral("Reference URI=\"") + URI + u'"', QStringLiteral("XS07"));
    Gerador.wGrupo(QStringLiteral("Transforms"), QStringLiteral("XS10"));
    Gerador.wGrupo(QStringLiteral("Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/"),
                   QStringLiteral("SX12"), false);
    Gerador.wGrupo(QStringLiteral("Transform Algorithm=\"") + c14n + QStringLiteral("\"/"), QStringLiteral("SX12"),
                   false);
    Gerador.wGrupo(QStringLiteral("/Transforms"));
    Gerador.wGrupo(QStringLiteral("DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/"),
                   QStringLiteral("XS15"), false);
    Gerador.wCampo(tcTexto, QStringLiteral("XS17"), QStringLiteral("DigestValue"), 0, 999, 1, DigestValue,
                   QStringLiteral("Digest Value"));
    Gerador.wGrupo(QStringLiteral("/Reference"));
    Gerador.wGrupo(QStringLiteral("/SignedInfo"));
    Gerador.wCampo(tcTexto, QStringLiteral("XS18"), QStringLiteral("SignatureValue"), 0, 999, 1, SignatureValue,
                   QStringLiteral("Signature Value"));
    Gerador.wGrupo(QStringLiteral("KeyInfo"), QStringLiteral("XS19"));
    Gerador.wGrupo(QStringLiteral("X509Data"), QStringLiteral("XS20"));
    Gerador.wCampo(tcTexto, QStringLiteral("XS21"), QStringLiteral("X509Certificate"), 0, 999, 1, X509Certificate,
                   QStringLiteral("X509 Certificate"));
    Gerador.wGrupo(QStringLiteral("/X509Data"));
    Gerador.wGrupo(QStringLiteral("/KeyInfo"));
    Gerador.wGrupo(QStringLiteral("/Signature"));
    return Gerador.ListaDeAlertas.Count() == 0;
}
