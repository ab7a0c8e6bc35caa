#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "RetornoAdulteradoTeste.h"

#include <Classes.h>
#include <Cp1252.h>
#include <KitBancoBrasil.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoUtil.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

using QdTeste::Lanca;

// Names of its own: the unity build joins the test files.
namespace {

QString Trecho(const QString& Linha, int Posicao, int Tamanho) { return Linha.mid(Posicao - 1, Tamanho); }

QStringList Registros(const QString& Texto) { return Texto.split(QStringLiteral("\r\n")); }

}  // namespace

class TKitBancoBrasilCnab240Test : public testing::Test {
protected:
    TKitBancoBrasilCnab240Test() {
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());  // 13/12/2026 10:30:00
        Preparar(Boleto);
    }

    static void Preparar(TKitBoleto& B) {
        B.Banco().SetTipoCobranca(cobBancoDoBrasil);
        B.LayoutRemessa = c240;
        B.NomeArqRetorno = QStringLiteral("retorno.ret");
        TKitCedente& c = B.Cedente();
        c.Nome = QStringLiteral("Padaria São João");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11222333000181"));
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.Convenio = QStringLiteral("1234567");
        c.Modalidade = QStringLiteral("19");
    }

    TKitBancoBrasil& BB() { return dynamic_cast<TKitBancoBrasil&>(Boleto.Banco().BancoClass()); }

    // A plain title of wallet 17 due 10/01/2027.
    TKitTitulo& Titulo(const char* NossoNumero = "123", const char* Carteira = "17") {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(Carteira));
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SetVencimento(EncodeDate(2027, 1, 10));
        t.SetValorDocumento(Currency::FromUnits(1502500));
        t.NumeroDocumento = QStringLiteral("NF1001");
        t.DataDocumento = EncodeDate(2026, 12, 13);
        t.SeuNumero = QStringLiteral("PED-77");
        return t;
    }

    // Every field of segments P, Q and R filled.
    TKitTitulo& TituloCompleto() {
        TKitTitulo& t = Titulo();
        t.CaracTitulo = tcDescontada;
        t.Aceite = acSim;
        t.ValorMoraJuros = Currency(0.5);
        t.DataMoraJuros = EncodeDate(2027, 1, 11);
        t.ValorDesconto = Currency::FromUnits(50000);
        t.DataDesconto = EncodeDate(2027, 1, 5);
        t.ValorDesconto2 = Currency::FromUnits(30000);
        t.DataDesconto2 = EncodeDate(2027, 1, 7);
        t.ValorAbatimento = Currency::FromUnits(10000);
        t.SetDiasDeProtesto(120);
        t.DataLimitePagto = EncodeDate(2027, 2, 9);
        t.PercentualMulta = 2;
        t.DataMulta = EncodeDate(2027, 1, 11);
        t.Mensagem << QStringLiteral("Não receber após 30 dias") << QStringLiteral("segunda linha");
        TKitSacado& s = t.Sacado;
        s.Pessoa = pFisica;
        s.CNPJCPF = QStringLiteral("123.456.789-09");
        s.NomeSacado = QStringLiteral("Maria da Silva");
        s.Logradouro = QStringLiteral("Rua das Flores");
        s.Numero = QStringLiteral("100");
        s.Complemento = QStringLiteral("Apto 2");
        s.Bairro = QStringLiteral("Centro");
        s.CEP = QStringLiteral("01310-100");
        s.Cidade = QStringLiteral("São Paulo");
        s.UF = QStringLiteral("SP");
        s.SacadoAvalista.Pessoa = pJuridica;
        s.SacadoAvalista.CNPJCPF = QStringLiteral("11.222.333/0001-81");
        s.SacadoAvalista.NomeAvalista = QStringLiteral("Garantia Ltda");
        return t;
    }

    QString SegmentoP(TKitTitulo& T) { return Registros(BB().GerarRegistroTransacao240(T)).value(0); }

    // The remittance as the component writes it.
    QStringList Remessa() {
        Boleto.NomeArqRemessa = QStringLiteral("remessa.rem");
        return LinhasCnab(RemessaCnab(Boleto, 1));
    }

    // The bank's answer to a remittance: a T and a U segment per P, carrying
    // what P sent in the places segment T keeps for it, and a payment.
    static QStringList RetornoDe(const QStringList& Remessa) {
        QString header = Remessa.at(0);
        header[142] = u'2';  // a return file
        QStringList r{header, Remessa.at(1)};
        for (const QString& p : Remessa) {
            if (Trecho(p, 14, 1) != u"P") continue;
            r << CnabLinhaTexto(240, {{1, Trecho(p, 1, 8) + Trecho(p, 9, 5) + QStringLiteral("T 06")},
                                {38, Trecho(p, 38, 20)},
                                {58, Trecho(p, 58, 1)},
                                {59, Trecho(p, 63, 15)},
                                {74, Trecho(p, 78, 8)},
                                {82, Trecho(p, 86, 15)},
                                {106, Trecho(p, 196, 25)},
                                {199, QStringLiteral("000000000000250")}});
            r << CnabLinhaTexto(240, {{1, Trecho(p, 1, 8) + Trecho(p, 9, 5) + QStringLiteral("U 06")},
                                {18, QString(120, u'0')},
                                {78, Trecho(p, 86, 15)},
                                {93, Trecho(p, 86, 15)},
                                {138, QStringLiteral("1501202716012027")}});
        }
        r << Remessa.mid(Remessa.size() - 2);
        return PreencherRetorno240(r);
    }

    TRegistroLayoutTeste<&RegistrarKitBancoBrasil> Registro_;
    TKitBoleto Boleto;
};

