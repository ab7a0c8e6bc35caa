#include "CnabLinhaTeste.h"
#include "RetornoAdulteradoTeste.h"
#include "TituloTeste.h"

#include <KitBancoBradesco.h>
#include <KitBancoMercantil.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoTitulo.h>

#include <Classes.h>
#include <Cp1252.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <vector>

// Expected own numbers, barcodes and lines below were worked out apart from
// this code from the bank's rule (modulo 11, weights 2 to 9, 0 for
// remainders 0 and 1) and FEBRABAN's barcode and digitable-line rules.
class TKitBancoMercantilTest : public testing::Test {
protected:
    TKitBancoMercantilTest() {
        RegistrarKitBancoMercantil();
        Boleto.Banco().SetTipoCobranca(cobBancoMercantil);
        Boleto.Cedente().SetAgencia(QStringLiteral("0123"));
        Boleto.Cedente().AgenciaDigito = QStringLiteral("5");
        Boleto.Cedente().CodigoCedente = QStringLiteral("12345");
    }
    TKitBoleto Boleto;
    TKitBancoMercantil& Mercantil() { return dynamic_cast<TKitBancoMercantil&>(Boleto.Banco().BancoClass()); }
    TKitTitulo& Titulo = Boleto.CriarTituloNaLista();
};

TEST_F(TKitBancoMercantilTest, NossoNumeroMercantilJoinsBranchModalityWalletAndDigit) {
    struct { const char* Agencia; const char* Modalidade; const char* Carteira; const char* NossoNumero; const char* Esperado; } const casos[] = {
        {"0123", "22", "01", "123", "012322010001234"},
        {"0123", "7", "1", "123", "012322010001234"},    // not two characters: "22"
        {"0123", "", "01", "123", "012322010001234"},
        {"0123", "5 ", "01", "123", "012322010001234"},  // two only with the blank
        {"0123", "05", "01", "123", "012305010001234"},
        {"4567", "22", "12", "987654", "456722129876548"},
        {"0123", "22", "01", "13", "012322010000130"},   // remainder 0
        {"0123", "22", "01", "5", "012322010000050"},    // remainder 1
        {"0123", "22", "01", "0", "012322010000009"},    // remainder 2
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        Boleto.Cedente().SetAgencia(QString::fromLatin1(c.Agencia));
        Boleto.Cedente().Modalidade = QString::fromLatin1(c.Modalidade);
        Titulo.SetCarteira(QString::fromLatin1(c.Carteira));
        Titulo.SetNossoNumero(QString::fromLatin1(c.NossoNumero));
        EXPECT_EQ(Mercantil().MontarNossoNumeroMercantil(Titulo), QString::fromLatin1(c.Esperado));
    }
    EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(Titulo), u"22010000009");
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(Titulo), u"0123-5/12345");
}

TEST_F(TKitBancoMercantilTest, CodigoBarrasAndLinhaDigitavel) {
    struct {
        const char* Agencia; const char* Modalidade; const char* Carteira; const char* NossoNumero;
        const char* CodigoCedente; qint64 Centavos; int Desconto; const char* Codigo; const char* Linha;
    } const casos[] = {
        {"0123", "22", "01", "123", "12345", 150000, 0, "38991102100001500000123220100012341234500002",
         "38990.12326 20100.012341 12345.000025 1 10210000150000"},
        {"0123", "05", "01", "123", "12345", 98765, 1, "38992102100000987650123050100012341234500000",
         "38990.12300 50100.012348 12345.000009 2 10210000098765"},   // a discount ends the field with "0"
        {"4567", "22", "12", "987654", "1234567890", 10, 0, "38997102100000000104567221298765481234567892",
         "38994.56721 21298.765484 12345.678929 7 10210000000010"},   // assignor code cut to 9
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Boleto.Cedente().SetAgencia(QString::fromLatin1(c.Agencia));
        Boleto.Cedente().Modalidade = QString::fromLatin1(c.Modalidade);
        Boleto.Cedente().CodigoCedente = QString::fromLatin1(c.CodigoCedente);
        Titulo.SetCarteira(QString::fromLatin1(c.Carteira));
        Titulo.SetNossoNumero(QString::fromLatin1(c.NossoNumero));
        Titulo.SetVencimento(EncodeDate(2025, 3, 15));
        Titulo.SetValorDocumento(Currency::FromUnits(c.Centavos * 100));
        Titulo.ValorDesconto = Currency(c.Desconto);
        const QString codigo = Boleto.Banco().MontarCodigoBarras(Titulo);
        EXPECT_EQ(codigo, QString::fromLatin1(c.Codigo));
        EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(codigo, Titulo), QString::fromLatin1(c.Linha));
    }
}

