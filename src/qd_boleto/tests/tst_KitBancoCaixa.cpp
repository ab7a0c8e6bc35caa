// Caixa identity and code tables. Expected digits, barcodes and digitable
// lines were computed by hand from the bank's rules (a small script with the
// weights 9 to 2 and the barcode's modulo 11), not by the code under test.
#include "BancoTeste.h"

#include <KitBancoCaixa.h>
#include <KitBoleto.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace {

const QString ErroCarteira = QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"");

}  // namespace

class TKitBancoCaixaTest : public testing::Test {
protected:
    TKitBancoCaixaTest() {
        Boleto.Banco().SetTipoCobranca(cobCaixaEconomica);
        TKitCedente& c = Boleto.Cedente();
        c.SetAgencia(QStringLiteral("1234"));
        c.CodigoCedente = QStringLiteral("123456");
    }

    TKitCaixaEconomica& Caixa() { return dynamic_cast<TKitCaixaEconomica&>(Boleto.Banco().BancoClass()); }

    // The issuer comes from the assignor when the title is created.
    TKitTitulo& Titulo(const char* Carteira, bool BancoEmite, const char* NossoNumero = "123") {
        Boleto.Cedente().ResponEmissao = BancoEmite ? tbBancoEmite : tbCliEmite;
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(Carteira));
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SetVencimento(EncodeDate(2026, 3, 2));
        t.SetValorDocumento(Currency(150.75));
        return t;
    }

    TRegistroLayoutTeste<&RegistrarKitBancoCaixa> Registro;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoCaixaTest, ConstructorSetsBankIdentity) {
    const TKitBanco& banco = Boleto.Banco();
    EXPECT_EQ(banco.Numero(), 104);
    EXPECT_EQ(banco.Digito(), 0);
    EXPECT_EQ(banco.Nome(), u"Caixa Economica Federal");
    EXPECT_EQ(banco.TamanhoAgencia(), 5);
    EXPECT_EQ(banco.TamanhoCarteira(), 2);
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 15);
    EXPECT_EQ(banco.LayoutVersaoArquivo(), 50);
    EXPECT_EQ(banco.LayoutVersaoLote(), 30);
    EXPECT_EQ(banco.CodigosMoraAceitos(), u"123");
    EXPECT_EQ(Boleto.Banco().LocalPagamento(), u"Preferencialmente nas Casas Lotéricas até o valor limite");
    const QStringList orientacoes = banco.OrientacoesBanco();
    ASSERT_EQ(orientacoes.size(), 1);
    const QStringList linhas = orientacoes[0].split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) ");
    EXPECT_EQ(linhas[1], u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 ");
    EXPECT_TRUE(linhas[2].startsWith(u"Ouvidoria: 0800 725 7474 - "));
}

TEST_F(TKitBancoCaixaTest, CompositeOwnNumberByWalletAndIssuer) {
    const struct {
        const char* Carteira;
        bool BancoEmite;
        const char* NossoNumero;
        const char* Modalidade;
        const char* Composto;
        const char* Digito;
    } casos[] = {
        {"RG", true, "123", "11", "11000000000000123", "6"},
        {"RG", false, "123", "14", "14000000000000123", "1"},
        {"SR", true, "123", "21", "21000000000000123", "4"},
        {"SR", false, "123", "24", "24000000000000123", "0"},
        {"RG", true, "123456789012345", "11", "11123456789012345", "2"},
        {"SR", true, "123456789012345", "21", "21123456789012345", "0"},
        {"SR", false, "123456789012345", "24", "24123456789012345", "6"},
        {"RG", false, "9", "14", "14000000000000009", "0"},  // remainder 10
        {"RG", false, "3", "14", "14000000000000003", "0"},  // remainder 0
        {"RG", false, "7", "14", "14000000000000007", "3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Carteira << (c.BancoEmite ? " banco " : " cedente ") << c.NossoNumero);
        TKitTitulo& t = Titulo(c.Carteira, c.BancoEmite, c.NossoNumero);
        EXPECT_EQ(Caixa().ModalidadeTitulo(t), QString::fromLatin1(c.Modalidade));
        EXPECT_EQ(Caixa().ModalidadeToNumero(t.Carteira(), t), QString::fromLatin1(c.Modalidade).toInt());
        EXPECT_EQ(Caixa().MontarNossoNumeroComposto(t), QString::fromLatin1(c.Composto));
        EXPECT_EQ(Caixa().CalcularDigitoVerificador(t), QString::fromLatin1(c.Digito));
        EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(t),
                  QString::fromLatin1(c.Composto) + u'-' + QString::fromLatin1(c.Digito));
    }
}

