// Every bank's remittance, in each CNAB kind it writes, checked field by
// field against the published layout rather than against this code's own
// output:
// - CNAB 240: FEBRABAN "Layout Padrão de Arquivos CNAB 240" (cobrança, file
//   and batch headers, segments P, Q, R, S, batch and file trailers): the
//   fields of kind N hold digits only, the records are numbered, the
//   trailers count the batches and records the file holds.
// - CNAB 400: each bank's own manual (BB "Leiaute de Arquivo CNAB 400",
//   Bradesco "Cobrança Bradesco CNAB 400", Itaú "Cobrança CNAB 400", CAIXA
//   "Leiaute de Arquivo Eletrônico Padrão CNAB 400 - Cobrança Bancária
//   CAIXA - SIGCB", Sicredi "Manual CNAB 400", Banestes and Mercantil CNAB
//   400): header (0) first, trailer (9) last, each record numbered at 395 to
//   400, the detail's due date at 121 to 126 and value at 127 to 139 (the
//   Banestes detail: 121 and 130 to 139), the payer's CPF/CNPJ at 221 to 234
//   and CEP at 327 to 334, digits only.
// Banks known by code and name only, and kinds a bank has no layout for,
// are refused with no file written.
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBanco.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoRegistro.h>
#include <KitBoletoUtil.h>

#include <Classes.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>

