#include <Cp1252.h>
#include <EncdDecd.h>

#include <QdTesting.h>

#include <QRandomGenerator>

// Databases and files of the old program may hold any byte, including the
// five that cp1252 leaves undefined: nothing may be lost on the way back.
TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos += char(b);
    const QString texto = Cp1252::Decode(todos);
    ASSERT_EQ(texto.size(), 256);
    int perdidos = -1;
    EXPECT_EQ(Cp1252::Encode(texto, '?', &perdidos), todos);
    EXPECT_EQ(perdidos, 0);
}

TEST(Cp1252, KnownBytesMapToTheirCharacters) {
    struct {
        unsigned char Byte;
        char16_t Caractere;
    } const casos[] = {
        {0x41, u'A'},   {0x80, u'€'}, {0x81, 0x0081}, {0x8A, u'Š'}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x93, u'“'}, {0x94, u'”'},   {0x96, u'–'}, {0x97, u'—'},   {0x99, u'™'},
        {0x9D, 0x009D}, {0x9F, u'Ÿ'}, {0xA0, 0x00A0}, {0xE7, u'ç'}, {0xE9, u'é'},   {0xFF, u'ÿ'},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Byte));
        const char b = char(c.Byte);
        EXPECT_EQ(Cp1252::Decode(QByteArrayView(&b, 1)), QString(QChar(c.Caractere)));
        EXPECT_EQ(Cp1252::Encode(QString(QChar(c.Caractere))), QByteArray(1, b));
    }
}

TEST(Cp1252, UnrepresentableCharactersBecomeTheReplacement) {
    int perdidos = 0;
    EXPECT_EQ(Cp1252::Encode(QStringLiteral("a→b"), '?', &perdidos), QByteArray("a?b"));
    EXPECT_EQ(perdidos, 1);
    // One character outside the BMP is one replacement, not two.
    EXPECT_EQ(Cp1252::Encode(QString::fromUtf8("x\xF0\x9F\x98\x80y"), '_', &perdidos), QByteArray("x_y"));
    EXPECT_EQ(perdidos, 1);
    EXPECT_EQ(Cp1252::Encode(QString(QChar(0x0080))), QByteArray("?"));  // U+0080 has no byte: 0x80 is €
}

// Long texts are judged whole before they are converted: one character
// whose byte differs from its code, anywhere in the text, must still be
// converted by the table (or replaced).
TEST(Cp1252, OneCharacterOutsideLatin1AnywhereInALongText) {
    struct {
        char16_t Caractere;
        char Byte;
        int Perdidos;
    } const casos[] = {{u'é', char(0xE9), 0}, {u'’', char(0x92), 0}, {0x0081, char(0x81), 0},
                       {0x0080, '?', 1},     {u'→', '?', 1},        {0x0100, '?', 1}};
    for (const auto& c : casos)
        for (int posicao : {0, 1, 15, 16, 31, 32, 63, 70}) {
            SCOPED_TRACE(QStringLiteral("U+%1 at %2").arg(int(c.Caractere), 4, 16, QChar(u'0')).arg(posicao).toStdString());
            QString texto(71, u'a');
            texto[posicao] = QChar(c.Caractere);
            QByteArray esperado(71, 'a');
            esperado[posicao] = c.Byte;
            int perdidos = -1;
            EXPECT_EQ(Cp1252::Encode(texto, '?', &perdidos), esperado);
            EXPECT_EQ(perdidos, c.Perdidos);
        }
}

TEST(Cp1252, IsRepresentable) {
    EXPECT_TRUE(Cp1252::IsRepresentable(u'€'));
    EXPECT_TRUE(Cp1252::IsRepresentable(u'ã'));
    EXPECT_TRUE(Cp1252::IsRepresentable(QChar(0x0081)));
    EXPECT_FALSE(Cp1252::IsRepresentable(QChar(0x0080)));
    EXPECT_FALSE(Cp1252::IsRepresentable(u'ł'));
    EXPECT_FALSE(Cp1252::IsRepresentable(u'→'));
}

TEST(EncdDecd, EncodeWithAndWithoutLineBreaks) {
    EXPECT_EQ(EncodeBase64(QByteArray()), QByteArray());
    EXPECT_EQ(EncodeBase64(QByteArray(), true), QByteArray());
    EXPECT_EQ(EncodeBase64("Man"), QByteArray("TWFu"));
    EXPECT_EQ(EncodeBase64("Ma"), QByteArray("TWE="));
    EXPECT_EQ(EncodeBase64("M", true), QByteArray("TQ==\r\n"));

    const QByteArray linha57(57, 'x');  // 57 bytes fill exactly one 76-character line
    const QByteArray uma = EncodeBase64(linha57, true);
    EXPECT_EQ(uma.size(), 78);
    EXPECT_TRUE(uma.endsWith("\r\n"));
    EXPECT_EQ(uma.count("\r\n"), 1);

    const QByteArray duas = EncodeBase64(linha57 + "yz", true);
    EXPECT_EQ(duas.indexOf("\r\n"), 76);
    EXPECT_EQ(duas.mid(78), QByteArray("eXo=\r\n"));
    EXPECT_EQ(EncodeBase64(linha57 + "yz").indexOf('\r'), -1);
}

TEST(EncdDecd, DecodeIgnoresEverythingOutsideTheAlphabet) {
    EXPECT_EQ(DecodeBase64("TWFu"), QByteArray("Man"));
    EXPECT_EQ(DecodeBase64("TW\r\nFu\r\n"), QByteArray("Man"));
    EXPECT_EQ(DecodeBase64(" T W E = "), QByteArray("Ma"));
    EXPECT_EQ(DecodeBase64("TWE"), QByteArray("Ma"));  // padding may be missing
    EXPECT_EQ(DecodeBase64("*TQ==*"), QByteArray("M"));
    EXPECT_EQ(DecodeBase64(""), QByteArray());
}

TEST(EncdDecd, RandomDataRoundTrips) {
    QRandomGenerator gerador(1234);
    for (int tamanho : {1, 2, 3, 56, 57, 58, 114, 1000}) {
        SCOPED_TRACE(tamanho);
        QByteArray dados(tamanho, Qt::Uninitialized);
        for (char& c : dados) c = char(gerador.bounded(256));
        EXPECT_EQ(DecodeBase64(EncodeBase64(dados, true)), dados);
        EXPECT_EQ(DecodeBase64(EncodeBase64(dados)), dados);
        EXPECT_EQ(EncodeBase64(dados), dados.toBase64());
    }
}