TEST_F(TKitBancoCaixaTest, OwnNumberOfSixteenDigitsKeepsItsFirstFifteen) {
    Boleto.Banco().SetTamanhoMaximoNossoNum(16);
    TKitTitulo& t = Titulo("RG", true, "1234567890123456");
    EXPECT_EQ(Caixa().MontarNossoNumeroComposto(t), u"11123456789012345");
}

TEST_F(TKitBancoCaixaTest, OnlyUpperCaseRgAndSrAreWallets) {
    for (const char* carteira : {"rg", "sr", "Rg", "RS", "11", ""}) {
        SCOPED_TRACE(carteira);
        TKitTitulo& t = Titulo(carteira, true);
        EXPECT_TRUE(LancaErroGeral([&] { Caixa().ModalidadeTitulo(t); }, ErroCarteira));
        EXPECT_TRUE(LancaErroGeral([&] { Caixa().ModalidadeToNumero(t.Carteira(), t); }, ErroCarteira));
        EXPECT_TRUE(LancaErroGeral([&] { Caixa().MontarNossoNumeroComposto(t); }, ErroCarteira));
        EXPECT_TRUE(LancaErroGeral([&] { Caixa().CalcularDigitoVerificador(t); }, ErroCarteira));
        EXPECT_TRUE(LancaErroGeral([&] { Boleto.Banco().MontarCodigoBarras(t); }, ErroCarteira));
    }
}

TEST_F(TKitBancoCaixaTest, ModalityReadBackAsWallet) {
    const struct {
        int Modalidade;
        const char* Carteira;
    } casos[] = {{11, "RG"}, {14, "RG"}, {21, "SR"}, {24, "SR"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Modalidade);
        EXPECT_EQ(TKitCaixaEconomica::ModalidadeToCarteira(c.Modalidade), QString::fromLatin1(c.Carteira));
    }
    for (int invalida : {0, 1, 12, 22, 41}) {
        SCOPED_TRACE(invalida);
        EXPECT_TRUE(LancaErroGeral([&] { TKitCaixaEconomica::ModalidadeToCarteira(invalida); },
                                   QStringLiteral("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"")));
    }
}

TEST_F(TKitBancoCaixaTest, BarcodeAndDigitableLine) {
    const struct {
        int LayoutVersaoArquivo;
        int LayoutVersaoLote;
        const char* Carteira;
        bool BancoEmite;
        bool SemVencimento;
        const char* Barras;
        const char* Linha;
    } casos[] = {
        // Code "123456" and its digit 0 lead the free field.
        {50, 30, "RG", false, false, "10493137300000150751234560000100040000001230",
         "10491.23456 60000.100044 00000.012302 3 13730000015075"},
        // A 7-character code goes in without a digit.
        {7, 30, "RG", false, false, "10495137300000150750123456000100040000001230",
         "10490.12345 56000.100042 00000.012302 5 13730000015075"},
        {107, 67, "RG", false, false, "10495137300000150750123456000100040000001230",
         "10490.12345 56000.100042 00000.012302 5 13730000015075"},
        {107, 30, "RG", false, false, "10493137300000150751234560000100040000001230",
         "10491.23456 60000.100044 00000.012302 3 13730000015075"},
        // No due date: factor 0000.
        {50, 30, "SR", false, true, "10497000000000150751234560000200040000001234", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.LayoutVersaoArquivo << '/' << c.LayoutVersaoLote << ' ' << c.Carteira);
        Boleto.Banco().SetLayoutVersaoArquivo(c.LayoutVersaoArquivo);
        Boleto.Banco().SetLayoutVersaoLote(c.LayoutVersaoLote);
        TKitTitulo& t = Titulo(c.Carteira, c.BancoEmite);
        if (c.SemVencimento) t.SetVencimento(TDateTime());
        const QString barras = Boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras, QString::fromLatin1(c.Barras));
        if (c.Linha) {
            EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(barras, t), QString::fromLatin1(c.Linha));
        }
    }
}

TEST_F(TKitBancoCaixaTest, AssignorCodeFieldAndDigit) {
    const struct {
        const char* Agencia;
        const char* Codigo;
        int Versao;
        const char* Formatado;
        const char* Campo;
    } casos[] = {
        {"00123", "12345", 50, "012345", "0123/12345-5"},
        {"1234", "123456", 50, "123456", "1234/123456-0"},
        {"1234", "123456", 7, "0123456", "1234/123456-0"},
        {"1234", "12345678", 50, "123456", "1234/12345678-0"},  // longer: its first 6
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Agencia << '/' << c.Codigo << " v" << c.Versao);
        TKitCedente& cedente = Boleto.Cedente();
        cedente.SetAgencia(QString::fromLatin1(c.Agencia));
        cedente.CodigoCedente = QString::fromLatin1(c.Codigo);
        Boleto.Banco().SetLayoutVersaoArquivo(c.Versao);
        TKitTitulo& t = Titulo("RG", true);
        EXPECT_EQ(Caixa().FormatarCodigoCedente(cedente), QString::fromLatin1(c.Formatado));
        EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(t), QString::fromLatin1(c.Campo));
    }
}