// ---- Remittance -------------------------------------------------------------------

TEST_F(TKitBancoBrasilCnab240Test, HeadersPlaceEveryField) {
    Titulo();
    const QStringList linhas = Registros(BB().GerarRegistroHeader240(12));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0], CnabLinhaTexto(240, {{1, "00100000"},
                                        {18, "211222333000181001234567001417019"},
                                        {53, "012345000000012345"},
                                        {71, "6"},
                                        {73, "PADARIA SAO JOAO"},
                                        {103, "BANCO DO BRASIL"},
                                        {143, "11312202610300000001203000000"},
                                        {192, "00000000000000000000"},
                                        {223, "CSP000"}}));
    EXPECT_EQ(linhas[1], CnabLinhaTexto(240, {{1, "00100011R01"},
                                        {14, "020"},
                                        {18, "2011222333000181001234567001417019"},
                                        {54, "012345000000012345"},
                                        {72, "6"},
                                        {74, "Padaria São João"},
                                        {184, "000000121312202600000000"}}));
}

TEST_F(TKitBancoBrasilCnab240Test, LayoutVersionsAndTestFlag) {
    const struct {
        int Versao;
        bool Homologacao;
        const char* Arquivo;  // 164-166
        const char* Lote;     // 14-16
        const char* Final;    // 223-228
        const char* Teste;    // 52-53 of the batch header
    } casos[] = {
        {0, false, "030", "020", "CSP000", "  "},  {30, true, "030", "020", "CSP000", "TS"},
        {40, false, "040", "030", "      ", "  "}, {80, false, "080", "040", "      ", "  "},
        {82, false, "082", "041", "      ", "  "}, {83, false, "083", "042", "      ", "  "},
        {84, false, "084", "043", "      ", "  "}, {87, false, "087", "045", "      ", "  "},
        {99, false, "030", "020", "CSP000", "  "},
    };
    Titulo();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Versao);
        BB().LayoutVersaoArquivo = c.Versao;
        Boleto.Homologacao = c.Homologacao;
        const QStringList linhas = Registros(BB().GerarRegistroHeader240(1));
        EXPECT_EQ(Trecho(linhas[0], 164, 3), QString::fromLatin1(c.Arquivo));
        EXPECT_EQ(Trecho(linhas[0], 223, 6), QString::fromLatin1(c.Final));
        EXPECT_EQ(Trecho(linhas[1], 14, 3), QString::fromLatin1(c.Lote));
        EXPECT_EQ(Trecho(linhas[1], 52, 2), QString::fromLatin1(c.Teste));
    }
}

