// Sicredi CNAB 400 and 240. The expected records were written by hand from
// the bank's record layouts (own number 24/200123-9 and 24/200124-7 worked
// out separately), not produced by this code; the golden remittances were
// reviewed field by field against the same layouts.
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "RetornoAdulteradoTeste.h"
#include "TituloTeste.h"

#include <KitBancoSicredi.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoUtil.h>

#include <Classes.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

#include <gtest/gtest.h>

#include <span>

namespace {

// The CNAB 400 return the bank would send for a remittance: each detail
// settled (06) on 15/03/26 in wallet 1, with the fields the bank echoes
// copied to their return positions and the credit on 16/03/2026.
QStringList Retorno400(const QStringList& Remessa) {
    QString header(400, u' ');
    EscreverCnab(header, 1, QStringLiteral("02RETORNO01COBRANCA"));
    EscreverCnab(header, 27, Copy(Remessa[0], 27, 19));   // assignor code and CNPJ
    EscreverCnab(header, 77, QStringLiteral("748SICREDI"));
    EscreverCnab(header, 95, QStringLiteral("20261213"));
    EscreverCnab(header, 111, QStringLiteral("0000007"));
    EscreverCnab(header, 395, QStringLiteral("000001"));
    QStringList linhas{header};
    for (const QString& r : Remessa) {
        if (!r.startsWith(u'1'))
            continue;
        QString d(400, u' ');
        EscreverCnab(d, 1, QStringLiteral("1"));
        EscreverCnab(d, 14, QStringLiteral("1"));
        EscreverCnab(d, 48, Copy(r, 48, 9));
        EscreverCnab(d, 109, QStringLiteral("06150326"));
        EscreverCnab(d, 117, Copy(r, 111, 10));
        EscreverCnab(d, 147, Copy(r, 121, 19));   // due date and value
        EscreverCnab(d, 175, Copy(r, 149, 1));
        EscreverCnab(d, 254, Copy(r, 127, 13));
        EscreverCnab(d, 319, QStringLiteral("0000000000"));
        EscreverCnab(d, 329, QStringLiteral("20260316"));
        EscreverCnab(d, 395, SequenciaCnab(linhas.size() + 1));
        linhas.append(d);
    }
    linhas.append(u'9' + QString(393, u' ') + SequenciaCnab(linhas.size() + 1));
    return NumerarRetorno400(linhas);
}

// The CNAB 240 return for a remittance: headers as sent with the return
// mark and the assignor code the bank adds, then T and U for each P,
// settled (06) on 15/03/2026.
QStringList Retorno240(const QStringList& Remessa) {
    QString header = Remessa[0];
    EscreverCnab(header, 33, QStringLiteral("12345"));
    EscreverCnab(header, 143, QStringLiteral("2"));
    QStringList linhas{header, Remessa[1]};
    int registro = 0;
    for (const QString& s : Remessa) {
        if (Copy(s, 14, 1) != u"P")
            continue;
        const QString& q = Remessa[Remessa.indexOf(s) + 1];
        QString t = CnabLinhaTeste(240, {{1, "74800013"}, {14, "T 06"}, {199, "000000000000000"}});
        EscreverCnab(t, 9, KitBoletoUtil::PadLeft(IntToStr(++registro), 5));
        EscreverCnab(t, 38, Copy(s, 38, 20));
        EscreverCnab(t, 58, QStringLiteral("1"));
        EscreverCnab(t, 59, Copy(s, 63, 15));
        EscreverCnab(t, 74, Copy(s, 78, 23));   // due date and value
        EscreverCnab(t, 106, Copy(s, 196, 25));
        EscreverCnab(t, 133, Copy(q, 18, 16));   // payer kind and number
        EscreverCnab(t, 149, Copy(q, 34, 40));
        EscreverCnab(t, 214, QStringLiteral("00"));
        QString u = CnabLinhaTeste(240, {{1, "74800013"}, {14, "U 06"}, {138, "15032026"}});
        EscreverCnab(u, 9, KitBoletoUtil::PadLeft(IntToStr(++registro), 5));
        for (int posicao = 18; posicao <= 123; posicao += 15)
            EscreverCnab(u, posicao, QString(15, u'0'));
        EscreverCnab(u, 78, Copy(s, 86, 15));
        EscreverCnab(u, 93, Copy(s, 86, 15));
        linhas << t << u;
    }
    linhas << Remessa[Remessa.size() - 2] << Remessa.last();
    return PreencherRetorno240(linhas);
}

// A damaged copy of a good return file and the error it must raise.
struct TRecusa {
    const char* Caso;
    int Linha;
    int Posicao;
    const char* Texto;   // written there; empty: the line loses its last character
    const char* Mensagem;
};

} // namespace

class TKitBancoSicrediCnabTest : public testing::Test {
protected:
    TKitBancoSicrediCnabTest() {
        Boleto.Banco().SetTipoCobranca(cobSicred);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11222333000181"));
        c.SetAgencia(QStringLiteral("0710"));
        c.AgenciaDigito = QStringLiteral("02");
        c.CodigoCedente = QStringLiteral("12345");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        Boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    }

