// Banestes CNAB 400 and 240. Expected records and the golden remittances
// were written by hand from the bank's record layouts, not produced by this
// code; each return file is what the bank would send for the remittance.
#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "RetornoAdulteradoTeste.h"
#include "TituloTeste.h"

#include <KitBancoBanestes.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoUtil.h>

#include <Classes.h>
#include <Cp1252.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

#include <gtest/gtest.h>

#include <span>

namespace {

// What the bank sends back for a CNAB 400 remittance: every title settled
// (06) on 20/03/27 with R$ 2,50 of charges, the identity and the fields the
// bank echoes copied to their return positions.
QStringList Retorno400(const QStringList& Remessa, const QString& ContaBanco) {
    QString header(400, u' ');
    EscreverCnab(header, 1, QStringLiteral("02RETORNO01COBRANCA"));
    EscreverCnab(header, 27, ContaBanco);
    EscreverCnab(header, 47, Copy(Remessa[0], 47, 30));
    EscreverCnab(header, 77, QStringLiteral("021BANESTES"));
    EscreverCnab(header, 95, QStringLiteral("200327"));
    EscreverCnab(header, 395, QStringLiteral("000001"));
    QStringList retorno{header};
    for (qsizetype i = 1; i + 1 < Remessa.size(); ++i) {
        const QString& r = Remessa[i];
        QString d(400, u'0');
        EscreverCnab(d, 1, Copy(r, 1, 17));         // registration of the assignor
        EscreverCnab(d, 38, Copy(r, 38, 25));       // SeuNumero
        EscreverCnab(d, 63, Copy(r, 63, 10));       // own number and its digits
        EscreverCnab(d, 83, QStringLiteral("03"));  // liquidation code
        EscreverCnab(d, 108, Copy(r, 108, 1));
        EscreverCnab(d, 109, QStringLiteral("06200327"));
        EscreverCnab(d, 117, Copy(r, 111, 10));  // NumeroDocumento
        EscreverCnab(d, 147, Copy(r, 121, 6));   // Vencimento
        EscreverCnab(d, 156, Copy(r, 130, 10));  // ValorDocumento
        EscreverCnab(d, 174, QStringLiteral("01"));
        EscreverCnab(d, 176, QStringLiteral("0000000000250"));
        EscreverCnab(d, 254, QStringLiteral("000") + Copy(r, 130, 10));
        EscreverCnab(d, 395, Copy(r, 395, 6));
        retorno.append(d);
    }
    retorno.append(u'9' + QString(393, u' ') + SequenciaCnab(retorno.size() + 1));
    return NumerarRetorno400(retorno);
}

// The same for CNAB 240: segments T and U from each P and Q.
QStringList Retorno240(const QStringList& Remessa) {
    QString arquivo = Remessa[0];
    EscreverCnab(arquivo, 143, QStringLiteral("2"));
    EscreverCnab(arquivo, 172, QStringLiteral("RETORNO"));
    QStringList retorno{arquivo, QStringLiteral("02100011T01").leftJustified(240)};
    int registro = 0;
    for (qsizetype i = 2; i + 2 < Remessa.size(); i += 4) {
        const QString& p = Remessa[i];
        const QString& q = Remessa[i + 1];
        QString t(240, u' ');
        EscreverCnab(t, 1,
                 QStringLiteral("0210001300000T 06").replace(8, 5, KitBoletoUtil::PadLeft(IntToStr(++registro), 5)));
        EscreverCnab(t, 38, Copy(p, 38, 10));
        EscreverCnab(t, 58, Copy(p, 58, 1));
        EscreverCnab(t, 59, Copy(p, 63, 15));    // NumeroDocumento
        EscreverCnab(t, 74, Copy(p, 78, 23));    // Vencimento and ValorDocumento
        EscreverCnab(t, 106, Copy(p, 196, 25));  // SeuNumero
        EscreverCnab(t, 133, Copy(q, 18, 1));
        EscreverCnab(t, 134, Copy(q, 19, 15));
        EscreverCnab(t, 149, Copy(q, 34, 40));
        EscreverCnab(t, 199, QStringLiteral("000000000000250"));
        EscreverCnab(t, 222, Copy(p, 107, 2));
        QString u(240, u'0');
        EscreverCnab(u, 1,
                 QStringLiteral("0210001300000U 06").replace(8, 5, KitBoletoUtil::PadLeft(IntToStr(++registro), 5)));
        EscreverCnab(u, 78, Copy(p, 86, 15));  // paid
        EscreverCnab(u, 93, Copy(p, 86, 15));  // received
        EscreverCnab(u, 138, QStringLiteral("2003202721032027"));
        EscreverCnab(u, 154, QString(87, u' '));
        retorno << t << u;
    }
    retorno << Remessa[Remessa.size() - 2] << Remessa.last();
    return PreencherRetorno240(retorno);
}

struct TRecusa {
    const char* Caso;
    int Linha;
    int Posicao;  // past the line's end: the text is appended
    const char* Texto;
    const char* Mensagem;  // the start of the message
};

}  // namespace

