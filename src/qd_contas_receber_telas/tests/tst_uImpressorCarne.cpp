// The carnê: the booklet through the company's carnê model (the two-column
// report or the thermal roll) and the data object the console builds.
#include "BancoDocumentosReceber.h"
#include "../../qd_configuracoes_telas/tests/AcoesUsuario.h"

#include <QuickRpt.h>
#include <repCarnesUlmo.h>
#include <uDocumentosReceber.h>
#include <uImpressorCarne.h>
#include <uTypes.h>

#include <QJsonArray>

#include <gtest/gtest.h>

namespace tst_uImpressorCarne_impl {

class TCarnesTest : public TBancoDocumentosReceber {
protected:
    TCarnesTest() { GetLocalConfig().ImpressoraCarne().SetNomeImpPadrao(QStringLiteral("TERMICA")); }
    ~TCarnesTest() override { QRSetPreviewInterface(nullptr); }

    // Models 0 and 1 print on the station's carnê printer "TERMICA".
    TCapturaImpressao Termica{{QStringLiteral("TERMICA")}, QStringLiteral("TERMICA")};
    AcoesUsuario::TImpressorasFixas Relatorios{{QStringLiteral("TERMICA")}};
};

// The lines of the prepared report's pages, one list per page.
QList<QStringList> Paginas(const TQRPreparedReport& R) {
    QList<QStringList> paginas;
    for (const TQRPreparedPage& p : R.Pages) {
        QStringList linhas;
        for (const TQRBandInstance& b : p.Bands)
            if (b.Name == QLatin1String("qrsStringsBand"))
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text) linhas << i.Text;
        paginas << linhas;
    }
    return paginas;
}

}  // namespace tst_uImpressorCarne_impl

using namespace tst_uImpressorCarne_impl;

// One coupon of the data object: code with six digits, the document with its
// instalment, dates as date-times with the local offset.
TEST(MontarCarne, TheCouponOfOneTitle) {
    const QJsonObject c = MontarCarne(QStringLiteral("LOJA"), 7, QStringLiteral("MARIA"), EncodeDate(2026, 12, 1),
                                      EncodeDate(2027, 2, 17), QStringLiteral("000101"), QStringLiteral("A"),
                                      Currency::FromUnits(10005000));
    EXPECT_EQ(c.value(QStringLiteral("cod_sacado")).toString(), QStringLiteral("000007"));
    EXPECT_EQ(c.value(QStringLiteral("num_doc")).toString(), QStringLiteral("000101/A"));
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("valor")).toDouble(), 1000.5);
    const QString emissao = c.value(QStringLiteral("data_emissao")).toString();
    EXPECT_TRUE(emissao.startsWith(QStringLiteral("2026-12-01T00:00:00.000"))) << emissao.toStdString();
    const QDateTime lida = QDateTime::fromString(emissao, Qt::ISODateWithMs);
    EXPECT_EQ(lida.toLocalTime().date(), QDate(2026, 12, 1));
}