namespace {

using KitBoletoUtil::Centavos;
using KitBoletoUtil::CnabNumero;

// A FEBRABAN field of kind N: position and size.
struct TNumerico {
    int Posicao;
    int Tamanho;
    const char* Nome;
};

// The numeric fields every record of a kind carries, per the FEBRABAN table.
constexpr TNumerico Controle[] = {{1, 3, "Banco"}, {4, 4, "Lote"}, {8, 1, "Registro"}};
constexpr TNumerico HeaderArquivo[] = {{18, 1, "Tipo de Inscrição"}, {19, 14, "Inscrição"},
                                       {53, 5, "Agência"},           {59, 12, "Conta"},
                                       {143, 1, "Remessa/Retorno"},  {144, 8, "Data de Geração"},
                                       {152, 6, "Hora de Geração"},  {158, 6, "Seqüência (NSA)"},
                                       {164, 3, "Versão do Layout"}};
constexpr TNumerico HeaderLote[] = {{10, 2, "Serviço"},        {14, 3, "Versão do Layout"},
                                    {18, 1, "Tipo de Inscrição"}, {19, 15, "Inscrição"},
                                    {184, 8, "Número Remessa"},   {192, 8, "Data de Gravação"},
                                    {200, 8, "Data do Crédito"}};
constexpr TNumerico Detalhe[] = {{9, 5, "Nº do Registro"}, {16, 2, "Código de Movimento"}};
constexpr TNumerico SegmentoP[] = {
    {78, 8, "Vencimento"},       {86, 15, "Valor do Título"},  {101, 5, "Agência Cobradora"},
    {107, 2, "Espécie"},          {110, 8, "Data de Emissão"},  {118, 1, "Código do Juros"},
    {119, 8, "Data do Juros"},    {127, 15, "Juros"},           {142, 1, "Código do Desconto"},
    {143, 8, "Data do Desconto"}, {151, 15, "Desconto"},        {166, 15, "IOF"},
    {181, 15, "Abatimento"},      {221, 1, "Código p/ Protesto"}, {222, 2, "Prazo p/ Protesto"},
    {224, 1, "Código p/ Baixa"},  {228, 2, "Código da Moeda"}};
constexpr TNumerico SegmentoQ[] = {{18, 1, "Tipo de Inscrição"}, {19, 15, "Inscrição"},
                                   {129, 5, "CEP"},               {134, 3, "Sufixo do CEP"},
                                   {154, 1, "Tipo de Inscrição do Avalista"},
                                   {155, 15, "Inscrição do Avalista"},
                                   {210, 3, "Banco Correspondente"}};
constexpr TNumerico SegmentoR[] = {{18, 1, "Código do Desconto 2"}, {19, 8, "Data do Desconto 2"},
                                   {27, 15, "Desconto 2"},           {42, 1, "Código do Desconto 3"},
                                   {43, 8, "Data do Desconto 3"},    {51, 15, "Desconto 3"},
                                   {67, 8, "Data da Multa"},         {75, 15, "Multa"}};
constexpr TNumerico TrailerLote[] = {{18, 6, "Quantidade de Registros"}};
constexpr TNumerico TrailerArquivo[] = {{18, 6, "Quantidade de Lotes"}, {24, 6, "Quantidade de Registros"}};

bool SoDigitos(const QString& Texto) {
    for (QChar c : Texto)
        if (!c.isDigit()) return false;
    return !Texto.isEmpty();
}

void ConferirNumericos(const QString& Linha, int NumeroLinha, std::span<const TNumerico> Campos) {
    for (const TNumerico& c : Campos) {
        const QString valor = Linha.mid(c.Posicao - 1, c.Tamanho);
        EXPECT_TRUE(SoDigitos(valor)) << "linha " << NumeroLinha << ", " << c.Nome << " (" << c.Posicao << ", "
                                    << c.Tamanho << "): \"" << valor.toStdString() << "\"";
    }
}

int Numero(const QString& Linha, int Posicao, int Tamanho) { return Linha.mid(Posicao - 1, Tamanho).toInt(); }

// A CNAB 240 remittance as the FEBRABAN table describes it.
void ConferirRemessa240(const QStringList& Linhas) {
    ASSERT_GE(Linhas.size(), 5);
    int lotes = 0, inicioLote = -1, sequencia = 0;
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        const QString& l = Linhas[i];
        const int n = int(i) + 1;
        SCOPED_TRACE(n);
        ASSERT_EQ(l.size(), 240) << "linha " << n;
        ASSERT_FALSE(l.trimmed().isEmpty()) << "linha " << n;
        ConferirNumericos(l, n, Controle);
        const QChar tipo = l.at(7);
        if (i == 0) {
            ASSERT_EQ(tipo, u'0');
        }
        if (i + 1 == Linhas.size()) {
            ASSERT_EQ(tipo, u'9');
        }
        switch (tipo.unicode()) {
            case u'0': ConferirNumericos(l, n, HeaderArquivo); break;
            case u'1':
                ConferirNumericos(l, n, HeaderLote);
                ++lotes;
                inicioLote = int(i);
                sequencia = 0;
                EXPECT_EQ(Numero(l, 4, 4), lotes);
                break;
            case u'3': {
                ConferirNumericos(l, n, Detalhe);
                EXPECT_EQ(Numero(l, 9, 5), ++sequencia) << "Nº do Registro no lote";
                EXPECT_EQ(Numero(l, 4, 4), lotes);
                const QChar segmento = l.at(13);
                if (segmento == u'P') ConferirNumericos(l, n, SegmentoP);
                else if (segmento == u'Q') ConferirNumericos(l, n, SegmentoQ);
                else if (segmento == u'R') ConferirNumericos(l, n, SegmentoR);
                else EXPECT_EQ(segmento, u'S') << "segmento";
                break;
            }
            case u'5':
                ConferirNumericos(l, n, TrailerLote);
                EXPECT_EQ(Numero(l, 18, 6), int(i) - inicioLote + 1) << "registros do lote";
                EXPECT_EQ(Numero(l, 4, 4), lotes);
                break;
            case u'9':
                ConferirNumericos(l, n, TrailerArquivo);
                EXPECT_EQ(Numero(l, 4, 4), 9999);
                EXPECT_EQ(Numero(l, 18, 6), lotes) << "lotes do arquivo";
                EXPECT_EQ(Numero(l, 24, 6), int(Linhas.size())) << "registros do arquivo";
                break;
            default: ADD_FAILURE() << "linha " << n << ": registro de tipo " << QString(tipo).toStdString();
        }
    }
}