class TKitBancoBanestesCnabTest : public testing::Test {
protected:
    TKitBancoBanestesCnabTest() {
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());
        Boleto.Banco().SetTipoCobranca(cobBanestes);
        Boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo Ltda");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        c.SetAgencia(QStringLiteral("123"));
        c.SetConta(QStringLiteral("12345678901"));
        c.ContaDigito = QStringLiteral("7");

        A.SetCarteira(QStringLiteral("01"));
        A.SetNossoNumero(QStringLiteral("1"));
        A.SeuNumero = QStringLiteral("Seu-1");
        A.NumeroDocumento = QStringLiteral("NF-1001");
        A.SetVencimento(EncodeDate(2027, 3, 15));
        A.SetValorDocumento(Currency::FromUnits(12345600));
        A.DataDocumento = EncodeDate(2026, 12, 13);
        A.Aceite = acSim;
        A.PercentualMulta = 2;
        A.SetCodigoMora(QStringLiteral("1"));
        A.CodigoMoraJuros = cjTaxaMensal;
        A.DataMoraJuros = EncodeDate(2027, 3, 16);
        // Code 1 (money) for CNAB 240, the kind (a rate) for CNAB 400's type of
        // interest: 12.5 cents or 0,125 %, each a tie to even.
        A.ValorMoraJuros = Currency(0.125);
        A.TaxaMoraJuros = 0.125;
        A.TipoDesconto = 1;
        A.DataDesconto = EncodeDate(2027, 3, 10);
        A.ValorDesconto = Currency::FromUnits(100000);
        A.Instrucao1 = QStringLiteral("5");
        A.Instrucao2 = QStringLiteral(" 10 ");
        A.Mensagem = QStringList{QStringLiteral("Nao receber apos 30 dias"), QStringLiteral("Linha 2")};
        TKitSacado& sa = A.Sacado;
        sa.Pessoa = pFisica;
        sa.CNPJCPF = QStringLiteral("123.456.789-09");
        sa.NomeSacado = QStringLiteral("Maria Silva");
        sa.Logradouro = QStringLiteral("Rua A, ");
        sa.Numero = QStringLiteral("10");
        sa.Bairro = QStringLiteral("Centro");
        sa.CEP = QStringLiteral("29010120");
        sa.Cidade = QStringLiteral("Vitoria");
        sa.UF = QStringLiteral("ES");

        B.SetCarteira(QStringLiteral("13"));
        B.SetNossoNumero(QStringLiteral("12345678"));
        B.SeuNumero = QStringLiteral("SEU-2");
        B.NumeroDocumento = QStringLiteral("NF-1002");
        B.SetVencimento(EncodeDate(2027, 12, 31));
        B.SetDataProtesto(EncodeDate(2028, 1, 5));
        B.SetValorDocumento(Currency::FromUnits(500000));
        B.DataDocumento = EncodeDate(2026, 12, 13);
        B.OcorrenciaOriginal.Tipo = TKitTipoOcorrencia::RemessaConcederDesconto;
        TKitSacado& sb = B.Sacado;
        sb.Pessoa = pJuridica;
        sb.CNPJCPF = QStringLiteral("11.444.777/0001-61");
        sb.NomeSacado = QStringLiteral("Comercio Beta Ltda");
        sb.Logradouro = QStringLiteral("Av. Brasil ");
        sb.Numero = QStringLiteral("2000");
        sb.Bairro = QStringLiteral("Praia da Costa Norte");
        sb.CEP = QStringLiteral("29100000");
        sb.Cidade = QStringLiteral("Vila Velha");
        sb.UF = QStringLiteral("ES");
        sb.SacadoAvalista.Pessoa = pFisica;
        sb.SacadoAvalista.CNPJCPF = QStringLiteral("987.654.321-00");
        sb.SacadoAvalista.NomeAvalista = QStringLiteral("Joao Avalista");

