#include "CnabLinhaTeste.h"
#include "RetornoAdulteradoTeste.h"

#include <KitBancoBradesco.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>

#include <Classes.h>
#include <Cp1252.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

using QdTeste::Lanca;

// Expected records are written field by field from Bradesco's CNAB 400
// layout; own-number digits worked out apart (modulo 11, weights 2 to 7 over
// carteira and own number).
namespace BradescoCnabTeste {

QString Campos(std::initializer_list<const char*> Trechos) {
    QString texto;
    for (const char* trecho : Trechos)
        texto += QString::fromUtf8(trecho);
    return texto;
}

QString Brancos(int Tamanho) {
    return QString(Tamanho, u' ');
}

class TKitBancoBradescoCnabTest : public testing::Test {
protected:
    TKitBancoBradescoCnabTest() {
        RegistrarKitBancoBradesco();
        Boleto.Banco().SetTipoCobranca(cobBradesco);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("LOJA EXEMPLO LTDA");
        c.CodigoCedente = QStringLiteral("4567890");
        c.Cidade = QStringLiteral("SAO PAULO");
        c.CEP = QStringLiteral("01310100");
        c.SetAgencia(QStringLiteral("1234"));
        c.SetConta(QStringLiteral("54321"));
        c.AgenciaDigito = QStringLiteral("7");
        c.ContaDigito = QStringLiteral("0");
        Boleto.DataArquivo = EncodeDate(2025, 3, 1);
    }
    TKitBancoBradesco& Bradesco() { return dynamic_cast<TKitBancoBradesco&>(Boleto.Banco().BancoClass()); }

    TKitTitulo& NovoTitulo(const QString& NossoNumero = QStringLiteral("12345")) {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("09"));
        t.SetNossoNumero(NossoNumero);
        t.SeuNumero = QStringLiteral("SEU-1");
        t.NumeroDocumento = QStringLiteral("NF1234");
        t.SetVencimento(EncodeDate(2025, 3, 15));
        t.DataDocumento = EncodeDate(2025, 3, 1);
        t.SetValorDocumento(Currency::FromUnits(1234500));   // 123.45
        t.Sacado.Pessoa = pJuridica;
        t.Sacado.CNPJCPF = QStringLiteral("12.345.678/0001-95");
        t.Sacado.NomeSacado = QStringLiteral("Cliente Exemplo");
        t.Sacado.Logradouro = QStringLiteral("Rua A");
        t.Sacado.Numero = QStringLiteral("10");
        t.Sacado.Bairro = QStringLiteral("Centro");
        t.Sacado.CEP = QStringLiteral("01310-100");
        return t;
    }
    // A title told apart from the others by its own number, value and due day.
    TKitTitulo& TituloDoDia(const char* NossoNumero, qint64 Unidades, int Dia) {
        TKitTitulo& t = NovoTitulo(QString::fromLatin1(NossoNumero));
        t.SetValorDocumento(Currency::FromUnits(Unidades));
        t.SetVencimento(EncodeDate(2025, 3, Dia));
        t.NumeroDocumento = QStringLiteral("DOC%1").arg(Dia);
        t.SeuNumero = QStringLiteral("SEU%1").arg(Dia);
        return t;
    }
    QStringList Detalhes(TKitTitulo& Titulo, int LinhasAntes = 0) {
        QStringList linhas;
        for (int i = 0; i < LinhasAntes; ++i)
            linhas.append(QStringLiteral("X"));
        Bradesco().GerarRegistroTransacao400(Titulo, linhas);
        return linhas.mid(LinhasAntes);
    }
    QStringList Remessa() {
        TMemoryStream s;
        Boleto.GerarRemessaStream(7, s);
        QString texto = Cp1252::Decode(s.Bytes());
        EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\n")));
        texto.chop(2);
        return texto.split(QStringLiteral("\r\n"));
    }
    void Ler(const QStringList& Linhas) {
        LerRetornoCnab(Boleto, Linhas);
    }

