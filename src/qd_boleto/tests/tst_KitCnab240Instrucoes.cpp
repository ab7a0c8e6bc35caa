// Every CNAB 240 remittance says to the bank what the slip says to the payer:
// the interest (a value a day or a rate a month), the fine (a percentage or a
// value), a discount until a date and protest after some days. Each file is
// decoded here at FEBRABAN's positions of segments P and R ("Layout Padrão
// CNAB 240", version 10.x): P 118 interest code, 119-126 its date, 127-141
// value or rate; P 142 discount code, 143-150 its date, 151-165 its value;
// P 221 protest code, 222-223 days; R 66 fine code, 67-74 its date, 75-89
// value or percentage; amounts and rates with two decimals, without the point.
// Every bank whose CNAB 240 remittance writes a file is here; Bic, HSBC and
// Banco do Nordeste refuse a CNAB 240 remittance (tools/qd-boleto checks it).
#include "CnabLinhaTeste.h"
#include "TituloTeste.h"

#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoRegistro.h>
#include <SysUtils.h>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tst_KitCnab240Instrucoes_impl {

// One bank's assignor and wallet as its own tests and manual give them.
struct TBanco240 {
    const char* Nome;
    TKitTipoCobranca Tipo;
    const char *Agencia, *AgenciaDigito, *Conta, *ContaDigito, *Convenio, *CodigoCedente, *Modalidade, *Transmissao,
        *Carteira, *NossoNumero;
    // The layout takes interest as money a day only (Itaú's, Banrisul's before
    // its new layout): a monthly rate is refused, never written as money.
    bool JurosSoAoDia = false;
    // Itaú's own layout keeps 118 and 142 as zeros: interest is always money
    // a day, a discount always a value until its date.
    bool SemCodigoJurosDesconto = false;
};

const TBanco240 Bancos[] = {
    {"Ailos", cobBancoCECRED, "0101", "0", "12345", "6", "12345", "", "", "", "01", "124"},
    {"Banestes", cobBanestes, "123", "", "12345678901", "7", "", "", "", "", "11", "345"},
    {"Banrisul", cobBanrisul, "0123", "", "123456789", "0", "123456789", "123456789", "", "", "1", "124", true},
    {"Bradesco", cobBradesco, "1234", "7", "54321", "0", "", "4567890", "", "", "09", "124"},
    {"Banco do Brasil", cobBancoDoBrasil, "1234", "5", "12345", "6", "1234567", "", "19", "", "17", "124"},
    {"Caixa", cobCaixaEconomica, "1234", "5", "12345", "6", "", "123456", "", "", "RG", "124"},
    {"Itaú", cobItau, "0057", "", "12345", "6", "", "", "", "", "109", "124", true, true},
    {"Safra", cobBancoSafra, "1234", "0", "1234567", "8", "", "01234012345678", "", "", "1", "124"},
    {"Santander", cobSantander, "3456", "7", "13000123", "4", "", "1234567", "", "345601234567013", "101", "124"},
    {"Sicoob", cobBancoob, "4327", "1", "98765", "4", "12345", "12345", "01", "", "1", "124"},
    {"Sicredi", cobSicred, "0710", "02", "12345", "6", "", "12345", "", "", "1", "124"},
};

// A field of segment P or R the bank must read as FEBRABAN writes it.
struct TCampo {
    char Segmento;
    int Posicao;
    const char* Texto;
    const char* Nome;
};

struct TInstrucao {
    const char* Caso;
    bool TaxaMensal;
    std::function<void(TKitTitulo&)> Preparar;
    std::vector<TCampo> Esperado;
};

// The title: R$ 1.000,00 issued 10/05/2026, due 20/05/2026; each case adds one instruction.
const std::vector<TInstrucao>& Instrucoes() {
    static const std::vector<TInstrucao> casos = {
        {"juros de R$ 0,33 ao dia a partir de 21/05/2026", false,
         [](TKitTitulo& t) {
             t.CodigoMoraJuros = cjValorDia;
             t.ValorMoraJuros = Currency(0.33);
             t.DataMoraJuros = EncodeDate(2026, 5, 21);
         },
         {{'P', 118, "1", "código do juros"}, {'P', 119, "21052026", "data do juros"},
          {'P', 127, "000000000000033", "juros ao dia"}}},
        {"juros de 3% ao mês a partir de 21/05/2026", true,
         [](TKitTitulo& t) {
             t.CodigoMoraJuros = cjTaxaMensal;
             t.TaxaMoraJuros = 3;
             t.DataMoraJuros = EncodeDate(2026, 5, 21);
         },
         {{'P', 118, "2", "código do juros"}, {'P', 119, "21052026", "data do juros"},
          {'P', 127, "000000000000300", "taxa ao mês"}}},
        {"multa de 2% a partir de 21/05/2026", false,
         [](TKitTitulo& t) {
             t.PercentualMulta = 2;
             t.DataMulta = EncodeDate(2026, 5, 21);
         },
         {{'R', 66, "2", "código da multa"}, {'R', 67, "21052026", "data da multa"},
          {'R', 75, "000000000000200", "percentual da multa"}}},
        {"multa de R$ 5,00 a partir de 21/05/2026", false,
         [](TKitTitulo& t) {
             t.PercentualMulta = 5;
             t.MultaValorFixo = true;
             t.DataMulta = EncodeDate(2026, 5, 21);
         },
         {{'R', 66, "1", "código da multa"}, {'R', 67, "21052026", "data da multa"},
          {'R', 75, "000000000000500", "valor da multa"}}},
        {"desconto de R$ 10,00 até 15/05/2026", false,
         [](TKitTitulo& t) {
             t.ValorDesconto = Currency(10);
             t.DataDesconto = EncodeDate(2026, 5, 15);
         },
         {{'P', 142, "1", "código do desconto"}, {'P', 143, "15052026", "data do desconto"},
          {'P', 151, "000000000001000", "valor do desconto"}}},
        {"protesto 10 dias corridos após o vencimento", false,
         [](TKitTitulo& t) {
             t.SetTipoDiasProtesto(diCorridos);
             t.SetDiasDeProtesto(10);
         },
         {{'P', 221, "1", "código para protesto"}, {'P', 222, "10", "prazo para protesto"}}},
    };
    return casos;
}

}  // namespace tst_KitCnab240Instrucoes_impl

