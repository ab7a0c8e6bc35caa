// Examples worked by hand from each bank's manual, end to end: the printed
// own number with its check digits, the free field, the 44-digit barcode and
// the 47-digit line. Every title is due 31/12/2026 (factor 1677); the general
// digit, the factor and the line's three modulo-10 digits follow FEBRABAN's
// "Layout Padrão de Arrecadação/Recebimento com Utilização do Código de
// Barras" (the same rule checked in tst_KitBancoBrasil on its own example).
#include "BancoTeste.h"

#include <KitBancoBanestes.h>
#include <KitBancoBradesco.h>
#include <KitBancoBrasil.h>
#include <KitBancoItau.h>
#include <KitBancoMercantil.h>
#include <KitBancoSicredi.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <Classes.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <span>

namespace {

struct TExemplo {
    const char* Caso;
    const char* Agencia;
    const char* Conta;
    const char* ContaDigito;
    const char* Convenio;
    const char* CodigoCedente;
    const char* Carteira;
    const char* NossoNumero;
    const char* NumeroDocumento;
    qint64 Centavos;
    const char* CampoNossoNumero;
    const char* CampoLivre;
    const char* Barras;
    const char* Linha;
};

} // namespace

class TKitBoletoExemplosBancosTest : public testing::Test {
protected:
    void Conferir(TKitTipoCobranca Banco, std::span<const TExemplo> Exemplos) {
        Boleto.Banco().SetTipoCobranca(Banco);
        for (const TExemplo& e : Exemplos) {
            SCOPED_TRACE(e.Caso);
            TKitCedente& c = Boleto.Cedente();
            c.SetAgencia(QString::fromLatin1(e.Agencia));
            c.SetConta(QString::fromLatin1(e.Conta));
            c.ContaDigito = QString::fromLatin1(e.ContaDigito);
            c.Convenio = QString::fromLatin1(e.Convenio);
            c.CodigoCedente = QString::fromLatin1(e.CodigoCedente);
            TKitTitulo& t = Boleto.CriarTituloNaLista();
            t.DataDocumento = EncodeDate(2026, 12, 1);
            t.SetCarteira(QString::fromLatin1(e.Carteira));
            t.SetNossoNumero(QString::fromLatin1(e.NossoNumero));
            t.NumeroDocumento = QString::fromLatin1(e.NumeroDocumento);
            t.SetVencimento(EncodeDate(2026, 12, 31));
            t.SetValorDocumento(Currency::FromUnits(e.Centavos * 100));
            EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(t), QString::fromLatin1(e.CampoNossoNumero));
            const QString barras = Boleto.Banco().MontarCodigoBarras(t);
            EXPECT_EQ(barras.mid(19), QString::fromLatin1(e.CampoLivre));
            EXPECT_EQ(barras, QString::fromLatin1(e.Barras));
            EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t), QString::fromLatin1(e.Linha));
        }
    }

    // A title the library must refuse, and the message it gives.
    testing::AssertionResult Recusa(TKitTitulo& Titulo, const QString& Mensagem) {
        try {
            Boleto.Banco().MontarCodigoBarras(Titulo);
        } catch (const EKitBoleto& e) {
            if (e.Message() == Mensagem)
                return testing::AssertionSuccess();
            return testing::AssertionFailure() << "message was \"" << e.Message().toStdString() << '"';
        } catch (const Exception& e) {
            return testing::AssertionFailure() << e.ClassName().toStdString() << ": " << e.Message().toStdString();
        }
        return testing::AssertionFailure() << "a barcode was built";
    }

    TRegistroLayoutTeste<&RegistrarKitBancoBrasil> RegistroBrasil;
    TRegistroLayoutTeste<&RegistrarKitBancoItau> RegistroItau;
    TRegistroLayoutTeste<&RegistrarKitBancoBanestes> RegistroBanestes;
    TRegistroLayoutTeste<&RegistrarKitBancoSicredi> RegistroSicredi;
    TRegistroLayoutTeste<&RegistrarKitBancoBradesco> RegistroBradesco;
    TRegistroLayoutTeste<&RegistrarKitBancoMercantil> RegistroMercantil;
    TKitBoleto Boleto;
};