// A CNAB 400 remittance as the bank's manual describes it; Titulos the
// titles in file order, PosicaoValor where the detail's value starts,
// TipoDetalhe the record type of the title's detail.
void ConferirRemessa400(const QStringList& Linhas, TListadeBoletos& Titulos, int PosicaoValor, QChar TipoDetalhe) {
    ASSERT_GE(Linhas.size(), 3);
    int detalhe = 0;
    for (qsizetype i = 0; i < Linhas.size(); ++i) {
        const QString& l = Linhas[i];
        const int n = int(i) + 1;
        SCOPED_TRACE(n);
        ASSERT_EQ(l.size(), 400);
        EXPECT_EQ(Numero(l, 395, 6), n) << "Nº Seqüencial do Registro";
        EXPECT_TRUE(SoDigitos(l.mid(394, 6)));
        if (i == 0) {
            EXPECT_EQ(l.at(0), u'0');
            continue;
        }
        if (i + 1 == Linhas.size()) {
            EXPECT_EQ(l.at(0), u'9');
            continue;
        }
        EXPECT_NE(l.at(0), u'9');
        if (l.at(0) != TipoDetalhe) continue;   // message, guarantor and other extra records
        ASSERT_LT(detalhe, Titulos.Count());
        TKitTitulo& t = Titulos[detalhe++];
        EXPECT_EQ(l.mid(120, 6), FormatDateTime(QStringLiteral("ddmmyy"), t.Vencimento())) << "Vencimento";
        const int tamanho = 140 - PosicaoValor;
        EXPECT_EQ(l.mid(PosicaoValor - 1, tamanho), CnabNumero(Centavos(t.ValorDocumento()), tamanho, "Valor")) << "Valor";
        EXPECT_EQ(l.mid(220, 14), KitBoletoUtil::CnabDigitos(t.Sacado.CNPJCPF, 14)) << "Inscrição do Pagador";
        EXPECT_EQ(l.mid(326, 8), KitBoletoUtil::CnabDigitos(t.Sacado.CEP, 8)) << "CEP do Pagador";
    }
    EXPECT_EQ(detalhe, Titulos.Count()) << "um detalhe por título";
}

struct TBancoConferido {
    TKitTipoCobranca Tipo;
    const char* Nome;
    bool Cnab240;
    int PosicaoValor400;
    char16_t Detalhe400;
    std::function<void(TKitCedente&)> Cedente;
    const char* Carteira;
    const char* NossoNumero[2];
};

void CedenteBase(TKitCedente& c) {
    c.Nome = QStringLiteral("Loja Exemplo Ltda");
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
}

const TBancoConferido Bancos[] = {
    {cobBancoDoBrasil, "Banco do Brasil", true, 127, u'7',
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("1234"));
         c.AgenciaDigito = QStringLiteral("5");
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("6");
         c.Convenio = QStringLiteral("1234567");
         c.Modalidade = QStringLiteral("19");
     },
     "17", {"123", "124"}},
    {cobBradesco, "Bradesco", true, 127, u'1',
     [](TKitCedente& c) {
         c.CodigoCedente = QStringLiteral("4567890");
         c.SetAgencia(QStringLiteral("1234"));
         c.AgenciaDigito = QStringLiteral("7");
         c.SetConta(QStringLiteral("54321"));
         c.ContaDigito = QStringLiteral("0");
     },
     "09", {"12345", "12346"}},
    {cobCaixaEconomica, "Caixa", true, 127, u'1',
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("1234"));
         c.CodigoCedente = QStringLiteral("123456");
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("6");
     },
     "RG", {"4567", "4568"}},
    {cobItau, "Itaú", true, 127, u'1',
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("0057"));
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("6");
     },
     "109", {"1", "2"}},
    {cobBanestes, "Banestes", true, 130, u'1',
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("123"));
         c.SetConta(QStringLiteral("12345678901"));
         c.ContaDigito = QStringLiteral("7");
     },
     "11", {"345", "346"}},
    {cobSicred, "Sicredi", true, 127, u'1',
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("0710"));
         c.AgenciaDigito = QStringLiteral("02");
         c.CodigoCedente = QStringLiteral("12345");
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("6");
     },
     "1", {"123", "124"}},
    {cobBancoMercantil, "Mercantil", false, 127, u'1',
     [](TKitCedente& c) {
         c.SetAgencia(QStringLiteral("0123"));
         c.AgenciaDigito = QStringLiteral("5");
         c.CodigoCedente = QStringLiteral("12345");
         c.SetConta(QStringLiteral("12345"));
         c.ContaDigito = QStringLiteral("6");
     },
     "01", {"12", "13"}},
};

