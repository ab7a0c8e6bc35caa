#include "BancoTeste.h"
#include "CnabLinhaTeste.h"
#include "RetornoAdulteradoTeste.h"
#include "TituloTeste.h"

#include <KitBancoBrasil.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoUtil.h>

#include <Classes.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

#include <gtest/gtest.h>

namespace {

// The return the bank would send for a remittance: the detail's identity and
// own-number positions as sent, occurrence "06" (settled) on 15/03/26, and
// the title's number, due date and value where the return layout keeps them.
QStringList RetornoBB400(const QStringList& Remessa) {
    QStringList linhas;
    QString header(400, u' ');
    EscreverCnab(header, 1, QStringLiteral("02RETORNO01COBRANCA"));
    EscreverCnab(header, 27, Copy(Remessa[0], 27, 50));
    EscreverCnab(header, 77, QStringLiteral("001BANCODOBRASIL"));
    EscreverCnab(header, 95, QStringLiteral("1312260000007"));
    EscreverCnab(header, 150, Copy(Remessa[0], 130, 7));
    EscreverCnab(header, 395, QStringLiteral("000001"));
    linhas.append(header);
    for (const QString& r : Remessa) {
        if (!r.startsWith(u'1') && !r.startsWith(u'7')) continue;
        QString d(400, u'0');
        EscreverCnab(d, 1, Copy(r, 1, 108));
        EscreverCnab(d, 109, QStringLiteral("06150326"));
        EscreverCnab(d, 117, Copy(r, 111, 10));
        EscreverCnab(d, 147, Copy(r, 121, 19));
        EscreverCnab(d, 254, Copy(r, 127, 13));
        EscreverCnab(d, 395, SequenciaCnab(linhas.size() + 1));
        linhas.append(d);
    }
    linhas.append(u'9' + QString(393, u' ') + SequenciaCnab(linhas.size() + 1));
    return linhas;
}

}  // namespace

class TKitBancoBrasilCnab400Test : public testing::Test {
protected:
    TKitBancoBrasilCnab400Test() {
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());
        Boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("Loja Exemplo");
        c.SetTipoInscricao(pJuridica);
        c.SetCNPJCPF(QStringLiteral("11222333000181"));
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        Boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    }

    TKitBancoBrasil& BB() { return dynamic_cast<TKitBancoBrasil&>(Boleto.Banco().BancoClass()); }

    // Due Monday 02/03/2026, 150.75, a natural person as payer.
    TKitTitulo& Titulo(const char* NossoNumero = "12", const char* Carteira = "17") {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(Carteira));
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        t.SeuNumero = QStringLiteral("SEU1");
        t.NumeroDocumento = QStringLiteral("DOC1");
        t.SetVencimento(EncodeDate(2026, 3, 2));
        t.DataDocumento = EncodeDate(2026, 12, 13);
        t.SetValorDocumento(Currency(150.75));
        PreencherSacadoTeste(t.Sacado);
        return t;
    }

    // The detail group of one title, behind a header line.
    QStringList Detalhe(TKitTitulo& T) { return DetalheCnab400(BB(), T); }

    TRegistroLayoutTeste<&RegistrarKitBancoBrasil> Registrar;
    TKitBoleto Boleto;
};

TEST_F(TKitBancoBrasilCnab400Test, HeaderPlacesTheAgreementBySize) {
    const struct {
        const char* Convenio;
        QString Esperado;
    } casos[] = {
        {"1234", CnabLinhaTeste(400, {{1, "01REMESSA01COBRANCA"},
                                      {27, "1234500012345"},
                                      {40, "6001234LOJA EXEMPLO"},
                                      {77, "001BANCODOBRASIL"},
                                      {95, "1312260000007"},
                                      {395, "000001"}})},
        {"123456", CnabLinhaTeste(400, {{1, "01REMESSA01COBRANCA"},
                                        {27, "1234500012345"},
                                        {40, "6123456LOJA EXEMPLO"},
                                        {77, "001BANCODOBRASIL"},
                                        {95, "1312260000007"},
                                        {395, "000001"}})},
        {"1234567", CnabLinhaTeste(400, {{1, "01REMESSA01COBRANCA"},
                                         {27, "1234500012345"},
                                         {40, "6000000LOJA EXEMPLO"},
                                         {77, "001BANCODOBRASIL"},
                                         {95, "1312260000007"},
                                         {130, "1234567"},
                                         {395, "000001"}})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Convenio);
        Boleto.Cedente().Convenio = QString::fromLatin1(c.Convenio);
        QStringList linhas;
        BB().GerarRegistroHeader400(7, linhas);
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas[0], c.Esperado);
    }
}

