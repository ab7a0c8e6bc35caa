#include <KitPIXQRCode.h>

#include <gtest/gtest.h>

TEST(KitPIXQRCode, CRC16CCITTOfPublishedSample) {
    // The static BR Code of the PIX manual's example, up to and including "6304".
    const QByteArray texto = "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-426655440000"
                             "5204000053039865802BR5913Fulano de Tal6008BRASILIA62070503***6304";
    EXPECT_EQ(CRC16CCITT(texto), 0x1D3D);
    EXPECT_EQ(CRC16CCITT(QByteArray()), 0xFFFF);
}

TEST(TKitPIXQRCodeDinamico, QRCodeCutsNameAndCityAndSkipsEmptyPostalCode) {
    TKitPIXQRCodeDinamico pix;
    pix.NomeRecebedor = QStringLiteral("COMERCIO DE MATERIAIS DE CONSTRUCAO");
    pix.CidadeRecebedor = QStringLiteral("SAO JOSE DOS CAMPOS");
    pix.URL = QStringLiteral("pix.exemplo.com.br/qr/1");
    EXPECT_EQ(pix.QRCode(), u"00020101021226450014br.gov.bcb.pix2523pix.exemplo.com.br/qr/15204000053039865802BR"
                            u"5925COMERCIO DE MATERIAIS DE 6015SAO JOSE DOS CA62070503***63042FDE");
}