        C.SetCarteira(QStringLiteral("11"));
        C.SetNossoNumero(QStringLiteral("345"));
        C.NumeroDocumento = QStringLiteral("NF-1003");
        C.SetVencimento(EncodeDate(2027, 1, 10));
        C.SetValorDocumento(Currency::FromUnits(78900));
        C.DataBaixa = EncodeDate(2027, 2, 9);
        C.Sacado.Pessoa = pOutras;
        C.Sacado.NomeSacado = QStringLiteral("Cliente Sem Documento");
    }

    TKitBancoBanestes& Banestes() { return dynamic_cast<TKitBancoBanestes&>(Boleto.Banco().BancoClass()); }

    QByteArray Remessa(TKitLayoutRemessa Layout) {
        Boleto.LayoutRemessa = Layout;
        return RemessaCnab(Boleto, 7);
    }

    QString Detalhe400(TKitTitulo& T) {
        Boleto.LayoutRemessa = c400;
        return DetalheCnab400(Banestes(), T).value(0);
    }

    QStringList Segmentos240(TKitTitulo& T) {
        Boleto.LayoutRemessa = c240;
        return Banestes().GerarRegistroTransacao240(T).split(QStringLiteral("\r\n"));
    }

    // The titles as they were, to see that a refused return changes nothing.
    void ConferirIntactos() {
        ASSERT_EQ(Boleto.ListadeBoletos().Count(), 3);
        EXPECT_EQ(Boleto.ListadeBoletos()[0].SeuNumero, u"Seu-1");
        EXPECT_EQ(Boleto.Cedente().Nome, u"Loja Exemplo Ltda");
        EXPECT_EQ(Boleto.Cedente().CNPJCPF(), u"11.222.333/0001-81");
        EXPECT_EQ(Boleto.Cedente().Conta(), u"12345678901");
    }

    // Each case spoils one field of a good return: the reader refuses it
    // with the message and leaves titles and assignor as they were.
    void ConferirRecusas(std::span<const TRecusa> Casos, const QStringList& Bom,
                         void (TKitBancoBanestes::*Ler)(const QStringList&)) {
        for (const TRecusa& c : Casos) {
            SCOPED_TRACE(c.Caso);
            QStringList linhas = Bom;
            QString& linha = linhas[c.Linha - 1];
            if (c.Posicao > linha.size())
                linha += QString::fromLatin1(c.Texto);
            else if (*c.Texto)
                EscreverCnab(linha, c.Posicao, QString::fromLatin1(c.Texto));
            else
                linha.chop(1);  // an empty text: the line loses its last character
            try {
                (Banestes().*Ler)(linhas);
                ADD_FAILURE() << "nothing raised";
            } catch (const EKitBoleto& e) {
                EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Mensagem))) << e.Message().toStdString();
            }
            ConferirIntactos();
        }
    }

    TRegistroLayoutTeste<&RegistrarKitBancoBanestes> Registro;
    TKitBoleto Boleto;
    TKitTitulo& A = Boleto.CriarTituloNaLista();
    TKitTitulo& B = Boleto.CriarTituloNaLista();
    TKitTitulo& C = Boleto.CriarTituloNaLista();
};

// ---- CNAB 400 ------------------------------------------------------------------

TEST_F(TKitBancoBanestesCnabTest, Header400) {
    QStringList linhas;
    Banestes().GerarRegistroHeader400(7, linhas);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0], CnabLinhaTeste(400, {{1, "01REMESSA01COBRANCA"},
                                              {27, "23456789017"},  // account without its first digit, then DV
                                              {47, "LOJA EXEMPLO LTDA"},
                                              {77, "021BANESTES"},
                                              {95, "131226"},
                                              {395, "000001"}}));
}

TEST_F(TKitBancoBanestesCnabTest, Detail400PlacesEveryField) {
    EXPECT_EQ(Detalhe400(A), CnabLinhaTeste(400, {{1, "10211222333000181"},
                                                  {18, "23456789017"},
                                                  {38, "SEU-1"},
                                                  {63, "00000001911000000200"},
                                                  {89, "00000"},
                                                  {94, "000000000000001"},
                                                  {109, "01NF-1001"},
                                                  {121, "150327000000012345602100501"},
                                                  {148, "01A1312260510"},
                                                  {161, "1000000000012100327"},
                                                  {180, "0000000001000"},
                                                  {193, "00000000000000000000000000"},
                                                  {219, "0100012345678909MARIA SILVA"},
                                                  {275, "RUA A, 10"},
                                                  {315, "CENTRO"},
                                                  {327, "29010120VITORIA"},
                                                  {350, "ESNAO RECEBER APOS 30 DIAS"},
                                                  {392, "000000002"}}));
    EXPECT_EQ(Detalhe400(B), CnabLinhaTeste(400, {{1, "10211222333000181"},
                                                  {18, "23456789017"},
                                                  {38, "SEU-2"},
                                                  {63, "12345678900000000000"},
                                                  {89, "0000100098765432100"},
                                                  {108, "112NF-1002"},
                                                  {121, "311227000000000500002100501"},
                                                  {148, "01N131226P6050000000000000000000000"},
                                                  {180, "000000000000000000000000000000000000000"},
                                                  {219, "0211444777000161COMERCIO BETA LTDA"},
                                                  {275, "AV. BRASIL 2000"},
                                                  {315, "PRAIA DA COS29100000VILA VELHA"},
                                                  {350, "ES"},
                                                  {392, "000000002"}}));
}

