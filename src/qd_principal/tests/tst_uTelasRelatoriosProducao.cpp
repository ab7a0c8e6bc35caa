// The production queries and reports of the hub on the demo database: each
// opens from its action and shows what a plain query over the demo gives.
#include "HubDemo.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <fmConCapacidadesProducao.h>

#include <QDate>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tst_uTelasRelatoriosProducao_impl {

class TRelatoriosProducaoHubTest : public THubDemo {
protected:
    double Valor(const QString& Sql) { return Consultar(Sql).value(0).value(0).toDouble(); }
};

// The demo's bench line: its hours per unit are the mean of its stages'
// times, its resources' useful hours their shifts less set-up and finishing.
TEST_F(TRelatoriosProducaoHubTest, CapacidadesAbrePelaAcaoEMedeALinhaDaDemo) {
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
        Valor(QStringLiteral("select cast(avg(e.qtde * p.qtde_producao) as double precision) / 60 from pcp_etapas e "
                             "join pcp_processos p on p.id = e.processo_id where p.linha_id = 1"));
    const double util = Valor(QStringLiteral(
        "select cast(avg(r.tempo_turno - (r.tempo_preparacao + r.tempo_finalizacao) / 60.0) as double precision) "
        "from pcp_recursos r where r.id in (select e.recurso_id from pcp_etapas e join pcp_processos p on p.id = "
        "e.processo_id where p.linha_id = 1)"));
    const QDate hoje = QDate::currentDate();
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

}  // namespace tst_uTelasRelatoriosProducao_impl