TEST_F(TKitBancoBrasilCnab400Test, DetailShapeFollowsTheAgreement) {
    const struct {
        const char* Convenio;
        QString Inicio;  // positions 1-101
    } casos[] = {
        // 6 digits: agreement + own number "00012", check digit 2.
        {"123456", CnabLinhaTeste(101, {{1, "10211222333000181123450001234561234"},
                                        {32, "123456SEU1"},
                                        {63, "123456000122"},
                                        {75, "0000"},
                                        {86, "0000000000000000"}})},
        // 7 digits: agreement + own number to 10, no check digit.
        {"1234567", CnabLinhaTeste(101, {{1, "70211222333000181123450001234561234"},
                                         {32, "1234567SEU1"},
                                         {64, "123456700000000120000"},
                                         {92, "0000000000"}})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Convenio);
        Boleto.Cedente().Convenio = QString::fromLatin1(c.Convenio);
        const QStringList linhas = Detalhe(Titulo());
        ASSERT_EQ(linhas.size(), 2);
        const QString esperado = c.Inicio + CnabLinhaTeste(299, {{1, "     17"},
                                                                 {8, "01DOC1      0203260000000015075001"},
                                                                 {42, "0000 01N1312260000"},
                                                                 {60, "0000000000000000000"},
                                                                 {79, "000000000000000000000000000000000000000"},
                                                                 {118, "0100012345678909MARIA SILVA"},
                                                                 {174, "RUA A, 10, AP 2"},
                                                                 {214, "CENTRO"},
                                                                 {226, "01310100SAO PAULO"},
                                                                 {249, "SP"},
                                                                 {294, "000002"}});
        EXPECT_EQ(linhas[0], esperado);
        EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {{1, "5999000000000000000000"}, {395, "000003"}}));
    }
}

TEST_F(TKitBancoBrasilCnab400Test, BankNumberedWalletWritesZerosAndNoDigit) {
    Boleto.Cedente().Convenio = QStringLiteral("123456");
    const QString linha = Detalhe(Titulo("0", "11"))[0];
    EXPECT_EQ(Copy(linha, 63, 12), QStringLiteral("00000000000 "));
}

// Wallets 11, 31 and 51 with an own number: the CNAB 400 detail carries the
// one the slip prints (BB "Leiaute de Arquivo CNAB 400", convênio de 6
// posições: Nosso-Número at 63 to 73, its digit at 74), not zeros.
TEST_F(TKitBancoBrasilCnab400Test, OwnNumberOfTheSlipInBankNumberedWallets) {
    Boleto.Cedente().Convenio = QStringLiteral("909481");
    for (const char* carteira : {"11", "31", "51"}) {
        SCOPED_TRACE(carteira);
        TKitTitulo& t = Titulo("74523", carteira);
        const QString linha = Detalhe(t)[0];
        const QString slip = Boleto.Banco().MontarCampoNossoNumero(t);   // "nnnnnnnnnnn-d"
        EXPECT_EQ(Copy(linha, 63, 11), slip.left(11));
        EXPECT_EQ(Copy(linha, 74, 1), slip.right(1));
        EXPECT_NE(Copy(linha, 63, 11), QStringLiteral("00000000000"));
    }
}

TEST_F(TKitBancoBrasilCnab400Test, InstructionsAndProtestDays) {
    const struct {
        const char* I1;
        const char* I2;
        int DiasProtesto;
        TKitTipoDiasIntrucao Tipo;
        const char* Campo;   // positions 157-160
        const char* Dias;    // positions 392-393
        const char* FicaI2;  // the title's second instruction afterwards
    } casos[] = {
        {"", "", 4, diCorridos, "0400", "  ", ""},       {"", "", 10, diCorridos, "0006", "10", ""},
        {"", "", 10, diUteis, "0600", "10", ""},         {"10", "", 10, diCorridos, "1000", "  ", ""},
        {"30", "06", 0, diCorridos, "3000", "  ", "00"}, {"00", "06", 0, diCorridos, "0006", "  ", "06"},
        {"88", "", 15, diCorridos, "8800", "15", ""},
    };
    Boleto.Cedente().Convenio = QStringLiteral("123456");
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.I1 << "/" << c.I2 << " " << c.DiasProtesto);
        TKitTitulo& t = Titulo();
        t.Instrucao1 = QString::fromLatin1(c.I1);
        t.Instrucao2 = QString::fromLatin1(c.I2);
        t.SetTipoDiasProtesto(c.Tipo);
        if (c.DiasProtesto > 0) t.SetDataProtesto(EncodeDate(2026, 3, 2 + c.DiasProtesto));
        const QString linha = Detalhe(t)[0];
        EXPECT_EQ(Copy(linha, 157, 4), QString::fromLatin1(c.Campo));
        EXPECT_EQ(Copy(linha, 392, 2), QString::fromLatin1(c.Dias));
        EXPECT_EQ(t.Instrucao2, QString::fromLatin1(c.FicaI2));
    }
}