TEST_F(TKitBancoBanestesCnabTest, Detail400Codes) {
    const struct {
        const char* Carteira;
        const char* Escrito;
    } carteiras[] = {
        {"01", "1"}, {"13", "1"}, {"11", "1"}, {"2", "2"}, {"", "0"}, {"X", "0"},
    };
    for (const auto& c : carteiras) {
        SCOPED_TRACE(c.Carteira);
        C.SetCarteira(QString::fromLatin1(c.Carteira));
        EXPECT_EQ(Copy(Detalhe400(C), 108, 1), QString::fromLatin1(c.Escrito));
    }
    const struct {
        TKitResponEmissao Respon;
        const char* Escrito;
    } emissoes[] = {
        {tbCliEmite, "0050101"},     {tbBancoNaoReemite, "0050101"}, {tbBancoEmite, "0000021"},
        {tbBancoReemite, "0000021"}, {tbBancoPreEmite, "0000021"},
    };
    for (const auto& c : emissoes) {
        SCOPED_TRACE(c.Escrito);
        Boleto.Cedente().ResponEmissao = c.Respon;
        EXPECT_EQ(Copy(Detalhe400(C), 143, 7), QString::fromLatin1(c.Escrito));
    }
    const struct {
        TKitPessoa Pessoa;
        const char* Cpf;
        const char* Avalista;
        const char* Sacado;
    } pessoas[] = {
        {pFisica, "1", "1", "01"},
        {pJuridica, "2", "2", "02"},
        {pOutras, "3", "9", "99"},
        {pNenhum, "", "0", "99"},
    };
    for (const auto& c : pessoas) {
        SCOPED_TRACE(c.Sacado);
        C.Sacado.Pessoa = c.Pessoa;
        C.Sacado.SacadoAvalista.Pessoa = c.Pessoa;
        C.Sacado.SacadoAvalista.CNPJCPF = QString::fromLatin1(c.Cpf);
        const QString linha = Detalhe400(C);
        EXPECT_EQ(Copy(linha, 93, 1), QString::fromLatin1(c.Avalista));
        EXPECT_EQ(Copy(linha, 219, 2), QString::fromLatin1(c.Sacado));
    }
    // A discount date before 2000 is no date; a protest after the due date
    // wins over the instructions.
    A.DataDesconto = EncodeDate(1999, 12, 31);
    A.SetDataProtesto(EncodeDate(2027, 3, 20));
    const QString linha = Detalhe400(A);
    EXPECT_EQ(Copy(linha, 174, 6), u"000000");
    EXPECT_EQ(Copy(linha, 157, 4), u"P605");
    A.CodigoMoraJuros = cjValorDia;
    A.PercentualMulta = 0;
    EXPECT_EQ(Copy(Detalhe400(A), 161, 1), u"0");
    EXPECT_EQ(Copy(Detalhe400(A), 73, 10), u"0000000000");
}

TEST_F(TKitBancoBanestesCnabTest, Remessa400MatchesGolden) {
    const QByteArray remessa = Remessa(c400);
    const QStringList linhas = LinhasCnab(remessa);
    ASSERT_EQ(linhas.size(), 5);
    for (const QString& linha : linhas) EXPECT_EQ(linha.size(), 400);
    EXPECT_EQ(linhas.last(), u'9' + QString(393, u' ') + QStringLiteral("000005"));
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("banestes_remessa_400.rem"), remessa));
}

TEST_F(TKitBancoBanestesCnabTest, Return400OfTheRemittanceKeepsTheTitles) {
    LerRetornoCnab(Boleto, Retorno400(LinhasCnab(Remessa(c400)), QStringLiteral("23456789017")));

    TListadeBoletos& lidos = Boleto.ListadeBoletos();
    ASSERT_EQ(lidos.Count(), 3);
    const struct {
        const char* NossoNumero;
        const char* Documento;
        TDateTime Vencimento;
        Int64 Centavos;
    } esperados[] = {
        {"00000001", "NF-1001", EncodeDate(2027, 3, 15), 123456},
        {"12345678", "NF-1002", EncodeDate(2027, 12, 31), 5000},
        {"00000345", "NF-1003", EncodeDate(2027, 1, 10), 789},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Currency valor = Currency::FromUnits(esperados[i].Centavos * 100);
        EXPECT_EQ(lidos[i].NossoNumero(), QString::fromLatin1(esperados[i].NossoNumero));
        EXPECT_EQ(Trim(lidos[i].NumeroDocumento), QString::fromLatin1(esperados[i].Documento));
        EXPECT_EQ(lidos[i].Vencimento(), esperados[i].Vencimento);
        EXPECT_EQ(lidos[i].ValorDocumento(), valor);
        EXPECT_EQ(lidos[i].ValorPago, valor);
        EXPECT_EQ(lidos[i].ValorDespesaCobranca, Currency::FromUnits(25000));
        EXPECT_EQ(lidos[i].ValorRecebido, valor - Currency::FromUnits(25000));
        EXPECT_EQ(lidos[i].OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
        EXPECT_EQ(lidos[i].DataOcorrencia, EncodeDate(2027, 3, 20));
        EXPECT_EQ(lidos[i].DataCredito, EncodeDate(2027, 3, 20));
        EXPECT_EQ(lidos[i].DataBaixa, EncodeDate(2027, 3, 20));
        EXPECT_EQ(lidos[i].EspecieDoc, u"DM");
        EXPECT_EQ(lidos[i].Carteira(), u"01");
        EXPECT_EQ(lidos[i].CodigoLiquidacao, u"03");
        EXPECT_EQ(lidos[i].MotivoRejeicaoComando, QStringList(5, QStringLiteral("00")));
        EXPECT_TRUE(lidos[i].DescricaoMotivoRejeicaoComando.isEmpty());
    }
    EXPECT_EQ(Trim(lidos[0].SeuNumero), u"SEU-1");
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2027, 3, 20));
    EXPECT_EQ(Boleto.Cedente().Nome, u"LOJA EXEMPLO LTDA");
    EXPECT_EQ(Boleto.Cedente().TipoInscricao(), pJuridica);
}