TEST_F(TKitBancoBrasilCnab240Test, SegmentsPQRPlaceEveryField) {
    TKitTitulo& t = TituloCompleto();
    const QStringList linhas = Registros(BB().GerarRegistroTransacao240(t));
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], CnabLinhaTexto(240, {{1, "0010001300001P 010123450000000123456"},
                                        {38, "12345670000000123"},
                                        {58, "41122NF1001"},
                                        {78, "1001202700000000001502500000"},
                                        {107, "02A13122026111012027000000000000050"},
                                        {142, "105012027000000000000500"},
                                        {166, "000000000000000000000000000100PED-77"},
                                        {221, "1120030090000000000"}}));
    EXPECT_EQ(linhas[1], CnabLinhaTexto(240, {{1, "0010001300002Q 011000012345678909Maria da Silva"},
                                        {74, "Rua das Flores 100 Apto 2"},
                                        {114, "Centro"},
                                        {129, "01310100São Paulo"},
                                        {152, "SP2011222333000181Garantia Ltda"},
                                        {210, "000"}}));
    EXPECT_EQ(linhas[2], CnabLinhaTexto(240, {{1, "0010001300003R 01107012027000000000000300"},
                                        {42, "100000000000000000000000"},
                                        {66, "211012027000000000000200"},
                                        {100, "Não receber após 30 dias"},
                                        {200, "00000000000000000000000000000000"}}));
    // The codes are the file's: the title keeps what its slip prints.
    EXPECT_EQ(t.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(t.CodigoMora(), QString());
}

TEST_F(TKitBancoBrasilCnab240Test, OwnNumberWalletAndSpecies) {
    const struct {
        const char* Carteira;
        TKitCaracTitulo Carac;
        TKitResponEmissao Emissao;
        const char* NossoNumero;
        const char* Especie;
        const char* Campo38a62;  // own number, wallet code, "1", document kind, issue code
        const char* Especie107;
    } casos[] = {
        {"17", tcDescontada, tbCliEmite, "123", "DM", "12345670000000123   41122", "02"},
        {"18", tcSimples, tbCliEmite, "123", "XYZ", "12345670000000123   71122", "XY"},
        {"17", tcSimples, tbBancoEmite, "0", "NCE", "0000000000000000000071111", "09"},
        {"18", tcSimples, tbBancoEmite, "0", "PC", "12345670000000000   71111", "22"},
        {"11", tcSimples, tbBancoReemite, "5", "FAT", "12345670000000005   11141", "18"},
        {"11", tcVinculada, tbBancoNaoReemite, "5", "CH", "12345670000000005   21152", "01"},
        {"31", tcSimples, tbBancoPreEmite, "5", "AP", "12345670000000005   11122", "20"},
        {"51", tcDescontada, tbCliEmite, "5", "ME", "12345670000000005   41122", "21"},
        {"12", tcCaucionada, tbCliEmite, "5", "TS", "12345670000000005   71122", "15"},
        {"17", tcCaucionada, tbCliEmite, "5", "RC", "12345670000000005   31122", "17"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Carteira << " / " << int(c.Carac) << " / " << c.Especie);
        Boleto.Cedente().ResponEmissao = c.Emissao;
        TKitTitulo& t = Titulo(c.NossoNumero, c.Carteira);
        t.CaracTitulo = c.Carac;
        t.EspecieDoc = QString::fromLatin1(c.Especie);
        const QString p = SegmentoP(t);
        EXPECT_EQ(Trecho(p, 38, 25), QString::fromLatin1(c.Campo38a62));
        EXPECT_EQ(Trecho(p, 107, 2), QString::fromLatin1(c.Especie107));
    }
}

