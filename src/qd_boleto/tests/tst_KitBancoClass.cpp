#include "BancoTeste.h"

#include <KitBoletoException.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

class TKitBancoClassTest : public testing::Test {
protected:
    TKitBoleto Boleto;
    TKitBancoClass& Base = Boleto.Banco().BancoClass();
    TKitTitulo& Titulo = Boleto.CriarTituloNaLista();
};

// FEBRABAN, "Manual Operacional do Fator de Vencimento da Cobrança
// Bancária", versão 01, 01.06.2012, section I, its table of examples: 1000
// for 03/07/2000, 1001 for 04/07/2000, 5316 for 27/04/2012, 9998 for
// 20/02/2025 and 9999, the limit, for 21/02/2025 (copy at
// https://livrozilla.com/doc/677698/manual-operacional-do-sistema-de-investiga%C3%A7%C3%A3o-de);
// the count then starts again at 1000 on 22/02/2025.
TEST_F(TKitBancoClassTest, CalcularFatorVencimentoCyclesEvery9000Days) {
    struct { Word A, M, D; const char* Fator; } const casos[] = {
        {2000, 7, 3, "1000"},   {2000, 7, 4, "1001"},  {2012, 4, 27, "5316"},
        {2025, 2, 20, "9998"},
        {2008, 2, 1, "3769"},   {2025, 2, 21, "9999"}, {2025, 2, 22, "1000"},
        {2049, 10, 13, "9999"}, {2049, 10, 14, "1000"},
        // Before the base no factor exists: "0999", "0510" or "0000" would
        // read as a due date of another cycle.
        {2000, 7, 2, nullptr},  {1999, 2, 28, nullptr}, {1990, 1, 1, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.D << '/' << c.M << '/' << c.A);
        if (c.Fator) {
            EXPECT_EQ(Base.CalcularFatorVencimento(EncodeDate(c.A, c.M, c.D)), QString::fromLatin1(c.Fator));
        } else {
            EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>(
                [&] { Base.CalcularFatorVencimento(EncodeDate(c.A, c.M, c.D)); },
                QStringLiteral("Vencimento %1/%2/%3 anterior a 03/07/2000: a data não tem fator de vencimento "
                               "FEBRABAN; nenhum código de barras foi montado.")
                    .arg(c.D, 2, 10, QLatin1Char('0'))
                    .arg(c.M, 2, 10, QLatin1Char('0'))
                    .arg(c.A)));
        }
    }
    EXPECT_EQ(Base.CalcularFatorVencimento(TDateTime()), u"0000");
    EXPECT_EQ(Base.CalcularFatorVencimento(EncodeDate(2025, 2, 21) + 0.75), u"9999");   // time of day dropped
}

TEST_F(TKitBancoClassTest, CalcularDigitoCodigoBarrasNeverGivesZero) {
    struct { const char* Codigo; const char* Digito; } const casos[] = {
        {"1119000000000000000000000000000000000000013", "1"},   // remainder 0: 11 becomes 1
        {"1119000000000000000000000000000000000000005", "1"},   // remainder 1: 10 becomes 1
        {"2379000000000000000000000000000000000000004", "1"},   // remainder 10: 1 itself
        {"2379000000000000000000000000000000000000000", "9"},   // remainder 2
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(Base.CalcularDigitoCodigoBarras(QString::fromLatin1(c.Codigo)), QString::fromLatin1(c.Digito));
    }
}

TEST_F(TKitBancoClassTest, MontarCodigoBarrasAndLinhaDigitavelMatchFebrabanExample) {
    TBancoTeste banco(&Boleto.Banco());
    banco.Numero = 1;
    banco.CampoLivre = QStringLiteral("0000001234567000000000017");
    Titulo.SetVencimento(EncodeDate(2008, 2, 1));
    Titulo.SetValorDocumento(Currency(1));
    const QString codigo = banco.MontarCodigoBarras(Titulo);
    EXPECT_EQ(codigo, u"00195376900000001000000001234567000000000017");
    EXPECT_EQ(banco.MontarLinhaDigitavel(codigo, Titulo), u"00190.00009 01234.567004 00000.000174 5 37690000000100");
}