TEST_F(TKitBancoBanestesCnabTest, Return400ReasonsAndSpecies) {
    QStringList linhas = Retorno400(LinhasCnab(Remessa(c400)), QStringLiteral("23456789017"));
    EscreverCnab(linhas[1], 109, QStringLiteral("03"));
    EscreverCnab(linhas[1], 319, QStringLiteral("  0300  05"));
    const struct {
        const char* Codigo;
        const char* Especie;
    } especies[] = {
        {"  ", "99"}, {"22", "NP"}, {"25", "RC"}, {"30", "LC"}, {"11", "DS"}, {"07", "DV"},
    };
    EscreverCnab(linhas[2], 174, QString::fromLatin1(especies[0].Codigo));
    Banestes().LerRetorno400(linhas);
    const TKitTitulo& t = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoRegistroRecusado);
    EXPECT_EQ(t.MotivoRejeicaoComando, (QStringList{"00", "03", "00", "00", "05"}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, (QStringList{QStringLiteral("CODIGO DE SEGMENTO INVALIDO"),
                                                             QStringLiteral("CODIGO DE MOVIMENTO INVALIDO")}));
    for (const auto& c : especies) {
        SCOPED_TRACE(c.Codigo);
        EscreverCnab(linhas[2], 174, QString::fromLatin1(c.Codigo));
        Banestes().LerRetorno400(linhas);
        EXPECT_EQ(Boleto.ListadeBoletos()[1].EspecieDoc, QString::fromLatin1(c.Especie));
    }
}

TEST_F(TKitBancoBanestesCnabTest, Return400ReadsAnotherAssignorWhenAsked) {
    QStringList linhas = Retorno400(LinhasCnab(Remessa(c400)), QStringLiteral("99999999999"));
    EscreverCnab(linhas[0], 47, QStringLiteral("OUTRA LOJA                    "));
    EscreverCnab(linhas[1], 2, QStringLiteral("0100012345678909"));  // a person: the CPF at 7 to 17
    Boleto.LeCedenteRetorno = true;
    Banestes().LerRetorno400(linhas);
    const TKitCedente& c = Boleto.Cedente();
    EXPECT_EQ(c.Nome, u"OUTRA LOJA");
    EXPECT_EQ(c.TipoInscricao(), pFisica);
    EXPECT_EQ(SomenteNumeros(c.CNPJCPF()), u"12345678909");
    // The header's account has lost its first character: a zero in its
    // place, and the last digit as the check digit, write the same header.
    EXPECT_EQ(c.Conta(), u"09999999999");
    EXPECT_EQ(c.ContaDigito, u"9");
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 3);
}

TEST_F(TKitBancoBanestesCnabTest, Return400WithoutTitlesChecksOnlyTheAccount) {
    QStringList linhas = Retorno400(LinhasCnab(Remessa(c400)), QStringLiteral("23456789017"));
    linhas = NumerarRetorno400({linhas.first(), linhas.last()});
    Banestes().LerRetorno400(linhas);
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 0);
    EXPECT_EQ(Boleto.Cedente().CNPJCPF(), u"11.222.333/0001-81");
}

TEST_F(TKitBancoBanestesCnabTest, MalformedReturn400ChangesNothing) {
    const QStringList bom = Retorno400(LinhasCnab(Remessa(c400)), QStringLiteral("23456789017"));
    const TRecusa casos[] = {
        {"curta", 3, 400, "", "Linha 3 do arquivo de retorno tem 399 caracteres; o layout CNAB 400 exige 400."},
        {"trailer longo", 5, 401, "0",
         "Linha 5 do arquivo de retorno tem 401 caracteres; o layout CNAB 400 exige 400."},
        {"valor", 4, 160, "X",
         "Linha 4, coluna 160 do arquivo de retorno: o campo Valor do Título (posições 156 a 165) deveria ter só "
         "algarismos e tem \"0000X00789\"."},
        {"ocorrencia", 2, 109, "A1",
         "Linha 2 do arquivo de retorno: as posições 109 a 110 deveriam conter um "
         "número e contêm \"A1\"."},
        {"nosso numero", 2, 63, "0000000A", "Linha 2 do arquivo de retorno: as posições 63 a 70 deveriam"},
        {"banco", 1, 77, "237", "retorno.retnão é um arquivo de retorno do Banestes"},
        {"cnpj", 2, 4, "11444777000161", "CNPJ\\CPF do arquivo inválido"},
        {"conta", 1, 27, "12345678902", "Agencia\\Conta do arquivo inválido"},
    };
    ConferirRecusas(casos, bom, &TKitBancoBanestes::LerRetorno400);
}

// ---- CNAB 240 ------------------------------------------------------------------