TEST_F(TKitBancoBrasilCnab240Test, MovementCodeFollowsOccurrence) {
    using enum TKitTipoOcorrencia;
    const struct {
        TKitTipoOcorrencia Tipo;
        const char* M;
        const char* Baixa;  // 225-227
    } casos[] = {
        {RemessaRegistrar, "01", "000"},
        {RemessaBaixar, "02", "   "},
        {RemessaConcederAbatimento, "04", "   "},
        {RemessaCancelarAbatimento, "05", "   "},
        {RemessaConcederDesconto, "07", "   "},
        {RemessaCancelarDesconto, "08", "   "},
        {RemessaAlterarVencimento, "06", "   "},
        {RemessaProtestar, "09", "   "},
        {RemessaCancelarInstrucaoProtesto, "10", "   "},
        {RemessaDispensarJuros, "31", "   "},
        {RemessaAlterarNomeEnderecoSacado, "12", "   "},
        {RemessaSustarProtesto, "01", "000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.M);
        TKitTitulo& t = Titulo();
        t.OcorrenciaOriginal.Tipo = c.Tipo;
        for (const QString& linha : Registros(BB().GerarRegistroTransacao240(t)))
            EXPECT_EQ(Trecho(linha, 16, 2), QString::fromLatin1(c.M));
        EXPECT_EQ(Trecho(SegmentoP(t), 225, 3), QString::fromLatin1(c.Baixa));
    }
}

TEST_F(TKitBancoBrasilCnab240Test, InterestDiscountProtestAndWriteOffCodes) {
    const struct {
        const char* Caso;
        std::function<void(TKitTitulo&)> Preparar;
        int Posicao;
        const char* Esperado;
    } casos[] = {
        {"sem juros: código 3", [](TKitTitulo&) {}, 118, "300000000000000000000000"},
        {"juros sem data", [](TKitTitulo& t) { t.ValorMoraJuros = Currency(1.25); }, 118, "100000000000000000000125"},
        {"desconto com data, tipo 2",
         [](TKitTitulo& t) {
             t.ValorDesconto = Currency::FromUnits(10000);
             t.DataDesconto = EncodeDate(2027, 1, 2);
             t.TipoDesconto = 2;
         },
         142, "202012027000000000000100"},
        {"desconto sem data", [](TKitTitulo& t) { t.ValorDesconto = Currency::FromUnits(10000); }, 142,
         "300000000000000000000100"},
        {"sem desconto", [](TKitTitulo&) {}, 142, "000000000000000000000000"},
        {"sem protesto", [](TKitTitulo&) {}, 221, "300"},
        {"protesto em dias corridos", [](TKitTitulo& t) { t.SetDiasDeProtesto(5); }, 221, "105"},
        {"negativação 1",
         [](TKitTitulo& t) {
             t.CodigoNegativacao = 1;
             t.SetDiasDeProtesto(5);
         },
         221, "105"},
        {"negativação 2",
         [](TKitTitulo& t) {
             t.CodigoNegativacao = 2;
             t.SetDiasDeProtesto(5);
         },
         221, "205"},
        {"negativação 3 não protesta",
         [](TKitTitulo& t) {
             t.CodigoNegativacao = 3;
             t.SetDiasDeProtesto(5);
         },
         221, "300"},
        {"negativação 4 usa os dias de negativação",
         [](TKitTitulo& t) {
             t.CodigoNegativacao = 4;
             t.SetDiasDeProtesto(5);
             t.SetDiasDeNegativacao(45);
         },
         221, "845"},
        {"negativação 4 sem dias",
         [](TKitTitulo& t) {
             t.CodigoNegativacao = 4;
             t.SetDiasDeProtesto(5);
         },
         221, "300"},
        {"baixa pela data limite", [](TKitTitulo& t) { t.DataLimitePagto = EncodeDate(2027, 1, 20); }, 225, "010"},
        {"baixa pela data de baixa, a maior",
         [](TKitTitulo& t) {
             t.DataLimitePagto = EncodeDate(2027, 1, 20);
             t.DataBaixa = EncodeDate(2027, 1, 25);
         },
         225, "015"},
        {"limite antes do vencimento", [](TKitTitulo& t) { t.DataLimitePagto = EncodeDate(2027, 1, 9); }, 225, "000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TKitTitulo& t = Titulo();
        c.Preparar(t);
        const QString esperado = QString::fromLatin1(c.Esperado);
        EXPECT_EQ(Trecho(SegmentoP(t), c.Posicao, int(esperado.size())), esperado);
    }
}

TEST_F(TKitBancoBrasilCnab240Test, RemittanceOfTwoTitlesCountsRecords) {
    Titulo("1");
    Titulo("2");
    const QStringList linhas = Remessa();
    ASSERT_EQ(linhas.size(), 10);
    for (const QString& linha : linhas) EXPECT_EQ(linha.size(), 240);
    const char* sequencias[] = {"00001P", "00002Q", "00003R", "00004P", "00005Q", "00006R"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Trecho(linhas[2 + i], 9, 6), QString::fromLatin1(sequencias[i]));
    EXPECT_EQ(Trecho(linhas[5], 38, 17), QStringLiteral("12345670000000002"));
    EXPECT_EQ(linhas[8], CnabLinhaTexto(240, {{1, "00100015"}, {18, "000008" + QString(92, u'0')}}));
    EXPECT_EQ(linhas[9], CnabLinhaTexto(240, {{1, "00199999"}, {18, "000001000010"}}));
}

// The file header names one wallet for the whole file: titles of several
// wallets are refused, naming them, and nothing is written.
TEST_F(TKitBancoBrasilCnab240Test, RemittanceOfOneWalletOnly) {
    const struct {
        const char* Caso;
        std::initializer_list<const char*> Carteiras;
        const char* Mensagem;   // empty: written, the wallet at 46 of the header
    } casos[] = {
        {"uma carteira", {"17", "17"}, ""},
        {"duas carteiras", {"17", "18", "17"},
         "A remessa CNAB 240 do Banco do Brasil leva uma só carteira, e os títulos são das carteiras 17 e 18: "
         "gere uma remessa por carteira. Nenhum arquivo foi gravado."},
        {"três carteiras", {"18", "17", "11"},
         "A remessa CNAB 240 do Banco do Brasil leva uma só carteira, e os títulos são das carteiras 18, 17 e 11: "
         "gere uma remessa por carteira. Nenhum arquivo foi gravado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.ListadeBoletos().Clear();
        int n = 0;
        for (const char* carteira : c.Carteiras) Titulo(QByteArray::number(++n).constData(), carteira);
        if (!*c.Mensagem) {
            EXPECT_EQ(Trecho(Remessa().at(0), 46, 2), u"17");
            continue;
        }
        TMemoryStream arquivo;
        EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.GerarRemessaStream(1, arquivo); }, QString::fromUtf8(c.Mensagem)));
        EXPECT_EQ(arquivo.Size(), 0);
    }
}