    TKitBancoSicredi& Sicredi() { return dynamic_cast<TKitBancoSicredi&>(Boleto.Banco().BancoClass()); }

    // Own number 24/200123-9, due 02/03/2026, 150.75, monthly interest of
    // 3.00, 2% fine, protest three days after due, a natural person.
    TKitTitulo& Titulo(const char* NossoNumero = "123") {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.DataDocumento = EncodeDate(2024, 5, 10);
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SeuNumero = QStringLiteral("SEU1");
        t.NumeroDocumento = QStringLiteral("DOC1");
        t.SetVencimento(EncodeDate(2026, 3, 2));
        t.SetValorDocumento(Currency(150.75));
        t.Aceite = acSim;
        t.CodigoMoraJuros = cjTaxaMensal;
        t.TaxaMoraJuros = 3;
        t.PercentualMulta = 2;
        t.SetDataProtesto(EncodeDate(2026, 3, 5));
        TKitSacado& s = t.Sacado;
        s.Pessoa = pFisica;
        s.CNPJCPF = QStringLiteral("123.456.789-09");
        s.NomeSacado = QStringLiteral("José Silva");
        s.Logradouro = QStringLiteral("Rua A");
        s.Numero = QStringLiteral("10");
        s.Bairro = QStringLiteral("Centro");
        s.Cidade = QStringLiteral("São Paulo");
        s.UF = QStringLiteral("SP");
        s.CEP = QStringLiteral("01310-100");
        return t;
    }

    // A company payer with a guarantor, a second discount and notes.
    TKitTitulo& SegundoTitulo() {
        TKitTitulo& t = Titulo("124");
        t.SeuNumero.clear();
        t.NumeroDocumento = QStringLiteral("DOC2");
        t.SetVencimento(EncodeDate(2026, 12, 31));
        t.SetValorDocumento(Currency(1234.56));
        t.SetDataProtesto(TDateTime());
        t.EspecieDoc = QStringLiteral("NP");
        t.ValorDesconto2 = Currency(10);
        t.DataDesconto2 = EncodeDate(2026, 12, 20);
        t.Informativo = QStringList{QStringLiteral("Pedido 77")};
        TKitSacado& s = t.Sacado;
        s.Pessoa = pJuridica;
        s.CNPJCPF = QStringLiteral("11.444.777/0001-61");
        s.NomeSacado = QStringLiteral("Comércio Beta");
        TKitSacadoAvalista& a = s.SacadoAvalista;
        a.Pessoa = pFisica;
        a.NomeAvalista = QStringLiteral("Ana Avalista");
        a.CNPJCPF = QStringLiteral("987.654.321-00");
        a.Logradouro = QStringLiteral("Rua B");
        a.Numero = QStringLiteral("5");
        a.Bairro = QStringLiteral("Sul");
        a.Cidade = QStringLiteral("Porto Alegre");
        a.UF = QStringLiteral("RS");
        a.CEP = QStringLiteral("90000000");
        return t;
    }

    // The records of one title, behind a header line.
    QStringList Detalhe400(TKitTitulo& T) { return DetalheCnab400(Sicredi(), T); }

    QByteArray Remessa(TKitLayoutRemessa Layout) {
        Boleto.LayoutRemessa = Layout;
        return RemessaCnab(Boleto, 7);
    }

    void Ler(const QStringList& Linhas) {
        LerRetornoCnab(Boleto, Linhas);
    }

    // Each damaged file is refused, and the one title the user had (its
    // SeuNumero "ANTIGO"), the assignor and the own-number size stay.
    void ConferirRecusas(const QStringList& Bom, std::span<const TRecusa> Casos) {
        for (const TRecusa& c : Casos) {
            SCOPED_TRACE(c.Caso);
            QStringList linhas = Bom;
            QString& linha = linhas[c.Linha - 1];
            if (*c.Texto)
                EscreverCnab(linha, c.Posicao, QString::fromUtf8(c.Texto));
            else
                linha.chop(1);
            try {
                Ler(linhas);
                ADD_FAILURE() << "nothing raised";
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Mensagem))) << e.Message().toStdString();
            }
            ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
            EXPECT_EQ(Boleto.ListadeBoletos()[0].SeuNumero, QStringLiteral("ANTIGO"));
            EXPECT_EQ(Sicredi().TamanhoMaximoNossoNum, 5);
            EXPECT_EQ(Boleto.Cedente().CodigoCedente, QStringLiteral("12345"));
        }
    }

    TRegistroLayoutTeste<&RegistrarKitBancoSicredi> Registro;
    TKitBoleto Boleto;
};

// ---- CNAB 400 ---------------------------------------------------------------------