class TKitCnabConferenciaTest : public testing::Test {
protected:
    TKitCnabConferenciaTest() {
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());
        RegistrarLayoutsBoleto();
    }

    // A plain title.
    static void TituloSimples(TKitBoleto& Boleto, const TBancoConferido& Banco) {
        TKitTitulo& a = Boleto.CriarTituloNaLista();
        a.SetCarteira(QString::fromLatin1(Banco.Carteira));
        a.SetNossoNumero(QString::fromLatin1(Banco.NossoNumero[0]));
        a.NumeroDocumento = QStringLiteral("NF-1001");
        a.SeuNumero = QStringLiteral("SEU-1");
        a.DataDocumento = EncodeDate(2026, 12, 13);
        a.SetVencimento(EncodeDate(2027, 1, 15));
        a.SetValorDocumento(Currency(150.75));
        PreencherSacadoTeste(a.Sacado);
    }

    // A plain title and one with every optional field the segments carry.
    static void Titulos(TKitBoleto& Boleto, const TBancoConferido& Banco) {
        TituloSimples(Boleto, Banco);

        TKitTitulo& b = Boleto.CriarTituloNaLista();
        b.SetCarteira(QString::fromLatin1(Banco.Carteira));
        b.SetNossoNumero(QString::fromLatin1(Banco.NossoNumero[1]));
        b.NumeroDocumento = QStringLiteral("NF-1002");
        b.DataDocumento = EncodeDate(2026, 12, 13);
        b.SetVencimento(EncodeDate(2027, 2, 20));
        b.SetValorDocumento(Currency(1234.56));
        b.ValorMoraJuros = Currency(0.5);
        b.DataMoraJuros = EncodeDate(2027, 2, 21);
        b.ValorDesconto = Currency(10);
        b.DataDesconto = EncodeDate(2027, 2, 10);
        b.PercentualMulta = 2;
        b.DataMulta = EncodeDate(2027, 2, 21);
        b.Mensagem = QStringList{QStringLiteral("Pedido 77"), QStringLiteral("Não receber após 30 dias")};
        PreencherSacadoTeste(b.Sacado);
        b.Sacado.Pessoa = pJuridica;
        b.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
        b.Sacado.SacadoAvalista.Pessoa = pFisica;
        b.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("987.654.321-00");
        b.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Ana Avalista");
    }
};

TEST_F(TKitCnabConferenciaTest, EveryRemittanceFollowsItsLayoutFieldByField) {
    for (const TBancoConferido& banco : Bancos) {
        for (const TKitLayoutRemessa layout : {c240, c400}) {
            if (layout == c240 && !banco.Cnab240) continue;
            SCOPED_TRACE(std::string(banco.Nome) + (layout == c240 ? " CNAB 240" : " CNAB 400"));
            TKitBoleto boleto;
            boleto.Banco().SetTipoCobranca(banco.Tipo);
            boleto.LayoutRemessa = layout;
            CedenteBase(boleto.Cedente());
            banco.Cedente(boleto.Cedente());
            Titulos(boleto, banco);
            QByteArray bytes;
            try {
                bytes = RemessaCnab(boleto, 7);
            } catch (const Exception& e) {
                ADD_FAILURE() << e.Message().toStdString();
                continue;
            }
            const QStringList linhas = LinhasCnab(bytes);
            if (layout == c240)
                ConferirRemessa240(linhas);
            else
                ConferirRemessa400(linhas, boleto.ListadeBoletos(), banco.PosicaoValor400, banco.Detalhe400);
        }
    }
}