// ---- Return -----------------------------------------------------------------------

TEST_F(TKitBancoBrasilCnab240Test, ReturnMadeFromRemittanceKeepsTitles) {
    const struct {
        const char* Convenio;
        const char* NossoNumero;
    } casos[] = {{"1234567", "1234567890"}, {"123456", "12345"}, {"1234", "1234567"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Convenio);
        Boleto.ListadeBoletos().Clear();
        Boleto.Cedente().Convenio = QString::fromLatin1(c.Convenio);
        Titulo(c.NossoNumero).SetValorDocumento(Currency::FromUnits(1234500));
        Titulo("77").SetVencimento(EncodeDate(2027, 3, 31));
        const QStringList retorno = RetornoDe(Remessa());

        TKitBoleto lido;
        Preparar(lido);
        lido.Cedente().Convenio = QString::fromLatin1(c.Convenio);
        LerRetornoCnab(lido, retorno);

        EXPECT_EQ(lido.DataArquivo, EncodeDate(2026, 12, 13));
        EXPECT_EQ(lido.NumeroArquivo, 1);
        ASSERT_EQ(lido.ListadeBoletos().Count(), 2);
        for (int i = 0; i < 2; ++i) {
            TKitTitulo& enviado = Boleto.ListadeBoletos()[i];
            TKitTitulo& recebido = lido.ListadeBoletos()[i];
            EXPECT_EQ(recebido.NossoNumero().toLongLong(), enviado.NossoNumero().toLongLong());
            EXPECT_EQ(recebido.ValorDocumento(), enviado.ValorDocumento());
            EXPECT_EQ(recebido.Vencimento(), enviado.Vencimento());
            EXPECT_EQ(Trim(recebido.NumeroDocumento), enviado.NumeroDocumento);
            EXPECT_EQ(Trim(recebido.SeuNumero), enviado.SeuNumero);
            EXPECT_EQ(recebido.ValorPago, enviado.ValorDocumento());
            EXPECT_EQ(recebido.ValorRecebido, enviado.ValorDocumento());
            EXPECT_EQ(recebido.ValorDespesaCobranca, Currency::FromUnits(25000));
            EXPECT_EQ(recebido.DataOcorrencia, EncodeDate(2027, 1, 15));
            EXPECT_EQ(recebido.DataCredito, EncodeDate(2027, 1, 16));
            EXPECT_EQ(recebido.OcorrenciaOriginal.Tipo, BB().CodigoOcorrenciaToTipo(6));
        }
    }
}