TEST_F(TKitBancoSicrediCnabTest, Cnab400HeaderDetailMessageAndTrailer) {
    TKitTitulo& t = Titulo();
    t.Mensagem = QStringList{QStringLiteral("Obrigado")};
    QStringList linhas;
    Sicredi().GerarRegistroHeader400(7, linhas);
    Sicredi().GerarRegistroTransacao400(t, linhas);
    Sicredi().GerarRegistroTrailler400(linhas);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0], CnabLinhaTeste(400, {{1, "01REMESSA01COBRANCA"},
                                              {27, "1234511222333000181"},
                                              {77, "748SICREDI"},
                                              {95, "20261213"},
                                              {111, "0000007"},
                                              {391, "2.00000001"}}));
    EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {{1, "1AAA"},
                                              {17, "AAB"},
                                              {48, "242001239"},
                                              {63, "20261213 N B"},
                                              {83, "00000000000200"},
                                              {109, "01SEU1"},
                                              {121, "0203260000000015075"},
                                              {149, "AS1005240603000000000001000000000000000000000000"},
                                              {197, "0000000000000000000000100001234567890" "9JOSE SILVA"},
                                              {275, "RUA A,10,CENTRO,SAO PAULO,SP"},
                                              {315, "00000000000"},
                                              {327, "0131010000000"},
                                              {395, "000002"}}));
    EXPECT_EQ(linhas[2], CnabLinhaTeste(400, {{1, "2"}, {13, "242001239OBRIGADO"}, {342, "SEU1"}, {395, "000003"}}));
    EXPECT_EQ(linhas[3], CnabLinhaTeste(400, {{1, "9174812345"}, {395, "000004"}}));
    EXPECT_EQ(t.EspecieDoc, QStringLiteral("A"));
    EXPECT_EQ(t.CodigoMora(), QStringLiteral("B"));
}

TEST_F(TKitBancoSicrediCnabTest, Cnab400CollectionTypeC) {
    Boleto.Cedente().Modalidade = QStringLiteral("3");
    const QString linha = Detalhe400(Titulo())[0];
    EXPECT_EQ(Copy(linha, 1, 3), QStringLiteral("1C "));
    EXPECT_EQ(Copy(linha, 57, 22), QStringLiteral(" B             N      "));
    EXPECT_EQ(Copy(linha, 150, 1), QStringLiteral(" "));
    EXPECT_EQ(Copy(linha, 157, 4), QStringLiteral("    "));
    EXPECT_EQ(Copy(linha, 193, 28), QStringLiteral("    00000000000000000000001 "));
    EXPECT_EQ(Copy(linha, 275, 40).trimmed(), QStringLiteral("RUA A,10,CENTRO"));
    EXPECT_EQ(Copy(linha, 335, 60), CnabLinhaTeste(60, {{1, "SAO PAULO"}, {26, "SP00000"}}));
}

TEST_F(TKitBancoSicrediCnabTest, Cnab400InterestProtestAndSpecies) {
    const struct {
        const char* Caso;
        const char* CodigoMora;
        TKitCodigoJuros Juros;
        int DiasProtesto;
        const char* Especie;
        const char* Mora;          // pos 19
        const char* JurosDia;      // pos 161-173
        const char* Protesto;      // pos 157-160
        const char* LetraEspecie;  // pos 149
    } casos[] = {
        {"mora 1", "1", cjValorDia, 3, "DM", "A", "0000000000300", "0603", "A"},
        {"mora 2", "2", cjValorDia, 3, "DMI", "B", "0000000000300", "0603", "A"},
        {"taxa mensal", "", cjTaxaMensal, 2, "NP", "B", "0000000000010", "0000", "C"},
        {"valor mensal", "", cjValorMensal, 10, "DSI", "A", "0000000000010", "0610", "J"},
        {"não informado", "", cjNaoInformado, 0, "OS", "A", "0000000000000", "0000", "K"},
        {"taxa diária", "0", cjTaxaDiaria, 3, "XX", "B", "0000000000300", "0603", "A"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TKitTitulo& t = Titulo();
        if (*c.CodigoMora)
            t.SetCodigoMora(QString::fromLatin1(c.CodigoMora));
        t.CodigoMoraJuros = c.Juros;
        // The 3 of the fixture, in the one the code (A money, B a rate) takes.
        const bool taxa = *c.Mora == 'B';
        t.TaxaMoraJuros = taxa ? 3 : 0;
        t.ValorMoraJuros = taxa ? Currency() : Currency(3);
        t.SetDataProtesto(c.DiasProtesto ? EncodeDate(2026, 3, 2 + c.DiasProtesto) : TDateTime());
        t.EspecieDoc = QString::fromLatin1(c.Especie);
        const QString linha = Detalhe400(t)[0];
        EXPECT_EQ(Copy(linha, 19, 1), QString::fromLatin1(c.Mora));
        EXPECT_EQ(Copy(linha, 161, 13), QString::fromLatin1(c.JurosDia));
        EXPECT_EQ(Copy(linha, 157, 4), QString::fromLatin1(c.Protesto));
        EXPECT_EQ(Copy(linha, 149, 1), QString::fromLatin1(c.LetraEspecie));
        EXPECT_EQ(t.EspecieDoc, QString::fromLatin1(c.LetraEspecie));
    }
}

// The guarantor's CEP is a field of 8 digits: a CEP typed with its dash
// or dots keeps its digits, not its first 8 characters.
TEST_F(TKitBancoSicrediCnabTest, Cnab400GuarantorCepDigits) {
    const struct {
        const char* Cep;
        const char* Escrito;   // at 152 of record 6
    } casos[] = {{"01310-100", "01310100"}, {"01.310-100", "01310100"}, {"90000000", "90000000"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Cep);
        TKitTitulo& t = SegundoTitulo();
        t.Sacado.SacadoAvalista.CEP = QString::fromLatin1(c.Cep);
        const QStringList linhas = Detalhe400(t);
        ASSERT_EQ(linhas.size(), 4);
        ASSERT_TRUE(linhas[2].startsWith(u'6'));
        EXPECT_EQ(Copy(linhas[2], 152, 10), QString::fromLatin1(c.Escrito) + QStringLiteral("RS"));
    }
}

// Protest and negativation days have two digits in the record: 100 days or
// more is refused, naming the field and its size, instead of going out cut.
TEST_F(TKitBancoSicrediCnabTest, Cnab400ProtestAndNegativationDays) {
    const struct {
        const char* Caso;
        int DiasProtesto;
        int DiasNegativacao;
        const char* Escrito;    // 157-160 and 193-196, when written
        const char* Mensagem;   // else
    } casos[] = {
        {"99 dias", 99, 5, "06990605", ""},
        {"protesto de 100 dias", 100, 0, "",
         "Remessa, registro Detalhe: o campo \"Dias para Protesto\" (posição 159, 2 caracteres) não comporta o "
         "número 100."},
        {"negativação de 120 dias", 3, 120, "",
         "Remessa, registro Detalhe: o campo \"Dias para Negativação\" (posição 195, 2 caracteres) não comporta o "
         "número 120."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TKitTitulo& t = Titulo();
        t.SetDataProtesto(EncodeDate(2026, 3, 2) + c.DiasProtesto);
        t.SetDataNegativacao(c.DiasNegativacao ? EncodeDate(2026, 3, 2) + c.DiasNegativacao : TDateTime());
        if (*c.Escrito) {
            const QString linha = Detalhe400(t)[0];
            EXPECT_EQ(Copy(linha, 157, 4) + Copy(linha, 193, 4), QString::fromLatin1(c.Escrito));
        } else {
            EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Detalhe400(t); }, QString::fromUtf8(c.Mensagem)));
        }
    }
}