    TKitBoleto Boleto;
};

TEST_F(TKitBancoBradescoCnabTest, DetalheMatchesTheLayoutFieldByField) {
    TKitTitulo& t = NovoTitulo();
    t.PercentualMulta = 2;
    t.ValorMoraJuros = Currency(0.10);   // per day
    t.DataDesconto = EncodeDate(2025, 3, 10);
    t.ValorDesconto = Currency::FromUnits(50000);
    t.ValorIOF = Currency::FromUnits(1000);
    t.ValorAbatimento = Currency::FromUnits(20000);
    t.Mensagem = {QStringLiteral("Pagar ate o vencimento")};
    const QString esperado = Campos({
        "1", "0000000000000000000", "0", "009", "01234", "0054321", "0",
        "SEU-1                    ", "000", "2", "0200", "00000012345", "8",
        "0000000000", "2", " ", "          ", " ", "2", "  ", "01", "NF1234    ", "150325",
        "0000000012345", "00000000", "01", "N", "010325", "0000", "0000000000010",
        "100325", "0000000000500", "0000000000010", "0000000000200", "02", "12345678000195",
        "CLIENTE EXEMPLO                         ", "RUA A 10  CENTRO                        ",
        "            ", "01310100", "PAGAR ATE O VENCIMENTO                                      ", "000004",
    });
    ASSERT_EQ(esperado.size(), 400);
    const QStringList linhas = Detalhes(t, 3);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0], esperado);
}

TEST_F(TKitBancoBradescoCnabTest, DetalheFieldsThatDependOnTheTitle) {
    struct {
        const char* Caso;
        std::function<void(TKitTitulo&)> Preparar;
        int Posicao;
        const char* Esperado;
    } const casos[] = {
        {"no discount date", [](TKitTitulo&) {}, 174, "000000"},
        {"discount on 1 Jan 2000", [](TKitTitulo& t) { t.DataDesconto = EncodeDate(2000, 1, 1); }, 174, "010100"},
        {"discount in 1999", [](TKitTitulo& t) { t.DataDesconto = EncodeDate(1999, 12, 31); }, 174, "000000"},
        {"no fine", [](TKitTitulo&) {}, 66, "00000"},
        // The field takes a rate only: R$ 24,69 fixed is 20 % of R$ 123,45
        // exactly (R$ 10,00, 8,1004 %, no rate at two places gives: refused).
        {"fixed fine", [](TKitTitulo& t) { t.PercentualMulta = 24.69; t.MultaValorFixo = true; }, 66, "22000"},
        {"guarantor with CNPJ/CPF", [](TKitTitulo& t) {
             t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("123.456.789-09");
             t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Fiador Um");
             t.Mensagem = {QStringLiteral("Nao vai")};
         }, 335, "000012345678909  FIADOR UM                                  000001"},
        {"guarantor name only", [](TKitTitulo& t) {
             t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Fiador Um");
             t.Mensagem = {QStringLiteral("Linha um")};
         }, 335, "LINHA UM                                                    000001"},
        // 12.345 is a tie in cents: to the even 1234.
        {"additional value", [](TKitTitulo& t) { t.ValorAdicional = Currency::FromUnits(123450); }, 83, "0000001234"},
        {"short message, cut to its field", [](TKitTitulo& t) {
             t.Sacado.MensagemCurta = QStringLiteral("Entregar na loja 2");
         }, 315, "ENTREGAR NA "},
        {"monthly interest rate", [](TKitTitulo& t) {
             t.CodigoMoraJuros = cjTaxaMensal;
             t.TaxaMoraJuros = 3;   // 3% of 123.45 over 30 days: 0.12345 a day
         }, 161, "0000000000012"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TKitTitulo& t = NovoTitulo();
        c.Preparar(t);
        const QString detalhe = Detalhes(t).value(0);
        EXPECT_EQ(detalhe.size(), 400);
        EXPECT_EQ(detalhe.mid(c.Posicao - 1, int(strlen(c.Esperado))), QString::fromUtf8(c.Esperado));
    }
}

TEST_F(TKitBancoBradescoCnabTest, NFeKeyFollowsTheDetail) {
    TKitTitulo& t = NovoTitulo();
    const QString chave = QStringLiteral("35250312345678000195550010000012341000012345");
    ASSERT_EQ(chave.size(), 44);
    t.ListaDadosNFe.New().ChaveNFe = chave;
    t.ListaDadosNFe.New().ChaveNFe = QStringLiteral("OUTRA");
    const QString detalhe = Detalhes(t).value(0);
    EXPECT_EQ(detalhe.size(), 444);
    EXPECT_EQ(detalhe.mid(394, 6), u"000001");
    EXPECT_EQ(detalhe.mid(400), chave);
}

TEST_F(TKitBancoBradescoCnabTest, MessageRecordCarriesTheLinesAfterTheFirst) {
    TKitTitulo& t = NovoTitulo();
    t.Mensagem = {QStringLiteral("Primeira"), QStringLiteral("Não receber após"), QStringLiteral("terceira")};
    t.DataDesconto2 = EncodeDate(2025, 3, 12);
    t.ValorDesconto2 = Currency::FromUnits(30000);
    const QStringList linhas = Detalhes(t, 1);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].mid(334, 60), QStringLiteral("PRIMEIRA").leftJustified(60));
    const QString esperado = u'2' + QStringLiteral("NAO RECEBER APOS").leftJustified(80)
                           + QStringLiteral("TERCEIRA").leftJustified(80) + Brancos(160)
                           + Campos({"120325", "0000000000300", "000000", "0000000000000", "       ", "009", "01234",
                                     "0054321", "0", "00000012345", "8", "000003"});
    EXPECT_EQ(linhas[1], esperado);
    EXPECT_EQ(t.Mensagem, (QStringList{QStringLiteral("PRIMEIRA"), QStringLiteral("NAO RECEBER APOS"), QStringLiteral("TERCEIRA")}));

    TKitTitulo& uma = NovoTitulo();
    uma.Mensagem = {QStringLiteral("Só esta")};
    EXPECT_EQ(Detalhes(uma).size(), 1);
}