// Banco do Brasil, "Especificações Técnicas para Confecção de Boleto de
// Cobrança do Banco do Brasil": anexo of the 6-position agreement
// (CCCCCCNNNNN-X, modulo 11 with weights 9 to 2, remainder 10 is "X"), the
// free field of 4- and 6-position agreements (own number 11, branch 4,
// account 8, wallet 2), the 17 free positions of wallets 16 and 18 (no check
// digit, service "21" at positions 43-44) and the 7-position agreement
// ("000000", own number 17, wallet 2). The first row is the issue's own
// example: agreement 909481, sequence 74523.
TEST_F(TKitBoletoExemplosBancosTest, BancoDoBrasil) {
    const TExemplo exemplos[] = {
        {"convênio 6, carteira 51", "1021", "87408966", "0", "909481", "", "51", "74523", "", 123456,
         "90948174523-9", "9094817452310218740896651", "00191167700001234569094817452310218740896651",
         "00199.09480 17452.310216 87408.966510 1 16770000123456"},
        {"convênio 6, carteira 11", "1021", "87408966", "0", "909481", "", "11", "74523", "", 123456,
         "90948174523-9", "9094817452310218740896611", "00191167700001234569094817452310218740896611",
         "00199.09480 17452.310216 87408.966114 1 16770000123456"},
        {"convênio 6, carteira 31", "1021", "87408966", "0", "909481", "", "31", "74523", "", 123456,
         "90948174523-9", "9094817452310218740896631", "00196167700001234569094817452310218740896631",
         "00199.09480 17452.310216 87408.966312 6 16770000123456"},
        {"convênio 6, carteira 16, sequência curta", "1021", "87408966", "0", "909481", "", "16", "74523", "", 123456,
         "90948174523-9", "9094817452310218740896616", "00192167700001234569094817452310218740896616",
         "00199.09480 17452.310216 87408.966163 2 16770000123456"},
        {"convênio 6, carteira 16, nosso número livre de 17", "1021", "87408966", "0", "909481", "", "16",
         "12345678901234567", "", 123456, "12345678901234567", "9094811234567890123456721",
         "00193167700001234569094811234567890123456721", "00199.09480 11234.567896 01234.567210 3 16770000123456"},
        {"convênio 6, carteira 18, nosso número livre de 6 dígitos", "1021", "87408966", "0", "909481", "", "18",
         "123456", "", 123456, "00000000000123456", "9094810000000000012345621",
         "00191167700001234569094810000000000012345621", "00199.09480 10000.000009 00123.456212 1 16770000123456"},
        {"convênio 4, carteira 11", "1021", "87408966", "0", "1234", "", "11", "74523", "", 123456, "12340074523-8",
         "1234007452310218740896611", "00191167700001234561234007452310218740896611",
         "00191.23405 07452.310217 87408.966114 1 16770000123456"},
        {"convênio 7, carteira 17", "1021", "87408966", "0", "1234567", "", "17", "74523", "", 123456,
         "12345670000074523", "0000001234567000007452317", "00191167700001234560000001234567000007452317",
         "00190.00009 01234.567004 00074.523176 1 16770000123456"},
    };
    Conferir(cobBancoDoBrasil, exemplos);
}

// The one worked own number of a 7-position agreement found in a published
// manual: "Manual Técnico de Cobrança - Geração de boleto através do
// software do cooperado - Convênio 7 dígitos" (cobrança sem registro with the
// Banco do Brasil as correspondent, item 1.1; copy at
// https://1library.org/document/yjjv0rky-manual-tecnico-cobranca-geracao-boleto-atraves-software-cooperado.html):
// "Ex.: 75757570001000001", agreement 7575757 followed by the ten digits of
// the sequence (there CEB 0001 and number 000001), no check digit. Typed as
// the sequence alone or as the whole number, the slip shows the same 17.
TEST_F(TKitBoletoExemplosBancosTest, BancoDoBrasilConvenio7DoManualDoCorrespondente) {
    Boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
    Boleto.Cedente().Convenio = QStringLiteral("7575757");
    for (const char* digitado : {"0001000001", "75757570001000001"}) {
        SCOPED_TRACE(digitado);
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("18"));
        t.SetNossoNumero(QString::fromLatin1(digitado));
        EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(t), u"75757570001000001");
    }
}