TEST_F(TKitBancoMercantilTest, BranchNotFourDigitsIsRefused) {
    Titulo.SetCarteira(QStringLiteral("01"));
    // Kept as given by the assignor: only a plain non-zero integer is padded.
    for (const char* agencia : {"12-3", "0", "", "12A"}) {
        SCOPED_TRACE(agencia);
        Boleto.Cedente().SetAgencia(QString::fromLatin1(agencia));
        const QString mensagem = QStringLiteral("Agência do cedente inválida para o Banco Mercantil: \"%1\". "
                                                "Informe a agência com exatamente 4 dígitos, sem o dígito verificador.")
                                     .arg(QString::fromLatin1(agencia));
        EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Boleto.Banco().MontarCodigoBarras(Titulo); }, mensagem));
        EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Boleto.Banco().MontarCampoNossoNumero(Titulo); }, mensagem));
        EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Mercantil().CalcularDigitoVerificador(Titulo); }, mensagem));
    }
}

TEST(TKitBancoLayoutsTest, NossoNumeroAndWalletSizesFollowTheBank) {
    RegistrarKitBancoBradesco();
    RegistrarKitBancoMercantil();
    struct { TKitTipoCobranca Tipo; int Numero; const char* Nome; int Maximo; const char* Carteira; } const casos[] = {
        {cobBradesco, 237, "BRADESCO", 11, "09"},
        {cobBancoMercantil, 389, "Banco Mercantil", 6, "09"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TKitBoleto boleto;
        boleto.Banco().SetTipoCobranca(c.Tipo);
        EXPECT_EQ(boleto.Banco().Numero(), c.Numero);
        EXPECT_EQ(boleto.Banco().Nome(), QString::fromUtf8(c.Nome));
        TKitTitulo& titulo = boleto.CriarTituloNaLista();
        titulo.SetCarteira(QStringLiteral("9"));
        EXPECT_EQ(titulo.Carteira(), QString::fromLatin1(c.Carteira));
        titulo.SetNossoNumero(QString(c.Maximo, u'9'));
        EXPECT_EQ(titulo.NossoNumero(), QString(c.Maximo, u'9'));
        titulo.SetNossoNumero(QStringLiteral("1"));
        EXPECT_EQ(titulo.NossoNumero().size(), c.Maximo);
        EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { titulo.SetNossoNumero(QString(c.Maximo + 1, u'9')); },
                                               QStringLiteral("Tamanho Máximo do Nosso Número é: %1").arg(c.Maximo)));
    }
}