TEST_F(TKitBancoSicrediCnabTest, Cnab400ExtraRecordsOfATitle) {
    TKitTitulo& t = SegundoTitulo();
    t.Informativo = QStringList{QStringLiteral("i1"), QStringLiteral("i2"), QStringLiteral("i3"),
                                QStringLiteral("i4"), QStringLiteral("i5"), QStringLiteral("i6")};
    const QStringList linhas = Detalhe400(t);
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {{1, "5E12345DOC2       A01I1"},
                                              {102, "02I2"},
                                              {184, "03I3"},
                                              {266, "04I4"},
                                              {395, "000003"}}));
    EXPECT_EQ(linhas[2], CnabLinhaTeste(400, {{1, "5E12345DOC2       A05I5"},
                                              {102, "06I6"},
                                              {184, "07"},
                                              {266, "08"},
                                              {395, "000004"}}));
    EXPECT_EQ(linhas[3], CnabLinhaTeste(400, {{1, "6      242001247DOC2      0000000098765432100ANA AVALISTA"},
                                              {87, "RUA B,5,SUL,"},
                                              {132, "PORTO ALEGRE"},
                                              {152, "90000000RS"},
                                              {395, "000005"}}));
    EXPECT_EQ(linhas[4], CnabLinhaTeste(400, {{1, "7      242001247DOC2      1144477700016100098765432100"},
                                              {55, "20122600000000010000000000000000000000"},
                                              {395, "000006"}}));
    // Collection type C: the informative record names the own number.
    Boleto.Cedente().Modalidade = QStringLiteral("3");
    EXPECT_EQ(Copy(Detalhe400(t)[1], 1, 19), QStringLiteral("5E123450242001247 C"));
}

TEST_F(TKitBancoSicrediCnabTest, Cnab400RecordsLeftOut) {
    TKitTitulo& baixa = Titulo();
    baixa.OcorrenciaOriginal.Tipo = TKitTipoOcorrencia::RemessaBaixar;
    baixa.Mensagem = QStringList{QStringLiteral("Obrigado")};
    const QStringList soDetalhe = Detalhe400(baixa);
    ASSERT_EQ(soDetalhe.size(), 1);
    EXPECT_EQ(Copy(soDetalhe[0], 109, 2), QStringLiteral("02"));

    TKitTitulo& semCidade = SegundoTitulo();
    semCidade.Sacado.SacadoAvalista.Cidade = QStringLiteral(" ");
    semCidade.ValorDesconto2 = Currency();
    semCidade.Informativo.clear();
    EXPECT_EQ(Detalhe400(semCidade).size(), 1);
}

