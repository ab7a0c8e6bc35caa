#include "KitPIXQRCode.h"

#include "KitBoletoUtil.h"

namespace {

// An EMV field: its id, two digits of length, the value.
QString Campo(const char* Id, const QString& Valor) {
    return QString::fromLatin1(Id) + KitBoletoUtil::PadLeft(QString::number(Valor.size()), 2) + Valor;
}

} // namespace

quint16 CRC16CCITT(const QByteArray& Dados) {
    quint16 crc = 0xFFFF;
    for (char c : Dados) {
        crc ^= quint16(quint8(c)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QString TKitPIXQRCodeDinamico::QRCode() const {
    QString local = URL;
    if (local.startsWith(u"https://", Qt::CaseInsensitive))
        local = local.mid(8);
    QString texto = Campo("00", QStringLiteral("01"))
                  + Campo("01", QStringLiteral("12"))   // 12: a charge read once, the dynamic form
                  + Campo("26", Campo("00", QStringLiteral("br.gov.bcb.pix")) + Campo("25", local))
                  + Campo("52", QStringLiteral("0000"))
                  + Campo("53", QStringLiteral("986"))
                  + Campo("58", QStringLiteral("BR"))
                  + Campo("59", NomeRecebedor.left(25))
                  + Campo("60", CidadeRecebedor.left(15));
    if (!CEPRecebedor.isEmpty())
        texto += Campo("61", CEPRecebedor);
    texto += Campo("62", Campo("05", QStringLiteral("***")));
    texto += QStringLiteral("6304");
    return texto + QStringLiteral("%1").arg(CRC16CCITT(texto.toUtf8()), 4, 16, QChar(u'0')).toUpper();
}