// The CNAB 400 records. The golden remittance and the expected texts were
// written by hand from the bank's record layout, not produced by this code.
class TKitBancoMercantilCnabTest : public TKitBancoMercantilTest {
protected:
    TKitBancoMercantilCnabTest() {
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo Ltda");
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.Modalidade = QStringLiteral("22");
        // Ends in "00": the generic reader's account field runs into the
        // first two (zero) characters of SeuNumero.
        c.SetConta(QStringLiteral("1234567800"));
        c.ContaDigito = QStringLiteral("9");

        Titulo.SetCarteira(QStringLiteral("01"));
        Titulo.SetNossoNumero(QStringLiteral("123"));
        Titulo.SeuNumero = QStringLiteral("ABC");
        Titulo.NumeroDocumento = QStringLiteral("nf-1001");
        Titulo.SetVencimento(EncodeDate(2025, 3, 15));
        Titulo.SetValorDocumento(Currency::FromUnits(15000000));
        Titulo.DataDocumento = EncodeDate(2025, 3, 1);
        Titulo.Aceite = acSim;
        Titulo.Instrucao1 = QStringLiteral("5");
        Titulo.PercentualMulta = 2.5;
        Titulo.ValorMoraJuros = Currency(0.125);   // 12.5 cents: ties to even
        Titulo.DataDesconto = EncodeDate(2025, 3, 10);
        Titulo.ValorDesconto = Currency::FromUnits(123400);
        TKitSacado& s1 = Titulo.Sacado;
        s1.Pessoa = pFisica;
        s1.CNPJCPF = QStringLiteral("123.456.789-09");
        s1.NomeSacado = QStringLiteral("Jose da Silva");
        s1.Logradouro = QStringLiteral("Rua das Flores, ");
        s1.Numero = QStringLiteral("100");
        s1.Bairro = QStringLiteral("Centro Historico");
        s1.CEP = QStringLiteral("01310-100");
        s1.Cidade = QStringLiteral("Sao Paulo");
        s1.UF = QStringLiteral("sp");
        s1.SacadoAvalista.NomeAvalista = QStringLiteral("Avalista Exemplo");

        Segundo.SetCarteira(QStringLiteral("01"));
        Segundo.SetNossoNumero(QStringLiteral("13"));
        Segundo.NumeroDocumento = QStringLiteral("NF-1002");
        Segundo.SetVencimento(EncodeDate(2025, 12, 31));
        Segundo.SetValorDocumento(Currency::FromUnits(500));
        Segundo.DataDocumento = EncodeDate(2025, 12, 1);
        Segundo.ValorMoraJuros = Currency(0.375);   // 37.5 cents: ties to even
        Segundo.OcorrenciaOriginal.Tipo = TKitTipoOcorrencia::RemessaBaixar;
        TKitSacado& s2 = Segundo.Sacado;
        s2.Pessoa = pJuridica;
        s2.CNPJCPF = QStringLiteral("11.444.777/0001-61");
        s2.NomeSacado = QStringLiteral("Comercio Beta");
        s2.Logradouro = QStringLiteral("Av. Brasil ");
        s2.Numero = QStringLiteral("2000");
        s2.Bairro = QStringLiteral("Centro");
        s2.CEP = QStringLiteral("20040020");
        s2.Cidade = QStringLiteral("Rio de Janeiro Capital");
        s2.UF = QStringLiteral("RJ");
    }
    TKitTitulo& Segundo = Boleto.CriarTituloNaLista();

    QByteArray Remessa() {
        return RemessaCnab(Boleto, 7);
    }
    QString Detalhe(TKitTitulo& T) { return DetalheCnab400(Boleto.Banco().BancoClass(), T).value(0); }
    // The bank's return for this remittance: every title confirmed (02),
    // each field the bank echoes copied from the remittance line to its
    // place in the generic return layout.
    QStringList RetornoDaRemessa() {
        const QStringList remessa = Cp1252::Decode(Remessa()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QString header = QStringLiteral("02RETORNO01COBRANCA       00000000000000012345LOJA EXEMPLO LTDA"
                                        "             389BANCO MERCANTIL131226");
        QStringList retorno{header.leftJustified(400)};
        for (qsizetype i = 1; i + 1 < remessa.size(); ++i) {
            const QString& r = remessa.at(i);
            QString l(400, u'0');
            auto por = [&](int Posicao, const QString& Texto) { l.replace(Posicao - 1, Texto.size(), Texto); };
            por(1, QStringLiteral("102"));
            por(4, QStringLiteral("11222333000181"));
            por(22, QStringLiteral("001"));
            por(26, QStringLiteral("01231234567800"));
            por(38, Copy(r, 38, 25));    // SeuNumero
            por(71, Copy(r, 71, 6));     // own number inside the combined one
            por(109, QStringLiteral("02131226"));
            por(117, Copy(r, 111, 10));  // NumeroDocumento
            por(147, Copy(r, 121, 6));   // Vencimento
            por(153, Copy(r, 127, 13));  // ValorDocumento
            por(166, QStringLiteral("3890123"));
            por(395, Copy(r, 395, 6));
            retorno.append(l);
        }
        retorno.append(QStringLiteral("9").leftJustified(394) + QStringLiteral("%1").arg(retorno.size() + 1, 6, 10, QChar(u'0')));
        return NumerarRetorno400(retorno);
    }
};

// The detail has no protest: a title whose slip says it will be protested is
// refused, naming it, and no file is written. The fine starts on its own date
// (18-23), which the slip prints, not always on the day after the due date.
TEST_F(TKitBancoMercantilCnabTest, ProtestIsRefusedAndTheFineStartsOnItsDate) {
    Titulo.DataMulta = EncodeDate(2025, 3, 20);
    EXPECT_EQ(Detalhe(Titulo).mid(17, 6), u"200325");
    Titulo.DataMulta = TDateTime();
    EXPECT_EQ(Detalhe(Titulo).mid(17, 6), u"160325");
    Segundo.SetDiasDeProtesto(10);
    try {
        Remessa();
        ADD_FAILURE() << "remessa gravada";
    } catch (const EKitBoleto& e) {
        EXPECT_TRUE(e.Message().contains(u"NF-1002")) << e.Message().toStdString();
    }
}

TEST_F(TKitBancoMercantilCnabTest, Remessa400MatchesGolden) {
    const QByteArray remessa = Remessa();
    for (const QByteArray& linha : remessa.split('\n').mid(0, 4))
        EXPECT_EQ(linha.size(), 401);   // 400 and the CR
    EXPECT_TRUE(remessa.endsWith("\r\n"));
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("mercantil_remessa_400.rem"), remessa));
}

