#include <uCodigosEtiquetas.h>

#include <gtest/gtest.h>

// The file's reader refuses what it cannot read whole, naming the line and the field.
TEST(CodigosEtiquetas, ReaderTakesOneCodeALineOrRefusesTheFile) {
    EXPECT_EQ(LerCodigosEtiquetas("0001\r\n\xc7" "12"), (QStringList{"0001", QString::fromUtf8("Ç12")}));
    EXPECT_TRUE(LerCodigosEtiquetas("").isEmpty());
    const struct {
        QByteArray Texto;
        const char* Mensagem;
    } recusas[] = {{"1\n  \n", "Linha 2, campo código: o código está em branco"},
                   // Non-breaking spaces (Windows-1252 A0), as a spreadsheet pads a cell.
                   {"1\n\xa0\xa0\r\n", "Linha 2, campo código: o código está em branco"},
                   {"123456789012345\n", "Linha 1, campo código: o código tem 15 caracteres, o máximo é 14"},
                   {"1\n2\t3\n", "Linha 2, campo código: caractere de controle 9 não aceito"}};
    for (const auto& r : recusas) {
        try {
            LerCodigosEtiquetas(r.Texto);
            ADD_FAILURE() << r.Mensagem;
        } catch (const EArquivoCodigos& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(r.Mensagem));
        }
    }
}