TEST_F(TKitBancoClassTest, MontarCodigoBarrasWritesValueInCents) {
    TBancoTeste banco(&Boleto.Banco());
    banco.CampoLivre = QString(25, u'0');
    Titulo.SetVencimento(EncodeDate(2000, 7, 3));
    Titulo.SetValorDocumento(Currency::FromUnits(1234567891));   // 123 456,7891 → 123 456,79
    EXPECT_EQ(banco.MontarCodigoBarras(Titulo).mid(5, 14), u"10000012345679");
}

// Without a free field the barcode would be its 19 common digits, a slip
// no bank reads.
TEST_F(TKitBancoClassTest, MontarCodigoBarrasOfBaseHasNoFreeField) {
    Titulo.SetVencimento(EncodeDate(2000, 7, 3));
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Base.MontarCodigoBarras(Titulo); },
                                           QStringLiteral("O banco Não definido (000) ainda não tem leiaute de boleto "
                                                          "neste programa; nenhum código de barras foi montado.")));
}

TEST_F(TKitBancoClassTest, EspecieDocToCodigoUsesLayoutTable) {
    struct { TKitLayoutRemessa Layout; const char* Especie; const char* Codigo; } const casos[] = {
        {c240, "dm", "02"}, {c240, "CPR", "25"}, {c240, "XY", "99"},
        {c400, "dm", "01"}, {c400, "BDP", "32"}, {c400, "XY", "XY"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Especie);
        Boleto.LayoutRemessa = c.Layout;
        Titulo.EspecieDoc = QString::fromLatin1(c.Especie);
        EXPECT_EQ(Base.EspecieDocToCodigo(Titulo), QString::fromLatin1(c.Codigo));
    }
}

TEST_F(TKitBancoClassTest, CodigoMoraJurosFollowsCodeThenKind) {
    EXPECT_EQ(Base.CodigoMoraJuros(Titulo), u"3");   // no interest
    Titulo.ValorMoraJuros = Currency(0.33);
    EXPECT_EQ(Base.CodigoMoraJuros(Titulo), u"1");
    Titulo.CodigoMoraJuros = cjTaxaMensal;
    EXPECT_EQ(Base.CodigoMoraJuros(Titulo), u"2");
    Titulo.SetCodigoMora(QStringLiteral("1"));
    EXPECT_EQ(Base.CodigoMoraJuros(Titulo), u"1");
}

TEST_F(TKitBancoClassTest, DatesOfInstructionsAreZerosWithoutValue) {
    Titulo.SetVencimento(EncodeDate(2024, 12, 31));
    EXPECT_EQ(Base.DataMulta(Titulo, QStringLiteral("ddmmyyyy")), u"00000000");
    Titulo.PercentualMulta = 2;
    EXPECT_EQ(Base.DataMulta(Titulo, QStringLiteral("ddmmyyyy")), u"01012025");   // the day after the due date
    Titulo.DataMoraJuros = EncodeDate(2025, 1, 5);
    EXPECT_EQ(Base.DataMoraJuros(Titulo, QStringLiteral("ddmmyy")), u"000000");
    Titulo.ValorMoraJuros = Currency(0.5);
    EXPECT_EQ(Base.DataMoraJuros(Titulo, QStringLiteral("ddmmyy")), u"050125");
}

TEST_F(TKitBancoClassTest, InstrucaoProtesto400) {
    Titulo.SetVencimento(EncodeDate(2025, 3, 10));
    Titulo.Instrucao1 = QStringLiteral(" 9");
    Titulo.Instrucao2 = QStringLiteral("44");
    EXPECT_EQ(Base.InstrucaoProtesto400(Titulo), u"0944");
    Titulo.DataBaixa = EncodeDate(2025, 3, 25);
    EXPECT_EQ(Base.InstrucaoProtesto400(Titulo), u"4415");
    Titulo.Instrucao1 = QStringLiteral("00");
    Titulo.SetDataProtesto(EncodeDate(2025, 3, 15));
    EXPECT_EQ(Base.InstrucaoProtesto400(Titulo), u"0605");   // protest wins; "00" means 06
}