TEST_F(TKitBancoMercantilCnabTest, DetalheMovementAndPayerCodes) {
    using T = TKitTipoOcorrencia;
    struct { T Tipo; const char* Movimento; } const movimentos[] = {
        {T::RemessaRegistrar, "01"}, {T::RemessaBaixar, "02"}, {T::RemessaConcederAbatimento, "04"},
        {T::RemessaCancelarAbatimento, "05"}, {T::RemessaAlterarVencimento, "06"},
        {T::RemessaAlterarNumeroControle, "08"}, {T::RemessaProtestar, "09"},
        {T::RemessaCancelarInstrucaoProtestoBaixa, "18"}, {T::RemessaCancelarInstrucaoProtesto, "19"},
        {T::RemessaOutrasOcorrencias, "31"},
        {T::RemessaAlterarUsoEmpresa, "01"},   // read back as 7, but never written
        {T::RemessaNaoProtestar, "01"},
    };
    for (const auto& c : movimentos) {
        SCOPED_TRACE(c.Movimento);
        Titulo.OcorrenciaOriginal.Tipo = c.Tipo;
        EXPECT_EQ(Copy(Detalhe(Titulo), 109, 2), QString::fromLatin1(c.Movimento));
    }
    struct { TKitPessoa Pessoa; const char* Codigo; } const pessoas[] = {
        {pFisica, "01"}, {pJuridica, "02"}, {pOutras, "99"}, {pNenhum, "99"},
    };
    for (const auto& c : pessoas) {
        SCOPED_TRACE(c.Codigo);
        Titulo.Sacado.Pessoa = c.Pessoa;
        EXPECT_EQ(Copy(Detalhe(Titulo), 219, 2), QString::fromLatin1(c.Codigo));
    }
}

TEST_F(TKitBancoMercantilCnabTest, DetalheWritesOnlyAnEightDigitCep) {
    struct { const char* Cep; const char* Escrito; } const aceitos[] = {
        {"01310-100", "01310100"}, {"01.310-100", "01310100"}, {"01310100", "01310100"},
    };
    for (const auto& c : aceitos) {
        SCOPED_TRACE(c.Cep);
        Titulo.Sacado.CEP = QString::fromLatin1(c.Cep);
        EXPECT_EQ(Copy(Detalhe(Titulo), 327, 8), QString::fromLatin1(c.Escrito));
    }
    // A short code used to get zeros on the right: another street's code.
    for (const char* cep : {"01310", "", "0131-010", "01310-1000", "01310-10A", "01310 100"}) {
        SCOPED_TRACE(cep);
        Titulo.Sacado.CEP = QString::fromLatin1(cep);
        QStringList linhas{QStringLiteral("header")};
        const QString mensagem = QStringLiteral("CEP do sacado inválido para o Banco Mercantil: \"%1\" "
                                                "(título nf-1001, sacado Jose da Silva). Informe o CEP com os 8 dígitos.")
                                     .arg(QString::fromLatin1(cep));
        EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>(
            [&] { Boleto.Banco().BancoClass().GerarRegistroTransacao400(Titulo, linhas); }, mensagem));
        EXPECT_EQ(linhas.size(), 1);
    }
}