TEST_F(TKitBancoSicrediCnabTest, Cnab400PixRecordAndOtherOccurrences) {
    Boleto.Cedente().PIX.Chave = QStringLiteral("chave@pix");
    TKitTitulo& t = Titulo();
    t.OcorrenciaOriginal.Tipo = TKitTipoOcorrencia::RemessaOutrasOcorrencias;
    t.RetornoWeb.DadosRet.TituloRet.TxId = QStringLiteral("tx123");   // as registration returns it
    const QStringList linhas = Detalhe400(t);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(Copy(linhas[0], 6, 1), QStringLiteral("H"));
    EXPECT_EQ(Copy(linhas[0], 71, 1), QStringLiteral("A"));
    EXPECT_EQ(Copy(linhas[0], 109, 2), QStringLiteral("31"));
    EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {{1, "8242001239       H"}, {31, "SEU1"}, {71, "TX123"}, {395, "000003"}}));
}

TEST_F(TKitBancoSicrediCnabTest, Cnab400GoldenRemittanceReadsBack) {
    Titulo().Mensagem = QStringList{QStringLiteral("Obrigado")};
    SegundoTitulo();
    const QByteArray remessa = Remessa(c400);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("sicredi_remessa_400.rem"), remessa));
    const QStringList linhas = LinhasCnab(remessa);
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(linhas[i].size(), 400);
        EXPECT_EQ(linhas[i].right(6), SequenciaCnab(i + 1));
    }

    Boleto.LerNossoNumeroCompleto = true;
    Ler(Retorno400(linhas));
    TListadeBoletos& lidos = Boleto.ListadeBoletos();
    ASSERT_EQ(lidos.Count(), 2);
    const struct {
        const char* NossoNumero;
        const char* Controle;
        TDateTime Vencimento;
        Currency Valor;
        const char* Especie;
    } esperados[] = {{"242001239", "SEU1", EncodeDate(2026, 3, 2), Currency(150.75), "DMI"},
                     {"242001247", "DOC2", EncodeDate(2026, 12, 31), Currency(1234.56), "NP"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TKitTitulo& t = lidos[i];
        EXPECT_EQ(lidos[i].NossoNumero(), QString::fromLatin1(esperados[i].NossoNumero));
        EXPECT_EQ(t.SeuNumero, QString::fromLatin1(esperados[i].Controle));
        EXPECT_EQ(t.NumeroDocumento, t.SeuNumero);
        EXPECT_EQ(t.Vencimento(), esperados[i].Vencimento);
        EXPECT_EQ(t.ValorDocumento(), esperados[i].Valor);
        EXPECT_EQ(t.ValorRecebido, esperados[i].Valor);
        EXPECT_EQ(t.EspecieDoc, QString::fromLatin1(esperados[i].Especie));
        EXPECT_EQ(t.DataOcorrencia, EncodeDate(2026, 3, 15));
        EXPECT_EQ(t.DataCredito, EncodeDate(2026, 3, 16));
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
        EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
                  QStringList{QStringLiteral("00-Ocorrência aceita, liquidação normal")});
    }
    EXPECT_EQ(Boleto.NumeroArquivo, 7);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 12, 13));
    EXPECT_EQ(Sicredi().TamanhoMaximoNossoNum, 5);
}

TEST_F(TKitBancoSicrediCnabTest, Cnab400ReturnLinesOfEveryKind) {
    Titulo();
    QStringList linhas = Retorno400(LinhasCnab(Remessa(c400)));
    // Without the full reading the check digit stays out.
    QString& detalhe = linhas[1];
    EscreverCnab(detalhe, 109, QStringLiteral("19"));
    EscreverCnab(detalhe, 295, QStringLiteral("A"));
    QString pix = CnabLinhaTeste(400, {{1, "8"}, {21, "TX-1"}, {57, "https://pix.exemplo/loc/1"}, {135, "000201EMV"}});
    linhas.insert(2, pix);
    // A CPF assignor: zeros, then the CPF.
    EscreverCnab(linhas[0], 32, QStringLiteral("00012345678909"));
    Ler(NumerarRetorno400(linhas));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
    TKitTitulo& t = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("024200123"));
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{QStringLiteral("A")});
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("A - Aceito")});
    EXPECT_EQ(t.QrCode().TxId.trimmed(), QStringLiteral("TX-1"));
    EXPECT_EQ(t.QrCode().Url.trimmed(), QStringLiteral("https://pix.exemplo/loc/1"));
    EXPECT_EQ(t.QrCode().EMV.trimmed(), QStringLiteral("000201EMV"));
    EXPECT_EQ(Boleto.Cedente().TipoInscricao(), pFisica);
    EXPECT_EQ(Boleto.Cedente().CNPJCPF(), QStringLiteral("123.456.789-09"));
}

TEST_F(TKitBancoSicrediCnabTest, Cnab400DamagedReturnChangesNothing) {
    Titulo();
    const QStringList bom = Retorno400(LinhasCnab(Remessa(c400)));
    Boleto.ListadeBoletos().Clear();
    Titulo().SeuNumero = QStringLiteral("ANTIGO");
    const TRecusa casos[] = {
        {"curta", 2, 400, "", "Linha 2 do arquivo de retorno tem 399 caracteres; o layout CNAB 400 exige 400."},
        {"valor", 2, 160, "X",
         "Linha 2, coluna 160 do arquivo de retorno: o campo Valor do Título (posições 153 a 165) deveria ter só "
         "algarismos e tem \"0000000X15075\"."},
        {"ocorrência", 2, 109, "0A", "A linha 2 do arquivo de retorno traz \"0A\" nas posições 109 a 110"},
        {"trailer", 3, 400, "", "Linha 3 do arquivo de retorno tem 399 caracteres"},
        {"cedente", 1, 27, "99999", "Agencia\\Conta do arquivo inválido"},
    };
    ConferirRecusas(bom, casos);
    // Another bank's header, called directly: the general error.
    QStringList outro = bom;
    EscreverCnab(outro[0], 77, QStringLiteral("237"));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Sicredi().LerRetorno400(outro); },
                                          QStringLiteral("retorno.retnão é um arquivo de retorno do Sicredi")));
}