TEST_F(TKitBancoBanestesCnabTest, Headers240) {
    Boleto.LayoutRemessa = c240;
    const QStringList linhas = Banestes().GerarRegistroHeader240(7).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0], CnabLinhaTeste(240, {{1, "02100000"},
                                              {18, "211222333000181"},
                                              {53, "00000 0123456789010"},
                                              {72, "0Loja Exemplo Ltda"},
                                              {103, "BANESTES"},
                                              {143, "113122026103000000007040"},
                                              {167, "00000REMESSA"}}));
    EXPECT_EQ(linhas[1], CnabLinhaTeste(240, {{1, "02100011R01"},
                                              {14, "040"},
                                              {18, "2011222333000181"},
                                              {54, "00000 0123456789010"},
                                              {74, "Loja Exemplo Ltda"},
                                              {184, "000000071312202600000000"}}));
}

TEST_F(TKitBancoBanestesCnabTest, Segments240PlaceEveryField) {
    Banestes().GerarRegistroHeader240(7);
    const QStringList a = Segmentos240(A);
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a[0], CnabLinhaTeste(240, {{1, "0210001300001P 0100000 0123456789010 0000000191"},
                                         {58, "11 22NF-1001"},
                                         {78, "15032027000000000123456000000DMA13122026"},
                                         {107, "02"},
                                         {118, "116032027000000000000012110032027000000000001000"},
                                         {166, "000000000000000000000000000000Seu-1"},
                                         {221, "0002000090000000000"}}));
    EXPECT_EQ(a[1], CnabLinhaTeste(240, {{1, "0210001300002Q 011000012345678909Maria Silva"},
                                         {74, "Rua A,"},
                                         {114, "Centro"},
                                         {129, "29010120Vitoria"},
                                         {152, "ES0000000000000000"},
                                         {210, "000"},
                                         {219, "0000"}}));
    EXPECT_EQ(a[2], CnabLinhaTeste(240, {{1, "0210001300003R 01000000000000000000000000000000000000000000000000"},
                                         {66, "200000000000000000000200"},
                                         {100, "Nao receber apos 30 dias"},
                                         {140, "Linha 2"},
                                         {200, "0000000000000000"},
                                         {217, "000000000000000"}}));
    EXPECT_EQ(a[3], CnabLinhaTeste(240, {{1, "0210001300004S 013Nao receber apos 30 dias"}, {59, "Linha 2"}}));

    const QStringList b = Segmentos240(B);
    EXPECT_EQ(Copy(b[0], 1, 17), u"0210001300005P 07");
    EXPECT_EQ(Copy(b[0], 38, 10), u"1234567890");
    EXPECT_EQ(Copy(b[0], 58, 1), u"3");
    EXPECT_EQ(Copy(b[0], 221, 7), u"1052000");  // protest after five calendar days, no write-off
    EXPECT_EQ(b[1], CnabLinhaTeste(240, {{1, "0210001300006Q 072011444777000161Comercio Beta Ltda"},
                                         {74, "Av. Brasil"},
                                         {114, "Praia da Costa "},
                                         {129, "29100000Vila Velha"},
                                         {152, "ES1000098765432100Joao Avalista"},
                                         {210, "000"},
                                         {219, "0000"}}));
    // No messages: segments R and S still go, blank where the messages go.
    EXPECT_EQ(b[3], CnabLinhaTeste(240, {{1, "0210001300008S 073"}}));
    EXPECT_EQ(Copy(b[2], 100, 80), QString(80, u' '));

    const QStringList c = Segmentos240(C);
    EXPECT_EQ(Copy(c[0], 58, 1), u"1");
    EXPECT_EQ(Copy(c[0], 224, 4), u"1030");  // write-off 30 days after the due date
    EXPECT_EQ(Copy(c[1], 18, 1), u"1");
}