TEST_F(TKitBancoMercantilCnabTest, OcorrenciasTables) {
    using T = TKitTipoOcorrencia;
    struct { int Codigo; T Tipo; const char* Descricao; } const retorno[] = {
        {2, T::RetornoRegistroConfirmado, "02-Entrada confirmada"},
        {3, T::RetornoRegistroRecusado, "03-Entrada rejeitada"},
        {4, T::RetornoBaixaTransferenciaParaDesconto, "04-Transferência de contrato"},
        {6, T::RetornoLiquidado, "06-Liquidado"},
        {9, T::RetornoBaixaAutomatica, "09-Baixa Automática"},
        {10, T::RetornoBaixadoViaArquivo, "10-Baixa pedido do cedente"},
        {12, T::RetornoAbatimentoConcedido, "12-Abatimento/Desconto concedido"},
        {13, T::RetornoAbatimentoCancelado, "13-Abatimento/Desconto cancelado"},
        {14, T::RetornoVencimentoAlterado, "14-Alteração de vencimento"},
        {15, T::RetornoLiquidadoEmCartorio, "15-Liquidado em cartório"},
        {16, T::RetornoChequePendenteCompensacao, "16-Liquidado com cheque a compensar"},
        {19, T::RetornoProtestado, "19-Alteração de instrução protesto"},
        {22, T::RetornoAlteracaoSeuNumero, "22-Alteração de seu número"},
        {23, T::RetornoDebitoEmConta, "23-Liquidado por débito em conta"},
        {24, T::RetornoLiquidadoPorConta, "24-Liquidado pelo Banco Correspondente"},
        {31, T::RetornoBaixadoFrancoPagamento, "31-Baixa franco de pagamento"},
        {55, T::RetornoAlteracaoInstrucao, "55-Instrução codificada"},
        {56, T::RetornoSustacaoSolicitada, "56-Sustar protesto e manter em carteira"},
        {65, T::RetornoSegundaViaInstrumentoProtesto, "65-Emissão de Segunda via de aviso"},
        {83, T::RetornoTarifaInstrucao, "83-Cobrança automática de tarifas"},
        {85, T::RetornoBaixaPorProtesto, "85-Baixa de título protestado"},
        {7, T::TipoOcorrenciaNenhum, "00-"},
        {0, T::TipoOcorrenciaNenhum, "00-"},
    };
    TKitBancoClass& banco = Boleto.Banco().BancoClass();
    for (const auto& c : retorno) {
        SCOPED_TRACE(c.Descricao);
        EXPECT_EQ(banco.CodigoOcorrenciaToTipo(c.Codigo), c.Tipo);
        EXPECT_EQ(banco.TipoOcorrenciaToCodigo(c.Tipo),
                  c.Tipo == T::TipoOcorrenciaNenhum ? QString() : QStringLiteral("%1").arg(c.Codigo, 2, 10, QChar(u'0')));
        EXPECT_EQ(banco.TipoOcorrenciaToDescricao(c.Tipo), QString::fromUtf8(c.Descricao));
    }
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(T::RetornoBaixado), u"00-");

    struct { int Codigo; T Tipo; } const remessa[] = {
        {2, T::RemessaBaixar}, {4, T::RemessaConcederAbatimento}, {5, T::RemessaCancelarAbatimento},
        {6, T::RemessaAlterarVencimento}, {7, T::RemessaAlterarUsoEmpresa}, {9, T::RemessaProtestar},
        {10, T::RemessaNaoProtestar}, {18, T::RemessaCancelarInstrucaoProtestoBaixa},
        {19, T::RemessaCancelarInstrucaoProtesto}, {31, T::RemessaOutrasOcorrencias},
        {34, T::RemessaBaixaPorPagtoDiretoCedente}, {90, T::RemessaOutrasAlteracoes},
        {1, T::RemessaRegistrar}, {8, T::RemessaRegistrar}, {0, T::RemessaRegistrar},
    };
    for (const auto& c : remessa) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(banco.CodigoOcorrenciaToTipoRemessa(c.Codigo), c.Tipo);
    }
}

