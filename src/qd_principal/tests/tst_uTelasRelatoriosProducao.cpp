// The production queries and reports of the hub on the demo database: each
// opens from its action and shows what a plain query over the demo gives.
#include "HubDemo.h"
#include "RelatoriosDemo.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <QdFotos.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <fmConCapacidadesProducao.h>
#include <fmDlgParamRelProducao.h>

#include <QDate>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_uTelasRelatoriosProducao_impl {

class TRelatoriosProducaoHubTest : public THubDemo {
protected:
    double Valor(const QString& Sql) { return Consultar(Sql).value(0).value(0).toDouble(); }
};

// The demo's bench line: its hours per unit are the mean of its stages'
// times, its resources' useful hours their shifts less set-up and finishing.
TEST_F(TRelatoriosProducaoHubTest, CapacidadesAbrePelaAcaoEMedeALinhaDaDemo) {
    // The month's working days are the demo's current month.
    HojeNoDiaDoBanco();
    Config->SetCodCliente(4);
    MainFormController->AplicarPermissoes(*UsuarioLogado);
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCapacidadesProducao"))->Execute());
    std::unique_ptr<TfrmConCapacidadesProducao> tela(Aberta<TfrmConCapacidadesProducao>("frmConCapacidadesProducao"));
    ASSERT_NE(tela, nullptr);
    tela->edtCodProduto->SetText(QStringLiteral("230010"));
    tela->edtCodProdutoExit();
    tela->btnPesquisar->click();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();

    // Every demo stage and resource time is in minutes, every shift in hours.
    const double horasPorUnidade =
        Valor(QStringLiteral("select avg(cast(e.qtde * p.qtde_producao as double precision)) / 60 from pcp_etapas e "
                             "join pcp_processos p on p.id = e.processo_id where p.linha_id = 1"));
    const double util = Valor(QStringLiteral(
        "select avg(cast(r.tempo_turno as double precision) - cast(r.tempo_preparacao + r.tempo_finalizacao as "
        "double precision) / 60) "
        "from pcp_recursos r where r.id in (select e.recurso_id from pcp_etapas e join pcp_processos p on p.id = "
        "e.processo_id where p.linha_id = 1)"));
    const QDate hoje = ToQDate(Date());
    const int dias = int(Valor(QStringLiteral("select dias_uteis_mes from tab_ano_mes where ano = %1 and mes = %2")
                                   .arg(hoje.year())
                                   .arg(hoje.month())));
    ASSERT_GT(horasPorUnidade, 0);
    const TCapacidadesProducao& r = tela->Resultado();
    EXPECT_NEAR(r.Efetiva.Dia, util / horasPorUnidade, 1e-6);
    EXPECT_NEAR(r.Disponivel.MesUtil, dias * 8 / horasPorUnidade, 1e-6);
    EXPECT_NEAR(r.Instalada.Mes, 720 / horasPorUnidade, 1e-6);
    const QStringList resumo = tela->mmoResumo->toPlainText().split(u'\n');
    EXPECT_EQ(resumo.value(0), QStringLiteral("Produto: BANCO DE MADEIRA RÚSTICO"));
    EXPECT_EQ(resumo.value(8), FloatToStrF(dias * util / horasPorUnidade, ffFixed, 10, 2) +
                                   QStringLiteral(" UN/mes útil (%1 dias)").arg(dias));
    const TChartSeries& barras = tela->chtCapacidades->Description().Series.at(0);
    ASSERT_EQ(barras.Points.size(), 4u);
    EXPECT_NEAR(barras.Points[3].Value, dias * (24 - util) / horasPorUnidade, 1e-6);
    FotografarWidget(*tela, QStringLiteral("fmConCapacidadesProducao_demo"));
}

class TRelatoriosProducaoDemoTest : public TRelatoriosDemoTest {};

// The demo's year of finished orders and their losses in company '1': the
// printed totals are what plain queries over the same rows give.
TEST_F(TRelatoriosProducaoDemoTest, RelatoriosDeProducaoConferemComAsOrdensDaDemo) {
    const auto mesa = [](TForm& F) {
        dynamic_cast<TfrmDlgCustomParamRelProducao&>(F).edtCodProduto->SetText(QStringLiteral("230011"));
    };
    const auto analitico = [](TForm& F) {
        dynamic_cast<TfrmDlgParamRelPerdasMateriaPrimaProducao&>(F).rbAnalitico->setChecked(true);
    };
    const QString perdas = QStringLiteral(
        "select sum(om.qtde_perdida * u.fator_conv * p.nprecocusto) from pcp_ordem o join pcp_ordem_materiais om on "
        "om.ordem_id = o.id join produtos p on p.acodproduto = om.acodproduto and p.acodempresa = o.acodempresa "
        "join produtos_unidades_composicao u on u.acodproduto = om.acodproduto and u.unidade = om.un where "
        "o.acodempresa = '1' and om.qtde_perdida > 0 and o.dt_fim between :i and :f");
    const TCasoHub casos[] = {
        // The coffee table's material cost a unit is its composition at the
        // materials' last purchase prices.
        {"actRelProducaoPorProduto",
         "relProducaoPorProduto",
         mesa,
         false,
         {{QStringLiteral("TOTAL:\\s+%1"),
           QStringLiteral("select sum(o.qtde_produzida) * (select sum(c.qtde * p.nprecocompra_nf * u.fator_conv) "
                          "from pcp_composicao c join produtos p on p.acodproduto = c.item_id and p.acodempresa = '1' "
                          "join produtos_unidades_composicao u on u.acodproduto = c.item_id and u.unidade = c.unid "
                          "where c.acodproduto = '230011') from pcp_ordem o where o.acodempresa = '1' and o.status = "
                          "'FE' and o.acodproduto = '230011' and o.dt_fim between :i and :f")}},
         "Produto: 230011"},
        {"actAbrirRelPerdasMateriaPrimaProducao", "relPerdasSintetico", nullptr, false,
         {{QStringLiteral("Total\\s+%1"), perdas}}, "(SINT"},
        {"actAbrirRelPerdasMateriaPrimaProducao", "relPerdasAnalitico", analitico, false,
         {{QStringLiteral("Total:\\s+[\\d.,]+\\s+%1"), perdas + QStringLiteral(" and om.acodproduto = '230001'")}},
         "prima: 230001"},
    };
    for (const TCasoHub& c : casos) Conferir(c);
    // The last run was the analytic; the count of orders is checked on a run of its own.
    Conferir(casos[0]);
    const int ordens = Consultar(QStringLiteral("select count(*) from pcp_ordem where acodempresa = '1' and status = "
                                                "'FE' and acodproduto = '230011' and dt_fim between :i and :f"),
                                 {{QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))},
                                  {QStringLiteral("f"), QDateTime(Fim, QTime(23, 59, 59, 999))}})
                           .value(0)
                           .value(0)
                           .toInt();
    EXPECT_GT(ordens, 0);
    EXPECT_TRUE(Textos.value(0).contains(QStringLiteral("QTDE OP: %1").arg(ordens))) << Textos.value(0).toStdString();
}

}  // namespace tst_uTelasRelatoriosProducao_impl
