// Itaú's identity: own-number check digit, barcode, printed fields and code
// conversions. Expected digits and barcodes were worked out by hand and with
// a small script written from the bank's rules, not by this code.
#include "BancoTeste.h"

#include <KitBancoItau.h>
#include <KitBoleto.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

class TKitBancoItauTest : public testing::Test {
protected:
    TKitBancoItauTest() {
        Boleto.Banco().SetTipoCobranca(cobItau);
        TKitCedente& c = Boleto.Cedente();
        c.SetTipoInscricao(pJuridica);
        c.SetAgencia(QStringLiteral("0057"));
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
    }

    TKitBancoItau& Itau() { return dynamic_cast<TKitBancoItau&>(Boleto.Banco().BancoClass()); }

    TKitTitulo& Titulo(const char* Carteira, const char* NossoNumero) {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(Carteira));
        t.SetNossoNumero(QString::fromLatin1(NossoNumero));
        return t;
    }

    // Registered before the component picks its bank, and only while it lives.
    TRegistroLayoutTeste<&RegistrarKitBancoItau, cobItau> Registro;  // other tests take Itaú as unregistered
    TKitBoleto Boleto;
};

TEST_F(TKitBancoItauTest, ConstructorSetsBankIdentity) {
    const TKitBancoItau& itau = Itau();
    EXPECT_EQ(itau.Numero, 341);
    EXPECT_EQ(itau.Digito, 7);
    EXPECT_EQ(itau.Nome, u"BANCO ITAU SA");
    EXPECT_EQ(itau.TamanhoMaximoNossoNum, 8);
    EXPECT_EQ(itau.TamanhoCarteira, 3);
    EXPECT_EQ(itau.OcorrenciaAtual, u"01");
    TKitTitulo& t = Titulo("9", "1");
    EXPECT_EQ(t.Carteira(), u"009");
    EXPECT_EQ(t.NossoNumero(), u"00000001");
}

TEST_F(TKitBancoItauTest, OwnNumberCheckDigitIsModulo10OverTheWalletsDocument) {
    struct {
        const char* Carteira;
        const char* NossoNumero;
        const char* Digito;
    } const casos[] = {
        {"109", "1", "6"},          // branch 0057, account 12345, wallet, own number: 20 digits
        {"126", "1", "1"},          // a wallet of the list: wallet and own number only
        {"126", "7", "8"},          // 7 x 2 = 14 counts as 1 + 4
        {"126", "6", "0"},          // a sum that is a multiple of 10
        {"175", "9", "0"},
        {"175", "99", "1"},
        {"112", "12345678", "4"},   // not in the manual's list: branch and account count
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Carteira << "/" << c.NossoNumero);
        EXPECT_EQ(Itau().CalcularDigitoVerificador(Titulo(c.Carteira, c.NossoNumero)), QString::fromLatin1(c.Digito));
    }
}

TEST_F(TKitBancoItauTest, BarcodeAndDigitableLineCarryTheFreeField) {
    struct {
        const char* Carteira;
        const char* NossoNumero;
        const char* Agencia;
        const char* Conta;
        const char* ContaDigito;
        TDateTime Vencimento;
        qint64 Centavos;
        const char* CodigoBarras;
        const char* LinhaDigitavel;
    } const casos[] = {
        {"109", "1", "0057", "12345", "6", EncodeDate(2025, 3, 15), 15000, "34197102100000150001090000000160057123456000",
         "34191.09008 00000.160051 71234.560002 7 10210000015000"},
        {"126", "12345678", "1234", "54321", "0", EncodeDate(2026, 1, 10), 100,
         "34195132200000001001261234567851234543210000", "34191.26127 34567.851232 45432.100001 5 13220000000100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CodigoBarras);
        TKitCedente& cedente = Boleto.Cedente();
        cedente.SetAgencia(QString::fromLatin1(c.Agencia));
        cedente.SetConta(QString::fromLatin1(c.Conta));
        cedente.ContaDigito = QString::fromLatin1(c.ContaDigito);
        TKitTitulo& t = Titulo(c.Carteira, c.NossoNumero);
        t.SetVencimento(c.Vencimento);
        t.SetValorDocumento(Currency::FromUnits(c.Centavos * 100));
        const QString codigo = Boleto.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(codigo, QString::fromLatin1(c.CodigoBarras));
        EXPECT_EQ(Boleto.Banco().MontarLinhaDigitavel(codigo, t), QString::fromLatin1(c.LinhaDigitavel));
    }
}

TEST_F(TKitBancoItauTest, PrintedFieldsShowWalletOwnNumberAndAccount) {
    TKitTitulo& t = Titulo("109", "1");
    EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(t), u"109/00000001-6");
    EXPECT_EQ(Boleto.Banco().MontarCampoCodigoCedente(t), u"0057/12345-6");
}