// Itaú, "Cobrança Bancária - Intercâmbio Eletrônico de Arquivos" (CNAB 400,
// versão 7.0, abril/2013; notes on the own number's DAC, modulo 10
// over branch, account, wallet and own number, only wallet and own number for
// 126, 131, 146, 150 and 168; its example branch 0057, account 12345, wallet
// 110, own number 12345678 has DAC 8) and the barcode of the wallets with
// "seu número" and client code (106, 107, 122, 142, 143, 195, 196, 198):
// wallet 3, own number 8, seu número 7, client code 5, DAC of those 23
// digits, "0".
TEST_F(TKitBoletoExemplosBancosTest, Itau) {
    const TExemplo exemplos[] = {
        {"exemplo do manual, carteira 110", "0057", "12345", "7", "", "", "110", "12345678", "", 123456,
         "110/12345678-8", "1101234567880057123457000", "34191167700001234561101234567880057123457000",
         "34191.10121 34567.880058 71234.570001 1 16770000123456"},
        {"carteira 109", "0057", "12345", "7", "", "", "109", "12345678", "", 123456, "109/12345678-0",
         "1091234567800057123457000", "34194167700001234561091234567800057123457000",
         "34191.09123 34567.800056 71234.570001 4 16770000123456"},
        {"carteira 112: agência e conta no DAC", "0057", "12345", "7", "", "", "112", "12345678", "", 123456,
         "112/12345678-4", "1121234567840057123457000", "34191167700001234561121234567840057123457000",
         "34191.12127 34567.840052 71234.570001 1 16770000123456"},
        {"carteira 146: só carteira e nosso número no DAC", "0057", "12345", "7", "", "", "146", "12345678", "",
         123456, "146/12345678-3", "1461234567830057123457000", "34194167700001234561461234567830057123457000",
         "34191.46125 34567.830053 71234.570001 4 16770000123456"},
        {"carteira 106", "0057", "12345", "7", "", "54321", "106", "12345678", "1234567", 123456, "106/12345678-6",
         "1061234567812345675432110", "34197167700001234561061234567812345675432110",
         "34191.06129 34567.812341 56754.321109 7 16770000123456"},
        {"carteira 107", "0057", "12345", "7", "", "54321", "107", "12345678", "1234567", 123456, "107/12345678-4",
         "1071234567812345675432190", "34198167700001234561071234567812345675432190",
         "34191.07127 34567.812341 56754.321901 8 16770000123456"},
        {"carteira 122", "0057", "12345", "7", "", "54321", "122", "12345678", "1234567", 123456, "122/12345678-3",
         "1221234567812345675432180", "34191167700001234561221234567812345675432180",
         "34191.22126 34567.812341 56754.321802 1 16770000123456"},
        {"carteira 142", "0057", "12345", "7", "", "54321", "142", "12345678", "1234567", 123456, "142/12345678-1",
         "1421234567812345675432160", "34191167700001234561421234567812345675432160",
         "34191.42124 34567.812341 56754.321604 1 16770000123456"},
        {"carteira 143", "0057", "12345", "7", "", "54321", "143", "12345678", "1234567", 123456, "143/12345678-9",
         "1431234567812345675432140", "34198167700001234561431234567812345675432140",
         "34191.43122 34567.812341 56754.321406 8 16770000123456"},
        {"carteira 195", "0057", "12345", "7", "", "54321", "195", "12345678", "1234567", 123456, "195/12345678-9",
         "1951234567812345675432140", "34192167700001234561951234567812345675432140",
         "34191.95122 34567.812341 56754.321406 2 16770000123456"},
        {"carteira 196", "0057", "12345", "7", "", "54321", "196", "12345678", "1234567", 123456, "196/12345678-7",
         "1961234567812345675432120", "34191167700001234561961234567812345675432120",
         "34191.96120 34567.812341 56754.321208 1 16770000123456"},
        {"carteira 198", "0057", "12345", "7", "", "54321", "198", "12345678", "1234567", 123456, "198/12345678-3",
         "1981234567812345675432180", "34191167700001234561981234567812345675432180",
         "34191.98126 34567.812341 56754.321802 1 16770000123456"},
    };
    Conferir(cobItau, exemplos);
}

