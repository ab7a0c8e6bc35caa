// The stock and sales demonstratives and the stock reports by sector of the
// hub on the demo database: each dialog opens from its action, runs its
// report over the demo's year of stock journal (296) and the PDF read back
// carries the demo's figures.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <PlanilhasLidas.h>
#include <fmDlgDemonstrativoCustosExportavel.h>
#include <fmDlgParamPrevisaoConsumoProximoPeriodo.h>
#include <fmDlgParamRelDemonstEstoquePorSetor.h>
#include <DBGrids.h>
#include <fmDlgParamRelDemonstrativo.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

namespace tst_uTelasDemonstrativosEstoque_impl {

class TDemonstrativosDemoTest : public TRelatoriosDemoTest {
protected:
    // The demo journal's twelve months: from the first of the month a year
    // before the current one to the end of the last month.
    static std::pair<QDate, QDate> Meses() {
        const QDate hoje = ToQDateTime(Date()).date();
        const QDate fim = hoje.addDays(-hoje.day());
        return {QDate(fim.year(), fim.month(), 1).addMonths(-11), fim};
    }
    static void DozeMeses(TForm& Dialogo) {
        auto* periodo = Dialogo.findChild<TfmePeriodo*>(QStringLiteral("fmePeriodo1"));
        const auto [ini, fim] = Meses();
        periodo->SetDataInicial(QVariant::fromValue(EncodeDate(Word(ini.year()), Word(ini.month()), Word(ini.day()))));
        periodo->SetDataFinal(QVariant::fromValue(EncodeDate(Word(fim.year()), Word(fim.month()), Word(fim.day()))));
    }
    // Acao's report over the twelve months, Ajustar setting the dialog; its text.
    QString Texto(const char* Acao, const char* Nome, const std::function<void(TForm&)>& Ajustar = {}) {
        Textos.clear();
        Rodar(Acao, QLatin1String(Nome),
              [&](TForm& f) {
                  DozeMeses(f);
                  if (Ajustar) Ajustar(f);
              },
              false);
        EXPECT_EQ(Textos.size(), 1);
        return Textos.value(0);
    }
};

}  // namespace tst_uTelasDemonstrativosEstoque_impl

using namespace tst_uTelasDemonstrativosEstoque_impl;

// The trena's year at its cost of 9,50: 75 in, 156 entered, 124 out, 107 at
// the end, which is the stock the product shows.
TEST_F(TDemonstrativosDemoTest, CustosPelaAcao) {
    const QString texto = Texto("actRelDemonstrativoCustos", "demonstrativo_custos");
    EXPECT_TRUE(texto.contains(QStringLiteral("DEMONSTRATIVO DO ESTOQUE - CUSTOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(
        QStringLiteral("TRENA 5M EMBORRACHADA.*75\\s+712,50\\s+156\\s+1.482,00\\s+124\\s+1.178,00\\s+107\\s+1.016,50"))))
        << texto.toStdString();
    EXPECT_EQ(Consultar(QStringLiteral("select cast(nestoqatual as double precision) from produtos where "
                                       "acodempresa = '1' and acodproduto = '296001'"))
                  .value(0)
                  .value(0)
                  .toDouble(),
              107);
}

