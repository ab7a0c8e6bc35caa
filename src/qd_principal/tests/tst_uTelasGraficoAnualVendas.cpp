// The annual sales chart and the annual order summary by broker opened from
// the hub on the demo database, as user 0 opens them: the chart's yearly
// totals and the summary's brokers equal plain queries over the demo rows.
#include "HubDemo.h"

#include "../../qd_telas_base/tests/RelatoriosPrevistos.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmDlgParamRelResumoPedidosPorCorretorAnual.h>
#include <fmGraficoVendas.h>

#include <QPointer>

#include <gtest/gtest.h>

namespace tst_uTelasGraficoAnualVendas_impl {

class TGraficoAnualVendasHubTest : public THubDemo {
protected:
    ~TGraficoAnualVendasHubTest() override { delete FForm.data(); }
    // "key:value" rows of a plain query, sorted.
    QString Esperado(const QString& Sql) {
        QStringList r;
        for (const fb::Row& l : Consultar(Sql))
            r << VarToStr(l.value(0)).trimmed() + u':' + QString::number(l.value(1).toDouble(), 'f', 2);
        r.sort();
        return r.join(u';');
    }
    QPointer<TForm> FForm;
    QdTeste::TModalRoteirizado Modais;
};

}  // namespace tst_uTelasGraficoAnualVendas_impl

using namespace tst_uTelasGraficoAnualVendas_impl;

TEST_F(TGraficoAnualVendasHubTest, ChartOpensFromTheHubWithTheYearlySales) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirGraficoAnualVendas"))->Execute());
    auto* f = Aberta<TfrmGraficoVendas>("frmGraficoVendas");
    ASSERT_TRUE(f);
    FForm = f;
    f->edtAno->SetAsInteger(2026);
    f->CarregarDados();
    QStringList anos;
    for (f->ClientDataSet1.First(); !f->ClientDataSet1.Eof(); f->ClientDataSet1.Next())
        anos << f->ClientDataSet1.FieldByName(QStringLiteral("ano")).AsString() + u':' +
                    QString::number(f->ClientDataSet1.FieldByName(QStringLiteral("Total")).AsFloat(), 'f', 2);
    anos.sort();
    EXPECT_FALSE(anos.isEmpty());
    EXPECT_EQ(anos.join(u';'),
              Esperado(QStringLiteral(
                  "select extract(year from n.dvenda), cast(sum(n.valor_contabil) as double precision) from notas n "
                  "left join tipos_nota t on t.id = n.tipo_nota_id where n.acodempresa = '1' and (t.atipo = '01' "
                  "or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.astatus in ('E', 'T') "
                  "and n.dvenda >= '2024-01-01' and n.dvenda < '2027-01-01' group by 1")));
    f->ClientDataSet1.Last();
    FotografarWidget(*f, QStringLiteral("demo_GraficoAnualVendas"));
}

// The summary is offered to the customers whose layout has it (30 and 39).
TEST_F(TGraficoAnualVendasHubTest, BrokerSummaryRunsFromItsDialog) {
    TContextoAcesso ctx;
    ctx.Permissoes = &UsuarioLogado->Permissoes();
    ctx.CodUsuario = 0;
    ctx.CodCliente = 30;
    MainFormController->AplicarPermissoes(ctx);
    TAction* acao = MainFormController->Acao(QStringLiteral("actRelResumoPedidosPorCorretorAnual"));
    ASSERT_TRUE(acao->Visible());
    ASSERT_TRUE(acao->Enabled());
    QList<QdRelatorios::TPrevisto> p;
    Modais.Esperar([&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgParamRelResumoPedidosPorCorretorAnual&>(Form);
        d.edtAno->SetAsInteger(2026);
        p = QdRelatorios::Previstos(Pasta.Caminho(), QStringLiteral("demo_ResumoPedidosCorretorAnual"),
                                    [&] { d.btnOkClick(); });
        return int(mrCancel);
    });
    acao->Execute();
    EXPECT_EQ(Modais.Executados(), 1);
    ASSERT_EQ(p.size(), 1);
    QStringList linhas;
    for (const QString& l : QdRelatorios::Bandas(p[0].Preparado, QStringLiteral("qrbDetail"))) {
        const QStringList c = l.split(u'|');
        linhas << QString::number(c.value(1).toInt()) + u':' +
                      QString::number(QString(c.value(15)).remove(u'.').replace(u',', u'.').toDouble(), 'f', 2);
    }
    linhas.sort();
    EXPECT_EQ(linhas.join(u';'),
              Esperado(QStringLiteral(
                  "select p.corretor_id, cast(sum(p.valorpedido) as double precision) from pedidos p join vendedores v "
                  "on v.acodvendedor = "
                  "p.corretor_id where p.acodempresa = '1' and p.tipo in ('V', 'P') and p.status <> 'C' and "
                  "p.dataemissao >= '2026-01-01' and p.dataemissao < '2027-01-01' group by 1")));
}
