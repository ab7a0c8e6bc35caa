// The management reports opened from their actions on the demo database:
// each dialog takes the last twelve months, runs its report, and the PDF
// shows the totals a plain query sums over the same notes or titles.
#include "EstacaoDemo.h"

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

namespace tst_uTelasRelatorios_impl {

class TRelatoriosDemoTest : public TEstacaoDemo {
protected:
    TRelatoriosDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& R, bool) {
            const QString pdf = Pasta.Arquivo(QStringLiteral("relatorio.pdf"));
            const TQRPreparedReport p = R.Prepare();
            p.ExportToPdf(pdf);
            if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
                p.ExportToPng(QDir(fotos).filePath(FNome + QStringLiteral(".png")), 0, 96);
            Textos << QdTeste::TextoDoPdf(pdf);
        });
        Fim = QDate::currentDate();
        Inicio = Fim.addYears(-1).addDays(1);
    }
    ~TRelatoriosDemoTest() override {
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }
    // Runs the action; its dialog takes the period, then Preparar, then Ok
    // once. A text report comes up in the viewer, whose text is kept as the
    // PDF's would be.
    void Rodar(const char* Acao, const QString& Nome, const std::function<void(TForm&)>& Preparar, bool Visor) {
        FNome = Nome;
        const int antes = FModal.Executados();
        FModal.Esperar([&](TForm& f) {
            auto* periodo = f.findChild<TfmePeriodo*>(QStringLiteral("fmePeriodo1"));
            EXPECT_NE(periodo, nullptr);
            periodo->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(Word(Inicio.year()), Word(Inicio.month()),
                                                                              Word(Inicio.day())))));
            periodo->SetDataFinal(QVariant::fromValue(
                TDateTime(EncodeDate(Word(Fim.year()), Word(Fim.month()), Word(Fim.day())))));
            if (Preparar) Preparar(f);
            FotografarWidget(f, QStringLiteral("hub_") + Nome);
            f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            return int(mrCancel);
        });
        if (Visor)
            FModal.Esperar([&](TForm& f) {
                auto* memo = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
                EXPECT_NE(memo, nullptr);
                if (memo) Textos << memo->toPlainText();
                FotografarWidget(f, QStringLiteral("hub_") + Nome + QStringLiteral("_texto"));
                return int(mrOk);
            });
        ASSERT_TRUE(MainFormController->Acao(QString::fromLatin1(Acao))->Execute());
        EXPECT_EQ(FModal.Executados() - antes, Visor ? 2 : 1);
    }
    // One money figure a plain query gives over the period (:i from the start
    // of its first day, :f to the end of its last) as the reports print it.
    QString Valor(const QString& Sql) {
        const QList<fb::Row> r = Consultar(Sql, {{QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))},
                                                 {QStringLiteral("f"), QDateTime(Fim, QTime(23, 59, 59, 999))}});
        return FormatCurr(QStringLiteral("###,###,##0.00"), Currency(r.value(0).value(0).toDouble()));
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TModalRoteirizado FModal;
    QStringList Textos;
    QDate Inicio, Fim;
    QString FNome;
};

}  // namespace tst_uTelasRelatorios_impl

using namespace tst_uTelasRelatorios_impl;

// Each report with its hub action and dialog: every figure a plain query
// sums over the same rows shows in the printed text, where the report puts
// it (%1 in Onde stands for the figure). The first figure of each report is
// never zero on the demo, so a report that lost its rows cannot pass.
TEST_F(TRelatoriosDemoTest, EachHubReportPrintsThePlainQueryTotals) {
    struct TTotal {
        QString Onde;  // a pattern with %1 for the figure
        QString Sql;   // one value over the period :i .. :f
    };
    const QString vendas = QStringLiteral(
        "select cast(coalesce(sum(n.valor_contabil), 0) as double precision) from notas n "
        "join tipos_nota t on (t.id = n.tipo_nota_id) %1 where n.acodempresa = '1' and t.atipo = '01' "
        "and n.dvenda between :i and :f and %2");
    // The regular lines of regular sale notes, as the profitability report reads them.
    const QString itens = QStringLiteral(
        "select cast(coalesce(sum(cast(i.nqtde * %1 as numeric(15,2))), 0) as double precision) from notas_items i "
        "join notas n on (i.nota_id = n.id) join tipos_nota t on (t.id = n.tipo_nota_id) where n.acodempresa = '1' "
        "and n.tipo = 'S' and n.astatus in ('E','T') and i.astatus = 'E' and t.atipo = '01' "
        "and n.dvenda between :i and :f");
    const struct {
        const char* Acao;
        const char* Nome;
        std::function<void(TForm&)> Preparar;
        bool Visor;  // a text report shown in the viewer rather than a PDF
        std::vector<TTotal> Totais;
        const char* Mostra;  // a line the report must print
    } casos[] = {
        {"actRelVendasNoPeriodo", "vendas_no_periodo", {}, false,
         {{QStringLiteral("TOTAL GERAL:\\s+%1"), vendas.arg(QString(), QStringLiteral("n.astatus in ('E','T','C','M')"))},
          {QStringLiteral("CANCELAMENTOS\\(-\\):\\s+%1"), vendas.arg(QString(), QStringLiteral("n.astatus = 'C'"))}},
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
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        Textos.clear();
        Rodar(c.Acao, QString::fromLatin1(c.Nome), c.Preparar, c.Visor);
        ASSERT_EQ(Textos.size(), 1);
        const QString& texto = Textos[0];
        EXPECT_TRUE(texto.contains(QString::fromLatin1(c.Mostra))) << texto.toStdString();
        for (const TTotal& t : c.Totais) {
            const QString valor = Valor(t.Sql);
            if (&t == &c.Totais.front()) { EXPECT_NE(valor, QStringLiteral("0,00")) << t.Sql.toStdString(); }
            EXPECT_TRUE(texto.contains(QRegularExpression(t.Onde.arg(QRegularExpression::escape(valor)))))
                << t.Onde.arg(valor).toStdString() << '\n' << texto.toStdString();
        }
    }
}

// The receipts console's "Relatorio de Contas a Receber" with "Mostrar Sub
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