// The same year in the exportable grid: the trena's row as the printed
// statement gives it; the footer's totals are the procedure's sums for the
// current company.
TEST_F(TDemonstrativosDemoTest, CustosExportavelPelaAcao) {
    QStringList trena, rodape;
    FModal.Esperar([&](TForm& f) {
        DozeMeses(f);
        FotografarWidget(f, QStringLiteral("hub_demonstrativo_exportavel"));
        f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return int(mrCancel);
    });
    FModal.Esperar([&](TForm& f) {
        auto& g = dynamic_cast<TfrmDlgDemonstrativoCustosExportavel&>(f);
        for (const QStringList& l : QdTeste::CelulasCsv(g.mxDCDBGridExport1.Texto(xtTAB), u'\t'))
            if (l.value(0) == QLatin1String("296001")) trena = l;
        TColumns& c = g.dbgDados->Columns();
        for (int i = 0; i < c.Count(); ++i)
            if (c[i].Rodape().Tipo != trNenhum) rodape << g.dbgDados->TextoRodape(c[i]);
        FotografarWidget(f, QStringLiteral("hub_demonstrativo_exportavel_grade"));
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelDemonstrativoExportavel"))->Execute());
    EXPECT_EQ(trena.mid(3, 15), (QStringList{"TRENA 5M EMBORRACHADA", "FORTEX", "UN", "75", "9,50", "712,50", "156", "9,50",
                                             "1.482,00", "124", "9,50", "1.178,00", "107", "9,50", "1.016,50"}));
    const auto [ini, fim] = Meses();
    const fb::Row somas = Consultar(QStringLiteral("select cast(sum(a_valor) as double precision), cast(sum(b_valor) as double precision), "
                                                   "cast(sum(c_valor) as double precision), cast(sum(t_valor) as double precision) "
                                                   "from estoque_demonstrativo('1', :i, :f)"),
                                    {{QStringLiteral("i"), QDateTime(ini, QTime(0, 0))},
                                     {QStringLiteral("f"), QDateTime(fim, QTime(23, 59, 59, 999))}})
                              .value(0);
    ASSERT_EQ(rodape.size(), 9);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rodape[2 + 2 * i], FormatCurr(QStringLiteral("###,###,##0.00"), Currency(somas.value(i).toDouble())));
    EXPECT_NE(rodape[2], QStringLiteral("0,00"));
}

// The forecast's action stays disabled whatever the rights; enabled here,
// it opens the screen, whose twelve months list what the company sold, each
// product's quantity that of a plain sum of its regular notes.
TEST_F(TDemonstrativosDemoTest, PrevisaoDeConsumoPelaAcao) {
    TAction* acao = MainFormController->Acao(QStringLiteral("actRelPrevisaoConsumo"));
    EXPECT_FALSE(acao->Enabled());
    acao->SetEnabled(true);
    QStringList produtos;
    QList<double> vendidos;
    FModal.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgParamPrevisaoConsumoProximoPeriodo&>(F);
        const auto [ini, fim] = Meses();
        f.edtDataIni->setDate(ini);
        f.edtDataFin->setDate(fim);
        f.btnAjudaClick();
        for (f.cdsDados.First(); !f.cdsDados.Eof(); f.cdsDados.Next()) {
            produtos << f.cdsDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
            vendidos << f.cdsDados.FieldByName(QStringLiteral("SUM")).AsFloat();
        }
        f.cdsDados.First();
        FotografarWidget(f, QStringLiteral("hub_previsao_consumo"));
        return int(mrCancel);
    });
    ASSERT_TRUE(acao->Execute());
    ASSERT_FALSE(produtos.isEmpty());
    const auto [ini, fim] = Meses();
    for (qsizetype i = 0; i < produtos.size(); ++i) {
        const double soma = Consultar(QStringLiteral("select cast(sum(iif(t.atipo = '03', -i.nqtde, i.nqtde)) as double precision) "
                                                     "from notas n join notas_items i on i.nota_id = n.id "
                                                     "left join tipos_nota t on t.id = n.tipo_nota_id "
                                                     "where n.acodempresa = '1' and (t.atipo in ('01', '03') or "
                                                     "t.id is null and n.tipo = 'S') and "
                                                     "n.astatus in ('E', 'T') and i.astatus = 'E' and "
                                                     "n.dvenda between :i and :f and i.acodproduto = :p"),
                                      {{QStringLiteral("i"), QDateTime(ini, QTime(0, 0))},
                                       {QStringLiteral("f"), QDateTime(fim, QTime(23, 59, 59, 999))},
                                       {QStringLiteral("p"), produtos[i]}})
                                .value(0)
                                .value(0)
                                .toDouble();
        EXPECT_DOUBLE_EQ(vendidos[i], soma) << produtos[i].toStdString();
    }
}

TEST_F(TDemonstrativosDemoTest, VendasPelaAcaoComFiltroDeMarca) {
    const QString texto = Texto("actRelDemonstrativoSaidas", "demonstrativo_vendas", [](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgCustomParamRelDemonstrativo&>(f);
        d.cboMarca->setCurrentIndex(d.cboMarca->findText(QStringLiteral("PINTAMAX")));
        d.cboMarcaChange();
    });
    EXPECT_TRUE(texto.contains(QStringLiteral("DEMONSTRATIVO DO ESTOQUE - VENDAS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Marca: PINTAMAX"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("ROLO DE LA 23CM"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("TRENA 5M"))) << texto.toStdString();
}

TEST_F(TDemonstrativosDemoTest, SimplificadoPelaAcao) {
    const QString texto = Texto("actRelDemonstrativoSimplificado", "demonstrativo_simplificado");
    EXPECT_TRUE(texto.contains(QStringLiteral("DEMONSTRATIVO DE VENDAS - SIMPLIFICADO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Margem de segurança: 3"))) << texto.toStdString();
}

// The trena in the store over the twelve months: 15 in, 120 bought, 108
// sold and 4 adjusted away, 23 at the end; the other two sectors apart.
TEST_F(TDemonstrativosDemoTest, EstoquePorSetorPelaAcao) {
    const QString texto = Texto("actRelDemonstrativoEstoquePorSetor", "estoque_por_setor", [](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgParamRelDemonstEstoquePorSetor&>(f);
        EXPECT_EQ(d.Caption(), QStringLiteral("Desmonstrativo do estoque por setor"));
        d.chkProduto->setChecked(true);
        d.edtCodigoProduto->SetText(QStringLiteral("296001"));
    });
    EXPECT_TRUE(texto.contains(QStringLiteral("DEMONSTRATIVO DO ESTOQUE POR SETOR"))) << texto.toStdString();
    for (const char* setor : {"LOJA", "DEPOSITO", "ALMOXARIFADO"}) EXPECT_TRUE(texto.contains(QLatin1String(setor))) << setor;
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("15\\s+120\\s+112\\s+23")))) << texto.toStdString();
}

// The adjustments of the trena: four in the store, one unit each, at no
// recorded cost.
TEST_F(TDemonstrativosDemoTest, AjustesPelaAcao) {
    const QString texto = Texto("actRelAjustesEstoque", "ajustes_estoque", [](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgParamRelDemonstEstoquePorSetor&>(f);
        EXPECT_TRUE(d.chkAgrupar->isHidden());
        d.chkProduto->setChecked(true);
        d.edtCodigoProduto->SetText(QStringLiteral("296001"));
    });
    EXPECT_TRUE(texto.contains(QStringLiteral("LEVANTAMENTO DOS AJUSTES DE ESTOQUE"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("TRENA 5M")), 1) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Qtde de itens listados: 4"))) << texto.toStdString();
}