// Banestes: own number of 8 digits and two modulo-11 digits (weights from 2
// up, remainders 0 and 1 give 0), and the ASBACE key (own number 8, account
// 11, modality 1, bank 021, then a modulo-10 and a modulo-11 digit with
// weights 2 to 7), as the ASBACE key manual of the member banks describes it
// (BRB's "Manual de orientações sobre a Composição e Cálculos da Chave
// Asbace", março/2012, chapter 2): a remainder of 1 is
// not a digit, the first digit goes up by one and the second is computed
// again; a remainder of 10 gives the digit 1 like any remainder above 1.
TEST_F(TKitBoletoExemplosBancosTest, Banestes) {
    const TExemplo exemplos[] = {
        {"resto 0", "123", "00012345678", "", "", "", "", "00000001", "", 123456, "00000001-91",
         "0000000100012345678402130", "02191167700001234560000000100012345678402130",
         "02190.00007 00100.012343 56784.021307 1 16770000123456"},
        {"resto 1: o primeiro dígito sobe", "123", "00012345678", "", "", "", "", "00000004", "", 123456,
         "00000004-34", "0000000400012345678402118", "02193167700001234560000000400012345678402118",
         "02190.00007 00400.012340 56784.021182 3 16770000123456"},
        {"resto 10: o segundo dígito é 1", "123", "00012345678", "", "", "", "", "00000010", "", 123456,
         "00000010-82", "0000001000012345678402121", "02191167700001234560000001000012345678402121",
         "02190.00007 01000.012342 56784.021216 1 16770000123456"},
    };
    Conferir(cobBanestes, exemplos);
}

// Sicredi, "Manual de Cobrança Sicredi - Especificações do Código de Barras":
// position 42 of the barcode is 1 when the slip carries a value and 0 when
// its value field is zeros; the free field ends in its own modulo-11 digit.
TEST_F(TKitBoletoExemplosBancosTest, Sicredi) {
    Boleto.Banco().SetTipoCobranca(cobSicred);
    Boleto.Cedente().AgenciaDigito = QStringLiteral("02");
    const TExemplo exemplos[] = {
        {"com valor", "0100", "12345", "", "", "12345", "", "4", "", 123456, "26/200004-0",
         "1126200004001000212345105", "74897167700001234561126200004001000212345105",
         "74891.12628 00004.001004 02123.451052 7 16770000123456"},
        {"sem valor", "0100", "12345", "", "", "12345", "", "4", "", 0, "26/200004-0",
         "1126200004001000212345008", "74894167700000000001126200004001000212345008",
         "74891.12628 00004.001004 02123.450088 4 16770000000000"},
    };
    Conferir(cobSicred, exemplos);
}