TEST_F(TKitBancoClassTest, FormatarValorMoraJurosRoundsHalfToEven) {
    Titulo.ValorMoraJuros = Currency(0.125);   // 12.5 cents, a true tie
    EXPECT_EQ(Base.FormatarValorMoraJuros(13, Titulo), u"0000000000012");
    Titulo.ValorMoraJuros = Currency(0.375);
    EXPECT_EQ(Base.FormatarValorMoraJuros(13, Titulo), u"0000000000038");
}

TEST_F(TKitBancoClassTest, DefinirNossoNumeroEDigito) {
    Titulo.SetCarteira(QStringLiteral("09"));
    Titulo.SetNossoNumero(QStringLiteral("12345"));
    QString nosso, digito;
    Base.DefinirNossoNumeroEDigito(Titulo, nosso, digito);
    EXPECT_EQ(nosso, u"0000012345");
    EXPECT_EQ(digito, u"2");   // "90000012345" modulo 11, weights 2 to 9: sum 86, remainder 9

    Boleto.Cedente().ResponEmissao = tbBancoEmite;   // the bank numbers the title
    Base.DefinirNossoNumeroEDigito(Titulo, nosso, digito);
    EXPECT_EQ(nosso, u"0000000000");
    EXPECT_EQ(digito, u"0");
}

TEST_F(TKitBancoClassTest, CalcularDigitoVerificadorUsesLayoutWeights) {
    Titulo.SetNossoNumero(QStringLiteral("123456789"));
    Base.PesoFinalDV = 7;   // weights 2 to 7
    EXPECT_EQ(Base.CalcularDigitoVerificador(Titulo), u"2");   // sum 174, remainder 9; weights 2 to 9 give 7
}

TEST_F(TKitBancoClassTest, ValidacoesRaiseTheirMessages) {
    TKitCedente& c = Boleto.Cedente();
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Base.ValidarNomeCedente(); }, QStringLiteral("Nome do cedente não informado")));
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Base.ValidarConta(); }, QStringLiteral("Conta não informada")));
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Base.ValidarDigitoConta(); }, QStringLiteral("Dígito da conta não informado")));
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Base.ValidarAgencia(); }, QStringLiteral("Agência não informada")));
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Base.ValidarDigitoAgencia(); }, QStringLiteral("Dígito da agência não informado")));
    c.Nome = QStringLiteral("LOJA");
    c.SetConta(QStringLiteral("123"));
    c.ContaDigito = QStringLiteral("4");
    c.SetAgencia(QStringLiteral("1"));
    c.AgenciaDigito = QStringLiteral("X");
    EXPECT_NO_THROW(Base.ValidarNomeCedente());
    EXPECT_NO_THROW(Base.ValidarConta());
    EXPECT_NO_THROW(Base.ValidarDigitoConta());
    EXPECT_NO_THROW(Base.ValidarAgencia());
    EXPECT_NO_THROW(Base.ValidarDigitoAgencia());
    EXPECT_EQ(Base.MontarCampoCodigoCedente(Titulo), u"0001-X/0000000123-4");
}

TEST_F(TKitBancoClassTest, ValidarCedenteRetornoComparesRightmostAccountDigits) {
    TKitCedente& c = Boleto.Cedente();
    c.SetAgencia(QStringLiteral("0123"));
    c.SetConta(QStringLiteral("0012345-6"));   // not an integer: kept as given
    const QString erro = QStringLiteral("Agencia: 123 \\ Conta: 12345 do arquivo não correspondem aos dados do Cedente!");
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>(
        [&] { Base.ValidarCedenteRetorno(QStringLiteral("123"), QStringLiteral("12345"), QString(), false); }, erro));
    EXPECT_TRUE(Base.ValidarCedenteRetorno(QStringLiteral("123"), QStringLiteral("23456"), QString(), false));
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>(
        [&] { Base.ValidarCedenteRetorno(QStringLiteral("124"), QStringLiteral("23456"), QString(), false); },
        QStringLiteral("Agencia: 124 \\ Conta: 23456 do arquivo não correspondem aos dados do Cedente!")));
    c.CodigoCedente = QStringLiteral("00777");
    EXPECT_TRUE(Base.ValidarCedenteRetorno(QStringLiteral("0123"), QStringLiteral("777"), QString(), true));
    Boleto.LeCedenteRetorno = true;   // the file's assignor is taken, not checked
    EXPECT_TRUE(Base.ValidarCedenteRetorno(QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("1"), false));
}