TEST_F(TKitBancoBanestesCnabTest, Segment240Codes) {
    const struct {
        const char* Especie;
        const char* Codigo;
    } especies[] = {
        {"CH", "01"}, {"DM", "02"}, {"NP", "12"}, {"FAT", "18"}, {"DD", "24"}, {"dm", "99"}, {"", "99"}, {"BDP", "99"},
    };
    for (const auto& e : especies) {
        SCOPED_TRACE(e.Especie);
        C.EspecieDoc = QString::fromLatin1(e.Especie);
        EXPECT_EQ(Copy(Segmentos240(C)[0], 107, 2), QString::fromLatin1(e.Codigo));
    }
    const struct {
        const char* Carteira;
        const char* Codigo;
    } carteiras[] = {
        {"1", "1"}, {"11", "1"}, {"13", "3"}, {"2", "0"}, {"X", "X"},
    };
    for (const auto& w : carteiras) {
        SCOPED_TRACE(w.Carteira);
        C.SetCarteira(QString::fromLatin1(w.Carteira));
        EXPECT_EQ(Copy(Segmentos240(C)[0], 58, 1), QString::fromLatin1(w.Codigo));
    }
    const struct {
        TKitResponEmissao Respon;
        bool PeloBanco;
        const char* Codigo;
    } emissoes[] = {
        {tbCliEmite, false, "22"},
        {tbBancoEmite, true, "11"},
        {tbBancoReemite, false, "42"},
    };
    for (const auto& e : emissoes) {
        SCOPED_TRACE(e.Codigo);
        Boleto.Cedente().ResponEmissao = e.Respon;
        C.EmitidoPeloBanco = e.PeloBanco;
        EXPECT_EQ(Copy(Segmentos240(C)[0], 61, 2), QString::fromLatin1(e.Codigo));
    }
    const struct {
        TKitCodigoNegativacao Codigo;
        const char* Escrito;
    } negativacoes[] = {
        {0, "0"}, {1, "1"}, {3, "3"}, {4, "0"}, {6, "9"},
    };
    for (const auto& n : negativacoes) {
        SCOPED_TRACE(n.Escrito);
        C.CodigoNegativacao = n.Codigo;
        EXPECT_EQ(Copy(Segmentos240(C)[0], 221, 1), QString::fromLatin1(n.Escrito));
    }
    // Mora code 3 and discount kinds 0 and 7 carry no date.
    A.SetCodigoMora(QStringLiteral("3"));
    A.TipoDesconto = 7;
    A.TipoDesconto2 = 2;
    A.DataDesconto2 = EncodeDate(2027, 3, 5);
    A.MultaValorFixo = true;
    A.DataMulta = EncodeDate(2027, 3, 16);
    const QStringList a = Segmentos240(A);
    EXPECT_EQ(Copy(a[0], 118, 9), u"300000000");
    EXPECT_EQ(Copy(a[0], 142, 9), u"700000000");
    EXPECT_EQ(Copy(a[2], 18, 9), u"205032027");
    EXPECT_EQ(Copy(a[2], 66, 9), u"116032027");
}

TEST_F(TKitBancoBanestesCnabTest, Remessa240MatchesGolden) {
    const QByteArray remessa = Remessa(c240);
    const QStringList linhas = LinhasCnab(remessa);
    ASSERT_EQ(linhas.size(), 16);
    for (const QString& linha : linhas) EXPECT_EQ(linha.size(), 240);
    // Three titles, 12 segments: 14 records in the batch.
    EXPECT_EQ(linhas[14], CnabLinhaTeste(240, {{1, "02100015"},
                                               {18, "00001400000100000000000000789000"},
                                               {50, "00000000000000000000000000"},
                                               {76, "00000100000000000005000000"},
                                               {102, "00000100000000000123456000"}}));
    // FEBRABAN 240, file trailer: one batch, 16 records in the file.
    EXPECT_EQ(linhas[15], CnabLinhaTeste(240, {{1, "02199999"}, {18, "000001000016000000"}}));
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("banestes_remessa_240.rem"), remessa));
}

TEST_F(TKitBancoBanestesCnabTest, Return240OfTheRemittanceKeepsTheTitles) {
    LerRetornoCnab(Boleto, Retorno240(LinhasCnab(Remessa(c240))));

    TListadeBoletos& lidos = Boleto.ListadeBoletos();
    ASSERT_EQ(lidos.Count(), 3);
    const struct {
        const char* NossoNumero;
        const char* Documento;
        const char* Carteira;
        TDateTime Vencimento;
        Int64 Centavos;
        TKitPessoa Pessoa;
        const char* CNPJCPF;
        const char* Especie;
    } esperados[] = {
        {"00000001", "NF-1001", "01", EncodeDate(2027, 3, 15), 123456, pFisica, "12345678909", "DM"},
        {"12345678", "NF-1002", "03", EncodeDate(2027, 12, 31), 5000, pJuridica, "11444777000161", "DM"},
        {"00000345", "NF-1003", "01", EncodeDate(2027, 1, 10), 789, pFisica, "00000000000", "DM"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Currency valor = Currency::FromUnits(esperados[i].Centavos * 100);
        EXPECT_EQ(lidos[i].NossoNumero(), QString::fromLatin1(esperados[i].NossoNumero));
        EXPECT_EQ(Trim(lidos[i].NumeroDocumento), QString::fromLatin1(esperados[i].Documento));
        EXPECT_EQ(lidos[i].Carteira(), QString::fromLatin1(esperados[i].Carteira));
        EXPECT_EQ(lidos[i].Vencimento(), esperados[i].Vencimento);
        EXPECT_EQ(lidos[i].ValorDocumento(), valor);
        EXPECT_EQ(lidos[i].ValorPago, valor);
        EXPECT_EQ(lidos[i].ValorRecebido, valor);
        EXPECT_EQ(lidos[i].ValorDespesaCobranca, Currency::FromUnits(25000));
        EXPECT_EQ(lidos[i].OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
        EXPECT_EQ(lidos[i].DataOcorrencia, EncodeDate(2027, 3, 20));
        EXPECT_EQ(lidos[i].Sacado.Pessoa, esperados[i].Pessoa);
        EXPECT_EQ(lidos[i].Sacado.CNPJCPF, QString::fromLatin1(esperados[i].CNPJCPF));
        EXPECT_EQ(lidos[i].EspecieDoc, QString::fromLatin1(esperados[i].Especie));
        EXPECT_TRUE(lidos[i].MotivoRejeicaoComando.isEmpty());
    }
    EXPECT_EQ(Trim(lidos[0].SeuNumero), u"Seu-1");
    EXPECT_EQ(Trim(lidos[1].Sacado.NomeSacado), u"Comercio Beta Ltda");
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 12, 13));
}