TEST_F(TKitBancoBrasilCnab240Test, ReturnSegmentsAndReasons) {
    const QString header = CnabLinhaTexto(240, {{1, "00100000"}, {18, "211222333000181001234567"}, {144, "05032024"}});
    const QString u = CnabLinhaTexto(
        240, {{1, "0010001300002U 09"}, {18, "000000000000150" + QString(105, u'0')}, {138, "0000000006032024"}});
    const QStringList linhas = PreencherRetorno240({
        header,
        CnabLinhaTexto(240, {{1, "00100011"}}),
        u,  // before any T: ignored
        CnabLinhaTexto(240, {{1, "0010001300001T 03"},
                       {45, "0000000123"},
                       {74, "00000000"},
                       {82, QString(15, u'0')},
                       {199, QString(15, u'0')},
                       {214, "A3  09"}}),
        u,
        CnabLinhaTexto(240, {{1, "0010001300003T 02"},
                       {45, "0000000124"},
                       {74, "00000000"},
                       {82, "000000000001000"},
                       {199, QString(15, u'0')}}),
        CnabLinhaTexto(240, {{1, "00100015"}}),
        CnabLinhaTexto(240, {{1, "00199999"}}),
    });
    BB().LerRetorno240(linhas);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 2);
    TKitTitulo& a = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(a.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(a.Vencimento(), TDateTime());
    EXPECT_EQ(a.ValorMoraJuros, Currency(1.5));
    EXPECT_EQ(a.CodigoLiquidacao, QStringLiteral("09"));
    EXPECT_EQ(a.DataOcorrencia, TDateTime());
    EXPECT_EQ(a.DataCredito, EncodeDate(2024, 3, 6));
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList({QStringLiteral("A3"), QStringLiteral("09")}));
    const TKitTipoOcorrencia tipo = BB().CodigoOcorrenciaToTipo(3);
    EXPECT_EQ(a.OcorrenciaOriginal.Tipo, tipo);
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando,
              QStringList({BB().CodigoMotivoToDescricao(tipo, 103), BB().CodigoMotivoToDescricao(tipo, 9)}));
    TKitTitulo& b = Boleto.ListadeBoletos()[1];
    EXPECT_EQ(b.NossoNumero(), QStringLiteral("0000000124"));
    EXPECT_EQ(b.Vencimento(), TDateTime());  // zeros are no date (31/02 refuses the file)
    EXPECT_EQ(b.ValorDocumento(), Currency::FromUnits(100000));
    EXPECT_EQ(b.ValorMoraJuros, Currency());  // no U of its own
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2024, 3, 5));
    EXPECT_EQ(BB().TamanhoMaximoNossoNum, 10);
}