using namespace tst_KitCnab240Instrucoes_impl;

TEST(KitCnab240InstrucoesTest, EveryLayoutWritesTheSlipsInstructionsAtFebrabansPositions) {
    RegistrarLayoutsBoleto();
    for (const TBanco240& b : Bancos) {
        for (const TInstrucao& caso : Instrucoes()) {
            SCOPED_TRACE(std::string(b.Nome) + ": " + caso.Caso);
            TKitBoleto boleto;
            boleto.Banco().SetTipoCobranca(b.Tipo);
            boleto.LayoutRemessa = c240;
            TKitCedente& c = boleto.Cedente();
            c.Nome = QStringLiteral("Loja Exemplo Ltda");
            c.SetTipoInscricao(pJuridica);
            c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
            c.SetAgencia(QString::fromLatin1(b.Agencia));
            c.AgenciaDigito = QString::fromLatin1(b.AgenciaDigito);
            c.SetConta(QString::fromLatin1(b.Conta));
            c.ContaDigito = QString::fromLatin1(b.ContaDigito);
            c.Convenio = QString::fromLatin1(b.Convenio);
            c.CodigoCedente = QString::fromLatin1(b.CodigoCedente);
            c.Modalidade = QString::fromLatin1(b.Modalidade);
            c.CodigoTransmissao = QString::fromLatin1(b.Transmissao);
            c.Logradouro = QStringLiteral("Rua das Flores");
            c.NumeroRes = QStringLiteral("100");
            c.Bairro = QStringLiteral("Centro");
            c.Cidade = QStringLiteral("Fortaleza");
            c.UF = QStringLiteral("CE");
            c.CEP = QStringLiteral("60000000");
            TKitTitulo& t = boleto.CriarTituloNaLista();
            t.SetCarteira(QString::fromLatin1(b.Carteira));
            t.SetNossoNumero(QString::fromLatin1(b.NossoNumero));
            t.NumeroDocumento = QStringLiteral("DOC123");
            t.SeuNumero = QStringLiteral("SN1");
            t.DataDocumento = EncodeDate(2026, 5, 10);
            t.SetVencimento(EncodeDate(2026, 5, 20));
            t.SetValorDocumento(Currency(1000));
            PreencherSacadoTeste(t.Sacado);
            caso.Preparar(t);

            QStringList linhas;
            try {
                linhas = LinhasCnab(RemessaCnab(boleto, 1));
                EXPECT_FALSE(caso.TaxaMensal && b.JurosSoAoDia) << "a monthly rate where only money a day fits";
            } catch (const Exception& e) {
                if (caso.TaxaMensal && b.JurosSoAoDia)
                    EXPECT_TRUE(e.Message().contains(QStringLiteral("e o título os traz em taxa (%)"))) << e.Message().toStdString();
                else
                    ADD_FAILURE() << "refused: " << e.Message().toStdString();
                continue;
            }
            const auto segmento = [&linhas](char Letra) {
                for (const QString& l : linhas)
                    if (l.size() == 240 && l.at(7) == u'3' && l.at(13) == QLatin1Char(Letra)) return l;
                return QString();
            };
            for (const TCampo& f : caso.Esperado) {
                const QString s = segmento(f.Segmento);
                const bool semCodigo = b.SemCodigoJurosDesconto && (f.Posicao == 118 || f.Posicao == 142);
                const QString esperado = semCodigo ? QStringLiteral("0") : QString::fromUtf8(f.Texto);
                EXPECT_EQ(s.mid(f.Posicao - 1, esperado.size()), esperado)
                    << f.Segmento << ' ' << f.Posicao << ' ' << f.Nome << (s.isEmpty() ? " (sem o segmento)" : "");
            }
        }
    }
}
