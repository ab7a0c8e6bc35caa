// The production map screen: a finished product's months of the period with
// what was sold, the moving averages in the grid and the very same numbers
// in the chart, the series chosen, and the plan of the current month.
#include "TelasProducao.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <Math.h>
#include <fmDlgManMapaProducao.h>
#include <uAppCoreExcecoes.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgManMapaProducao_impl {

class TMapaProducaoTelaTest : public TTelasProducao {
protected:
    TMapaProducaoTelaTest() {
        for (int mes = 1; mes <= 12; ++mes)
            Executar(QStringLiteral("insert into tab_ano_mes (ano, mes) values (2025, :m)"), {{QStringLiteral("m"), mes}});
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"));
        // June to November 2025: 10, 20, 30, nothing, 40,6 and 60 sold.
        const std::pair<int, double> vendas[] = {{6, 10}, {7, 20}, {8, 30}, {10, 40.6}, {11, 60}};
        for (const auto& [mes, qtde] : vendas) {
            ++FNota;
            Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, tipo_nota_id, astatus, dvenda) values "
                                    "(:id, '1', 'S', 1, 'E', :d)"),
                     {{QStringLiteral("id"), FNota}, {QStringLiteral("d"), QStringLiteral("2025-%1-15").arg(mes)}});
            Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodempresa, acodproduto, nqtde) "
                                    "values (:id, 1, '1', '1000', :q)"),
                     {{QStringLiteral("id"), FNota}, {QStringLiteral("q"), qtde}});
        }
        Logar(1);
        f.reset(TForm::Create<TfrmDlgManMapaProducao>());
        f->Hoje = QDate(2025, 11, 20);
        f->show();
    }
    double Planejado() {
        return Consultar(QStringLiteral("select cast(qtde_produzir as double precision) from pcp_mapa_producao mp join "
                                        "tab_ano_mes am on am.id = mp.ano_mes_id where am.ano = 2025 and am.mes = 11 "
                                        "and mp.acodproduto = '1000' and mp.acodempresa = '1'"))
            .value(0)
            .value(0, -1)
            .toDouble();
    }
    TFormPtr<TfrmDlgManMapaProducao> f;
    int FNota = 950000;
};

TEST_F(TMapaProducaoTelaTest, GridAndChartShowTheSameAverages) {
    f->edtCodProduto->SetText(QStringLiteral("1000"));
    f->cboPeriodos->setCurrentIndex(2);
    f->edtCodProdutoExit();
    ASSERT_EQ(f->dbgMapaProducao->rowCount(), 6);
    EXPECT_EQ(f->dbgMapaProducao->item(0, 1)->text(), QStringLiteral("11"));
    EXPECT_EQ(f->dbgMMS->item(2, 0)->text(), QString());  // September: nothing sold
    f->btnCalcMMSClick();
    // Oldest to newest 10, 20, 30, 0, 41, 60: each month's averages by hand.
    const char* esperado[6][3] = {{"50,50", "33,67", "26,83"}, {"20,50", "23,67", ""}, {"15,00", "16,67", ""},
                                  {"25,00", "20,00", ""},      {"15,00", "", ""},        {"", "", ""}};
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(f->dbgMMS->item(i, c + 1)->text(), QString::fromLatin1(esperado[i][c])) << i << ' ' << c;
    // "Todos": the chart holds the sales and the three averages, newest month
    // at the left, each point the grid's number.
    f->rgDefinirMMS->button(3)->click();
    const TChartDescription& d = f->chtMMS->Description();
    ASSERT_EQ(d.Series.size(), 4u);
    EXPECT_EQ(d.Series[0].Title, QStringLiteral("Vendas"));
    ASSERT_EQ(d.Series[0].Points.size(), 6u);
    EXPECT_EQ(d.Series[0].Points[0].Label, QStringLiteral("11/2025"));
    EXPECT_EQ(d.Series[0].Points[1].Value, 41);
    for (int s = 1; s <= 3; ++s) {
        ASSERT_EQ(d.Series[size_t(s)].Points.size(), size_t(6 - (s == 1 ? 1 : s == 2 ? 2 : 5))) << s;
        for (size_t i = 0; i < d.Series[size_t(s)].Points.size(); ++i)
            EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), d.Series[size_t(s)].Points[i].Value),
                      f->dbgMMS->item(int(i), s)->text())
                << s << ' ' << i;
    }
    FotografarWidget(*f, QStringLiteral("fmDlgManMapaProducao"));
    // One average chosen: the sales and that one.
    f->rgDefinirMMS->button(1)->click();
    ASSERT_EQ(f->chtMMS->Description().Series.size(), 2u);
    EXPECT_EQ(f->chtMMS->Description().Series[1].Title, QStringLiteral("MMS(3)"));
}

TEST_F(TMapaProducaoTelaTest, ThePlanOfTheCurrentMonthIsStoredAndShown) {
    f->edtCodProduto->SetText(QStringLiteral("1000"));
    f->edtCodProdutoExit();
    ASSERT_EQ(f->dbgMapaProducao->rowCount(), 1);
    f->edtQtdProduzir->SetAsInteger(-3);
    EXPECT_THROW(f->btnLancarClick(), uAppCore::EValidationError);
    EXPECT_EQ(Planejado(), -1);
    f->edtQtdProduzir->SetAsInteger(45);
    Caixas.Responder(IDNO);
    f->btnLancarClick();
    EXPECT_EQ(Planejado(), -1);
    Caixas.Responder(IDYES);
    f->btnLancarClick();
    EXPECT_EQ(Planejado(), 45);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Lançamento efetuado com sucesso."));
    EXPECT_EQ(f->edtQtdProduzir->AsInteger(), 0);
    EXPECT_EQ(f->dbgMapaProducao->item(0, 2)->text(), QStringLiteral("45"));
}

TEST_F(TMapaProducaoTelaTest, ARawMaterialOrAnUnknownCodeIsRefused) {
    const std::pair<const char*, const char*> casos[] = {
        {"2001", "O Produto informado não é \"Produto Acabado\""}, {"7777", "Produto inválido"}};
    for (const auto& [codigo, mensagem] : casos) {
        f->edtCodProduto->SetText(QString::fromLatin1(codigo));
        try {
            f->edtCodProdutoExit();
            ADD_FAILURE() << codigo;
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(mensagem));
        }
        EXPECT_EQ(f->edtDescricao->Text(), QString());
        EXPECT_EQ(f->edtCodProduto->Text(), QString::fromLatin1(codigo));
    }
    // A code of value 0 clears the map.
    f->edtCodProduto->SetText(QStringLiteral("1000"));
    f->edtCodProdutoExit();
    f->edtCodProduto->SetText(QStringLiteral("0"));
    f->btnAnaliseClick();
    EXPECT_EQ(f->dbgMapaProducao->rowCount(), 0);
    EXPECT_TRUE(f->chtMMS->Description().Series[0].Points.empty());
}

}  // namespace tst_fmDlgManMapaProducao_impl
