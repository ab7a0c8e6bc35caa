// The NFC-e consultation addresses that each state's tax authority publishes:
// the QR-code base of production and of homologation and the address of the
// consultation by access key. A state without an entry gives empty texts.
#pragma once

#include <QString>

struct TEnderecosNFCe {
    QString QrCodeProducao;
    QString QrCodeHomologacao;
    QString ConsultaChave;
};

TEnderecosNFCe EnderecosNFCe(const QString& UF);