TEST_F(TKitBancoCaixaTest, SmallConversions) {
    TKitTitulo& t = Titulo("RG", true);
    t.Aceite = acSim;
    EXPECT_EQ(Caixa().AceiteToCodigoSN(t), u"A");
    t.Aceite = acNao;
    EXPECT_EQ(Caixa().AceiteToCodigoSN(t), u"N");
    Boleto.Cedente().AgenciaDigito.clear();
    EXPECT_NO_THROW(Caixa().ValidarDigitoAgencia());
}

// ---- Code tables -------------------------------------------------------------

TEST_F(TKitBancoCaixaTest, ReturnOccurrencesFollowTheLayout) {
    using T = TKitTipoOcorrencia;
    const struct {
        TKitLayoutRemessa Layout;
        int Codigo;
        T Tipo;
        const char* CodigoDeVolta;
        const char* Texto;
    } casos[] = {
        {c240, 6, T::RetornoLiquidado, "06", "06-Liquidação"},
        {c240, 2, T::RetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
        {c240, 17, T::RetornoLiquidadoAposBaixaOuNaoRegistro, "", ""},
        {c240, 62, T::RetornoConfirmacaoAlteracaoValorPercentualMinimoMaximo, "62",
         "62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
        {c240, 98, T::TipoOcorrenciaNenhum, "", ""},
        {c400, 6, T::RetornoAlteracaoUsoCedente, "06", "06-Uso da Empresa Alterado"},
        {c400, 21, T::RetornoLiquidado, "21", "21-Liquidação"},
        {c400, 99, T::RetornoRegistroRecusado, "99", "99-Rejeição do Título"},
        {c400, 51, T::RetornoTituloDDAReconhecidoPagador, "", ""},
        {c400, 17, T::TipoOcorrenciaNenhum, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.Layout == c240 ? "240 " : "400 ") << c.Codigo);
        Boleto.LayoutRemessa = c.Layout;
        EXPECT_EQ(Caixa().CodigoOcorrenciaToTipo(c.Codigo), c.Tipo);
        EXPECT_EQ(Caixa().TipoOcorrenciaToCodigo(c.Tipo), QString::fromLatin1(c.CodigoDeVolta));
        EXPECT_EQ(Caixa().TipoOcorrenciaToDescricao(c.Tipo), QString::fromUtf8(c.Texto));
    }
}

TEST_F(TKitBancoCaixaTest, ReasonTextsByLayoutAndType) {
    using T = TKitTipoOcorrencia;
    const QString codigo60 = QStringLiteral(
        "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:"
        "\r\n\"Cedente não cadastrado\" ou\r\n"
        "\"Agência Cedente não cadastrada ou desativada\"");
    const struct {
        TKitLayoutRemessa Layout;
        T Tipo;
        int Motivo;
        QString Texto;
    } casos[] = {
        {c240, T::RetornoRegistroRecusado, 76, QStringLiteral("76-Nome do Banco inválido")},
        {c240, T::RetornoInstrucaoRejeitada, 1, QStringLiteral("01-Código do Banco Inválido")},
        {c240, T::RetornoRegistroRecusado, 100, QStringLiteral("10 - Outros Motivos")},
        {c240, T::RetornoRegistroConfirmado, 60, codigo60},
        {c240, T::RetornoLiquidado, 1, QStringLiteral("01 - Outros Motivos")},
        {c240, T::RetornoBaixado, 14, QStringLiteral("14-Protestado")},
        {c240, T::RetornoDebitoTarifas, 45, QStringLiteral("45-Emissão de 2ª via de Bloqueto Cobrança Registrada")},
        {c240, T::RetornoDebitoTarifas, 22, QStringLiteral("22 - Outros Motivos")},
        {c240, T::RetornoTituloEmSer, 1, QString()},
        {c400, T::RetornoRegistroRecusado, 72, QString()},
        {c400, T::RetornoRegistroRecusado, 1, QStringLiteral("Remessa sem registro tipo 0")},
        {c400, T::RetornoRegistroRecusado, 53, QStringLiteral("“USO DA EMPRESA” obrigatório")},
        {c400, T::RetornoLiquidado, 7, QStringLiteral("07-Correspondente CAIXAqui")},
        {c400, T::RetornoLiquidado, 5, QStringLiteral("05 - Outros Motivos")},
        {c400, T::RetornoTarifaDeManutencaoDeTitulosVencidos, 12,
         QStringLiteral("12-Alteração da opção de Devolução para Protesto")},
        {c400, T::RetornoTarifaDeManutencaoDeTitulosVencidos, 13, QString()},
        {c400, T::RetornoDebitoTarifas, 1, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.Layout == c240 ? "240 " : "400 ") << int(c.Tipo) << ' ' << c.Motivo);
        Boleto.LayoutRemessa = c.Layout;
        EXPECT_EQ(Caixa().CodigoMotivoToDescricao(c.Tipo, c.Motivo), c.Texto);
    }
}