// A day's interest in money reaches the file's interest field and the slip's
// line as the same cents in every bank with a layout: the smallest amount,
// the largest a title holds, a true tie that binary arithmetic cut down, and
// amounts no double holds exactly (0,29 is 0,28999…, 1,15 is 1,14999…).
TEST_F(TKitCnabConferenciaTest, TheDailyInterestIsTheSameCentsOnTheSlipAndInTheFile) {
    const struct {
        Currency Juros;
        const char* Centavos;
        const char* Slip;
    } valores[] = {
        {Currency::FromUnits(100), "1", "R$ 0,01 por dia"},
        {Currency::FromUnits(999999999900), "9999999999", "R$ 99.999.999,99 por dia"},
        {Currency::FromUnits(2950), "30", "R$ 0,30 por dia"},
        {Currency::FromUnits(2900), "29", "R$ 0,29 por dia"},
        {Currency::FromUnits(11500), "115", "R$ 1,15 por dia"},
        {Currency::FromUnits(49999900), "499999", "R$ 4.999,99 por dia"},
    };
    for (const TBancoConferido& banco : Bancos) {
        for (const TKitLayoutRemessa layout : {c240, c400}) {
            if (layout == c240 && !banco.Cnab240) continue;
            for (const auto& v : valores) {
                SCOPED_TRACE(std::string(banco.Nome) + (layout == c240 ? " CNAB 240 " : " CNAB 400 ") + v.Centavos);
                TKitBoleto boleto;
                boleto.Banco().SetTipoCobranca(banco.Tipo);
                boleto.LayoutRemessa = layout;
                CedenteBase(boleto.Cedente());
                banco.Cedente(boleto.Cedente());
                Titulos(boleto, banco);
                TKitTitulo& t = boleto.ListadeBoletos().Items(1);
                t.CodigoMoraJuros = cjValorDia;
                t.ValorMoraJuros = v.Juros;
                QStringList linhas;
                boleto.AdicionarMensagensPadroes(t, linhas);
                EXPECT_TRUE(linhas.join(u'|').contains(QLatin1String(v.Slip))) << linhas.join(u'|').toStdString();
                QStringList registros;
                try {
                    registros = LinhasCnab(RemessaCnab(boleto, 7));
                } catch (const Exception& e) {
                    ADD_FAILURE() << e.Message().toStdString();
                    continue;
                }
                // The second title's segment P (127, 15 digits) or detail (161, 13; Banestes 162, 12).
                QString campo;
                int vistos = 0;
                for (const QString& r : registros) {
                    const bool detalhe = layout == c240 ? r.mid(13, 1) == u"P" : r.startsWith(QChar(banco.Detalhe400));
                    if (detalhe && ++vistos == 2)
                        campo = layout == c240 ? r.mid(126, 15)
                                : banco.Tipo == cobBanestes ? r.mid(161, 12) : r.mid(160, 13);
                }
                EXPECT_EQ(campo, QString::fromLatin1(v.Centavos).rightJustified(campo.size(), u'0'));
            }
        }
    }
}

