// The management reports opened from their actions on the demo database:
// each dialog takes the last twelve months, runs its report, and the PDF
// shows the totals a plain query sums over the same notes or titles.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Math.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmConRecebimentos.h>
#include <fmDlgParamRelResumoVendas.h>
#include <fmDlgParamRelVendasPeriodo.h>
#include <fmDlgParamRelVendasPorConvenio.h>
#include <frPeriodo.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <vector>

#include <gtest/gtest.h>

// Each report with its hub action and dialog: every figure a plain query
// sums over the same rows shows in the printed text, where the report puts
// it (%1 in Onde stands for the figure). The first figure of each report is
// never zero on the demo, so a report that lost its rows cannot pass.
TEST_F(TRelatoriosDemoTest, EachHubReportPrintsThePlainQueryTotals) {
    const QString vendas = QStringLiteral(
        "select cast(coalesce(sum(n.valor_contabil), 0) as double precision) from notas n "
        "left join tipos_nota t on (t.id = n.tipo_nota_id) %1 where n.acodempresa = '1' and (t.atipo = '01' or "
        "t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.dvenda between :i and :f and %2");
    // The regular lines of regular sale notes, as the profitability report reads them.
    const QString itens = ComoVenda(QStringLiteral(
        "select cast(coalesce(sum(cast(i.nqtde * %1 as numeric(15,2))), 0) as double precision) from notas_items i "
        "join notas n on (i.nota_id = n.id) join tipos_nota t on (t.id = n.tipo_nota_id) where n.acodempresa = '1' "
        "and n.tipo = 'S' and n.astatus in ('E','T') and i.astatus = 'E' and t.atipo = '01' "
        "and n.dvenda between :i and :f"));
    const TCasoHub casos[] = {
        {"actRelVendasNoPeriodo", "vendas_no_periodo", {}, false,
         {{QStringLiteral("TOTAL GERAL:\\s+%1"), vendas.arg(QString(), QStringLiteral("n.astatus in ('E','T','C','M')"))},
          {QStringLiteral("CANCELAMENTOS\\(-\\):\\s+%1"),
           vendas.arg(QString(), QStringLiteral("n.astatus in ('C','M')"))}},
         "VENDAS NO PER"},
        {"actRelResumoVendasPorVendedor", "resumo_por_vendedor", {}, false,
         {{QStringLiteral("Total:\\s+\\d+\\s+%1"), vendas.arg(QString(), QStringLiteral("n.astatus in ('E','T')"))}},
         "PAULA REGINA MENDES"},
        {"actRelVendasPorConvenio", "vendas_por_convenio",
         [](TForm& f) { dynamic_cast<TfrmDlgParamRelVendasPorConvenio&>(f).chkAgrupar->setChecked(true); }, false,
         {{QStringLiteral("Total Geral\\s+%1"),
           vendas.arg(QStringLiteral("join cliente c on (c.acodcliente = n.acodcliente)"),
                      QStringLiteral("c.parent_id is not null"))}},
         "SINDICATO DOS COMERCIARIOS DE CAMPINAS"},
        // By product, synthetic: the one variant closing with a grand total.
        {"actRelVendasLucratividade", "lucratividade",
         [](TForm& f) { f.findChild<QRadioButton*>(QStringLiteral("radSintetico"))->setChecked(true); }, true,
         {{QStringLiteral("\\| TOTAL\\s+\\|\\s+\\|\\s+[\\d.,]+\\s+\\|\\s+%1 \\|"), itens.arg(QStringLiteral("i.npreco"))},
          {QStringLiteral("\\| TOTAL\\s+\\|\\s+\\|\\s+%1 \\|"), itens.arg(QStringLiteral("i.nprecocusto"))}},
         "RELATORIO DE VENDAS/LUCRATIVIDADE POR PRODUTO - SINTETICO"},
        // Every status; the open amounts carry interest to today, the paid ones do not.
        {"actRelContasReceberPorVendedor", "titulos_por_vendedor", {}, true,
         {{QStringLiteral("\\| Total Geral\\s+\\|\\s+[\\d.,-]+\\s+\\|\\s+%1 \\|"),
           QStringLiteral("select cast(coalesce(sum(cr.valor_pago), 0) as double precision) from contasreceber cr "
                          "join notas n on (cr.venda_id = n.id) join vendedores v on (n.acodvendedor = v.acodvendedor) "
                          "join cliente c on (cr.cliente_id = c.acodcliente) where cr.acodempresa = '1' "
                          "and cr.data_vencto between :i and :f")}},
         "RELATORIO DE CONTAS A RECEBER POR VENDEDOR"},
    };
    for (const TCasoHub& c : casos) Conferir(c);
}

// The receipts console's "Relatório de Contas a Receber" with "Mostrar Sub
// Total": the report service the start-up creates previews the open titles
// the console lists by customer, with the totals of a plain query over them.
TEST_F(TRelatoriosDemoTest, TitulosPorClienteFromTheReceiptsConsole) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConContasReceber"))->Execute());
    TfrmConRecebimentos* tela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmConRecebimentos")) tela = dynamic_cast<TfrmConRecebimentos*>(w);
    ASSERT_NE(tela, nullptr);
    const std::unique_ptr<TfrmConRecebimentos> fecha(tela);
    tela->chkDataIni->setChecked(false);
    tela->chkDataFin->setChecked(false);
    tela->chkStatus->setChecked(true);
    tela->cboStatus->setCurrentIndex(0);  // open
    tela->btnPesquisarClick();
    ASSERT_GT(tela->edtQtde->AsInteger(), 10);
    tela->chkSubTotal->setChecked(true);
    FNome = QStringLiteral("titulos_por_cliente");
    tela->relCRClick();
    ASSERT_EQ(Textos.size(), 1);
    const auto soma = [this](const char* Valor) {
        const QList<fb::Row> r = Consultar(QStringLiteral("select cast(sum(%1) as double precision) from contasreceber "
                                                          "where acodempresa = '1' and status = 'A'")
                                               .arg(QLatin1String(Valor)));
        return FormatCurr(QStringLiteral("###,###,##0.00"), Currency(r.value(0).value(0).toDouble()));
    };
    const QString pago = soma("valor_pago"), nominal = soma("valor_nominal"),
                  ajustado = soma("valor_nominal + juros + multa - desconto");
    EXPECT_NE(nominal, QStringLiteral("0,00"));
    EXPECT_TRUE(Textos[0].contains(QStringLiteral("LISTAGEM DE TITULOS POR CLIENTE")));
    EXPECT_TRUE(Textos[0].contains(QRegularExpression(QStringLiteral("Totais:\\s+") + QRegularExpression::escape(pago))))
        << pago.toStdString() << Textos[0].toStdString();
    EXPECT_TRUE(Textos[0].contains(QRegularExpression(QRegularExpression::escape(nominal) + QStringLiteral("\\s+") +
                                                      QRegularExpression::escape(ajustado))))
        << nominal.toStdString() << " " << ajustado.toStdString() << Textos[0].toStdString();
}