TEST_F(TKitBancoCaixaTest, RemittanceMovementCodes) {
    using T = TKitTipoOcorrencia;
    const struct {
        T Tipo;
        const char* Codigo;
    } casos[] = {
        {T::RemessaRegistrar, "01"},
        {T::RemessaBaixar, "02"},
        {T::RemessaConcederAbatimento, "04"},
        {T::RemessaAlterarJurosEMora, "12"},
        {T::RemessaAlterarNomeEnderecoSacado, "31"},
        {T::RemessaAlterarPrazoDevolucao, "31"},
        {T::RemessaAlterarValorTitulo, "47"},
        {T::RemessaAlterarValorMinimo, "01"},  // 48 is only read
        {T::RemessaAlterarUsoEmpresa, "01"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(Caixa().TipoOcorrenciaToCodigoRemessa(c.Tipo), QString::fromLatin1(c.Codigo));
    }
    const struct {
        int Codigo;
        T Tipo;
    } lidos[] = {
        {31, T::RemessaAlterarNomeEnderecoSacado},
        {48, T::RemessaAlterarValorMinimo},
        {37, T::RemessaAlterarDadosPagador},
        {3, T::RemessaRegistrar},
        {1, T::RemessaRegistrar},
    };
    for (const auto& c : lidos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(Caixa().CodigoOcorrenciaToTipoRemessa(c.Codigo), c.Tipo);
    }
}

TEST_F(TKitBancoCaixaTest, SettlementChannelTexts) {
    EXPECT_EQ(TKitCaixaEconomica::CodigoLiquidacaoToDescricao(2), u"Casa Lotérica");
    EXPECT_EQ(TKitCaixaEconomica::CodigoLiquidacaoToDescricao(14), u"Protestado");
    EXPECT_EQ(TKitCaixaEconomica::CodigoLiquidacaoToDescricao(1), QString());
    EXPECT_EQ(TKitCaixaEconomica::CodigoLiquidacaoToDescricao(15), QString());
}