// The interest field holds money or a rate as the interest code written
// beside it says: a monthly rate goes at the layout's decimals where the code
// is one of a rate (FEBRABAN's 2, Caixa's CNAB 400 3, Banestes' type 1,
// Sicredi's B a day), and is refused, naming the field, where the layout takes
// money a day only or the code given asks for the other one: written as it
// is, 2,5 % a month would be charged as R$ 2,50 a day.
TEST_F(TKitCnabConferenciaTest, TheInterestFieldTakesWhatItsCodeSays) {
    const struct {
        TKitTipoCobranca Banco;
        TKitLayoutRemessa Layout;
        const char* Codigo;   // the title's CodigoMora, "" for none
        TKitCodigoJuros Tipo;
        Currency Valor;
        double Taxa;
        const char* Campo;   // nullptr: refused
    } casos[] = {
        {cobBancoDoBrasil, c240, "2", cjValorDia, Currency(), 2.5, "000000000000250"},
        {cobBancoDoBrasil, c240, "2", cjValorDia, Currency(), 0.033, "000000000000003"},
        {cobBradesco, c240, "", cjTaxaMensal, Currency(), 2.5, "000000000000250"},
        {cobCaixaEconomica, c240, "2", cjValorDia, Currency(), 2.5, "000000000000250"},
        {cobSicred, c240, "", cjTaxaMensal, Currency(), 2.5, "000000000000250"},
        {cobBanestes, c400, "", cjTaxaMensal, Currency(), 2.5, "000000000250"},
        {cobCaixaEconomica, c400, "1", cjTaxaMensal, Currency(), 2.5, "0000000000250"},
        {cobSicred, c400, "", cjTaxaMensal, Currency(), 2.5, "0000000000008"},   // a thirtieth a day
        {cobItau, c400, "", cjTaxaMensal, Currency(), 2.5, nullptr},
        {cobItau, c240, "", cjTaxaMensal, Currency(), 2.5, nullptr},
        {cobBancoDoBrasil, c400, "", cjTaxaMensal, Currency(), 2.5, nullptr},
        {cobBancoMercantil, c400, "", cjTaxaMensal, Currency(), 2.5, nullptr},
        {cobBancoDoBrasil, c240, "2", cjValorDia, Currency::FromUnits(2900), 0, nullptr},
        {cobCaixaEconomica, c240, "2", cjValorDia, Currency::FromUnits(2900), 0, nullptr},
    };
    for (const auto& c : casos) {
        const TBancoConferido& banco = *std::find_if(std::begin(Bancos), std::end(Bancos),
                                                     [&](const TBancoConferido& b) { return b.Tipo == c.Banco; });
        SCOPED_TRACE(testing::Message() << banco.Nome << (c.Layout == c240 ? " CNAB 240 " : " CNAB 400 ") << c.Codigo
                                        << " " << int(c.Tipo) << " " << c.Valor.ToDouble() << " " << c.Taxa);
        TKitBoleto boleto;
        boleto.Banco().SetTipoCobranca(banco.Tipo);
        boleto.LayoutRemessa = c.Layout;
        CedenteBase(boleto.Cedente());
        banco.Cedente(boleto.Cedente());
        Titulos(boleto, banco);
        TKitTitulo& t = boleto.ListadeBoletos().Items(1);
        if (*c.Codigo) t.SetCodigoMora(QString::fromLatin1(c.Codigo));
        t.CodigoMoraJuros = c.Tipo;
        t.ValorMoraJuros = c.Valor;
        t.TaxaMoraJuros = c.Taxa;
        QStringList registros;
        try {
            registros = LinhasCnab(RemessaCnab(boleto, 7));
        } catch (const Exception& e) {
            EXPECT_EQ(c.Campo, nullptr) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("leva juros em"))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("NF-1002"))) << e.Message().toStdString();
            continue;
        }
        ASSERT_NE(c.Campo, nullptr) << "aceito";
        // The second title's segment P (127, 15 digits) or detail (161, 13; Banestes 162, 12).
        QString campo;
        int vistos = 0;
        for (const QString& r : registros) {
            const bool detalhe = c.Layout == c240 ? r.mid(13, 1) == u"P" : r.startsWith(QChar(banco.Detalhe400));
            if (detalhe && ++vistos == 2)
                campo = c.Layout == c240 ? r.mid(126, 15) : banco.Tipo == cobBanestes ? r.mid(161, 12) : r.mid(160, 13);
        }
        EXPECT_EQ(campo, QLatin1String(c.Campo));
    }
}

