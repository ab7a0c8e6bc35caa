#include <uExtratoCFe.h>

#include "CFeExemplo.h"

#include <QdTesting.h>
#include <SysUtils.h>
#include <uCFe.h>

#include <QStringList>

#include <gtest/gtest.h>

using namespace uCFe;

namespace tst_uExtratoCFe_impl {

// A sale of one item, total 1234,50, no consumer, no discount or surcharge.
class TExtratoCFeVendaTest : public testing::Test {
protected:
    TExtratoCFeVendaTest() {
        CFe->infCFe.Id = CFeExemplo::Chave;
        CFe->ide.nCFe = 72;
        CFe->ide.nserieSAT = 900004019;
        CFe->ide.DataHoraEmissao = EncodeDate(2024, 12, 5) + double(EncodeTime(14, 25, 30, 0));
        CFe->ide.assinaturaQRCODE = QStringLiteral("ASSINATURA");
        CFe->Emit.cRegTrib = rtRegimeNormal;
        TDetCollectionItem& item = CFe->det.Add();
        item.nItem = 1;
        item.prod.cProd = QStringLiteral("789");
        item.prod.SetxProd(QStringLiteral("ARROZ"));
        item.prod.SetuCom(QStringLiteral("KG"));
        item.prod.qCom = Currency(2);
        item.prod.vUnCom = 617.25;
        item.prod.vProd = Currency::FromUnits(12345000);
        item.imposto.vItem12741 = Currency::FromUnits(123000);
        CFe->total.vCFe = Currency::FromUnits(12345000);
        CFe->total.ICMSTot.vProd = Currency::FromUnits(12345000);
        CFe->pgto.Add().vMP = Currency::FromUnits(12345000);
    }

    QStringList Linhas(const IConfigurationPtr& Config = {}) {
        const auto extrato = std::make_shared<TExtratoCFeVenda>(*CFe, Config);
        return extrato->Gerar().split(QStringLiteral("\r\n"));
    }
    static IConfigurationPtr Config(const QString& Chave, const QString& Valor) {
        auto c = std::make_shared<TConfiguration>();
        c->SetString(Chave, Valor);
        return c;
    }
    static QString Linha(const QStringList& Linhas, const QString& Inicio) {
        for (const QString& l : Linhas)
            if (l.startsWith(Inicio)) return l;
        return QString();
    }

    std::unique_ptr<TCFe> CFe = TCFeFactory::CriarCFe(QStringLiteral("0.08"), QString(), QString(), false);
};

}  // namespace tst_uExtratoCFe_impl

using namespace tst_uExtratoCFe_impl;

TEST_F(TExtratoCFeVendaTest, AnonymousSaleAndTheTotalInBothSeparators) {
    const QStringList linhas = Linhas();
    EXPECT_TRUE(linhas.contains(u"<ae>CONSUMIDOR NÃO IDENTIFICADO</n>"));
    EXPECT_TRUE(
        linhas.contains(QStringLiteral("<n>TOTAL R$:") + QString(39, u' ') + QStringLiteral("1.234,50</n><ae>")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("<qrcode>") + CFeExemplo::Chave +
                                QStringLiteral("|20241205142530|1234.50||ASSINATURA</qrcode>")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("<code128>") + CFeExemplo::Chave + QStringLiteral("</code128>")));
    EXPECT_TRUE(linhas.contains(u"<fb><c><ac>3524 1211 2223 3300 0181 5900 0900 0040 1900 0072 1234"));
    EXPECT_TRUE(linhas.contains(u"<ac><n>Extrato No. 000072"));
    EXPECT_TRUE(linhas.contains(u"<fa><ac><n>SAT No. 900004019"));
    EXPECT_TRUE(linhas.contains(u"<ac><n>05/12/2024 - 14:25:30</n>"));
    EXPECT_TRUE(linhas.contains(u"Dinheiro                                        1.234,50"));
    EXPECT_TRUE(linhas.contains(u"Troco R$                                            0,00"));
    EXPECT_TRUE(linhas.first().startsWith(u"<set ls=18>"));
}