TEST_F(TKitBancoClassTest, ValidarCedenteRetornoChecksDocument) {
    Boleto.Cedente().SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(Base.ValidarCedenteRetorno(QString(), QString(), QStringLiteral("11222333000181"), false));
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>(
        [&] { Base.ValidarCedenteRetorno(QString(), QString(), QStringLiteral("11222333000100"), false); },
        QStringLiteral("CNPJ\\CPF: 11222333000100 do arquivo não corresponde aos dados do Cedente!")));
}

TEST_F(TKitBancoClassTest, NomeArquivoRemessaPadraoTakesFirstFreeSequence) {
    QdTeste::TPastaTemporaria pasta;
    QdTeste::Relogio().Definir(EncodeDate(2026, 4, 12) + 0.5);
    Boleto.DirArqRemessa = pasta.Caminho();
    EXPECT_EQ(Base.NomeArquivoRemessaPadrao(), pasta.Arquivo(QStringLiteral("cb120401.rem")));
    QdTeste::GravarArquivo(pasta.Arquivo(QStringLiteral("cb120401.rem")), "x");
    EXPECT_EQ(Base.NomeArquivoRemessaPadrao(), pasta.Arquivo(QStringLiteral("cb120402.rem")));
    Boleto.NomeArqRemessa = QStringLiteral("REM01.TXT");
    EXPECT_EQ(Base.NomeArquivoRemessaPadrao(), pasta.Arquivo(QStringLiteral("REM01.TXT")));
}

TEST_F(TKitBancoClassTest, NomeArquivoRemessaPadraoRefusesToOverwrite) {
    QdTeste::TPastaTemporaria pasta;
    QdTeste::Relogio().Definir(EncodeDate(2026, 4, 12));
    Boleto.DirArqRemessa = pasta.Caminho();
    Base.TamanhoSequenciaArquivo = 1;
    for (int i = 1; i <= 9; ++i)
        QdTeste::GravarArquivo(pasta.Arquivo(QStringLiteral("cb1204%1.rem").arg(i)), "x");
    EXPECT_THROW(Base.NomeArquivoRemessaPadrao(), EKitBoleto);
}

TEST_F(TKitBancoClassTest, ReturnFieldsComeFromLayoutPositions) {
    QString linha(400, u' ');
    linha.replace(70, 12, QStringLiteral("123456789012"));   // position 71 of CNAB 400
    linha.replace(45, 12, QStringLiteral("987654321098"));   // position 46 of CNAB 240
    linha.replace(137, 8, QStringLiteral("25122024"));       // positions 138-145 of a segment U
    EXPECT_EQ(Base.ExtrairNossoNumeroRetorno(linha), u"1234567890");
    Boleto.LayoutRemessa = c240;
    EXPECT_EQ(Base.ExtrairNossoNumeroRetorno(linha), u"9876543210");
    EXPECT_EQ(Base.PosicaoCarteiraRetorno(), 39);
    EXPECT_EQ(Base.ExtrairDataOcorrencia240(linha), u"25/12/2024");
}

TEST_F(TKitBancoClassTest, CodigoProtestoNegativacaoSkipsToSevenAndEight) {
    const char* const codigos[] = {"0", "1", "2", "3", "7", "8"};
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        Titulo.CodigoNegativacao = n;
        EXPECT_EQ(Base.CodigoProtestoNegativacao(Titulo), QString::fromLatin1(codigos[n]));
    }
}

TEST_F(TKitBancoClassTest, ReservadoHeaderArquivo240Has69Characters) {
    const QString reservado = Base.ReservadoHeaderArquivo240();
    EXPECT_EQ(reservado.size(), 69);
    EXPECT_EQ(reservado.mid(20, 20), u"REMESSA-PRODUCAO    ");
}