TEST_F(TKitBancoBrasilCnab400Test, MovementDecidesTheExtraRecords) {
    Boleto.Cedente().Convenio = QStringLiteral("123456");
    TKitTitulo& baixa = Titulo();
    baixa.OcorrenciaOriginal.Tipo = TKitTipoOcorrencia::RemessaBaixar;
    const QStringList soDetalhe = Detalhe(baixa);
    ASSERT_EQ(soDetalhe.size(), 1);
    EXPECT_EQ(Copy(soDetalhe[0], 109, 2), QStringLiteral("02"));
    EXPECT_EQ(Copy(soDetalhe[0], 392, 2), QStringLiteral("00"));

    TKitTitulo& protesto = Titulo();
    protesto.Instrucao1 = QStringLiteral("88");
    const QStringList comNegativacao = Detalhe(protesto);
    ASSERT_EQ(comNegativacao.size(), 3);
    EXPECT_TRUE(comNegativacao[1].startsWith(u'5'));
    EXPECT_EQ(comNegativacao[2], CnabLinhaTeste(400, {{1, "50800"}}));

    TKitTitulo& comCodigo = Titulo();
    comCodigo.Instrucao2 = QStringLiteral("88");
    comCodigo.CodigoRegistro508 = QStringLiteral("7");
    EXPECT_EQ(Detalhe(comCodigo).value(2), CnabLinhaTeste(400, {{1, "50807"}}));
}

TEST_F(TKitBancoBrasilCnab400Test, EqualInstructionsAppendNothing) {
    Boleto.Cedente().Convenio = QStringLiteral("123456");
    TKitTitulo& t = Titulo();
    t.Instrucao1 = QStringLiteral("06");
    t.Instrucao2 = QStringLiteral("06");
    QStringList linhas{QStringLiteral("HEADER")};
    try {
        BB().GerarRegistroTransacao400(t, linhas);
        FAIL() << "nothing raised";
    } catch (const EKitBoleto&) {
        FAIL() << "the general error was expected";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A Instrução1 não pode ser igual a Instrução2."));
    }
    EXPECT_EQ(linhas.size(), 1);
}

TEST_F(TKitBancoBrasilCnab400Test, TrailerCountsEveryLine) {
    Boleto.Cedente().Convenio = QStringLiteral("123456");
    QStringList linhas;
    BB().GerarRegistroHeader400(1, linhas);
    BB().GerarRegistroTransacao400(Titulo(), linhas);
    BB().GerarRegistroTransacao400(Titulo("34"), linhas);
    BB().GerarRegistroTrailler400(linhas);
    ASSERT_EQ(linhas.size(), 6);
    for (int i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(linhas[i].size(), 400);
        EXPECT_EQ(linhas[i].right(6), SequenciaCnab(i + 1));
    }
    EXPECT_EQ(linhas[5], CnabLinhaTeste(400, {{1, "9"}, {395, "000006"}}));
}

TEST_F(TKitBancoBrasilCnab400Test, ReturnOfTheRemittanceKeepsTheTitles) {
    for (const char* convenio : {"123456", "1234567"}) {
        SCOPED_TRACE(convenio);
        Boleto.ListadeBoletos().Clear();
        Boleto.LayoutRemessa = c400;
        Boleto.Cedente().Convenio = QString::fromLatin1(convenio);
        Titulo();
        TKitTitulo& segundo = Titulo("34");
        segundo.NumeroDocumento = QStringLiteral("DOC2");
        segundo.SetVencimento(EncodeDate(2026, 12, 31));
        segundo.SetValorDocumento(Currency(1234.56));
        const QStringList enviados[] = {{Boleto.ListadeBoletos()[0].NossoNumero(), segundo.NossoNumero()}};

        LerRetornoCnab(Boleto, RetornoBB400(LinhasCnab(RemessaCnab(Boleto, 7))));

        TListadeBoletos& lidos = Boleto.ListadeBoletos();
        ASSERT_EQ(lidos.Count(), 2);
        const struct {
            const char* Documento;
            TDateTime Vencimento;
            Currency Valor;
        } esperados[] = {{"DOC1", EncodeDate(2026, 3, 2), Currency(150.75)},
                         {"DOC2", EncodeDate(2026, 12, 31), Currency(1234.56)}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lidos[i].NossoNumero(), enviados[0][i]);
            EXPECT_EQ(Trim(lidos[i].NumeroDocumento), QString::fromLatin1(esperados[i].Documento));
            EXPECT_EQ(Trim(lidos[i].SeuNumero), QStringLiteral("SEU1"));
            EXPECT_EQ(lidos[i].Vencimento(), esperados[i].Vencimento);
            EXPECT_EQ(lidos[i].ValorDocumento(), esperados[i].Valor);
            EXPECT_EQ(lidos[i].ValorRecebido, esperados[i].Valor);
            EXPECT_EQ(lidos[i].DataOcorrencia, EncodeDate(2026, 3, 15));
            EXPECT_EQ(lidos[i].CodigoLiquidacao, QString::fromLatin1(strlen(convenio) == 6 ? "6" : "06"));
        }
        EXPECT_EQ(Boleto.NumeroArquivo, 7);
        EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 12, 13));
        EXPECT_EQ(BB().TamanhoMaximoNossoNum, 10);
    }
}