TEST_F(TExtratoCFeVendaTest, ConsumerLinesFollowTheDocumentLength) {
    struct {
        const char* Caso;
        const char* CNPJ;
        const char* Nome;
        QStringList Esperadas;
    } const casos[] = {
        {"CPF", "12345678909", "", {"<ae><n>CPF consumidor: 123.456.789-09</n>"}},
        {"CNPJ", "11444777000161", "", {"<ae><n>CNPJ consumidor: 11.444.777/0001-61</n>"}},
        {"name alone", "", "MARIA", {"<ae><n>Razão Social/Nome: MARIA</n>"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        CFe->dest.CNPJ = QLatin1String(c.CNPJ);
        CFe->dest.SetxNome(QLatin1String(c.Nome));
        const QStringList linhas = Linhas();
        const qsizetype i = linhas.indexOf(QStringLiteral("<ac><n>CUPOM FISCAL ELETRONICO - SAT<fb><c>"));
        ASSERT_GE(i, 0);
        // The title, the rule, the consumer lines, then the rule of the body.
        EXPECT_EQ(linhas.mid(i + 2, c.Esperadas.size()), c.Esperadas);
        EXPECT_TRUE(linhas[i + 2 + c.Esperadas.size()].startsWith(u"<ae>---"));
    }
}

TEST_F(TExtratoCFeVendaTest, ItemTextBeyond52CharactersContinuesOnTheValuesLine) {
    struct {
        const char* Caso;
        QString Descricao;
        const char* Primeira;
        const char* Segunda;
    } const casos[] = {
        {"60 characters", QStringLiteral("ABCDEFGHIJ").repeated(5) + QStringLiteral("1234567890").left(6),
         "001 789 ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGH",
         "IJ123456          2,000 KG    617,25(12,30)     1.234,50"},
        {"short", QStringLiteral("ARROZ"), "001 789 ARROZ", "                  2,000 KG    617,25(12,30)     1.234,50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        CFe->det.Items(0).prod.SetxProd(c.Descricao);
        const QStringList linhas = Linhas();
        const qsizetype i = linhas.indexOf(QString::fromLatin1(c.Primeira).leftJustified(56));
        ASSERT_GE(i, 0) << linhas.join(u'\n').toStdString();
        EXPECT_EQ(linhas[i].size(), 56);
        EXPECT_EQ(linhas[i + 1], QLatin1String(c.Segunda));
        EXPECT_EQ(linhas[i + 1].size(), 56);
        // No discount or surcharge anywhere: straight to the total.
        EXPECT_TRUE(linhas[i + 2].startsWith(u"<n>TOTAL R$:"));
    }
}

TEST_F(TExtratoCFeVendaTest, DiscountsAndSurchargesOfTheSale) {
    CFe->total.ICMSTot.vOutro = Currency(5);
    QStringList linhas = Linhas();
    EXPECT_TRUE(linhas.contains(u"Subtotal                                        1.234,50"));
    EXPECT_TRUE(linhas.contains(u"Acrescimos                                (+)       5,00"));
    EXPECT_TRUE(Linha(linhas, QStringLiteral("Descontos")).isEmpty());

    CFe->total.ICMSTot.vOutro = Currency();
    CFe->total.ICMSTot.vProd = Currency(100);
    CFe->total.DescAcrEntr.vDescSubtot = Currency(10);
    linhas = Linhas();
    EXPECT_EQ(Linha(linhas, QStringLiteral("Descontos")), u"Descontos                        (10,00%) (-)      10,00");
    EXPECT_TRUE(Linha(linhas, QStringLiteral("Acrescimos")).isEmpty());
}

// A discount on a sale whose gross value is zero has no percentage to show.
TEST_F(TExtratoCFeVendaTest, DiscountWithZeroGrossValuePrintsNoPercentage) {
    CFe->total.ICMSTot.vProd = Currency();
    CFe->total.ICMSTot.vDesc = Currency(3);
    const QString linha = Linha(Linhas(), QStringLiteral("Descontos"));
    EXPECT_EQ(linha, u"Descontos                                 (-)       3,00");
}

TEST_F(TExtratoCFeVendaTest, ItemAdjustmentsArePrintedWhenNotZero) {
    TProd& p = CFe->det.Items(0).prod;
    p.vDesc = Currency(1);
    p.vRatAcr = Currency::FromUnits(2500);
    p.vOutro = Currency::FromUnits(1);  // the smallest step counts as zero
    const QStringList linhas = Linhas();
    EXPECT_TRUE(linhas.contains(u"desconto sobre item                       (-)       1,00"));
    EXPECT_TRUE(linhas.contains(u"rateio de acrescimo sobre subtotal        (+)       0,25"));
    EXPECT_TRUE(Linha(linhas, QStringLiteral("acrescimo sobre item")).isEmpty());
}

TEST_F(TExtratoCFeVendaTest, HomologationPrintsNumberZeroAndTheTestBanner) {
    const QStringList linhas =
        Linhas(Config(QStringLiteral("extrato.impressao.modo_homologacao"), QStringLiteral("True")));
    const qsizetype i = linhas.indexOf(QStringLiteral("<ac><n>Extrato No. 000000"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(linhas[i + 1], u"<ac><n>CUPOM FISCAL ELETRONICO - SAT<fb><c>");
    EXPECT_EQ(linhas[i + 2], u"<ac><n><i>= TESTE = </n></i>");
    EXPECT_EQ(linhas[i + 5], QStringLiteral("<n>") + QString(46, u'>'));
}

TEST_F(TExtratoCFeVendaTest, SummaryLeavesItemsAndPaymentsOut) {
    const QStringList linhas = Linhas(Config(QStringLiteral("extrato.impressao.resumido"), QStringLiteral("True")));
    EXPECT_TRUE(linhas.contains(u"<n>TOTAL R$:   1234,50</n><ae>"));
    EXPECT_TRUE(Linha(linhas, QStringLiteral("<ae>* |COD")).isEmpty());
    EXPECT_TRUE(Linha(linhas, QStringLiteral("001 ")).isEmpty());
    EXPECT_TRUE(Linha(linhas, QStringLiteral("Dinheiro")).isEmpty());
    EXPECT_TRUE(Linha(linhas, QStringLiteral("Troco")).isEmpty());
}

TEST_F(TExtratoCFeVendaTest, AppNameFollowsTheStateOfTheKey) {
    struct {
        const char* Inicio;
        const char* App;
    } const casos[] = {{"35", "De olho na nota."}, {"23", "Sua Nota Tem Valor."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Inicio);
        CFe->infCFe.Id = QLatin1String(c.Inicio) + CFeExemplo::Chave.mid(2);
        EXPECT_TRUE(Linhas().contains(QStringLiteral("<fb><ac><n><c>Consulte o QR Code pelo aplicativo ") +
                                      QLatin1String(c.App)));
    }
}

TEST_F(TExtratoCFeVendaTest, SimplesNacionalLinesOnlyUnderThatRegime) {
    EXPECT_TRUE(Linha(Linhas(), QStringLiteral("*ICMS a ser recolhido")).isEmpty());
    CFe->Emit.cRegTrib = rtSimplesNacional;
    const QStringList linhas = Linhas();
    const qsizetype i = linhas.indexOf(QStringLiteral("*ICMS a ser recolhido conforme LC 123/2006"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(linhas[i + 1], u"-Simples Nacional* ");
}

TEST_F(TExtratoCFeVendaTest, FeedLinesBeforeTheCut) {
    struct {
        const char* Avancar;
        int Vazias;
    } const casos[] = {{"0", 5}, {"2", 7}, {"-3", 5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Avancar);
        const QStringList linhas =
            Linhas(Config(QStringLiteral("extrato.impressao.qtde_linhas_avancar"), QLatin1String(c.Avancar)));
        ASSERT_GE(linhas.size(), 2);
        ASSERT_EQ(linhas[linhas.size() - 2], u"<gui>");
        int vazias = 0;
        for (qsizetype i = linhas.size() - 3; i >= 0 && linhas[i].isEmpty(); --i) ++vazias;
        EXPECT_EQ(vazias, c.Vazias);
    }
}

TEST_F(TExtratoCFeVendaTest, HeaderFromTheIssuerOrAStoredGraphic) {
    CFe->ide.cUF = 35;
    CFe->Emit.CNPJ = QStringLiteral("11222333000181");
    CFe->Emit.IE = QStringLiteral("111");
    CFe->Emit.SetxFant(QStringLiteral("LOJA"));
    QStringList linhas = Linhas();
    EXPECT_TRUE(linhas.first().endsWith(u"<fa><ac><n>LOJA</n><fb>"));
    EXPECT_TRUE(linhas.contains(u"CNPJ: 11.222.333/0001-81 IE: 111"));
    EXPECT_TRUE(Linha(linhas, QStringLiteral("IM:")).isEmpty());
    EXPECT_TRUE(linhas.contains(u", -SP"));

    auto config = Config(QStringLiteral("extrato.impressao.imprimir_cabecalho"), QStringLiteral("False"));
    config->SetInteger(QStringLiteral("extrato.impressao.indice_bmp"), 2);
    linhas = Linhas(config);
    EXPECT_EQ(linhas.first(), QStringLiteral("<set ls=18><fb><c><ae><bmp index=2><c><ae>") + QString(56, u'-') +
                                  QStringLiteral("<fa>"));
}