TEST_F(TKitBancoItauTest, SpeciesCodesFollowTheLayout) {
    struct {
        const char* Especie;
        const char* Codigo400;
        const char* Codigo240;
    } const casos[] = {
        {"DM", "01", "01"},  {"", "99", "99"},   {"dm", "99", "01"},  {" DM ", "01", "99"}, {"CT", "06", "99"},
        {"CTR", "99", "06"}, {"PS", "17", "99"}, {"CPS", "99", "17"}, {"BDP", "99", "18"},  {"XX", "99", "99"},
    };
    TKitTitulo& t = Titulo("109", "1");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Especie);
        t.EspecieDoc = QString::fromLatin1(c.Especie);
        Boleto.LayoutRemessa = c400;
        EXPECT_EQ(Itau().EspecieDocToCodigo(t), QString::fromLatin1(c.Codigo400));
        Boleto.LayoutRemessa = c240;
        EXPECT_EQ(Itau().EspecieDocToCodigo(t), QString::fromLatin1(c.Codigo240));
    }
    EXPECT_EQ(Itau().CodigoToEspecie(0), u"99");
    EXPECT_EQ(Itau().CodigoToEspecie(17), u"PS");
    EXPECT_EQ(Itau().CodigoToEspecie(10), u"DV");
}

TEST_F(TKitBancoItauTest, RegistrationCodeTakesTheGuarantorInCnab400) {
    struct {
        TKitLayoutRemessa Layout;
        const char* Avalista;
        TKitPessoa Cedente;
        const char* Codigo;
    } const casos[] = {
        {c400, "11.222.333/0001-81", pFisica, "4"},
        {c400, "123.456.789-09", pJuridica, "3"},
        {c400, "12345", pJuridica, "9"},
        {c400, "", pJuridica, "2"},
        {c400, "", pFisica, "1"},
        {c240, "11.222.333/0001-81", pJuridica, "2"},
    };
    TKitTitulo& t = Titulo("109", "1");
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Avalista << " / " << c.Codigo);
        Boleto.LayoutRemessa = c.Layout;
        t.Sacado.SacadoAvalista.CNPJCPF = QString::fromLatin1(c.Avalista);
        Boleto.Cedente().SetTipoInscricao(c.Cedente);
        EXPECT_EQ(Itau().CodigoInscricaoRemessa400(t), QString::fromLatin1(c.Codigo));
    }
}

TEST_F(TKitBancoItauTest, ProtestInstructionFillsOnlyAnEmptyFirstInstruction) {
    const TDateTime vencimento = EncodeDate(2026, 5, 10);
    struct {
        int DiasProtesto;   // after the due date; 0: on it
        TKitTipoDiasIntrucao Tipo;
        int DiasNegativacao;
        const char* Instrucao1;
        const char* Resultado;
        const char* Instrucao1Depois;
    } const casos[] = {
        {0, diCorridos, 0, "", "", ""},
        {5, diCorridos, 0, "", "81", "81"},
        {5, diUteis, 0, "00", "82", "82"},
        {5, diCorridos, 0, "05", "81", "05"},
        {-1, diCorridos, 7, " 0", "66", "66"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.DiasProtesto << " / " << c.Instrucao1);
        TKitTitulo& t = Titulo("109", "1");
        t.SetVencimento(vencimento);
        if (c.DiasProtesto >= 0) {
            t.SetTipoDiasProtesto(c.Tipo);
            t.SetDataProtesto(vencimento + c.DiasProtesto);
        }
        if (c.DiasNegativacao > 0)
            t.SetDataNegativacao(vencimento + c.DiasNegativacao);
        t.Instrucao1 = QString::fromLatin1(c.Instrucao1);
        EXPECT_EQ(Itau().AplicarInstrucaoProtesto400(t), QString::fromLatin1(c.Resultado));
        EXPECT_EQ(t.Instrucao1, QString::fromLatin1(c.Instrucao1Depois));
    }
}

