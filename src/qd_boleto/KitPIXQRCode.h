// The PIX BR Code (the EMV payload of a PIX QR code) of a dynamic charge: the
// receiver's name, city and postal code and the location of the charge. The
// image is drawn by whoever prints it.
#pragma once

#include <QByteArray>
#include <QString>

class TKitPIXQRCodeDinamico {
public:
    QString NomeRecebedor;     // cut to 25 characters
    QString CidadeRecebedor;   // cut to 15 characters
    QString CEPRecebedor;      // left out when empty
    QString URL;               // the charge's location; a leading "https://" is dropped

    QString QRCode() const;
};

// CRC-16/CCITT-FALSE (polynomial 0x1021, initial 0xFFFF), the check of a BR Code.
quint16 CRC16CCITT(const QByteArray& Dados);