TEST_F(TKitBoletoExemplosBancosTest, InputTheBarcodeCannotHoldIsRefused) {
    const struct {
        const char* Caso;
        TKitTipoCobranca Banco;
        const char* Agencia;
        const char* Conta;
        const char* Carteira;
        qint64 Centavos;
        const char* Mensagem;
    } casos[] = {
        {"valor de 100 milhões", cobItau, "0057", "12345", "109", 10000000000,
         "O valor do documento, R$ 100.000.000,00, não cabe no código de barras: o campo do valor tem 10 dígitos "
         "(até R$ 99.999.999,99)."},
        {"maior valor que cabe, mas conta com dígito", cobItau, "0057", "123457", "109", 9999999999,
         "A conta do cedente tem 6 dígitos e o código de barras do BANCO ITAU SA tem lugar para 5. Informe a conta "
         "sem o dígito verificador, que vai em campo próprio."},
        {"agência longa", cobItau, "12345", "12345", "109", 100,
         "A agência do cedente tem 5 dígitos e o código de barras do BANCO ITAU SA tem lugar para 4. Informe a "
         "agência sem o dígito verificador, que vai em campo próprio."},
        {"conta longa no Banco do Brasil", cobBancoDoBrasil, "1021", "874089661", "11", 100,
         "A conta do cedente tem 9 dígitos e o código de barras do Banco do Brasil tem lugar para 8. Informe a "
         "conta sem o dígito verificador, que vai em campo próprio."},
        {"carteira desconhecida", cobBancoDoBrasil, "1021", "87408966", "99", 100,
         "Carteira \"99\" desconhecida para o Banco do Brasil. Use uma destas: 11, 12, 15, 16, 17, 18, 31 ou 51."},
        {"carteira que não é número", cobItau, "0057", "12345", "1X9", 100,
         "Carteira \"1X9\" inválida para o Itaú: a carteira tem 3 algarismos, como 109 ou 112."},
        // Bradesco and Mercantil write the wallet's two digits into the free
        // field: a third digit or a letter moved every field after it.
        {"carteira de 3 algarismos no Bradesco", cobBradesco, "1234", "1234567", "123", 100,
         "Carteira \"123\" inválida para o BRADESCO: o código de barras leva a carteira em 2 algarismos."},
        {"carteira com letra no Mercantil", cobBancoMercantil, "1234", "1234567", "1X", 100,
         "Carteira \"1X\" inválida para o Banco Mercantil: o código de barras leva a carteira em 2 algarismos."},
        {"conta com letra", cobBradesco, "1234", "1234X6", "09", 100,
         "O código de barras montado pelo BRADESCO, 23791167700000001001234090000000012301234X60, tem o caractere "
         "\"X\" na posição 42, onde só cabem algarismos. Confira o convênio, a carteira, o nosso número e a conta "
         "do cedente."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.Banco().SetTipoCobranca(c.Banco);
        TKitCedente& cedente = Boleto.Cedente();
        cedente.Convenio = QStringLiteral("909481");
        cedente.SetAgencia(QString::fromLatin1(c.Agencia));
        cedente.SetConta(QString::fromLatin1(c.Conta));
        cedente.ContaDigito = QStringLiteral("7");
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(c.Carteira));
        t.SetNossoNumero(QStringLiteral("123"));
        t.SetVencimento(EncodeDate(2026, 12, 31));
        t.SetValorDocumento(Currency::FromUnits(c.Centavos * 100));
        EXPECT_TRUE(Recusa(t, QString::fromUtf8(c.Mensagem)));
    }
}

// The file carries the same value as the slip: a remittance with a title the
// barcode refuses is not written at all.
TEST_F(TKitBoletoExemplosBancosTest, RemittanceWithARefusedTitleWritesNothing) {
    Boleto.Banco().SetTipoCobranca(cobItau);
    TKitCedente& c = Boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo Ltda");
    c.SetAgencia(QStringLiteral("0057"));
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("7");
    c.AgenciaDigito = QStringLiteral("0");
    TKitTitulo& t = Boleto.CriarTituloNaLista();
    t.SetCarteira(QStringLiteral("109"));
    t.SetNossoNumero(QStringLiteral("1"));
    t.SetVencimento(EncodeDate(2026, 12, 31));
    t.SetValorDocumento(Currency::FromUnits(Int64(10000000000) * 100));
    TMemoryStream arquivo;
    EXPECT_THROW(Boleto.GerarRemessaStream(1, arquivo), EKitBoleto);
    EXPECT_EQ(arquivo.Size(), 0);
}