// Five coupons on the default model: four (52 lines) on the first page,
// one on the second; the customer's and the company's parts side by side.
TEST_F(TCarnesTest, FiveCouponsMakeTwoPages) {
    Titulo(104, 7, "000104", "D", 10, "2027-05-05", QVariant(), "");
    Titulo(105, 7, "000105", "E", 20, "2027-06-05", QVariant(), "");
    QList<QStringList> paginas;
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("carne.pdf"));
    QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
        paginas = Paginas(Relatorio.Prepare());
        Relatorio.ExportToPdf(pdf);
    });
    ImprimirCarnes({101, 102, 103, 104, 105});
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(paginas[0].size(), 52);
    EXPECT_EQ(paginas[1].size(), 13);
    // "| %-36.36s | %-36.36s |" with the same text twice.
    const auto duas = [](const char* Texto) {
        const QString t = QString::fromUtf8(Texto).left(36).leftJustified(36);
        return QStringLiteral("| ") + t + QStringLiteral(" | ") + t + QStringLiteral(" |");
    };
    EXPECT_EQ(paginas[0][0], QStringLiteral("+") + QString(38, QLatin1Char('-')) + QStringLiteral("+") +
                                 QString(38, QLatin1Char('-')) + QStringLiteral("+ "));
    EXPECT_EQ(paginas[0][1], duas("LOJA EXEMPLO COMÉRCIO LTDA"));
    EXPECT_EQ(paginas[0][3], duas("Sacado : 000007-MARIA APARECIDA DOS SANTOS LTDA"));
    EXPECT_EQ(paginas[0][6], duas("Vencto.: 17/02/2027"));
    EXPECT_EQ(paginas[0][9], QStringLiteral("| 1000,00   +_______+_______=_________ | 1000,00   +_______+_______=_________ |"));
    EXPECT_EQ(paginas[0][10], QStringLiteral("| Via Cliente  Parcela  :          1/5 | Via Empresa  Parcela  :          1/5 |"));
    EXPECT_TRUE(paginas[1][4].contains(QStringLiteral("No Doc.: 000105/E")));
    const QString texto = QdTeste::TextoDoPdf(pdf);
    for (const char* esperado : {"JOSÉ DA CONCEIÇÃO", "123456,78", "5/5"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Carnê(s) impresso(s) com sucesso"));
}

// The thermal model prints the tagged booklet as ESC/POS on the carnê
// printer, the whole booklet once per copy, opening the device each time.
TEST_F(TCarnesTest, ThermalModelPrintsEachCopy) {
    Ajustar(QStringLiteral("modelo_carne"), 1);
    TImpressoraCarneConfig& carne = GetLocalConfig().ImpressoraCarne();
    carne.SetTipoComunicacao(1);
    carne.SetModelo(1);
    carne.SetQtdeLinhasAvancar(2);
    carne.SetQtdeVias(2);
    ImprimirCarnes({101, 103});
    ASSERT_EQ(Termica.Jobs().size(), 2);
    EXPECT_EQ(Termica.Jobs()[0].PrinterName, QStringLiteral("TERMICA"));
    EXPECT_EQ(Termica.Jobs()[1].Data, Termica.Jobs()[0].Data);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("CarneTermico.bin"), Termica.Jobs()[0].Data));
    const QString t = Cp1252::Decode(Termica.Jobs()[0].Data);
    EXPECT_EQ(t.count(QStringLiteral("Via Cliente")), 2);
    EXPECT_EQ(t.count(QStringLiteral("Via Empresa")), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("|  1.000,00 |")));
    EXPECT_FALSE(t.contains(QLatin1Char('<')));  // every tag translated
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Carnê(s) impresso(s) com sucesso"));
}

// Failures: the printer is checked first; the rest comes wrapped in the
// carnê's own message, nothing printed.
TEST_F(TCarnesTest, FailuresAreWrapped) {
    EXPECT_TRUE(QdTeste::Lanca<uTypes::EValidationError>(
        [] { ImprimirCarnes({}); },
        QStringLiteral("Ocorreu um erro ao tentar imprimir os carnês.\r\nNão há nenhum registro na lista de documentos "
                       "para realizar a impressão de carnês")));
    Ajustar(QStringLiteral("modelo_carne"), 2);
    EXPECT_TRUE(QdTeste::Lanca<uTypes::EValidationError>(
        [] { ImprimirCarnes({101}); },
        QStringLiteral("Ocorreu um erro ao tentar imprimir os carnês.\r\nModelo de documento de recebimento não "
                       "suportado")));
    GetLocalConfig().ImpressoraCarne().SetNomeImpPadrao(QStringLiteral("OUTRA"));
    EXPECT_TRUE(QdTeste::Lanca<EQDPrintError>(
        [] { ImprimirCarnes({101}); },
        QStringLiteral("Atenção! A impressora para impressão dos carnês não está definida ou é inválida")));
    EXPECT_TRUE(Termica.Jobs().isEmpty());
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}
