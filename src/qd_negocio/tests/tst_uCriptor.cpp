#include "BancoNegocio.h"

#include <uCriptor.h>

#include <QdTesting.h>
#include <dmConfigEmpresa.h>
#include <uAppCore.h>

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <gtest/gtest.h>

namespace tst_uCriptor_impl {

// Every byte from 1 to 254 comes back, whatever the key's length: the key
// cycles over texts longer than itself.
TEST(TCriptor, DecipheringGivesBackEveryByteFrom1To254) {
    QString todos;
    for (int b = 1; b <= 254; ++b) todos += QChar(b);
    for (const char* chave : {"4QDXYZ", "0ABCDEFGHIJ", "K"}) {
        SCOPED_TRACE(chave);
        const QString codigo = TCriptor::Processar(QStringLiteral("E"), todos, QString::fromLatin1(chave));
        EXPECT_EQ(codigo.size(), 2 * 255);
        EXPECT_EQ(TCriptor::Processar(QStringLiteral("d"), codigo, QString::fromLatin1(chave)), todos);
    }
}

// Worked by hand with the key "K" (75) from a start value 0: 'A' (65) →
// (0 + 65) mod 255 xor 75 = 10; 'B' (66) → (10 + 66) xor 75 = 7.
TEST(TCriptor, AKnownCodeReadsBack) {
    EXPECT_EQ(TCriptor::Processar(QStringLiteral("D"), QStringLiteral("000A07"), QStringLiteral("K")),
              QStringLiteral("AB"));
    EXPECT_EQ(TCriptor::Processar(QStringLiteral("D"), QStringLiteral("000a07"), QStringLiteral("K")),
              QStringLiteral("AB"));
    EXPECT_EQ(TCriptor::Processar(QStringLiteral("X"), QStringLiteral("000A07"), QStringLiteral("K")), QString());
    for (const char* ruim : {"", "0", "000A0", "00ZZ", "00-1", "00 A", "+0A0"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(TCriptor::Processar(QStringLiteral("D"), QString::fromLatin1(ruim), QStringLiteral("K")),
                     uAppCore::EValidationError);
    }
}

class TCriptorChaveTest : public TBancoNegocio {};

// The key's word is drawn once and kept in the settings row; a code is 32
// hex digits for the 15 characters of "BV7-QD-4711-BV7", and codes of the
// same text differ by their random start yet read back alike.
TEST_F(TCriptorChaveTest, TheWordIsDrawnOnceAndKeptInTheSettings) {
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, cod_cliente) values ('1', 12) "
                            "matching (acodempresa)"));
    auto config = std::make_unique<TConfig>();
    config->RecarregarParametros();
    Config = config.get();
    const auto retirar = qScopeGuard([] { Config = nullptr; });

    TCriptor criptor;
    const QString chave = criptor.Chave();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^12[A-Z]{5}$")).match(chave).hasMatch()) << chave.toStdString();
    EXPECT_EQ(Consultar(QStringLiteral("select chave_autenticacao from tabparam where acodempresa = '1'"))[0][0]
                  .toString(),
              chave.mid(2));
    EXPECT_EQ(TCriptor().Chave(), chave) << "another station reads the same word";

    const QString texto = QStringLiteral("BV7-QD-4711-BV7");
    QSet<QString> codigos;
    for (int i = 0; i < 8; ++i) {
        const QString codigo = criptor.Cifrar(texto);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(codigo).hasMatch())
            << codigo.toStdString();
        EXPECT_EQ(criptor.Decifrar(codigo), texto);
        codigos << codigo;
    }
    EXPECT_GT(codigos.size(), 1) << "the start value is random";
}

}  // namespace tst_uCriptor_impl
