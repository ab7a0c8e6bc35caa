// November on the demo database, read by two reports that give one figure
// by law: the ICMS register's credits and debits of the month are the ones
// the SPED file of the month settles in E110.
#include "RelatoriosDemo.h"

#include <uAppCore.h>
#include <uGeradorSPED.h>

namespace tst_FigurasDoMesConferem_impl {

class TFigurasDoMesTest : public TRelatoriosDemoTest {
protected:
    TFigurasDoMesTest() {
        Inicio = QDate(2026, 11, 1);
        Fim = QDate(2026, 11, 30);
    }
    // The SPED file of the month with every kind of document, as the export
    // dialog runs it; its lines.
    QStringList Sped() {
        // Three customers of the month were registered without their town,
        // which the file refuses; their towns' codes given as a user would.
        for (const auto& [cliente, municipio] :
             {std::pair{22014, "3106200"}, std::pair{28401, "3509502"}, std::pair{28402, "3556206"}})
            Executar(QStringLiteral("update cliente set cod_municipio = :m where acodcliente = :c"),
                     {{QStringLiteral("m"), QString::fromLatin1(municipio)}, {QStringLiteral("c"), cliente}});
        TBundle p;
        p.SetString(QStringLiteral("sped.arquivo.pasta"), Saida.Caminho());
        p.SetString(QStringLiteral("sped.tipo_operacao"), QStringLiteral("A"));
        for (const char* k : {"sped.documentos.notas", "sped.documentos.cupons", "sped.documentos.cfe",
                              "sped.documentos.cte"})
            p.SetBoolean(QLatin1String(k), true);
        auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
        QString arquivo;
        g->Gerar(EncodeDate(2026, 11, 1), EncodeDate(2026, 11, 30), p, arquivo);
        QStringList linhas = QString::fromLatin1(QdTeste::LerArquivo(arquivo)).split(QStringLiteral("\r\n"));
        linhas.removeLast();
        return linhas;
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TPastaTemporaria Saida;
};

}  // namespace tst_FigurasDoMesConferem_impl

using namespace tst_FigurasDoMesConferem_impl;

TEST_F(TFigurasDoMesTest, TheIcmsRegisterCreditsWhatTheSpedSettles) {
    Rodar("actRelApuracaoICMS", QStringLiteral("apuracao_icms_novembro"), nullptr, false);
    ASSERT_EQ(Textos.size(), 1);
    const QString registro = Textos[0];
    const QStringList sped = Sped();
    QString e110;
    for (const QString& l : sped)
        if (l.startsWith(QStringLiteral("|E110|"))) e110 = l;
    ASSERT_FALSE(e110.isEmpty());
    // VL_TOT_DEBITOS and VL_TOT_CREDITOS, the second and sixth fields, as
    // the register prints money: the tax of its exits' and its entries' totals.
    const auto valor = [&e110](int Campo) {
        return FormatCurr(QStringLiteral("###,###,##0.00"),
                          Currency(e110.section(u'|', Campo, Campo).replace(u',', u'.').toDouble()));
    };
    QStringList impostos;
    const QRegularExpression total(QStringLiteral("\\nTotal\\s+[\\d.,]+\\s+[\\d.,]+\\s+([\\d.,]+)"));
    for (auto m = total.globalMatch(registro); m.hasNext();) impostos << m.next().captured(1);
    ASSERT_EQ(impostos.size(), 2) << registro.toStdString();
    EXPECT_NE(valor(6), QStringLiteral("0,00"));
    EXPECT_EQ(impostos[0], valor(6)) << e110.toStdString();
    EXPECT_EQ(impostos[1], valor(2)) << e110.toStdString();
}