TEST_F(TKitBancoBrasilCnab240Test, ReturnReadsAssignorWhenAsked) {
    Boleto.LeCedenteRetorno = true;
    const QStringList linhas = PreencherRetorno240({
        CnabLinhaTexto(240, {{1, "00100000"},
                       {18, "1000123456789090001234560014"},
                       {53, "098765000000054321"},
                       {71, "X"},
                       {73, "JOSE DA SILVA"}}),
        CnabLinhaTexto(240, {{1, "00199999"}}),
    });
    BB().LerRetorno240(linhas);
    const TKitCedente& c = Boleto.Cedente();
    EXPECT_EQ(c.TipoInscricao(), pFisica);
    EXPECT_EQ(SomenteNumeros(c.CNPJCPF()), QStringLiteral("12345678909"));
    EXPECT_EQ(c.Convenio, QStringLiteral("123456"));
    EXPECT_EQ(c.Nome, QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(c.Agencia(), QStringLiteral("9876"));  // the setter sizes the number to 4
    EXPECT_EQ(c.AgenciaDigito, QStringLiteral("5"));
    EXPECT_EQ(c.Conta(), QStringLiteral("000000054321"));
    EXPECT_EQ(c.ContaDigito, QStringLiteral("X"));
}

TEST_F(TKitBancoBrasilCnab240Test, MalformedReturnIsRefusedAndChangesNothing) {
    const QString header = CnabLinhaTexto(240, {{1, "00100000"}, {18, "211222333000181001234567"}, {144, "05032024"}});
    const QString t = CnabLinhaTexto(240, {{1, "0010001300001T 06"},
                                     {45, "0000000123"},
                                     {74, "10012027"},
                                     {82, "000000000001000"},
                                     {199, QString(15, u'0')}});
    QString u = CnabLinhaTexto(240, {{1, "0010001300002U 06"}, {18, QString(136, u'0')}});
    const QString trailer = CnabLinhaTexto(240, {{1, "00199999"}});
    const auto arquivo = [&](const QString& T, const QString& U, const QString& Trailer) {
        return PreencherRetorno240({header, CnabLinhaTexto(240, {{1, "00100011"}}), T, U,
                                    CnabLinhaTexto(240, {{1, "00100015"}}), Trailer});
    };
    QString tValor = t;
    tValor.replace(90, 1, u'x');
    QString uData = u;
    uData.replace(147, 1, u' ');
    const struct {
        const char* Caso;
        QStringList Linhas;
        QString Mensagem;
    } casos[] = {
        {"linha curta",
         arquivo(t, u.left(239), trailer),
         QStringLiteral("Linha 4 do arquivo de retorno tem 239 caracteres; o layout CNAB 240 exige 240.\r\n"
                        "Verifique se o arquivo é um retorno CNAB 240 do Banco do Brasil e se não foi alterado.")},
        {"trailer longo",
         arquivo(t, u, trailer + u' '),
         QStringLiteral("Linha 6 do arquivo de retorno tem 241 caracteres; o layout CNAB 240 exige 240.\r\n"
                        "Verifique se o arquivo é um retorno CNAB 240 do Banco do Brasil e se não foi alterado.")},
        {"valor com letra",
         arquivo(tValor, u, trailer),
         QStringLiteral("Linha 3, coluna 91 do arquivo de retorno: o campo Valor Nominal do Título (posições 82 a 96) "
                        "deveria ter só algarismos e tem \"000000000x01000\".\r\nVerifique se o arquivo é um retorno "
                        "CNAB 240 do Banco do Brasil e se não foi alterado; nada foi lido dele.")},
        {"data em branco",
         arquivo(t, uData, trailer),
         QStringLiteral("Arquivo de retorno CNAB 240 inválido: na linha 4, as posições 146 a 153 (\"00 00000\") "
                        "deveriam conter só números.\r\nPeça ao banco um novo arquivo de retorno.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.ListadeBoletos().Clear();
        Titulo().NumeroDocumento = QStringLiteral("ANTES");
        Boleto.DataArquivo = EncodeDate(2020, 1, 1);
        EXPECT_TRUE(Lanca<EKitBoleto>([&] { BB().LerRetorno240(c.Linhas); }, c.Mensagem));
        ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
        EXPECT_EQ(Boleto.ListadeBoletos()[0].NumeroDocumento, QStringLiteral("ANTES"));
        EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2020, 1, 1));
    }
}

TEST_F(TKitBancoBrasilCnab240Test, DamagedReturnsAreRefusedWhole) {
    Titulo("12345").SetValorDocumento(Currency::FromUnits(1234500));
    Titulo("77");
    // Line 3 is the first segment T; 82 its nominal value.
    ConferirRetornosAdulterados(Boleto, {RetornoDe(Remessa()), 240, 3, 82, 15},
                                [&](const QStringList& Linhas) { BB().LerRetorno240(Linhas); });
}

TEST_F(TKitBancoBrasilCnab240Test, ReturnOfAnotherBankRaisesGeneralError) {
    Titulo();
    const QStringList linhas{CnabLinhaTexto(240, {{1, "23700000"}}), CnabLinhaTexto(240, {{1, "23799999"}})};
    try {
        BB().LerRetorno240(linhas);
        FAIL() << "nothing raised";
    } catch (const EKitBoleto& e) {
        FAIL() << "EKitBoleto: " << e.Message().toStdString();
    } catch (const Exception& e) {
        EXPECT_EQ(e.ClassName(), QStringLiteral("Exception"));
        EXPECT_EQ(e.Message(), QStringLiteral("retorno.retnão é um arquivo de retorno do Banco do Brasil"));
    }
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 1);
}
