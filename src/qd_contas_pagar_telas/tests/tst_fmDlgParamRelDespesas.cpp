// The parameter dialogs of the expense reports: what they hand the reports.
#include "RelatoriosDespesas.h"

#include <fmDlgParamDemostrativoDespesasPorCentrosCusto.h>
#include <fmDlgParamRelDespesas.h>
#include <fmDlgParamRelDespesasAnualXMetas.h>

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmConfigEmpresa.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

using TDlgParamDespesasTest = TRelatoriosDespesas;

// The year spins with its button and with Up and Down in the edit; the
// analytic kind shows the percentage box and runs the analytic report with
// the chosen category; the box's state outlives the dialog.
TEST_F(TDlgParamDespesasTest, CategoriasRodaAnaliticoComAnoEscolhido) {
    // Both rows belong to 2025 while the dialog opens on 2026, so the report can show their 100
    // only if the year chosen in the dialog reaches it.
    Despesa(1, 100, "2025-01-10 10:00:00");
    Meta("metas_categoria", "categoria_id", 4, 2025, {100});
    {
        // The inner block destroys the dialog before the registry is read below, so that check
        // cannot lean on a live check box.
        TFormPtr<TfrmDlgParamRelDespesasAnualXMetasPorCategorias> dlg(
            TForm::Create<TfrmDlgParamRelDespesasAnualXMetasPorCategorias>());
        dlg->show();
        // Qt gives a widget the keyboard focus only inside the active window, so the test stops
        // here when activation fails.
        ASSERT_TRUE(QdTeste::Ativar(dlg.get()));
        EXPECT_EQ(dlg->edtAno->Text(), QStringLiteral("2026"));
        EXPECT_EQ(dlg->dlcbCategorias->currentText(), QStringLiteral("Todas"));
        // Up takes 2026 to 2027, then two Down keys bring it to 2025; a button or key that did
        // nothing would end on another year.
        dlg->btnEscolheAnoUp->click();
        dlg->edtAno->setFocus();
        QTest::keyClick(dlg->edtAno, Qt::Key_Down);
        QTest::keyClick(dlg->edtAno, Qt::Key_Down);
        EXPECT_EQ(dlg->Ano(), 2025);
        EXPECT_FALSE(dlg->chkExibirAVMensal->isVisibleTo(dlg.get()));
        dlg->rbAnalitico->setChecked(true);
        EXPECT_TRUE(dlg->chkExibirAVMensal->isVisibleTo(dlg.get()));
        dlg->chkExibirAVMensal->setChecked(true);
        // Picked by its text, so the order of the list doesn't matter; without a match "Todas"
        // stays selected and the filter check below fails.
        for (int i = 0; i < dlg->dlcbCategorias->count(); ++i)
            if (dlg->dlcbCategorias->itemText(i) == u"MANUTENCAO DE EQUIPAMENTOS") dlg->dlcbCategorias->setCurrentIndex(i);
        FotografarWidget(*dlg, QStringLiteral("fmDlgParamRelDespesasAnualXMetasPorCategorias"));
        const TPrevisto p = Previsto(QStringLiteral("fmDlgParamRelDespesasAnualXMetasPorCategorias_analitico"),
                                     [&] { Botao(*dlg, "btnOk")->click(); });
        // The filter line prints the category code padded to three digits: 4 becomes 004.
        EXPECT_TRUE(p.Texto.contains(QStringLiteral("Filtros: Ano: 2025, Categoria: 004 - MANUTENCAO DE EQUIPAMENTOS")))
            << p.Texto.toStdString();
        EXPECT_TRUE(p.Texto.contains(QStringLiteral("100,0"))) << p.Texto.toStdString();
        // Ok runs the report without closing the dialog.
        EXPECT_TRUE(dlg->isVisible());
    }
    QVariant lido;
    ASSERT_TRUE(TConfig::LerRegistro(QStringLiteral("Software\\Balvenforge\\Quindora"),
                                     QStringLiteral("ExibirAVMensalmenteRelDespesasAnualXMetasPorCategorias"), 0, lido));
    EXPECT_TRUE(lido.toBool());
    // The value outlives this test, so it is put back to false; later readers would otherwise find
    // it on.
    TConfig::GravarRegistro(QStringLiteral("Software\\Balvenforge\\Quindora"),
                            QStringLiteral("ExibirAVMensalmenteRelDespesasAnualXMetasPorCategorias"), 0, false);
}