TEST_F(TKitBancoBanestesCnabTest, Return240ReasonsSpeciesAndStraySegmentU) {
    QStringList linhas = Retorno240(LinhasCnab(Remessa(c240)));
    EscreverCnab(linhas[2], 16, QStringLiteral("03"));
    EscreverCnab(linhas[2], 214, QStringLiteral("00  0851"));
    EscreverCnab(linhas[2], 222, QStringLiteral("32"));
    EscreverCnab(linhas[4], 222, QStringLiteral("25"));
    // A segment U before any T belongs to no title.
    linhas.insert(2, linhas[3]);
    Banestes().LerRetorno240(PreencherRetorno240(linhas));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 3);
    const TKitTitulo& t = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.MotivoRejeicaoComando, (QStringList{"00", "08", "51"}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("00 - Outros Motivos"), QStringLiteral("NOSSO NUMERO INVALIDO"),
                           QStringLiteral("CEP INCOMPATIVEL COM A UNIDADE DA FEDERAÇÃO")}));
    EXPECT_EQ(t.EspecieDoc, u"BDP");
    EXPECT_EQ(Boleto.ListadeBoletos()[1].EspecieDoc, u"");
}

TEST_F(TKitBancoBanestesCnabTest, Return240ReadsTheAssignorWhenAsked) {
    QStringList linhas = Retorno240(LinhasCnab(Remessa(c240)));
    EscreverCnab(linhas[0], 18, QStringLiteral("100012345678909"));
    EscreverCnab(linhas[0], 59, QStringLiteral("000000098765"));
    EscreverCnab(linhas[0], 73, QStringLiteral("Outra Loja").leftJustified(30));
    Boleto.LeCedenteRetorno = true;
    Banestes().LerRetorno240(linhas);
    const TKitCedente& c = Boleto.Cedente();
    EXPECT_EQ(c.TipoInscricao(), pFisica);
    EXPECT_EQ(SomenteNumeros(c.CNPJCPF()), u"12345678909");
    EXPECT_EQ(c.Conta(), u"00000098765");
    EXPECT_EQ(Trim(c.Nome), u"Outra Loja");
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 3);
}

TEST_F(TKitBancoBanestesCnabTest, MalformedReturn240ChangesNothing) {
    const QStringList bom = Retorno240(LinhasCnab(Remessa(c240)));
    const TRecusa casos[] = {
        {"curta", 3, 240, "", "Linha 3 do arquivo de retorno tem 239 caracteres; o layout CNAB 240 exige 240."},
        {"longa", 4, 241, " ", "Linha 4 do arquivo de retorno tem 241 caracteres; o layout CNAB 240 exige 240."},
        {"valor T", 5, 90, "X",
         "Linha 5, coluna 90 do arquivo de retorno: o campo Valor Nominal do Título (posições 82 a 96) deveria ter "
         "só algarismos e tem \"00000000X005000\"."},
        {"valor U", 4, 80, "-", "Linha 4, coluna 80 do arquivo de retorno: o campo Valor Pago (posições 78 a 92)"},
        // The header alone names another bank: its records name Banestes.
        {"banco", 1, 1, "237",
         "Linha 2, coluna 1 do arquivo de retorno: o campo Código do Banco na Compensação (posições 1 a 3) traz "
         "\"021\", mas o header do arquivo é do banco \"237\""},
        {"lote", 2, 9, "R", "retorno.ret não é um arquivo de retorno."},
        {"cnpj", 1, 19, "11444777000161", "CNPJ\\CPF do arquivo inválido."},
        {"conta", 1, 59, "012345678902", "Conta do arquivo inválida."},
    };
    ConferirRecusas(casos, bom, &TKitBancoBanestes::LerRetorno240);
    EXPECT_TRUE(
        QdTeste::Lanca<EKitBoleto>([&] { Banestes().LerRetorno240({}); }, QStringLiteral("retorno.ret está vazio.")));
}

TEST_F(TKitBancoBanestesCnabTest, DamagedReturnsAreRefusedWhole) {
    const QStringList r400 = Retorno400(LinhasCnab(Remessa(c400)), QStringLiteral("23456789017"));
    ConferirRetornosAdulterados(Boleto, {r400, 400, 2, 156, 10},
                                [&](const QStringList& Linhas) { Banestes().LerRetorno400(Linhas); });
    const QStringList r240 = Retorno240(LinhasCnab(Remessa(c240)));
    ConferirRetornosAdulterados(Boleto, {r240, 240, 3, 82, 15},
                                [&](const QStringList& Linhas) { Banestes().LerRetorno240(Linhas); });
}