// ---- CNAB 240 ---------------------------------------------------------------------

TEST_F(TKitBancoSicrediCnabTest, Cnab240HeadersAndSegments) {
    Boleto.LayoutRemessa = c240;
    const QStringList cabecalho = Sicredi().GerarRegistroHeader240(7).split(QStringLiteral("\r\n"));
    ASSERT_EQ(cabecalho.size(), 2);
    EXPECT_EQ(cabecalho[0], CnabLinhaTeste(240, {{1, "74800000"},
                                                 {18, "211222333000181"},
                                                 {53, "00710 0000000123456 LOJA EXEMPLO"},
                                                 {103, "SICREDI"},
                                                 {143, "11312202610300000000708101600"}}));
    EXPECT_EQ(cabecalho[1], CnabLinhaTeste(240, {{1, "74800011R01  040 2011222333000181"},
                                                 {54, "00710 0000000123456 LOJA EXEMPLO"},
                                                 {184, "000000071312202600000000"}}));

    const QStringList segmentos = Sicredi().GerarRegistroTransacao240(Titulo()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(segmentos.size(), 3);
    EXPECT_EQ(segmentos[0], CnabLinhaTeste(240, {{1, "7480001300001P 0100710 0000000123456 2420012390000000000011122"},
                                                 {63, "DOC1"},
                                                 {78, "02032026000000000015075"},
                                                 {101, "00000 99A100520242"},
                                                 {119, "00000000000000000000300000000000"},
                                                 {151, "000000000000000000000000000000000000000000000"},
                                                 {196, "SEU1"},
                                                 {221, "1031000090000000000"}}));
    EXPECT_EQ(segmentos[1], CnabLinhaTeste(240, {{1, "7480001300002Q 011000012345678909JOSE SILVA"},
                                                 {74, "RUA A, 10"},
                                                 {114, "CENTRO"},
                                                 {129, "01310100SAO PAULO"},
                                                 {152, "SP0000000000000000"},   // no guarantor: zeros
                                                 {210, "000"}}));
    EXPECT_EQ(segmentos[2], CnabLinhaTeste(240, {{1, "7480001300003R 01000000000000000000000000"},
                                                 {42, "0000000000000000000000002"},
                                                 {67, "00000000000000000000200"},
                                                 {200, "00000000000000000000000000000"},
                                                 {231, "0"}}));
}

TEST_F(TKitBancoSicrediCnabTest, Cnab240ProtestCodes) {
    const struct {
        const char* Caso;
        int DiasProtesto;
        int DiasNegativacao;
        TKitTipoOcorrencia Tipo;
        const char* Esperado;   // movement (16-17) and protest (221-223)
    } casos[] = {
        {"protesto", 3, 0, TKitTipoOcorrencia::RemessaRegistrar, "01103"},
        {"sem instrução", 0, 0, TKitTipoOcorrencia::RemessaRegistrar, "01300"},
        {"negativação cedo", 0, 2, TKitTipoOcorrencia::RemessaRegistrar, "01300"},
        {"negativação", 0, 5, TKitTipoOcorrencia::RemessaRegistrar, "01805"},
        {"excluir negativação", 0, 5, TKitTipoOcorrencia::RemessaExcluirNegativacaoSerasa, "75905"},
        {"excluir e baixar", 0, 0, TKitTipoOcorrencia::RemessaExcluirNegativacaoSerasaEBaixar, "76900"},
        {"sustar", 3, 0, TKitTipoOcorrencia::RemessaCancelarInstrucaoProtesto, "11103"},
    };
    Boleto.LayoutRemessa = c240;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TKitTitulo& t = Titulo();
        t.SetDataProtesto(c.DiasProtesto ? EncodeDate(2026, 3, 2 + c.DiasProtesto) : TDateTime());
        if (c.DiasNegativacao)
            t.SetDataNegativacao(EncodeDate(2026, 3, 2 + c.DiasNegativacao));
        t.OcorrenciaOriginal.Tipo = c.Tipo;
        const QString p = Sicredi().GerarRegistroTransacao240(t).left(240);
        EXPECT_EQ(Copy(p, 16, 2) + Copy(p, 221, 3), QString::fromLatin1(c.Esperado));
    }
}