// The kind shows the month or the quarter; Ok runs the statement of the
// chosen quarter.
TEST_F(TDlgParamDespesasTest, DemonstrativoMostraMesOuTrimestre) {
    // May falls in the second quarter, the one chosen below.
    Despesa(1, 100, "2026-05-10 10:00:00");
    TFormPtr<TfrmDlgParamDemostrativoDespesasPorCentrosCusto> dlg(
        TForm::Create<TfrmDlgParamDemostrativoDespesasPorCentrosCusto>());
    dlg->show();
    // Both lists count from zero and open on the current date: December is 11, its quarter 3.
    EXPECT_EQ(dlg->cboMes->currentIndex(), 11);
    EXPECT_EQ(dlg->cboTrimestre->currentIndex(), 3);
    EXPECT_TRUE(dlg->cboMes->isVisible());
    EXPECT_FALSE(dlg->cboTrimestre->isVisible());
    dlg->cboTipo->setCurrentIndex(1);
    EXPECT_FALSE(dlg->cboMes->isVisible());
    EXPECT_TRUE(dlg->cboTrimestre->isVisible());
    // Index 1 is April to June; the report sets that quarter of 2026 beside the same one of 2025.
    dlg->cboTrimestre->setCurrentIndex(1);
    FotografarWidget(*dlg, QStringLiteral("fmDlgParamDemostrativoDespesasPorCentrosCusto"));
    const TPrevisto p = Previsto(QStringLiteral("fmDlgParamDemostrativo_trimestre"), [&] { Botao(*dlg, "btnOk")->click(); });
    EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("Filtros: 2° Trimestre de 2025 e 2026"))) << p.Texto.toStdString();
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("100,00")));
}

// An unknown code says so and goes back to 0, so the report gets Null (all);
// the searched field and text, the orders and the export flag reach the report.
TEST_F(TDlgParamDespesasTest, AnaliticoDevolveCodigoDesconhecidoAZero) {
    TFormPtr<TfrmDlgParamRelDespesas> dlg(TForm::Create<TfrmDlgParamRelDespesas>());
    dlg->show();
    // Setting the text moves no focus, so the exit handler that looks the code up is called by
    // hand.
    dlg->edtCodCentroCusto->SetText(QStringLiteral("99"));
    dlg->edtCodCentroCustoExit();
    EXPECT_EQ(dlg->edtDescrCentroCusto->Text(), QString::fromUtf8("Centro de custo não cadastrado"));
    EXPECT_EQ(dlg->edtCodCentroCusto->Text(), QStringLiteral("0"));
    dlg->edtCodCategoria->SetText(QStringLiteral("4"));
    dlg->edtCodCategoriaExit();
    EXPECT_EQ(dlg->edtDescrCategoria->Text(), QStringLiteral("MANUTENCAO DE EQUIPAMENTOS"));
    dlg->cboCampoDespesa->setCurrentIndex(0);
    dlg->edtProcura->SetText(QStringLiteral("12"));
    FotografarWidget(*dlg, QStringLiteral("fmDlgParamRelDespesas"));
    QVariant recebidos;
    // The executor receives the parameters in place of a report run, so it must be set before
    // either button is clicked.
    dlg->DefinirExecutor([&](IPeriodoPtr, const QVariant& P) { recebidos = P; });
    dlg->btnExportar->click();
    // The reset cost centre arrives as Null rather than 0, the category as 4, and the searched
    // text comes last.
    EXPECT_EQ(recebidos.toList(), QVariantList({QVariant(), 4, QVariant(), 2, 2, 0, true, 0, QStringLiteral("12")}));
    Botao(*dlg, "btnOk")->click();
    // Ok overwrites the captured list; item 6 is the export flag, true from the export button and
    // false here. A shorter list would give an invalid variant and fail.
    EXPECT_EQ(recebidos.toList().value(6), QVariant(false));
}

}  // namespace