// A batch numbers its records in five digits: the title whose segments
// would pass 99 999 is refused, never numbered on as "10000" (the number's
// first digits). The writers that count in the batch's own counter are
// brought to its edge; Banco do Brasil numbers by the title's place, Caixa,
// Banestes and Sicredi by counters of their own, all through the same field.
TEST_F(TKitCnabConferenciaTest, ACnab240BatchPastItsRecordNumbersIsRefused) {
    for (const TBancoConferido& banco : Bancos) {
        if (banco.Tipo != cobBradesco && banco.Tipo != cobItau) continue;
        SCOPED_TRACE(banco.Nome);
        TKitBoleto boleto;
        boleto.Banco().SetTipoCobranca(banco.Tipo);
        boleto.LayoutRemessa = c240;
        CedenteBase(boleto.Cedente());
        banco.Cedente(boleto.Cedente());
        TituloSimples(boleto, banco);
        TKitBancoClass& layout = boleto.Banco().BancoClass();
        layout.IniciarRemessa();
        layout.Remessa().QtdRegistrosLote = 99998;
        try {
            layout.GerarRegistroTransacao240(boleto.ListadeBoletos()[0]);
            ADD_FAILURE() << "aceito";
        } catch (const EKitBoleto& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("A remessa CNAB 240 passaria de 99.999 registros no lote; divida os "
                                                  "títulos em mais de uma remessa."));
        }
    }
}

// Bradesco's CNAB 400 detail of a title with an NF-e carries the invoice's
// 44-digit access key after position 400: the file is still written.
TEST_F(TKitCnabConferenciaTest, BradescoDetailWithTheNFeKeyIsWritten) {
    const TBancoConferido& bradesco = Bancos[1];
    ASSERT_EQ(bradesco.Tipo, cobBradesco);
    TKitBoleto boleto;
    boleto.Banco().SetTipoCobranca(cobBradesco);
    boleto.LayoutRemessa = c400;
    CedenteBase(boleto.Cedente());
    bradesco.Cedente(boleto.Cedente());
    Titulos(boleto, bradesco);
    const QString chave = QStringLiteral("35250111222333000181550010000012341000012345");
    boleto.ListadeBoletos()[0].ListaDadosNFe.New().ChaveNFe = chave;
    const QStringList linhas = LinhasCnab(RemessaCnab(boleto, 7));
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[1].size(), 444);
    EXPECT_EQ(linhas[1].mid(400), chave);
}

// A remittance the bank would refuse is never written: the component raises
// a message naming the bank and the folder stays empty.
TEST_F(TKitCnabConferenciaTest, BankOrKindWithoutLayoutWritesNoFile) {
    struct {
        TKitTipoCobranca Tipo;
        TKitLayoutRemessa Layout;
        const char* Mensagem;
    } const casos[] = {
        {cobBancoMercantil, c240, "Layout CNAB 240 não disponível para o banco Banco Mercantil (389)"},
        {cobHSBC, c240, "Layout CNAB 240 não disponível para o banco HSBC"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        TKitBoleto boleto;
        boleto.Banco().SetTipoCobranca(c.Tipo);
        boleto.LayoutRemessa = c.Layout;
        boleto.DirArqRemessa = pasta.path();
        CedenteBase(boleto.Cedente());
        boleto.Cedente().SetAgencia(QStringLiteral("0123"));
        boleto.Cedente().SetConta(QStringLiteral("12345"));
        boleto.Cedente().ContaDigito = QStringLiteral("6");
        boleto.Cedente().AgenciaDigito = QStringLiteral("1");
        boleto.Cedente().AgenciaDigito = QStringLiteral("1");
        boleto.Cedente().CodigoCedente = QStringLiteral("12345");
        for (int i = 0; i < 3; ++i) {
            TKitTitulo& t = boleto.CriarTituloNaLista();
            t.SetCarteira(QStringLiteral("01"));
            t.SetNossoNumero(IntToStr(i + 1));
            t.SetVencimento(EncodeDate(2027, 1, 15));
            t.SetValorDocumento(Currency(10));
            PreencherSacadoTeste(t.Sacado);
        }
        try {
            boleto.GerarRemessa(1);
            ADD_FAILURE() << "remessa gravada";
        } catch (const EKitBoleto& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Mensagem))) << e.Message().toStdString();
        }
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    }
}

}  // namespace