// A title protested two business days after its due date (Friday
// 13/02/2026; Carnival Monday and Tuesday closed: Thursday 19/02/2026)
// asks the bank for business days, FEBRABAN's "2", as the slip does.
TEST_F(TKitBancoSicrediCnabTest, Cnab240ProtestInBusinessDaysAsksBusinessDays) {
    Boleto.LayoutRemessa = c240;
    TKitTitulo& t = Titulo();
    t.SetVencimento(EncodeDate(2026, 2, 13));
    t.SetTipoDiasProtesto(diUteis);
    t.SetDiasDeProtesto(2);
    ASSERT_EQ(t.DataProtesto(), EncodeDate(2026, 2, 19));
    EXPECT_EQ(Copy(Sicredi().GerarRegistroTransacao240(t).left(240), 221, 3), QStringLiteral("202"));
}

TEST_F(TKitBancoSicrediCnabTest, Cnab240PixAddsSegmentYAndKeepsLowerCase) {
    Boleto.LayoutRemessa = c240;
    Boleto.Cedente().PIX.Chave = QStringLiteral("chave@pix.com");
    Titulo();
    TKitTitulo& segundo = Titulo("124");
    segundo.RetornoWeb.DadosRet.TituloRet.TxId = QStringLiteral("txAbc");
    segundo.EspecieDoc = QStringLiteral("dmi");
    const QStringList segmentos = Sicredi().GerarRegistroTransacao240(segundo).split(QStringLiteral("\r\n"));
    ASSERT_EQ(segmentos.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(segmentos[i].size(), 240);
        EXPECT_EQ(Copy(segmentos[i], 9, 6), KitBoletoUtil::PadLeft(IntToStr(5 + i), 5) + QChar(u"PQRY"[i]));
    }
    EXPECT_EQ(Copy(segmentos[0], 107, 2), QStringLiteral("99"));
    EXPECT_EQ(Copy(segmentos[1], 34, 10), QStringLiteral("JOSE SILVA"));
    EXPECT_EQ(segmentos[3], CnabLinhaTeste(240, {{1, "7480001300008Y 0104"}, {82, "chave@pix.com"}, {159, "txAbc"}}));
    const QStringList trailers = Sicredi().GerarRegistroTrailler240(QStringList{{}, {}, {}}).split(QStringLiteral("\r\n"));
    EXPECT_EQ(trailers[0], CnabLinhaTeste(240, {{1, "74800015         000010"}, {24, QString(92, u'0').toLatin1().constData()}}));
    EXPECT_EQ(trailers[1], CnabLinhaTeste(240, {{1, "74899999         000001000012000000"}}));
}

// The payer's texts go in capitals whether or not the assignor has a Pix
// key; the key itself, case-sensitive, as typed.
TEST_F(TKitBancoSicrediCnabTest, Cnab240CapitalsWithOrWithoutPix) {
    Boleto.LayoutRemessa = c240;
    const struct {
        const char* Caso;
        const char* Chave;
    } casos[] = {
        {"sem Pix", ""},
        {"e-mail", "Chave@Pix.com"},
        {"chave aleatória", "1f0e2d3c-4b5a-6978-8a9b-0c1d2e3f4a5b"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.Cedente().PIX.Chave = QString::fromLatin1(c.Chave);
        TKitTitulo& t = Titulo();
        t.NumeroDocumento = QStringLiteral("doc1");
        const QStringList segmentos = Sicredi().GerarRegistroTransacao240(t).split(QStringLiteral("\r\n"));
        ASSERT_EQ(segmentos.size(), *c.Chave ? 4 : 3);
        EXPECT_EQ(Copy(segmentos[0], 63, 4), u"DOC1");
        EXPECT_EQ(Copy(segmentos[1], 34, 10), u"JOSE SILVA");
        EXPECT_EQ(Copy(segmentos[1], 114, 6), u"CENTRO");
        EXPECT_EQ(Copy(segmentos[1], 137, 9), u"SAO PAULO");
        if (*c.Chave) { EXPECT_EQ(Trim(Copy(segmentos[3], 82, 77)), QString::fromLatin1(c.Chave)); }
    }
}

TEST_F(TKitBancoSicrediCnabTest, Cnab240GoldenRemittanceReadsBack) {
    Titulo();
    SegundoTitulo();
    const QByteArray remessa = Remessa(c240);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("sicredi_remessa_240.rem"), remessa));
    const QStringList linhas = LinhasCnab(remessa);
    ASSERT_EQ(linhas.size(), 10);
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), 240);
    EXPECT_EQ(Copy(linhas[8], 18, 6), QStringLiteral("000008"));
    EXPECT_EQ(Copy(linhas[9], 24, 6), QStringLiteral("000010"));

    Boleto.LerNossoNumeroCompleto = true;
    Boleto.Cedente().Nome = QStringLiteral("Outro Nome");
    Ler(Retorno240(linhas));
    TListadeBoletos& lidos = Boleto.ListadeBoletos();
    ASSERT_EQ(lidos.Count(), 2);
    const struct {
        const char* NossoNumero;
        const char* Documento;
        const char* SeuNumero;
        TDateTime Vencimento;
        Currency Valor;
        TKitPessoa Pessoa;
        const char* CNPJCPF;
    } esperados[] = {
        {"242001239", "DOC1", "SEU1", EncodeDate(2026, 3, 2), Currency(150.75), pFisica, "12345678909"},
        {"242001247", "DOC2", "", EncodeDate(2026, 12, 31), Currency(1234.56), pJuridica, "11444777000161"},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        TKitTitulo& t = lidos[i];
        EXPECT_EQ(t.NossoNumero(), QString::fromLatin1(esperados[i].NossoNumero));
        EXPECT_EQ(t.Carteira(), QStringLiteral("1"));
        EXPECT_EQ(t.NumeroDocumento, QString::fromLatin1(esperados[i].Documento));
        EXPECT_EQ(t.SeuNumero, QString::fromLatin1(esperados[i].SeuNumero));
        EXPECT_EQ(t.Vencimento(), esperados[i].Vencimento);
        EXPECT_EQ(t.ValorDocumento(), esperados[i].Valor);
        EXPECT_EQ(t.ValorPago, esperados[i].Valor);
        EXPECT_EQ(t.ValorRecebido, esperados[i].Valor);
        EXPECT_EQ(t.Sacado.Pessoa, esperados[i].Pessoa);
        EXPECT_EQ(t.Sacado.CNPJCPF, QString::fromLatin1(esperados[i].CNPJCPF));
        EXPECT_EQ(t.DataOcorrencia, EncodeDate(2026, 3, 15));
        EXPECT_EQ(t.DataCredito, t.DataOcorrencia);
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("00 - Outros motivos")});
    }
    const TKitCedente& cedente = Boleto.Cedente();
    EXPECT_EQ(cedente.Nome, QStringLiteral("LOJA EXEMPLO"));
    EXPECT_EQ(cedente.CodigoCedente, QStringLiteral("12345"));
    EXPECT_EQ(cedente.TipoInscricao(), pJuridica);
    EXPECT_EQ(Boleto.NumeroArquivo, 7);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 12, 13));
    EXPECT_EQ(Sicredi().TamanhoMaximoNossoNum, 5);
}