TEST_F(TKitBancoBradescoCnabTest, GuarantorRecordWithoutCnpjCpf) {
    TKitTitulo& t = NovoTitulo();
    TKitSacadoAvalista& a = t.Sacado.SacadoAvalista;
    a.NomeAvalista = QStringLiteral("Fiador Um");
    a.Logradouro = QStringLiteral("Av Brasil");
    a.Numero = QStringLiteral("500");
    a.Bairro = QStringLiteral("Jardins");
    a.CEP = QStringLiteral("01430");
    a.Cidade = QStringLiteral("Sao Paulo");
    a.UF = QStringLiteral("SP");
    const QStringList linhas = Detalhes(t, 4);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].mid(334, 60), Brancos(60));
    const QString esperado = u'7' + QStringLiteral("AV BRASIL 500 JARDINS").leftJustified(45)
                           + Campos({"01430000", "SAO PAULO           ", "SP"}) + Brancos(290)
                           + Campos({"009", "01234", "0054321", "0", "00000012345", "8", "000006"});
    EXPECT_EQ(linhas[1], esperado);
}

TEST_F(TKitBancoBradescoCnabTest, RemessaNumbersEveryLineAndCountsThemInTheTrailer) {
    NovoTitulo().Mensagem = {QStringLiteral("Um"), QStringLiteral("Dois")};
    NovoTitulo(QStringLiteral("12346")).Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Fiador");
    NovoTitulo(QStringLiteral("777"));
    const QStringList linhas = Remessa();
    ASSERT_EQ(linhas.size(), 7);   // header, 1+2, 1+7, 1, trailer
    const char* tipos = "0121719";
    for (int i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(linhas[i].size(), 400);
        EXPECT_EQ(linhas[i].at(0), QChar(QLatin1Char(tipos[i])));
        EXPECT_EQ(linhas[i].right(6), QString::number(i + 1).rightJustified(6, u'0'));
    }
    EXPECT_EQ(linhas[6], u'9' + Brancos(393) + QStringLiteral("000007"));
}