TEST_F(TKitBancoMercantilCnabTest, RetornoOfTheRemessaKeepsNumbersValuesAndDates) {
    struct TEsperado { QString NossoNumero, NumeroDocumento; Currency Valor; TDateTime Vencimento; };
    std::vector<TEsperado> esperados;
    for (TKitTitulo* t : {&Titulo, &Segundo})
        esperados.push_back({t->NossoNumero(), UpperCase(t->NumeroDocumento), t->ValorDocumento(), t->Vencimento()});
    LerRetornoCnab(Boleto, RetornoDaRemessa());

    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        TKitTitulo& t = Boleto.ListadeBoletos()[i];
        EXPECT_EQ(t.NossoNumero(), esperados[i].NossoNumero);
        EXPECT_EQ(Trim(t.NumeroDocumento), esperados[i].NumeroDocumento);
        EXPECT_EQ(t.ValorDocumento(), esperados[i].Valor);
        EXPECT_EQ(t.Vencimento(), esperados[i].Vencimento);
        EXPECT_EQ(t.Carteira(), u"01");
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoRegistroConfirmado);
        EXPECT_EQ(t.DataOcorrencia, EncodeDate(2026, 12, 13));
    }
    EXPECT_TRUE(Boleto.ListadeBoletos()[0].SeuNumero.endsWith(u"0ABC"));
}

TEST_F(TKitBancoMercantilCnabTest, RetornoWithMalformedLineIsRefusedBeforeAnythingChanges) {
    struct {
        int Linha; int Posicao; const char* Texto; const char* Motivo;
        const char* Mensagem = nullptr;   // the whole message, when every reader's check refuses it
    } const casos[] = {
        {2, 400, "", "tem 399 caracteres em vez de 400"},
        {4, 401, "0", "tem 401 caracteres em vez de 400"},
        {2, 109, "0X", "tem o código de ocorrência \"0X\", que não é numérico"},
        {3, 153, "00000001500A0", "valor do título",
         "Linha 3, coluna 164 do arquivo de retorno: o campo Valor do Título (posições 153 a 165) deveria ter só "
         "algarismos e tem \"00000001500A0\".\r\nVerifique se o arquivo é um retorno CNAB 400 do Banco Mercantil e se "
         "não foi alterado; nada foi lido dele."},
        {3, 147, "31 225", "tem \"31 225\" no campo vencimento (posição 147), que não é numérico"},
        {2, 296, "-10126", "tem \"-10126\" no campo data do crédito (posição 296), que não é numérico"},
    };
    const QStringList bom = RetornoDaRemessa();
    TKitBancoClass& banco = Boleto.Banco().BancoClass();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Motivo);
        QStringList retorno = bom;
        QString& linha = retorno[c.Linha - 1];
        const QString texto = QString::fromLatin1(c.Texto);
        if (c.Posicao > 400)
            linha += texto;
        else if (c.Posicao == 400)
            linha.chop(1);
        else
            linha.replace(c.Posicao - 1, texto.size(), texto);
        const QString mensagem = c.Mensagem ? QString::fromUtf8(c.Mensagem)
                                            : QStringLiteral("Arquivo de retorno do Banco Mercantil inválido: linha %1 "
                                                             "%2.\r\nPeça ao banco um novo arquivo de retorno.")
                                                  .arg(c.Linha)
                                                  .arg(QString::fromUtf8(c.Motivo));
        EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { banco.LerRetorno400(retorno); }, mensagem));
        ASSERT_EQ(Boleto.ListadeBoletos().Count(), 2);
        EXPECT_EQ(Boleto.ListadeBoletos()[0].NumeroDocumento, u"nf-1001");
    }
    // Blank number fields are no number at all, as the bank sends them.
    QStringList brancos = bom;
    brancos[1].replace(295, 6, QStringLiteral("      "));
    banco.LerRetorno400(brancos);
    EXPECT_EQ(Boleto.ListadeBoletos()[0].DataCredito, TDateTime());
}

TEST_F(TKitBancoMercantilCnabTest, DamagedReturnsAreRefusedWhole) {
    ConferirRetornosAdulterados(Boleto, {RetornoDaRemessa(), 400, 2, 153, 13},
                                [&](const QStringList& Linhas) { Boleto.Banco().BancoClass().LerRetorno400(Linhas); });
}