TEST_F(TKitBancoBrasilCnab400Test, MalformedReturnChangesNothing) {
    Boleto.Cedente().Convenio = QStringLiteral("123456");
    QStringList remessa;
    BB().GerarRegistroHeader400(7, remessa);
    BB().GerarRegistroTransacao400(Titulo(), remessa);
    BB().GerarRegistroTrailler400(remessa);
    const QStringList bom = RetornoBB400(remessa);
    Boleto.ListadeBoletos().Clear();
    Titulo().SeuNumero = QStringLiteral("ANTIGO");
    const int maximo = BB().TamanhoMaximoNossoNum;

    const struct {
        const char* Caso;
        int Linha;
        int Posicao;
        const char* Texto;  // written there; empty: the line loses its last character
        const char* Mensagem;
    } casos[] = {
        {"curta", 2, 400, "", "Linha 2 do arquivo de retorno tem 399 caracteres"},
        {"valor", 2, 160, "X", "Linha 2, coluna 160 do arquivo de retorno: o campo Valor do Título (posições 153 a 165)"},
        {"ocorrencia", 2, 109, "A1", "Linha 2 do arquivo de retorno: o campo Código da Ocorrência"},
        {"banco", 1, 77, "237", "retorno.retnão é um arquivo de retorno do Banco do Brasil"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QStringList linhas = bom;
        QString& linha = linhas[c.Linha - 1];
        if (*c.Texto)
            EscreverCnab(linha, c.Posicao, QString::fromLatin1(c.Texto));
        else
            linha.chop(1);
        try {
            BB().LerRetorno400(linhas);
            ADD_FAILURE() << "nothing raised";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Mensagem))) << e.Message().toStdString();
        }
        ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
        EXPECT_EQ(Boleto.ListadeBoletos()[0].SeuNumero, QStringLiteral("ANTIGO"));
        EXPECT_EQ(BB().TamanhoMaximoNossoNum, maximo);
    }
}

TEST_F(TKitBancoBrasilCnab400Test, DamagedReturnsAreRefusedWhole) {
    for (const char* convenio : {"123456", "1234567"}) {
        SCOPED_TRACE(convenio);
        Boleto.ListadeBoletos().Clear();
        Boleto.Cedente().Convenio = QString::fromLatin1(convenio);
        Titulo();
        Titulo("34");
        const QStringList bom = RetornoBB400(LinhasCnab(RemessaCnab(Boleto, 7)));
        ConferirRetornosAdulterados(Boleto, {bom, 400, 2, 153, 13},
                                    [&](const QStringList& Linhas) { BB().LerRetorno400(Linhas); });
    }
}

// A title of the seven-digit agreement's record in a six-digit agreement's
// return would be passed over and the file read as if whole: refused.
TEST_F(TKitBancoBrasilCnab400Test, SixDigitReaderRefusesTypeSevenLines) {
    Boleto.Cedente().Convenio = QStringLiteral("123456");
    QStringList remessa;
    BB().GerarRegistroHeader400(7, remessa);
    BB().GerarRegistroTransacao400(Titulo(), remessa);
    BB().GerarRegistroTrailler400(remessa);
    QStringList linhas = RetornoBB400(remessa);
    linhas.insert(2, u'7' + linhas[1].mid(1));
    try {
        BB().LerRetorno400Convenio6(NumerarRetorno400(linhas));
        ADD_FAILURE() << "lido sem erro";
    } catch (const EKitBoleto& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral(
            "Linha 3, coluna 1 do arquivo de retorno: o registro de detalhe tipo 7 não é do convênio de 6 dígitos")))
            << e.Message().toStdString();
    }
}