// The bank's return detail for a remittance detail: same identification,
// the document, due date and value moved to their return positions.
QString RetornoDe(const QString& Remessa, const char* Ocorrencia, int Sequencia) {
    QString linha = u'1' + QString(399, u' ');
    EscreverCnab(linha, 2, QStringLiteral("02") + QString(14, u'0'));
    EscreverCnab(linha, 21, Remessa.mid(20, 17));              // zero, carteira, agency, account, digit
    EscreverCnab(linha, 38, Remessa.mid(37, 25));              // seu número
    EscreverCnab(linha, 71, Remessa.mid(70, 12));              // own number and digit
    EscreverCnab(linha, 109, QString::fromUtf8(Ocorrencia));
    EscreverCnab(linha, 111, QStringLiteral("200325"));
    EscreverCnab(linha, 117, Remessa.mid(110, 10));            // document
    EscreverCnab(linha, 147, Remessa.mid(120, 6));             // due date
    EscreverCnab(linha, 153, Remessa.mid(126, 13));            // value
    EscreverCnab(linha, 166, QStringLiteral("23701234  "));
    EscreverCnab(linha, 176, QString(117, u'0'));
    EscreverCnab(linha, 296, QStringLiteral("210325"));
    EscreverCnab(linha, 319, QStringLiteral("0000000000"));
    EscreverCnab(linha, 395, QString::number(Sequencia).rightJustified(6, u'0'));
    return linha;
}

QStringList RetornoDaRemessa(const QStringList& Remessa) {
    QStringList retorno{QString(Remessa.first()).replace(0, 9, QStringLiteral("02RETORNO"))};
    for (const QString& linha : Remessa)
        if (linha.startsWith(u'1'))
            retorno.append(RetornoDe(linha.left(400), "06", int(retorno.size()) + 1));
    retorno.append(u'9' + Brancos(393) + QString::number(retorno.size() + 1).rightJustified(6, u'0'));
    return retorno;
}

// A title read back from the bank's payment of one made by TituloDoDia.
void ConferirLiquidado(TKitTitulo& t, const char* NossoNumero, qint64 Unidades, int Dia) {
    EXPECT_EQ(t.NossoNumero(), QString::fromLatin1(NossoNumero));
    EXPECT_EQ(t.ValorDocumento(), Currency::FromUnits(Unidades));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2025, 3, Dia));
    EXPECT_EQ(Trim(t.NumeroDocumento), QStringLiteral("DOC%1").arg(Dia));
    EXPECT_EQ(Trim(t.SeuNumero), QStringLiteral("SEU%1").arg(Dia));
    EXPECT_EQ(t.DataOcorrencia, EncodeDate(2025, 3, 20));
    EXPECT_EQ(t.DataCredito, EncodeDate(2025, 3, 21));
    EXPECT_EQ(t.Carteira(), u"09");
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
}

TEST_F(TKitBancoBradescoCnabTest, ReturnBuiltFromTheRemittanceKeepsEveryTitle) {
    struct { const char* NossoNumero; const char* Digito; qint64 Unidades; int Dia; } const titulos[] = {
        {"00000012345", "8", 1234500, 15},
        {"00000012346", "6", 99990000, 20},
        {"00000000777", "6", 100, 28},
    };
    for (const auto& c : titulos) {
        TKitTitulo& t = TituloDoDia(c.NossoNumero, c.Unidades, c.Dia);
        t.Mensagem = {QStringLiteral("Um"), QStringLiteral("Dois")};
    }
    Ler(RetornoDaRemessa(Remessa()));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& c = titulos[i];
        TKitTitulo& t = Boleto.ListadeBoletos()[i];
        ConferirLiquidado(t, c.NossoNumero, c.Unidades, c.Dia);
        ASSERT_FALSE(t.DescricaoMotivoRejeicaoComando.isEmpty());
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando.first(), u"00-Titulo pago com dinheiro");
    }
}