TEST_F(TKitBancoSicrediCnabTest, Cnab240ReturnReadsSegmentYAndACpfAssignor) {
    Boleto.Cedente().Cidade = QStringLiteral("Porto Alegre");
    Boleto.Cedente().CEP = QStringLiteral("90000000");
    Titulo();
    QStringList linhas = Retorno240(LinhasCnab(Remessa(c240)));
    EscreverCnab(linhas[0], 18, QStringLiteral("100012345678909"));
    linhas.insert(4, CnabLinhaTeste(240, {{1, "7480001300003Y 01"}, {82, "pix.exemplo/loc/1"}, {159, "tx1"}}));
    linhas = PreencherRetorno240(linhas);
    Boleto.LeCedenteRetorno = true;
    Ler(linhas);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
    TKitBoletoPIXQRCode& pix = Boleto.ListadeBoletos()[0].QrCode();
    EXPECT_EQ(pix.Url, QStringLiteral("pix.exemplo/loc/1"));
    EXPECT_EQ(pix.TxId, QStringLiteral("tx1"));
    EXPECT_FALSE(pix.EMV.isEmpty());
    EXPECT_EQ(Boleto.Cedente().CNPJCPF(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(Boleto.Cedente().TipoInscricao(), pJuridica);
}

TEST_F(TKitBancoSicrediCnabTest, Cnab240DamagedReturnChangesNothing) {
    Titulo();
    const QStringList bom = Retorno240(LinhasCnab(Remessa(c240)));
    Boleto.ListadeBoletos().Clear();
    Titulo().SeuNumero = QStringLiteral("ANTIGO");
    const TRecusa casos[] = {
        {"curta", 3, 240, "", "Linha 3 do arquivo de retorno tem 239 caracteres; o layout CNAB 240 exige 240."},
        {"valor T", 3, 90, "?", "Linha 3, coluna 90 do arquivo de retorno: o campo Valor Nominal do Título (posições 82"},
        {"valor U", 4, 93, "x", "Linha 4, coluna 93 do arquivo de retorno: o campo Valor Líquido (posições 93 a 107)"},
        {"cedente", 1, 33, "54321", "Agencia: 0710 \\ Conta: 54321 do arquivo não correspondem aos dados do Cedente!"},
    };
    ConferirRecusas(bom, casos);
    QStringList outro = bom;
    EscreverCnab(outro[0], 1, QStringLiteral("237"));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Sicredi().LerRetorno240(outro); },
                                          QStringLiteral("\"retorno.ret\" não é um arquivo de retorno do(a) SICREDI")));
}

TEST_F(TKitBancoSicrediCnabTest, DamagedReturnsAreRefusedWhole) {
    Titulo();
    Titulo();
    const QStringList r400 = Retorno400(LinhasCnab(Remessa(c400)));
    ConferirRetornosAdulterados(Boleto, {r400, 400, 2, 153, 13},
                                [&](const QStringList& Linhas) { Sicredi().LerRetorno400(Linhas); });
    Boleto.ListadeBoletos().Clear();
    Titulo();
    Titulo();
    const QStringList r240 = Retorno240(LinhasCnab(Remessa(c240)));
    ConferirRetornosAdulterados(Boleto, {r240, 240, 3, 82, 15},
                                [&](const QStringList& Linhas) { Sicredi().LerRetorno240(Linhas); });
}
