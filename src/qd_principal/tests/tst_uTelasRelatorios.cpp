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
#include <QPushButton>
#include <QRegularExpression>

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
    // Runs the action; its dialog takes the period, then Preparar, then Ok once.
    void Rodar(const char* Acao, const QString& Nome, const std::function<void(TForm&)>& Preparar = {}) {
        FNome = Nome;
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
        ASSERT_TRUE(MainFormController->Acao(QString::fromLatin1(Acao))->Execute());
        EXPECT_EQ(FModal.Executados(), 1);
    }
    // A money sum over the company's notes of the period as the reports print it.
    QString Soma(const QString& Valor, const QString& Juncao, const QString& Where) {
        const QList<fb::Row> r = Consultar(
            QStringLiteral("select cast(coalesce(sum(%1), 0) as double precision) from notas n %2 "
                           "where n.acodempresa = '1' and n.dvenda between :i and :f and %3")
                .arg(Valor, Juncao, Where),
            {{QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))},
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

TEST_F(TRelatoriosDemoTest, VendasNoPeriodoShowsTheYearsTotals) {
    Rodar("actRelVendasNoPeriodo", QStringLiteral("vendas_no_periodo"));
    ASSERT_EQ(Textos.size(), 1);
    const QString geral = Soma(QStringLiteral("n.valor_contabil"), QStringLiteral("join tipos_nota t on (t.id = n.tipo_nota_id)"),
                               QStringLiteral("t.atipo = '01' and n.astatus in ('E','T','C','M')"));
    const QString cancelado = Soma(QStringLiteral("n.valor_contabil"),
                                   QStringLiteral("join tipos_nota t on (t.id = n.tipo_nota_id)"),
                                   QStringLiteral("t.atipo = '01' and n.astatus = 'C'"));
    EXPECT_NE(geral, QStringLiteral("0,00"));
    EXPECT_TRUE(Textos[0].contains(QRegularExpression(QStringLiteral("TOTAL GERAL:\\s+") + QRegularExpression::escape(geral))))
        << geral.toStdString() << Textos[0].toStdString();
    EXPECT_TRUE(Textos[0].contains(
        QRegularExpression(QStringLiteral("CANCELAMENTOS\\(-\\):\\s+") + QRegularExpression::escape(cancelado))));
}

TEST_F(TRelatoriosDemoTest, ResumoDeVendasPorVendedorTotalsTheRegularSales) {
    Rodar("actRelResumoVendasPorVendedor", QStringLiteral("resumo_por_vendedor"));
    ASSERT_EQ(Textos.size(), 1);
    const QString total = Soma(QStringLiteral("n.valor_contabil"), QStringLiteral("join tipos_nota t on (t.id = n.tipo_nota_id)"),
                               QStringLiteral("t.atipo = '01' and n.astatus in ('E','T')"));
    EXPECT_TRUE(Textos[0].contains(QRegularExpression(QStringLiteral("Total:\\s+\\d+\\s+") + QRegularExpression::escape(total))))
        << total.toStdString() << Textos[0].toStdString();
    EXPECT_TRUE(Textos[0].contains(QStringLiteral("PAULA REGINA MENDES")));
}

TEST_F(TRelatoriosDemoTest, VendasPorConvenioGroupsTheMembersNotes) {
    Rodar("actRelVendasPorConvenio", QStringLiteral("vendas_por_convenio"), [](TForm& f) {
        dynamic_cast<TfrmDlgParamRelVendasPorConvenio&>(f).chkAgrupar->setChecked(true);
    });
    ASSERT_EQ(Textos.size(), 1);
    const QString total =
        Soma(QStringLiteral("n.valor_contabil"),
             QStringLiteral("join tipos_nota t on (t.id = n.tipo_nota_id) join cliente c on (c.acodcliente = n.acodcliente)"),
             QStringLiteral("t.atipo = '01' and c.parent_id is not null"));
    EXPECT_TRUE(Textos[0].contains(QRegularExpression(QStringLiteral("Total Geral\\s+") + QRegularExpression::escape(total))))
        << total.toStdString() << Textos[0].toStdString();
    EXPECT_TRUE(Textos[0].contains(QStringLiteral("SINDICATO DOS COMERCIARIOS DE CAMPINAS")));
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