TEST_F(TKitBancoBradescoCnabTest, FullOwnNumberIsReadWithTwelveCharactersOnlyWhileReading) {
    NovoTitulo();
    const QStringList retorno = RetornoDaRemessa(Remessa());
    Boleto.LerNossoNumeroCompleto = true;
    Ler(retorno);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(Boleto.ListadeBoletos()[0].NossoNumero(), u"000000123458");
    EXPECT_EQ(Bradesco().TamanhoMaximoNossoNum, 11);

    Boleto.LerNossoNumeroCompleto = false;
    Ler(retorno);
    EXPECT_EQ(Boleto.ListadeBoletos()[0].NossoNumero(), u"00000012345");
}

TEST_F(TKitBancoBradescoCnabTest, MalformedReturnLinesAreRefusedLeavingTheTitles) {
    NovoTitulo();
    const QStringList bom = RetornoDaRemessa(Remessa());
    struct { const char* Caso; int Linha; int Posicao; const char* Texto; QString Mensagem; } const casos[] = {
        {"short detail", 2, 400, "", QStringLiteral(
             "A linha 2 do arquivo de retorno tem 399 caracteres, mas o retorno CNAB 400 do Bradesco tem linhas de "
             "400.\r\nConfira se o arquivo está completo e é o retorno do Bradesco.")},
        {"letter in the value", 2, 160, "X", QStringLiteral(
             "Linha 2, coluna 160 do arquivo de retorno: o campo Valor do Título (posições 153 a 165) deveria ter só "
             "algarismos e tem \"0000000X12345\".\r\nVerifique se o arquivo é um retorno CNAB 400 do BRADESCO e se "
             "não foi alterado; nada foi lido dele.")},
        {"letter in the due date", 2, 147, "A", QStringLiteral(
             "A linha 2 do arquivo de retorno traz \"A50325\" no campo vencimento (posições 147 a 152), "
             "que deve ser numérico.\r\nO arquivo está danificado: peça ao banco um novo arquivo de retorno.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QStringList linhas = bom;
        QString& linha = linhas[c.Linha - 1];
        if (*c.Texto)
            EscreverCnab(linha, c.Posicao, QString::fromUtf8(c.Texto));
        else
            linha.chop(1);
        TKitTitulo& antes = Boleto.ListadeBoletos()[0];
        EXPECT_TRUE(Lanca<EKitBoleto>([&] { Bradesco().LerRetorno400(linhas); }, c.Mensagem));
        ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
        EXPECT_EQ(&Boleto.ListadeBoletos()[0], &antes);
    }
}

TEST_F(TKitBancoBradescoCnabTest, ComplementaryLineBuildsThePixCode) {
    NovoTitulo();
    QStringList linhas = RetornoDaRemessa(Remessa());
    QString complemento = u'4' + QString(399, u' ');
    EscreverCnab(complemento, 29, QStringLiteral("qrpix.bradesco.com.br/qr/v2/abc"));
    EscreverCnab(complemento, 106, QStringLiteral("TX0001"));
    linhas.insert(2, complemento);
    linhas = NumerarRetorno400(linhas);
    Ler(linhas);
    const TKitBoletoPIXQRCode& pix = Boleto.ListadeBoletos()[0].QrCode();
    EXPECT_EQ(pix.Url, u"qrpix.bradesco.com.br/qr/v2/abc");
    EXPECT_EQ(pix.TxId, u"TX0001");
    EXPECT_TRUE(pix.EMV.contains(u"qrpix.bradesco.com.br/qr/v2/abc"));

    EscreverCnab(linhas[2], 106, Brancos(35));   // no transaction id: no code
    Ler(linhas);
    EXPECT_TRUE(Boleto.ListadeBoletos()[0].QrCode().EMV.isEmpty());
}

TEST_F(TKitBancoBradescoCnabTest, Segmentos240MatchTheLayout) {
    TKitTitulo& t = NovoTitulo();
    t.ValorIOF = Currency::FromUnits(1000);
    const QStringList segmentos = Bradesco().GerarRegistroTransacao240(t).split(QStringLiteral("\r\n"));
    ASSERT_EQ(segmentos.size(), 2);
    const QString p = Campos({
        "237", "0001", "3", "00001", "P", " ", "01", "01234", "7", "000000054321", "0", " ", "009", "00000",
        "00000012345", "8", "1", "1", "1", "2", "2", "NF1234         ", "15032025", "000000000012345", "00000", "0",
        "01", "N", "01032025", "3", "00000000", "000000000000000", "0", "00000000", "000000000000000",
        "000000000000010", "000000000000000", "SEU-1                    ", "3", "00", "2", "000", "09", "0000000000", " ",
    });
    const QString q = Campos({
        "237", "0001", "3", "00002", "Q", " ", "01", "2", "012345678000195", "Cliente Exemplo                         ",
        "Rua A 10  Centro                        ", "Centro         ", "01310100", "               ", "  ", "0",
        "000000000000000", "                                        ", "000",
    }) + Brancos(28);
    ASSERT_EQ(p.size(), 240);
    ASSERT_EQ(q.size(), 240);
    EXPECT_EQ(segmentos[0], p);
    EXPECT_EQ(segmentos[1], q);
}

TEST_F(TKitBancoBradescoCnabTest, Segmentos240FieldsThatDependOnTheTitle) {
    struct {
        const char* Caso;
        std::function<void(TKitTitulo&)> Preparar;
        int Segmentos;
        int Segmento;   // 0 P, 2 R
        int Posicao;
        const char* Esperado;
    } const casos[] = {
        {"no seu número", [](TKitTitulo& t) { t.SeuNumero.clear(); }, 2, 0, 196, "NF1234                   "},
        {"write-off 10 days late", [](TKitTitulo& t) { t.DataBaixa = t.Vencimento() + 10; }, 2, 0, 224, "1010"},
        {"write-off on the due date", [](TKitTitulo& t) { t.DataBaixa = t.Vencimento(); }, 2, 0, 224, "2000"},
        {"protest date without days", [](TKitTitulo& t) { t.SetDataProtesto(t.Vencimento() + 5); t.SetDiasDeProtesto(0); },
         2, 0, 221, "300"},
        {"protest 5 calendar days", [](TKitTitulo& t) { t.SetDataProtesto(t.Vencimento() + 5); t.SetDiasDeProtesto(5); },
         2, 0, 221, "105"},
        {"fine 2%", [](TKitTitulo& t) { t.PercentualMulta = 2; }, 3, 2, 66, "216032025000000000000200"},
        {"second discount", [](TKitTitulo& t) {
             t.TipoDesconto2 = 1;
             t.DataDesconto2 = EncodeDate(2025, 3, 10);
             t.ValorDesconto2 = Currency::FromUnits(25000);
         }, 3, 2, 18, "1100320250000000000002500000000000000000000000000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TKitTitulo& t = NovoTitulo();
        c.Preparar(t);
        const QStringList segmentos = Bradesco().GerarRegistroTransacao240(t).split(QStringLiteral("\r\n"));
        ASSERT_EQ(segmentos.size(), c.Segmentos);
        for (const QString& s : segmentos)
            EXPECT_EQ(s.size(), 240);
        EXPECT_EQ(segmentos.last().at(13), QChar(c.Segmentos == 3 ? u'R' : u'Q'));
        const QString esperado = QString::fromUtf8(c.Esperado);
        EXPECT_EQ(segmentos[c.Segmento].mid(c.Posicao - 1, esperado.size()), esperado);
    }
}

TEST_F(TKitBancoBradescoCnabTest, Remessa240NumbersSegmentsAcrossTitlesAndCountsThem) {
    Boleto.LayoutRemessa = c240;
    NovoTitulo();
    NovoTitulo(QStringLiteral("12346")).PercentualMulta = 2;
    NovoTitulo(QStringLiteral("777"));
    const QStringList linhas = Remessa();
    ASSERT_EQ(linhas.size(), 11);   // 2 headers, P Q, P Q R, P Q, 2 trailers
    const char* segmentos = "PQPQRPQ";
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const QString& s = linhas[i + 2];
        EXPECT_EQ(s.size(), 240);
        EXPECT_EQ(s.mid(8, 5), QString::number(i + 1).rightJustified(5, u'0'));
        EXPECT_EQ(s.at(13), QChar(QLatin1Char(segmentos[i])));
    }
    EXPECT_EQ(linhas[9].mid(17, 6), u"000009");    // batch: its header, 7 segments, its trailer
    EXPECT_EQ(linhas[10].mid(23, 6), u"000011");   // file: every line
}

// The counts belong to the file being written: a remittance refused half-way
// (its third title's document number does not fit) and the one written before
// leave nothing in the next, whose segments and trailers match the first's.
TEST_F(TKitBancoBradescoCnabTest, Remessa240CountsStartAfreshEachFile) {
    Boleto.LayoutRemessa = c240;
    NovoTitulo();
    NovoTitulo(QStringLiteral("12346")).PercentualMulta = 2;
    TKitTitulo& terceiro = NovoTitulo(QStringLiteral("777"));
    const QStringList primeira = Remessa();
    terceiro.NumeroDocumento = QString(16, u'9');
    EXPECT_THROW(Remessa(), EKitBoleto);
    terceiro.NumeroDocumento = QStringLiteral("NF1234");
    const QStringList segunda = Remessa();
    ASSERT_EQ(segunda.size(), primeira.size());
    for (qsizetype i = 2; i < primeira.size(); ++i)
        EXPECT_EQ(segunda[i], primeira[i]) << "linha " << i + 1;
}

// The bank's CNAB 240 answer to a remittance: a T and a U segment per P, the
// T carrying what P sent in the places the return keeps for it, the U a
// payment of the full value with its dates; counts rewritten in the trailers.
QStringList Retorno240DaRemessa(const QStringList& Remessa) {
    QString header = Remessa.at(0);
    EscreverCnab(header, 143, QStringLiteral("2"));   // a return file
    QString lote = Remessa.at(1);
    EscreverCnab(lote, 9, QStringLiteral("T"));
    QStringList retorno{header, lote};
    for (const QString& p : Remessa) {
        if (p.mid(7, 1) != u"3" || p.mid(13, 1) != u"P")
            continue;
        QString t = p.left(13) + QStringLiteral("T 06") + Brancos(223);
        EscreverCnab(t, 18, p.mid(17, 20));                  // agency, account and digits
        EscreverCnab(t, 38, p.mid(37, 20));                  // carteira, own number and digit
        EscreverCnab(t, 58, p.mid(57, 1));                   // title kind
        EscreverCnab(t, 59, p.mid(62, 15));                  // document
        EscreverCnab(t, 74, p.mid(77, 8));                   // due date
        EscreverCnab(t, 82, p.mid(85, 15));                  // value
        EscreverCnab(t, 97, QStringLiteral("2370123470"));   // collecting bank and agency
        EscreverCnab(t, 106, p.mid(195, 25));                // seu número
        EscreverCnab(t, 131, QStringLiteral("09"));
        EscreverCnab(t, 133, QStringLiteral("2012345678000195"));
        EscreverCnab(t, 199, QStringLiteral("000000000000250"));
        EscreverCnab(t, 214, QStringLiteral("0000000000"));
        QString u = p.left(13) + QStringLiteral("U 06") + QString(223, u'0');
        EscreverCnab(u, 78, p.mid(85, 15));                  // paid
        EscreverCnab(u, 93, p.mid(85, 15));                  // credited
        EscreverCnab(u, 138, QStringLiteral("2003202521032025"));
        EscreverCnab(u, 154, Brancos(87));
        const int sequencia = int(retorno.size()) - 1;
        EscreverCnab(t, 9, QString::number(sequencia).rightJustified(5, u'0'));
        EscreverCnab(u, 9, QString::number(sequencia + 1).rightJustified(5, u'0'));
        retorno << t << u;
    }
    QString trailerLote = Remessa.at(Remessa.size() - 2);
    EscreverCnab(trailerLote, 18, QString::number(retorno.size()).rightJustified(6, u'0'));
    QString trailerArquivo = Remessa.last();
    EscreverCnab(trailerArquivo, 24, QString::number(retorno.size() + 2).rightJustified(6, u'0'));
    retorno << trailerLote << trailerArquivo;
    return retorno;
}

TEST_F(TKitBancoBradescoCnabTest, Return240BuiltFromTheRemittanceKeepsEveryTitle) {
    Boleto.LayoutRemessa = c240;
    Boleto.Cedente().SetTipoInscricao(pJuridica);
    Boleto.Cedente().SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    struct { const char* NossoNumero; qint64 Unidades; int Dia; double Multa; } const titulos[] = {
        {"00000012345", 1234500, 15, 0},
        {"00000012346", 99990000, 20, 2},   // a segment R in the remittance, none in the return
        {"00000000777", 100, 28, 0},
    };
    for (const auto& c : titulos) {
        TKitTitulo& t = TituloDoDia(c.NossoNumero, c.Unidades, c.Dia);
        t.PercentualMulta = c.Multa;
    }
    const QStringList retorno = Retorno240DaRemessa(Remessa());
    ASSERT_EQ(retorno.size(), 10);
    for (const QString& l : retorno)
        ASSERT_EQ(l.size(), 240);
    Boleto.ListadeBoletos().Clear();
    Boleto.DataArquivo = TDateTime();
    Ler(retorno);

    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 12, 13));
    EXPECT_EQ(Boleto.NumeroArquivo, 7);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& c = titulos[i];
        TKitTitulo& t = Boleto.ListadeBoletos()[i];
        ConferirLiquidado(t, c.NossoNumero, c.Unidades, c.Dia);
        EXPECT_EQ(t.ValorRecebido, Currency::FromUnits(c.Unidades));
        EXPECT_EQ(t.ValorDespesaCobranca, Currency::FromUnits(25000));
        EXPECT_TRUE(t.MotivoRejeicaoComando.isEmpty());
    }
}

TEST_F(TKitBancoBradescoCnabTest, DamagedReturnsAreRefusedWhole) {
    NovoTitulo();
    NovoTitulo(QStringLiteral("12346"));
    ConferirRetornosAdulterados(Boleto, {RetornoDaRemessa(Remessa()), 400, 2, 153, 13},
                                [&](const QStringList& Linhas) { Bradesco().LerRetorno400(Linhas); });
    // The check above leaves one bare title behind; the 240 file is of the
    // same two titles.
    Boleto.ListadeBoletos().Clear();
    NovoTitulo();
    NovoTitulo(QStringLiteral("12346"));
    Boleto.LayoutRemessa = c240;
    Boleto.Cedente().SetTipoInscricao(pJuridica);
    Boleto.Cedente().SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    ConferirRetornosAdulterados(Boleto, {Retorno240DaRemessa(Remessa()), 240, 3, 82, 15},
                                [&](const QStringList& Linhas) { Bradesco().LerRetorno240(Linhas); });
}

} // namespace BradescoCnabTeste