TEST_F(TKitBancoItauTest, ProtestDataFollowTheProtestCode) {
    const TDateTime vencimento = EncodeDate(2026, 5, 10);
    struct {
        int CodigoNegativacao;   // ordinal: 0 "0", 3 "3", 4 "7", 5 "8"
        bool ComLimite;
        TDateTime Data;
        const char* Dias;
    } const casos[] = {
        {4, false, vencimento + 20, "20"},   // negativation date and days
        {0, true, vencimento + 15, "15"},    // payment limit
        {0, false, vencimento + 5, "5"},     // protest date and days
        {1, true, vencimento + 5, "5"},
        {3, false, TDateTime(), "0"},
        {5, true, TDateTime(), "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.CodigoNegativacao << " / " << c.ComLimite);
        TKitTitulo& t = Titulo("109", "1");
        t.SetVencimento(vencimento);
        t.SetDataProtesto(vencimento + 5);
        t.SetDataNegativacao(vencimento + 20);
        t.CodigoNegativacao = c.CodigoNegativacao;
        if (c.ComLimite)
            t.DataLimitePagto = vencimento + 15;
        Itau().DefinirDadosProtesto(t);
        EXPECT_EQ(Itau().DataProtestoAtual, c.Data);
        EXPECT_EQ(Itau().DiasProtestoAtual, QString::fromLatin1(c.Dias));
    }
}

TEST_F(TKitBancoItauTest, RemittanceOccurrenceCodesFollowTheLayout) {
    using T = TKitTipoOcorrencia;
    struct {
        T Tipo;
        const char* Codigo400;
        const char* Codigo240;
    } const casos[] = {
        {T::RemessaRegistrar, "01", "01"},          {T::RemessaBaixar, "02", "02"},
        {T::RemessaProtestar, "09", "01"},          {T::RemessaCancelarInstrucaoProtesto, "01", "10"},
        {T::RemessaSustarProtesto, "18", "18"},     {T::RemessaAlterarSeuNumero, "08", "01"},
        {T::RemessaBoletoHibrido, "71", "01"},      {T::RemessaCedenteSolicitaDispensaJuros, "47", "01"},
        {T::RemessaAlterarOutrosDados, "01", "01"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo400);
        Boleto.LayoutRemessa = c400;
        EXPECT_EQ(Itau().TipoOcorrenciaToCodigoRemessa(c.Tipo), QString::fromLatin1(c.Codigo400));
        Boleto.LayoutRemessa = c240;
        EXPECT_EQ(Itau().TipoOcorrenciaToCodigoRemessa(c.Tipo), QString::fromLatin1(c.Codigo240));
    }
    struct {
        int Codigo;
        T Tipo;
    } const inversos[] = {
        {2, T::RemessaBaixar}, {10, T::RemessaCancelarInstrucaoProtesto}, {18, T::RemessaCancelarInstrucaoProtestoBaixa},
        {37, T::RemessaAlterarVencimentoSustarProtesto}, {49, T::RemessaAlterarOutrosDados}, {1, T::RemessaRegistrar},
        {99, T::RemessaRegistrar},
    };
    for (const auto& c : inversos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(Itau().CodigoOcorrenciaToTipoRemessa(c.Codigo), c.Tipo);
    }
}
